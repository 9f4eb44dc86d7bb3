// The town's screen: its controls at their places, the faces painted at load, and the ways
// between the panels and out of the town.
#include <QMessageBox>
#include <QTest>

#include "platform/keys.h"
#include "town_fixture.h"

namespace {

class TownScreen : public TownFixture {};

TEST_F(TownScreen, ControlsStandAtTheirPlaces) {
    saveTownHero();
    Form3& t = openTown();
    // Frame1 and picProdavana take their position from themselves, so only their size is checked.
    struct Place { vb::Control& c; int left, top, width, height; };
    for (const Place& p : {Place{t.Frame1, t.Frame1.Left(), t.Frame1.Top(), 8535, 7815},
                           Place{t.MapaSveta, 120, 240, 8295, 4575}, Place{t.picPortaly, 120, 480, 4575, 3855},
                           Place{t.Zbrojir, 240, 240, 8055, 4575}, Place{t.Lecitel, 240, 240, 8055, 4575},
                           Place{t.Svet1, 970, 330, 210, 210}, Place{t.Svet12, 2400, 3040, 210, 210},
                           Place{t.Label7(11), 2225, 2780, 855, 255}, Place{t.lblSvet2, 1800, 440, 495, 255},
                           Place{t.Command1, 4920, 2160, 1350, 375}, Place{t.Command2, 6720, 2160, 1350, 375},
                           Place{t.Inventar(0), 120, 5040, 615, 615}, Place{t.Inventar(9), 6600, 5040, 615, 615},
                           Place{t.Inventar(10), 7320, 5040, 615, 615}, Place{t.Odpad, 7920, 5040, 480, 480},
                           Place{t.SaveGame, 6960, 6000, 1350, 375}, Place{t.lblDoMenu, 6960, 6600, 1350, 375},
                           Place{t.lblKonec, 6960, 7200, 1350, 375}, Place{t.picProdavana, t.picProdavana.Left(),
                                                                           t.picProdavana.Top(), 540, 540}}) {
        EXPECT_EQ(p.c.Left(), p.left) << p.c.Name().toStdString();
        EXPECT_EQ(p.c.Top(), p.top) << p.c.Name().toStdString();
        EXPECT_EQ(p.c.Width(), p.width) << p.c.Name().toStdString();
        EXPECT_EQ(p.c.Height(), p.height) << p.c.Name().toStdString();
    }
    EXPECT_TRUE(t.MapaSveta.Visible());
    EXPECT_FALSE(t.Zbrojir.Visible());
    EXPECT_FALSE(t.Lecitel.Visible());
    // These helper controls hold state for the code and stay hidden.
    for (const vb::Control* hidden : std::initializer_list<const vb::Control*>{&t.lblStav, &t.Kurzor, &t.pomUcinek1,
                                                                               &t.Label6, &t.lblOK, &t.lblSvet})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    EXPECT_EQ(t.Svet7.ToolTipText(), QString::fromUtf8("Svět7."));
    EXPECT_EQ(t.Label7(9).Caption(), QString::fromUtf8("Svět 10"));
    EXPECT_EQ(t.Odpad.ToolTipText(), QString::fromUtf8("Odpadky -sem vhazujte nepotřebné věci!"));
    // Faces and icons are painted at load.
    EXPECT_TRUE(cellShows(t.SaveGame, 0, 0, t.Veci.ListImage(25)));
    EXPECT_TRUE(cellShows(t.KupMaxLektvar, 0, 0, t.Veci.ListImage(28)));
    EXPECT_TRUE(cellShows(t.picMaxLektvar, 0, 0, t.Veci.ListImage(8)));
    EXPECT_TRUE(painted(t.picPortaly));
}

TEST_F(TownScreen, TheHallLeadsToEachPanelAndBack) {
    saveTownHero();
    Form3& t = openTown();
    // Command1 opens the healer and lblOdchod2 leaves it. Command2 opens the smith and lblOdchod
    // leaves it.
    click(t.Command1);
    EXPECT_TRUE(t.Lecitel.Visible());
    EXPECT_FALSE(t.MapaSveta.Visible());
    click(t.lblOdchod2);
    EXPECT_TRUE(t.MapaSveta.Visible());
    EXPECT_FALSE(t.Lecitel.Visible());
    click(t.Command2);
    EXPECT_TRUE(t.Zbrojir.Visible());
    // From the smith neither the healer nor a portal can be reached.
    EXPECT_FALSE(t.Command1.effectivelyVisible());
    EXPECT_FALSE(t.Svet1.effectivelyVisible());
    click(t.lblOdchod);
    EXPECT_TRUE(t.MapaSveta.Visible());
    EXPECT_FALSE(t.Zbrojir.Visible());
}

TEST_F(TownScreen, ButtonsSinkWhilePressed) {
    saveTownHero();
    Form3& t = openTown();
    // The right button sinks a button too: BorderStyle is 1 while it is down and 0 after it comes
    // up.
    mouseDown(t.Command2, vb::vbRightButton);
    EXPECT_EQ(t.Command2.BorderStyle(), 1);
    mouseUp(t.Command2, vb::vbRightButton);
    EXPECT_EQ(t.Command2.BorderStyle(), 0);
    // Bag slots sink as well, to vbFixedSingle.
    mouseDown(t.Inventar(0));
    EXPECT_EQ(t.Inventar(0).BorderStyle(), vb::vbFixedSingle);
}

// Back to the menu drops what was done since the last save.
TEST_F(TownScreen, TheMenuButtonLeavesWithoutSaving) {
    saveTownHero();
    Form3& t = openTown();
    // This potion is bought after the last save, so the file keeps 125 gold and an empty slot 3
    // (file[10]).
    click(t.Command1);
    click(t.KupLektvar);
    click(t.lblDoMenu);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    ASSERT_TRUE(runtime().isLoaded("Form2"));
    EXPECT_TRUE(runtime().load("Form2").Visible());
    EXPECT_EQ(saveFile("Postava.sav")[6], "125");
    EXPECT_EQ(saveFile("Postava.sav")[10], "nic");
}

TEST_F(TownScreen, EscAndQuitEndTheGameAtOnce) {
    saveTownHero();
    Form3& t = openTown();
    click(t.Command2);
    // Esc (27) ends the game from the smith even with an item carried, while Enter (13) does not.
    slot(t, 0);
    key(t, 13);
    EXPECT_FALSE(runtime().ended());
    key(t, 27);
    EXPECT_TRUE(runtime().ended());
    // The game ends at once, with no box asking first.
    EXPECT_TRUE(boxes().empty());
}

// The box closes on Esc going down; Esc coming up then reaches the town, which never saw it go down.
TEST_F(TownScreen, AnEscThatClosesAMessageBoxDoesNotEndTheGame) {
    saveTownHero();
    Form3& t = openTown();
    // The answerer shows a real box and presses Esc on it. The key goes down inside the box, and
    // only its release is left for the town.
    runtime().answerer = [](const vb::MessageBoxShown& shown) {
        QMessageBox box;
        box.setText(shown.text);
        box.show();
        QTest::keyPress(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
        return int(vb::vbOK);
    };
    // Each click on Svet12 here shows one box, as boxesShown reaching 2 below confirms.
    click(t.Svet12);
    QTest::keyRelease(t.widget(), Qt::Key_Escape);
    EXPECT_FALSE(runtime().ended());
    // The same through the driver's steps: only the release reaches the town.
    click(t.Svet12);
    // playerKeyUp delivers only the release, just as in the box case.
    t.playerKeyUp(vb::vbKeyEscape, 0);
    EXPECT_FALSE(runtime().ended());
    EXPECT_EQ(runtime().boxesShown.size(), 2u);
    // A full press and release with no box open does end the game, so the town reacts only to an
    // Esc it saw go down.
    QTest::keyClick(t.widget(), Qt::Key_Escape);
    EXPECT_TRUE(runtime().ended());
}

TEST_F(TownScreen, TheQuitButtonEndsTheGame) {
    saveTownHero();
    Form3& t = openTown();
    click(t.lblKonec);
    EXPECT_TRUE(runtime().ended());
}

}  // namespace
