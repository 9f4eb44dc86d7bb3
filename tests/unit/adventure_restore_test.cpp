// The restore a second after the adventure screen opens: the rest of the character from the save
// folder, the bag and the equipped item painted, and the objects taken on an unfinished visit gone.
#include "adventure_fixture.h"

#include <QFile>

#include "core/catalogue.h"
#include "profiles/savefolder.h"

namespace {

// Fixture for the restore that fills the rest of the adventure screen from the save folder.
class AdventureRestore : public AdventureFixture {
protected:
    // This rewrites Hrdina's character file directly, changing only the one bag slot.
    void putInBag(int slot, const QString& kod) {
        profiles::PostavaSav hero = profiles::readCharacterFile("Hrdina");
        hero.Inventar[slot] = kod;
        profiles::writeCharacterFile("Hrdina", hero);
    }
    static bool showsAtOrigin(const vb::PictureBox& box, const vb::Picture& picture) {
        return cellShows(box, 0, 0, picture);
    }
};

// The default hero's expected screen: mana 50 on a 0 to 200 bar, quests "Ne" with outcome "nic",
// no equipped item, a closed gate and 16 lives.
TEST_F(AdventureRestore, ANewCharacterGetsTheDefaults) {
    saveHero();
    Form1& f = continueHero();
    EXPECT_EQ(f.Mana.Value(), 50);
    EXPECT_EQ(f.Mana.Max(), 200);
    EXPECT_EQ(f.Mana.Min(), 0);
    for (vb::Label* ukol : {&f.Ukol1, &f.Ukol2, &f.Ukol3}) EXPECT_EQ(ukol->Caption(), "Ne");
    for (vb::Label* vysledek : {&f.Ukol1Tag, &f.Ukol2Tag, &f.Ukol3Tag}) EXPECT_EQ(vysledek->Caption(), "nic");
    EXPECT_EQ(f.TaRasa.Caption(), QString::fromUtf8("Kouzelník"));
    EXPECT_EQ(f.lblDiff.Caption(), "2");
    EXPECT_EQ(f.Kriticak.Caption(), "10");
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    EXPECT_EQ(f.cmbHlavniSav.ListCount(), 0);
    EXPECT_EQ(f.Mapa.Tag(), "");
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_EQ(f.Objekt(0).Left(), 480);
    EXPECT_EQ(f.lblZivoty.Caption(), "16");
    // The restore only reads.
    EXPECT_FALSE(saveFileExists("Hlavni.ini"));
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
}

// With Svety.ini gone, difficulty, critical meter and weapon fall back to 2, 10 and "nic". The
// race then reads "Paladin" instead of the "Kouzelník" shown when that file is present.
TEST_F(AdventureRestore, MissingKeysReadAsTheirDefaults) {
    saveHero();
    QFile::remove(savePath("Hrdina/Svety.ini"));
    Form1& f = continueHero();
    EXPECT_EQ(f.lblDiff.Caption(), "2");
    EXPECT_EQ(f.Kriticak.Caption(), "10");
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    EXPECT_EQ(f.TaRasa.Caption(), "Paladin");
}

// Values are read as numbers with their leading digits, so "3x" gives 3 and "abc" gives 0. The
// form is unloaded between the two runs so that continueHero restores again.
TEST_F(AdventureRestore, NumbersOfTheIniAreReadAsNumbers) {
    saveHero();
    setKey("Krize", "55");
    setKey("Obtiznost", "3x");
    Form1& f = continueHero();
    EXPECT_EQ(f.Kriticak.Caption(), "55");
    EXPECT_EQ(f.lblDiff.Caption(), "3");
    runtime().dispatch([&] { f.Unload(); });
    setKey("Krize", "abc");
    EXPECT_EQ(continueHero().Kriticak.Caption(), "0");
}

struct EquippedCase {
    const char* name;
    const char* vec;
    int picture;  // Objekty picture in the equipped slot, 0 for none
    // These are the captions expected in Ucinek1 to Ucinek4.
    std::array<const char*, 4> bonus;
};

void PrintTo(const EquippedCase& c, std::ostream* os) { *os << c.name; }

class EquippedItem : public AdventureRestore, public ::testing::WithParamInterface<EquippedCase> {};

TEST_P(EquippedItem, ShowsItsPictureAndBonus) {
    const EquippedCase& c = GetParam();
    saveHero();
    setKey("Vec", QString::fromUtf8(c.vec));
    Form1& f = continueHero();
    EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8(c.vec));
    if (c.picture)
        EXPECT_TRUE(showsAtOrigin(f.PouzivanaZbran, f.Objekty.ListImage(c.picture)));
    else
        EXPECT_FALSE(painted(f.PouzivanaZbran));
    const vb::Label* ucinky[] = {&f.Ucinek1, &f.Ucinek2, &f.Ucinek3, &f.Ucinek4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ucinky[i]->Caption(), c.bonus[i]) << i;
    // Shown only: the saved attributes already hold the bonus.
    EXPECT_EQ(f.UtokMecem.Caption(), "3");
}

