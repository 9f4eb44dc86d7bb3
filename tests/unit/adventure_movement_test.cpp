// Walking: the arrow keys, the movement rule, the map's edge, the start cell, the open gate that
// completes the world, Esc and Q, the tool tips and the go-home handler.
#include "adventure_fixture.h"

#include <QSet>

#include "platform/keys.h"
#include "town/form3.h"

namespace {

// 13*16 = 208 is the first cell of row 13, at left 0 and top 13*480 = 6240.
constexpr int kStart = 13 * 16;  // the start cell (0, 13)
constexpr int kRightOfStart = kStart + 1;

class AdventureMovement : public AdventureFixture {
protected:
    // Plain ground in Svet3, flowers on the start cell, a tree north of the start cell.
    Form1& walkingIn(const QList<MapObjekt>& objects = {}, QList<int> tiles = plain()) {
        // Flowers (tile 22, caption 23) are passable. The tree (tile 1, caption 2) is not, so a
        // step north from the start cell is refused.
        tiles[kStart] = 22;
        tiles[kStart - 16] = 1;
        writeWorld("Svet3", 0, tiles, objects);
        saveHero("Svet3");
        return continueHero();
    }
    // Each press goes through key(), which sends one key event to the form.
    void press(Form1& f, int code, int times = 1) {
        for (int i = 0; i < times; ++i) key(f, code);
    }
    const QString refused = QString::fromUtf8("Tam nemůžeš jít.");
};

// The movement rule reads the target cell's caption, so the test writes each value from 0 to 34
// into the cell east of the hero. zapamatovanePole remembers the caption it looked at, whether the
// step was taken or refused. Left and the info text are reset before each round.
TEST_F(AdventureMovement, TheRuleOnEveryTileIndex) {
    const QSet<int> passable{1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26, 27};
    Form1& f = walkingIn();
    for (int index = 0; index <= 34; ++index) {
        SCOPED_TRACE(index);
        f.Hrac.setLeft(0);
        f.lblHlavniInfo.setCaption("Varhelin...");
        f.Pole(kRightOfStart).setCaption(QString::number(index));
        press(f, vb::vbKeyRight);
        EXPECT_EQ(f.Hrac.Left(), passable.contains(index) ? 480 : 0);
        EXPECT_EQ(f.lblHlavniInfo.Caption(), passable.contains(index) ? "Varhelin..." : refused);
        EXPECT_EQ(f.zapamatovanePole, index);
    }
}

// Each direction has its own picture: right 3, up 1, right 3 again, down 2, left 4. The lblkomnaty
// tag counts the arrow presses, so after these five steps it reads "5".
TEST_F(AdventureMovement, ArrowsTurnAndMoveTheHeroOneCell) {
    Form1& f = walkingIn();
    const struct { int key, picture, left, top; } steps[] = {
        {vb::vbKeyRight, 3, 480, 6240}, {vb::vbKeyUp, 1, 480, 5760}, {vb::vbKeyRight, 3, 960, 5760},
        {vb::vbKeyDown, 2, 960, 6240}, {vb::vbKeyLeft, 4, 480, 6240}};
    for (const auto& s : steps) {
        press(f, s.key);
        EXPECT_EQ(f.Hrac.Left(), s.left);
        EXPECT_EQ(f.Hrac.Top(), s.top);
        EXPECT_EQ(f.Hrac.picture(), f.Postava.ListImage(s.picture));
    }
    EXPECT_EQ(f.lblkomnaty.Tag(), "5");
}

// The step north runs into the tree and is refused. It still counts as a press (tag "1") and still
// meets the object "45" on the start cell, which sets the lblSave tag to "ano".
TEST_F(AdventureMovement, ARefusedStepCountsAndStillMeetsTheObjectsOfTheHerosCell) {
    Form1& f = walkingIn({{0, 13, "45"}});
    press(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), 6240);
    EXPECT_EQ(f.Hrac.picture(), f.Postava.ListImage(1));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), refused);
    EXPECT_EQ(f.lblkomnaty.Tag(), "1");
    EXPECT_EQ(f.lblSave.Tag(), "ano");
}

