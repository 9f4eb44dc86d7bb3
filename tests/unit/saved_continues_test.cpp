// What the game saves, it continues, played through the menu: positions left in Nedokonceno.lvl
// by an earlier visit never join this visit's; a save whose folder continue would refuse writes
// nothing and says so; and the purse, hand-edited near its largest amount, takes gold only whole.
#include "fight_fixture.h"
#include "frontend/form2.h"
#include "profiles/savefolder.h"
#include "town_fixture.h"

namespace {

constexpr qint64 kLargestPurse = 2147483647;

class SavedContinues : public TownFixture {
protected:
    // Svet3 of plain ground with a gold pile north of the start cell (0, 13) and the key far off;
    // the hero saved there with `gold` (hand-edited), continued from the menu.
    Form1& heroBesidePile(const QString& gold = "125") {
        writeWorld("Svet3", 0, plain(), {{0, 12, "2"}, {5, 5, "1"}});
        saveHero("Svet3");
        profiles::PostavaSav hero = profiles::readCharacterFile("Hrdina");
        hero.Penize = gold;
        profiles::writeCharacterFile("Hrdina", hero);
        continueFromMenu();
        Form1* f = screen();
        EXPECT_NE(f, nullptr) << "not continued";
        return *f;
    }
    // The gold the pile north of the start cell holds for the next step.
    static int pileGold() { return 36 + kostky::hod(kostky::dalsi(vb::rndState()), 50); }
    void saveInWorld(Form1& f) {
        click(f.UkazMenu);
        click(f.lblSave);
    }
    // A new start of the game and its menu, the hero continued: the screen he is continued into.
    Form1* continuedAgain() {
        relaunch();
        continueFromMenu();
        EXPECT_TRUE(boxes().empty());
        return screen();
    }
};

// A line in Nedokonceno.lvl that no save of this visit wrote (Nedohrano 0): the save's positions
// stand alone, the continue applies them, and the gold lies on the map no more.
TEST_F(SavedContinues, StrayPositionLinesStayOutOfTheSaveAndTheHeroContinues) {
    for (const char* stray : {" 4800 ", "abc"}) {
        SCOPED_TRACE(stray);
        restart();
        writeWorld("Svet3", 0, plain(), {{0, 12, "2"}, {0, 11, "2"}, {5, 5, "1"}});
        saveHero("Svet3");
        setKey("Nedohrano", "0");
        writeSaveFile("Nedokonceno.lvl", {stray});
        continueFromMenu();
        Form1* f = screen();
        ASSERT_NE(f, nullptr);
        key(*f, vb::vbKeyUp);
        const QString gold = f->lblPenize.Caption();
        ASSERT_NE(gold, "125");
        saveInWorld(*f);
        EXPECT_EQ(f->lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
        EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList({" 0 ", " 5760 "}));
        EXPECT_EQ(iniKey("Nedohrano"), "1");

        f = continuedAgain();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->lblPenize.Caption(), gold);
        EXPECT_EQ(f->Objekt(0).Left(), -1000) << "the gold lies on the map again";
        // Now the file holds this world's positions: the next save adds to them.
        key(*f, vb::vbKeyUp);
        key(*f, vb::vbKeyUp);
        EXPECT_EQ(f->Objekt(1).Left(), -1000);
        saveInWorld(*f);
        EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList({" 0 ", " 5760 ", " 0 ", " 5280 "}));
    }
}

// The folder changed under the running game (Svety.ini edited to a difficulty continue refuses):
// the save writes nothing, says which file and that the previous save stays, and keeps the taken
// positions for a save that can go in once the file is mended.
TEST_F(SavedContinues, ASaveContinueWouldRefuseWritesNothingAndSaysSo) {
    Form1& f = heroBesidePile();
    key(f, vb::vbKeyUp);
    setKey("Obtiznost", "99999");
    const auto before = heroFolder();
    saveInWorld(f);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8(
                           "Varhelin | Hru nelze uložit: soubor Save/Hrdina/Svety.ini by pak hra nedokázala "
                           "načíst. Zůstává předchozí uložená hra.")});
    EXPECT_EQ(heroFolder(), before);
    EXPECT_NE(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    EXPECT_EQ(f.cmbSebrano.ListCount(), 2);

    setKey("Obtiznost", "1");
    click(f.lblSave);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    const QString gold = f.lblPenize.Caption();
    Form1* again = continuedAgain();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lblPenize.Caption(), gold);
}

// A gold pile met with a purse near its largest amount: paid whole when it fits, else left on the
// map with a message; either way the save continues with the purse the screen showed.
TEST_F(SavedContinues, APileThePurseCannotHoldWholeStaysOnTheMap) {
    for (const int over : {0, 1}) {
        SCOPED_TRACE(over ? "one gold too many" : "fits exactly");
        restart();
        Form1& f = heroBesidePile(QString::number(kLargestPurse - 85));
        const int pile = pileGold();
        f.lblPenize.setCaption(QString::number(kLargestPurse - pile + over));
        const QString before = f.lblPenize.Caption();
        key(f, vb::vbKeyUp);
        if (over) {
            EXPECT_EQ(f.lblPenize.Caption(), before);
            EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Víc zlata už neuneseš, měšec máš plný."));
            EXPECT_NE(f.Objekt(0).Left(), -1000);
            EXPECT_EQ(f.lblSkusenosti.Caption(), "0");
        } else {
            EXPECT_EQ(f.lblPenize.Caption(), QString::number(kLargestPurse));
            EXPECT_EQ(f.Objekt(0).Left(), -1000);
        }
        saveInWorld(f);
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
        const QString saved = f.lblPenize.Caption();
        Form1* again = continuedAgain();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->lblPenize.Caption(), saved);
        EXPECT_EQ(again->Objekt(0).Left() != -1000, over == 1);
    }
}

// The smith's sale to a purse near its largest amount: the whole offer, or (silently, as every
// refusal of his) no sale, the item left on the counter. The town's save continues.
TEST_F(SavedContinues, TheSmithBuysOnlyWhatThePurseCanPayForWhole) {
    struct Case { const char* gold; const char* after; const char* counter; };
    for (const Case& c : {Case{"2147481147", "2147483647", "nic"}, Case{"2147481148", "2147481148", "Runa"}}) {
        SCOPED_TRACE(c.gold);
        restart();
        saveTownHero([&](profiles::PostavaSav& h) {
            h.Penize = c.gold;
            h.Inventar[0] = "Runa";
        });
        continueFromMenu();
        Form3* t = town();
        ASSERT_NE(t, nullptr);
        click(t->Command2);
        slot(*t, 0);
        mouseUp(t->picProdavana);
        click(t->lblProdej);
        EXPECT_EQ(t->Konto.Caption(), c.after);
        EXPECT_EQ(t->picProdavana.Tag(), c.counter);
        EXPECT_TRUE(boxes().empty());
        click(t->SaveGame);
        EXPECT_EQ(saveFile("Postava.sav").value(6), c.after);
        relaunch();
        continueFromMenu();
        ASSERT_NE(town(), nullptr);
        EXPECT_EQ(town()->Konto.Caption(), c.after);
        EXPECT_TRUE(boxes().empty());
    }
}

}  // namespace
