// The healer: potions for gold into the first free slot, and the free heal that saves.
#include "town_fixture.h"

namespace {

class TownHealer : public TownFixture {
protected:
    Form3& healer(const QString& gold, const QString& name = "Hrdina") {
        saveTownHero([&](profiles::PostavaSav& h) {
            h.Penize = gold;
            h.Inventar = {"Runa", "nic", "Runa", "nic", "Runa", "Runa", "Runa", "Runa", "Runa", "Runa"};
        }, name);
        if (town()) runtime().dispatch([&] { town()->Unload(); });
        Form3& t = openTown(name);
        click(t.Command1);
        return t;
    }
};

// Gold at least the price buys into the first free slot; less buys nothing. Gold beyond the
// 16-bit range buys like any other amount instead of ending the game.
TEST_F(TownHealer, APotionCostsItsPrice) {
    struct Case { const char* gold; bool strong; const char* left; const char* slot1; };
    int hrac = 0;
    for (const Case& c : {Case{"100", false, "0", "lektvar"}, Case{"99", false, "99", "nic"},
                          Case{"299", true, "299", "nic"}, Case{"299", false, "199", "lektvar"},
                          Case{"300", true, "0", "maxlektvar"}, Case{"40000", true, "39700", "maxlektvar"}}) {
        Form3& t = healer(c.gold, QString("Hrdina%1").arg(++hrac));
        click(c.strong ? t.KupMaxLektvar : t.KupLektvar);
        EXPECT_EQ(t.Konto.Caption(), c.left) << c.gold << (c.strong ? " strong" : "");
        EXPECT_EQ(t.Inventar(1).Tag(), c.slot1) << c.gold;
        EXPECT_EQ(painted(t.Inventar(1)), QString(c.slot1) != "nic") << c.gold;
        EXPECT_FALSE(runtime().ended());
    }
}

TEST_F(TownHealer, PotionsFillTheFreeSlotsInOrderAndAFullBagTakesNoGold) {
    Form3& t = healer("1000");
    click(t.KupLektvar);
    click(t.KupMaxLektvar);
    EXPECT_EQ(t.Inventar(1).Tag(), "lektvar");
    EXPECT_EQ(t.Inventar(3).Tag(), "maxlektvar");
    click(t.KupLektvar);
    click(t.KupMaxLektvar);
    EXPECT_EQ(t.Konto.Caption(), "600");
    EXPECT_EQ(t.Inventar(10).Tag(), "nic");
}

TEST_F(TownHealer, HealingSetsTheMaximumAndSavesEvenWhenFull) {
    saveTownHero([](profiles::PostavaSav& h) {
        h.Zivoty = "3";
        h.MaxZivoty = "21";
    });
    Form3& t = openTown();
    click(t.Command1);
    click(t.lblVylecit);
    EXPECT_EQ(t.lblZivoty.Caption(), "21");
    EXPECT_EQ(saveFile("Postava.sav")[4], "21");
    // Full already: the heal still writes the town as it stands now.
    t.Konto.setCaption("5");
    click(t.lblVylecit);
    EXPECT_EQ(saveFile("Postava.sav")[6], "5");
}

}  // namespace