// The first step reaches cell (1, 13), where no object stands. Meeting the object at (1, 12) or
// (2, 13) requires standing on that cell, which the second step does.
TEST_F(AdventureMovement, OnlyTheObjectsOfTheHerosCellAreMet) {
    Form1& f = walkingIn({{2, 13, "3"}, {1, 12, "2"}});
    press(f, vb::vbKeyRight);
    EXPECT_EQ(f.lblSave.Tag(), "ne");
    press(f, vb::vbKeyRight);
    EXPECT_EQ(f.lblSave.Tag(), "ano");
}

// Space meets the objects on the hero's cell without moving the hero or raising the press count.
TEST_F(AdventureMovement, AnyOtherKeyMeetsTheObjectsWithoutCounting) {
    Form1& f = walkingIn({{0, 13, "4"}});
    press(f, vb::vbKeySpace);
    EXPECT_EQ(f.lblSave.Tag(), "ano");
    EXPECT_EQ(f.lblkomnaty.Tag(), "0");
    EXPECT_EQ(f.Hrac.Top(), 6240);
}

// Stepping off the map is always refused, but the message depends on the remembered caption.
// Nothing remembered reads as 0, which is not passable. After stepping onto ground the remembered
// caption is passable, so the edge stays silent. After looking at the tree the remembered caption
// is 2, which is refused.
TEST_F(AdventureMovement, TheMapEdgeKeepsTheHeroAndTheRememberedTileDecidesTheMessage) {
    Form1& f = walkingIn();
    // Nothing remembered yet: off the map reads as index 0, refused.
    press(f, vb::vbKeyLeft);
    EXPECT_EQ(f.Hrac.Left(), 0);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), refused);
    // After a step onto ground the edge is passed silently, and the hero still stays.
    press(f, vb::vbKeyRight);
    f.lblHlavniInfo.setCaption("Varhelin...");
    press(f, vb::vbKeyDown);
    EXPECT_EQ(f.Hrac.Top(), 6240);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    // After a refused look at a tree the edge refuses with the message again.
    press(f, vb::vbKeyLeft);
    press(f, vb::vbKeyUp);
    f.lblHlavniInfo.setCaption("Varhelin...");
    press(f, vb::vbKeyLeft);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), refused);
    EXPECT_EQ(f.Hrac.Left(), 0);
}

// The three Space presses don't count. After eight Left presses the tag reads "8" and the flowers
// are still shown. The ninth press repaints the start cell with ground picture 1 but leaves its
// caption "23", and it hides and disables the counter.
TEST_F(AdventureMovement, TheNinthArrowPressRepaintsTheStartCell) {
    Form1& f = walkingIn();
    press(f, vb::vbKeySpace, 3);
    press(f, vb::vbKeyLeft, 8);
    EXPECT_EQ(f.lblkomnaty.Tag(), "8");
    EXPECT_TRUE(cellShows(f.Mapa, 0, 6240, f.Krajina[0].ListImage(23)));
    press(f, vb::vbKeyLeft);
    EXPECT_EQ(f.lblkomnaty.Tag(), "9");
    EXPECT_TRUE(cellShows(f.Mapa, 0, 6240, f.Krajina[0].ListImage(1)));
    EXPECT_EQ(f.Pole(kStart).Caption(), "23");
    EXPECT_FALSE(f.lblkomnaty.Visible());
    EXPECT_FALSE(f.lblkomnaty.Enabled());
}

// Without Hlavni.sav the gate stays locked. Tile 7 reads caption 8, which is passable, so the hero
// just walks onto it and the world's ini key stays "0".
TEST_F(AdventureMovement, ALockedGateIsWalkedOnLikeGround) {
    QList<int> tiles = plain();
    tiles[kRightOfStart] = 7;
    Form1& f = walkingIn({{5, 5, "1"}}, tiles);
    press(f, vb::vbKeyRight);
    EXPECT_EQ(f.Hrac.Left(), 480);
    EXPECT_EQ(screen(), &f);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    EXPECT_EQ(iniKey("Svet3"), "0");
}

// The parameter is the Svet3 key before the visit. An empty string means the key is left unset.
class Completion : public AdventureMovement, public ::testing::WithParamInterface<const char*> {};