// The item name must match exactly, case included: the lower-case sword gets no picture and no
// bonus. Potion, flute, "nic" and an empty name also paint nothing.
INSTANTIATE_TEST_SUITE_P(
    Items, EquippedItem,
    ::testing::Values(EquippedCase{"SwordOfConcord", "Meč svornosti", 36, {"5", "0", "0", "0"}},
                      EquippedCase{"BloodySabre", "Krvavá šavle", 58, {"0", "0", "0", "2"}},
                      EquippedCase{"Rune", "Runa", 63, {"0", "0", "0", "0"}},
                      EquippedCase{"Nothing", "nic", 0, {"0", "0", "0", "0"}},
                      EquippedCase{"Potion", "lektvar", 0, {"0", "0", "0", "0"}},
                      EquippedCase{"Flute", "Flétna", 0, {"0", "0", "0", "0"}},
                      EquippedCase{"WrongCase", "meč svornosti", 0, {"0", "0", "0", "0"}},
                      EquippedCase{"Empty", "", 0, {"0", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each bag slot is 540 twips square. "Runa" paints picture 63 and "Meč Bastard" paints 31. Slot 0
// keeps the default item, picture 3. "nic", an empty slot and the unknown "Mec" stay unpainted,
// but "Mec" is kept in the slot's tag.
TEST_F(AdventureRestore, PaintsTheBagInSlotsOf540Twips) {
    saveHero();
    putInBag(1, "Runa");
    putInBag(2, "nic");
    putInBag(4, QString::fromUtf8("Meč Bastard"));
    putInBag(5, "Mec");
    Form1& f = continueHero();
    f.Inventar.forEach([](const vb::PictureBox& slot) {
        EXPECT_EQ(slot.Width(), 540) << slot.Index();
        EXPECT_EQ(slot.Height(), 540) << slot.Index();
    });
    EXPECT_TRUE(showsAtOrigin(f.Inventar(0), f.Objekty.ListImage(3)));
    EXPECT_TRUE(showsAtOrigin(f.Inventar(1), f.Objekty.ListImage(63)));
    EXPECT_TRUE(showsAtOrigin(f.Inventar(4), f.Objekty.ListImage(31)));
    for (int empty : {2, 3, 5, 9}) EXPECT_FALSE(painted(f.Inventar(empty))) << empty;
    EXPECT_EQ(f.Inventar(5).Tag(), "Mec");
}

// A world with three objects on cell (3, 2), a flower tile there, and more objects elsewhere;
// objects 0, 1 and 45 stand on that cell.
class TakenObjects : public AdventureRestore {
protected:
    // Objects 0, 1 and 45 stand on cell (3, 2), which is left 1440 and top 960. The others fill
    // rows of eight from (5, 5). Object 2 is set to (5, 5) because object 0, which would stand
    // there, was moved.
    void SetUp() override {
        AdventureRestore::SetUp();
        QList<int> tiles = plain();
        tiles[2 * 16 + 3] = 22;
        QList<MapObjekt> objects;
        for (int i = 0; i < 46; ++i) objects.append({5 + i % 8, 5 + i / 8, "2"});
        objects[0] = {3, 2, "4"};
        objects[1] = {3, 2, "3"};
        objects[45] = {3, 2, "26"};
        objects[2] = {5, 5, "2"};
        writeWorld("Svet3", 0, tiles, objects);
        saveHero("Svet3");
    }
    bool removed(Form1& f, int index) { return f.Objekt(index).Left() == -1000 && !f.Objekt(index).Visible(); }
};

// Nedokonceno.lvl holds left-then-top pairs. Every object at the listed position is removed, and
// its cell is repainted with its own tile picture: 23 for the flowers (22).
TEST_F(TakenObjects, AreRemovedWithTheirGroundRepaintedWhenTheVisitIsUnfinished) {
    setKey("Nedohrano", "1");
    writeSaveFile("Nedokonceno.lvl", {" 1440 ", " 960 "});
    Form1& f = continueHero();
    for (int index : {0, 1, 45}) EXPECT_TRUE(removed(f, index)) << index;
    EXPECT_EQ(f.Objekt(2).Left(), 2400);
    // Object 44 sits in column 5 + 44%8 = 9, which is left 4320 = 2400 + 4*480.
    EXPECT_EQ(f.Objekt(44).Left(), 2400 + 4 * 480);
    EXPECT_TRUE(cellShows(f.Mapa, 1440, 960, f.Krajina[0].ListImage(23)));
}

// Nedohrano is read as a number. The first set of values never gives 1, and " 1", "1.0" and "1x"
// do. The second loop rewrites no position file, because the restore only reads and the file from
// the first loop is still there.
TEST_F(TakenObjects, StayUnlessNedohranoIsOne) {
    for (const char* nedohrano : {"0", "2", "abc", "", "-"}) {
        SCOPED_TRACE(nedohrano);
        setKey("Nedohrano", nedohrano);
        writeSaveFile("Nedokonceno.lvl", {" 1440 ", " 960 "});
        Form1& f = continueHero();
        EXPECT_EQ(f.Objekt(0).Left(), 1440);
        EXPECT_EQ(f.Objekt(45).Left(), 1440);
        EXPECT_FALSE(cellShows(f.Mapa, 1440, 960, f.Krajina[0].ListImage(23)));
        runtime().dispatch([&] { f.Unload(); });
    }
    for (const char* nedohrano : {" 1", "1.0", "1x"}) {
        SCOPED_TRACE(nedohrano);
        setKey("Nedohrano", nedohrano);
        Form1& f = continueHero();
        EXPECT_EQ(f.Objekt(0).Left(), -1000);
        runtime().dispatch([&] { f.Unload(); });
    }
}

// The pair (1440, "abc") is skipped as a whole. The pair (2400, 2400) removes object 2 at (5, 5)
// and repaints its cell with ground picture 1. The last 1440 has no partner and is ignored.
TEST_F(TakenObjects, ABadOrUnpairedLineIsSkipped) {
    setKey("Nedohrano", "1");
    writeSaveFile("Nedokonceno.lvl", {" 1440 ", "abc", " 2400 ", " 2400 ", " 1440 "});
    Form1& f = continueHero();
    EXPECT_FALSE(runtime().ended());
    EXPECT_EQ(f.Objekt(0).Left(), 1440);
    EXPECT_TRUE(removed(f, 2));
    EXPECT_TRUE(cellShows(f.Mapa, 2400, 2400, f.Krajina[0].ListImage(1)));
}

TEST_F(TakenObjects, AMissingPositionFileRemovesNothing) {
    setKey("Nedohrano", "1");
    Form1& f = continueHero();
    EXPECT_EQ(f.Objekt(0).Left(), 1440);
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
}

// The object at 100, 100 is not on the 480-twip grid. It is still removed because its position
// matches, but no cell is repainted.
TEST_F(AdventureRestore, AnObjectOffTheCellsIsRemovedWithoutARepaint) {
    writeWorld("Svet3", 0, plain(), {{0, 0, "2"}});
    QFile obk(gameDir() + "/Maps/Svet3.obk");
    ASSERT_TRUE(obk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    obk.write("0\r\n100\r\n100\r\n2\r\n");
    obk.close();
    saveHero("Svet3");
    setKey("Nedohrano", "1");
    writeSaveFile("Nedokonceno.lvl", {" 100 ", " 100 "});
    Form1& f = continueHero();
    EXPECT_EQ(f.Objekt(0).Left(), -1000);
    EXPECT_FALSE(runtime().ended());
}

struct BardCase {
    const char* name;
    const char* world;
    const char* ukol1;
    bool removed;
};

void PrintTo(const BardCase& c, std::ostream* os) { *os << c.name; }

class BardAtHome : public AdventureRestore, public ::testing::WithParamInterface<BardCase> {};

// The object with code "45" is number 28, after 28 gold objects, at cell (15, 3), which is left
// 7200 and top 1440. It is removed only in Svet2 once Ukol1 is "Hotovo", and its cell then shows
// picture 1 even though the tile there is flowers.
TEST_P(BardAtHome, LeavesWorldTwoOnceHisQuestIsClosed) {
    const BardCase& c = GetParam();
    QList<int> tiles = plain();
    tiles[3 * 16 + 15] = 22;
    QList<MapObjekt> objects;
    for (int i = 0; i < 28; ++i) objects.append({i % 8, 8 + i / 8, "2"});
    objects.append({15, 3, "45"});
    writeWorld(c.world, 0, tiles, objects);
    saveHero(c.world);
    setKey("Ukol1", c.ukol1);
    Form1& f = continueHero();
    EXPECT_EQ(f.Objekt(28).Left(), c.removed ? -1000 : 7200);
    EXPECT_EQ(cellShows(f.Mapa, 7200, 1440, f.Krajina[0].ListImage(1)), c.removed);
}

INSTANTIATE_TEST_SUITE_P(Quests, BardAtHome,
                         ::testing::Values(BardCase{"ClosedInWorldTwo", "Svet2", "Hotovo", true},
                                           BardCase{"TakenInWorldTwo", "Svet2", "Ano", false},
                                           BardCase{"ClosedElsewhere", "Svet3", "Hotovo", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mana is kept between 0 and 200, and a non-number reads as 0. The character is saved only once
// and reused across the cases.
TEST_F(AdventureRestore, TheManaIsKeptWithinTheBar) {
    const struct { const char* stored; double shown; } cases[] = {
        {"120", 120}, {"199.5", 199.5}, {"250", 200}, {"-5", 0}, {"abc", 0}, {"1e300", 200}, {"-1e300", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (!saveFileExists("Postava.sav")) saveHero();
        setKey("Mana", c.stored);
        Form1& f = continueHero();
        EXPECT_EQ(f.Mana.Value(), c.shown);
        runtime().dispatch([&] { f.Unload(); });
    }
}

// Keys missing from the file keep the defaults "Ne" and "nic".
TEST_F(AdventureRestore, QuestStatesAndOutcomesComeFromHlavniIni) {
    saveHero();
    setKey("Ukol2", "Hotovo");
    setKey("Tag2", "runa");
    setKey("Ukol3", "Ano");
    Form1& f = continueHero();
    EXPECT_EQ(f.Ukol1.Caption(), "Ne");
    EXPECT_EQ(f.Ukol2.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol2Tag.Caption(), "runa");
    EXPECT_EQ(f.Ukol3.Caption(), "Ano");
    EXPECT_EQ(f.Ukol3Tag.Caption(), "nic");
}

}  // namespace