TEST_P(Completion, CountsSavesTwiceAndOpensTheTown) {
    QList<int> tiles = plain();
    tiles[kRightOfStart] = 7;
    writeWorld("Svet3", 0, tiles, {{5, 5, "1"}});
    saveHero("Svet3");
    if (*GetParam()) setKey("Svet3", GetParam());
    writeSaveFile("Hlavni.sav", {"Svet3"});
    // These are positions taken on an earlier visit.
    writeSaveFile("Nedokonceno.lvl", {" 480 ", " 480 "});
    Form1& f = continueHero();
    ASSERT_EQ(f.Mapa.Tag(), "odemceno");
    // The setup pretends an object was met, sets the lives to 9, and records two taken positions.
    // The checks below show which of these the completion keeps.
    f.lblSave.setTag("ano");
    f.lblZivoty.setCaption("9");
    f.cmbSebrano.AddItem("2400");
    f.cmbSebrano.AddItem("2400");
    press(f, vb::vbKeyRight);

    // The completion adds one to the stored key: "" reads as 0 and becomes "1", and "1" becomes
    // "2".
    EXPECT_EQ(iniKey("Svet3"), QString::number(QString(GetParam()).toInt() + 1));
    EXPECT_EQ(screen(), nullptr);
    ASSERT_TRUE(runtime().isLoaded("Form3"));
    Form3& mesto = vb::form<Form3>();
    EXPECT_TRUE(mesto.Visible());
    EXPECT_EQ(mesto.lblHrac.Caption(), "Hrdina");
    const QStringList postava = saveFile("Postava.sav");
    EXPECT_EQ(postava[4], "9");
    // The completion's save already puts the hero where it takes him: a continue after a crash
    // opens the town, not the completed world with its objects back.
    EXPECT_EQ(postava[20], "Vyber");
    // The first save's positions went with the deleted file; the second save made it anew, empty.
    EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList());
    // Nedohrano becomes "1" because lblSave was "ano" when the world was completed.
    EXPECT_EQ(iniKey("Nedohrano"), "1");
    EXPECT_FALSE(runtime().ended());
}

INSTANTIATE_TEST_SUITE_P(Counts, Completion, ::testing::Values("", "1"),
                         [](const auto& info) { return std::string(*info.param ? "AfterOne" : "First"); });

// The saves keep only the bag and the equipped item: the open gate waits while an item is carried,
// and says why.
TEST_F(AdventureMovement, TheOpenGateWaitsWhileAnItemIsCarried) {
    QList<int> tiles = plain();
    tiles[kRightOfStart] = 7;
    writeWorld("Svet3", 0, tiles, {{5, 5, "1"}});
    saveHero("Svet3");
    writeSaveFile("Hlavni.sav", {"Svet3"});
    Form1& f = continueHero();
    ASSERT_EQ(f.Mapa.Tag(), "odemceno");
    // Releasing the mouse on bag slot 1 picks up its item ("lektvar") and puts the screen into the
    // "prenos" carry state.
    mouseUp(f.Inventar(1));
    ASSERT_EQ(f.lblStav.Caption(), "prenos");
    press(f, vb::vbKeyRight);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Nejdřív odlož předmět, který neseš."));
    EXPECT_EQ(f.Hrac.Left(), 0);
    EXPECT_EQ(screen(), &f);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    EXPECT_EQ(iniKey("Svet3"), "0");
    // The carried item is kept in the lblStav tag while the gate waits.
    EXPECT_EQ(f.lblStav.Tag(), "lektvar");

    // A second release on the same slot puts the item back, so the next step completes the world.
    mouseUp(f.Inventar(1));
    press(f, vb::vbKeyRight);
    EXPECT_TRUE(runtime().isLoaded("Form3"));
    EXPECT_EQ(iniKey("Svet3"), "1");
    EXPECT_EQ(saveFile("Postava.sav")[8], "lektvar");
}

TEST_F(AdventureMovement, EscEndsTheProgramWithoutSaving) {
    Form1& f = walkingIn();
    f.lblSave.setTag("ano");
    press(f, vb::vbKeyEscape);
    EXPECT_TRUE(runtime().ended());
    // Esc leaves no Hlavni.ini behind, even though an object was met.
    EXPECT_FALSE(saveFileExists("Hlavni.ini"));
    EXPECT_EQ(boxes().size(), 0u);
}

// While the hero's tag is "boj", Q, the arrows and Space are all ignored, so the object on the
// start cell is not met. After that, a visible level-up panel alone still blocks the arrows.
TEST_F(AdventureMovement, AHeldHeroIgnoresTheArrowsAndQ) {
    Form1& f = walkingIn({{0, 13, "2"}});
    f.Hrac.setTag("boj");
    press(f, vb::vbKeyQ);
    press(f, vb::vbKeyRight);
    press(f, vb::vbKeySpace);
    EXPECT_EQ(f.Hrac.Tag(), "boj");
    EXPECT_EQ(f.Hrac.Left(), 0);
    EXPECT_EQ(f.lblkomnaty.Tag(), "0");
    EXPECT_EQ(f.lblSave.Tag(), "ne");

    f.Hrac.setTag("normal");
    f.DalsiLevel.setVisible(true);
    press(f, vb::vbKeyRight);
    EXPECT_EQ(f.Hrac.Left(), 0);
    EXPECT_EQ(f.lblSave.Tag(), "ne");
}

TEST_F(AdventureMovement, QRunsTheQuestLogButton) {
    Form1& f = walkingIn();
    int opened = 0;
    // The test swaps in its own Click handler, so it sees that Q calls the handler without
    // depending on what the quest log does.
    f.lblQuestLog.Click = [&] { ++opened; };
    press(f, vb::vbKeyQ);
    EXPECT_EQ(opened, 1);
}

// The tips follow the code as text. Code "01" gets no tip even though the load reads it as the key
// code 1. Code "15" has no tip either.
TEST_F(AdventureMovement, TheHeroAndTheObjectsShowToolTips) {
    Form1& f = walkingIn({{3, 3, "1"}, {3, 4, "14"}, {3, 5, "15"}, {3, 6, "01"}, {3, 7, "9"}});
    f.Hrac.playerMouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.Hrac.ToolTipText(), QString::fromUtf8("Hrdina - 16 životů."));
    const char* expected[] = {"Klíč.", "Černý rytíř.", "", "", "Čaroděj."};
    for (int i = 0; i < 5; ++i) {
        f.Objekt(i).playerMouseMove(0, 0, 0, 0);
        EXPECT_EQ(f.Objekt(i).ToolTipText(), QString::fromUtf8(expected[i])) << i;
    }
}

TEST_F(AdventureMovement, GoingHomeIsRefusedDuringAFightTheLevelUpOrACarry) {
    Form1& f = walkingIn();
    // Each state is switched on alone and then off again, so every refusal is caused by that state
    // only.
    const struct { const char* name; std::function<void(bool)> set; } states[] = {
        {"fight", [&](bool on) { f.Arena.setVisible(on); }},
        {"level-up", [&](bool on) { f.DalsiLevel.setVisible(on); }},
        {"carry", [&](bool on) { f.lblStav.setCaption(on ? "prenos" : "normal"); }}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.name);
        s.set(true);
        // The handler runs through dispatch, as a real click would, so anything it shows or
        // unloads happens inside the runtime.
        runtime().dispatch([&] { f.lblkomnaty_Click(); });
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Teď nemůžeš jít domů!"));
        EXPECT_EQ(screen(), &f);
        s.set(false);
    }
    EXPECT_FALSE(saveFileExists("Hlavni.ini"));
    EXPECT_FALSE(runtime().isLoaded("Form3"));
}

// Going home saves and opens the town, but unlike the gate it leaves the world's ini key at "0".
TEST_F(AdventureMovement, GoingHomeSavesAndOpensTheTownWithoutACompletion) {
    Form1& f = walkingIn();
    runtime().dispatch([&] { f.lblkomnaty_Click(); });
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(vb::form<Form3>().lblHrac.Caption(), "Hrdina");
    EXPECT_TRUE(saveFileExists("Hlavni.ini"));
    EXPECT_EQ(iniKey("Svet3"), "0");
}

}  // namespace
