// The victory: the loot a beaten monster leaves, its confirmation with the experience and the
// monster's removal from the map, and Darion's two frames.
#include "fight_fixture.h"

#include "core/catalogue.h"

namespace {

const char* const kVitezstvi = "Zvítězil jsi nad tímto nepřítelem";

class FightVictory : public FightFixture {
protected:
    // The killing blow against a monster with 1 hit point left, the clock reading `cas`.
    void kill(Form1& f, double cas = 100) {
        heroesTurn(f);
        f.ZivotyStvury.setCaption("1");
        f.UtokMecem.setCaption("50");
        f.Kriticak.setCaption("10");
        f.lblZraneniH.setCaption("Ano");
        vb::setVirtualTimer(cas);
        click(f.cmdZautocitMecem);
    }
    // The loot's rolls for a killing blow from the generator's state `stav` (the meter's roll comes
    // first): o, then the gold or the item's k.
    struct Korist { int o, zlato, k; };
    static Korist loot(quint32 stav, double cas) {
        const quint32 o = kostky::dalsi(kostky::zamichej(kostky::dalsi(stav), cas));
        const quint32 zlato = kostky::dalsi(kostky::zamichej(o, cas));
        return {kostky::hod(o, 100), kostky::hod(zlato, 117), kostky::hod(kostky::dalsi(o), 179)};
    }
    // A clock reading whose loot satisfies `plati`, from the current state.
    static double seedFor(const std::function<bool(const Korist&)>& plati) {
        const quint32 stav = vb::rndState();
        return kostky::najdiCas([&](double cas) { return plati(loot(stav, cas)); });
    }
};

TEST_F(FightVictory, TheLootRollsEdges) {
    const struct { int o; const char* phrase; bool gold; } cases[] = {
        {0, " ,ale nic jsi u něj nenašel.", false},
        {50, " ,ale nic jsi u něj nenašel.", false},
        {51, " a sebral jsi mu všechny peníze.", true},
        {84, " a sebral jsi mu všechny peníze.", true},
        {85, " a našel jsi u něj předmět!", false},
        {99, " a našel jsi u něj předmět!", false},
    };
    Form1& f = fighting("4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o);
        f.lblPenize.setCaption("125");
        f.Inventar(3).setTag("nic");
        const double cas = seedFor([&](const Korist& k) { return k.o == c.o; });
        const Korist expected = loot(vb::rndState(), cas);
        kill(f, cas);
        EXPECT_TRUE(f.frmZabito.Visible());
        EXPECT_EQ(f.lblZabito1.Caption(), QString::fromUtf8(kVitezstvi) + QString::fromUtf8(c.phrase));
        EXPECT_EQ(f.lblPenize.Caption(), QString::number(125 + (c.gold ? expected.zlato : 0)));
        EXPECT_EQ(f.Inventar(3).Tag() != "nic", c.o >= 85);
        f.lblZabito1.setCaption(QString::fromUtf8(kVitezstvi));
    }
}

// Looted gold is paid whole, whatever the purse holds: the message says the hero took it all. A
// purse that cannot take it all takes none, and the message says that instead.
TEST_F(FightVictory, LootedGoldIsPaidWholeAboveTheSixteenBitRange) {
    Form1& f = fighting("4");
    // A purse, or (below 0) how far beyond the largest purse the loot would take it.
    for (const qint64 purse : {qint64(32760), qint64(40000), qint64(0), qint64(-1)}) {
        const double seed = seedFor([](const Korist& k) { return k.o > 50 && k.o <= 84 && k.zlato > 10; });
        const Korist expected = loot(vb::rndState(), seed);
        const qint64 before = purse > 0 ? purse : 2147483647 - expected.zlato - purse;
        const bool paid = purse >= 0;
        SCOPED_TRACE(before);
        f.lblPenize.setCaption(QString::number(before));
        kill(f, seed);
        EXPECT_TRUE(f.lblZabito1.Caption().endsWith(QString::fromUtf8(
            paid ? " a sebral jsi mu všechny peníze." : " ,ale jeho peníze se ti už do měšce nevejdou.")));
        EXPECT_EQ(f.lblPenize.Caption(), QString::number(paid ? before + expected.zlato : before));
        EXPECT_FALSE(runtime().ended());
        f.lblZabito1.setCaption(QString::fromUtf8(kVitezstvi));
    }
}

TEST_F(FightVictory, TheItemRangesEdgesAndItsPictureGoToTheFirstFreeSlot) {
    const struct { int k; const char* item; } cases[] = {
        {0, "lektvar"}, {10, "lektvar"}, {11, "maxlektvar"}, {21, "Kouzelnická hůl"}, {166, "Hůl s ornamenty"},
        {167, "Válečná sekera"}, {178, "Meč moudrosti"}};
    Form1& f = fighting("4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        // Slots 0 to 3 full, 4 and 7 free.
        f.Inventar(3).setTag("lektvar");
        f.Inventar(4).setTag("nic");
        f.Inventar(4).PaintPicture(f.Objekty.ListImage(26), 0, 0, 480, 480);  // leftovers are cleared
        kill(f, seedFor([&](const Korist& k) { return k.o >= 85 && k.k == c.k; }));
        const QString kod = QString::fromUtf8(c.item);
        EXPECT_EQ(f.Inventar(4).Tag(), kod);
        EXPECT_EQ(f.Inventar(7).Tag(), "nic");
        const core::Vec& vec = *core::najdiVec(kod);
        const vb::Picture& obrazek = f.Objekty.ListImage(vec.ObrazekObjekty);
        EXPECT_EQ(shown(f.Inventar(4), 0, 0, 480, 480),
                  vec.koristZvetsena ? layers(f.Inventar(4), 480, 480, {{obrazek, 480, 480}})
                                     : layers(f.Inventar(4), 480, 480, {{obrazek}}));
        // Found, not equipped.
        EXPECT_EQ(f.UtokMecem.Caption(), "50");
        f.lblZabito1.setCaption(QString::fromUtf8(kVitezstvi));
    }
    EXPECT_TRUE(core::najdiVec("Kouzelnická hůl")->koristZvetsena);
}

TEST_F(FightVictory, AFullBagForfeitsTheLootWithoutARoll) {
    Form1& f = fighting("4");
    for (int i = 0; i < 10; ++i) f.Inventar(i).setTag("lektvar");
    const quint32 before = vb::rndState();
    kill(f, seedFor([](const Korist& k) { return k.o >= 51 && k.o <= 84 && k.zlato > 0; }));
    EXPECT_EQ(f.lblZabito1.Caption(), QString::fromUtf8(kVitezstvi));
    EXPECT_EQ(f.lblPenize.Caption(), "125");
    // Only the meter rolled.
    EXPECT_EQ(vb::rndState(), kostky::dalsi(before));
}

TEST_F(FightVictory, TheConfirmationGivesExperienceAndClearsTheMonstersCell) {
    const struct { const char* code; const char* experience; } cases[] = {{"4", "215"}, {"10", "1330"}, {"24", "4545"}};
    QList<int> tiles = plain();
    tiles[kStart + 2] = 22;  // the second monster stands on flowers
    Form1& f = inWorld({{5, 5, "2"}, {1, 13, "4"}, {2, 13, "10"}, {3, 13, "24"}}, "Svet3", tiles);
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.code);
        key(f, vb::vbKeyRight);
        ASSERT_TRUE(f.Arena.Visible());
        kill(f);
        f.lblSave.setTag("ne");
        click(f.lblOK2);
        EXPECT_EQ(f.lblSkusenosti.Caption(), c.experience);
        EXPECT_TRUE(f.Mapa.Visible());
        EXPECT_FALSE(f.Arena.Visible());
        EXPECT_FALSE(f.frmZabito.Visible());
        EXPECT_EQ(f.Hrac.Tag(), "normal");
        EXPECT_TRUE(f.cmdZautocitMecem.Visible());
        EXPECT_TRUE(f.cmdZautocitMagii.Visible());
        EXPECT_FALSE(f.BojNestvury.Enabled());
        EXPECT_EQ(f.lblNestvura.Caption(), QString::fromUtf8("Zabiju Tě!!!"));
        EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Jsi na řadě..."));
        EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
        EXPECT_EQ(f.lblZabito1.Caption(), QString::fromUtf8(kVitezstvi));
        EXPECT_EQ(f.lblSave.Tag(), "ano");
        ASSERT_EQ(f.cmbSebrano.ListCount(), 2 * (i + 1));
        EXPECT_EQ(f.cmbSebrano.List(2 * i), QString::number(480 * (i + 1)));
        EXPECT_EQ(f.cmbSebrano.List(2 * i + 1), "6240");
        EXPECT_EQ(f.Objekt(i + 1).Left(), -1000);
        EXPECT_FALSE(f.Objekt(i + 1).Visible());
        EXPECT_TRUE(cellIs(f.Mapa, 480 * (i + 1), kStartTop, {{f.Krajina.at(0).ListImage(i == 1 ? 23 : 1)}}));
    }
    EXPECT_EQ(f.Objekt(0).Left(), 5 * 480);
    // The next save remembers the monsters as beaten.
    click(f.UkazMenu);
    click(f.lblSave);
    EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList({" 480 ", " 6240 ", " 960 ", " 6240 ", " 1440 ", " 6240 "}));
    EXPECT_EQ(iniKey("Nedohrano"), "1");
}

TEST_F(FightVictory, DarionsSpeechClosesAndHisDefeatClearsTheWay) {
    Form1& f = inWorld({{0, 13, "25"}}, "Svet12");
    f.Ukol2Tag.setCaption("runa");
    meet(f);
    ASSERT_TRUE(f.frmZabito.Visible());
    click(f.lblOK2);
    EXPECT_FALSE(f.frmZabito.Visible());
    EXPECT_TRUE(f.Arena.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "boj");
    EXPECT_EQ(f.lblSkusenosti.Caption(), "0");
    EXPECT_EQ(f.lblZabito1.Left(), 2280);
    EXPECT_EQ(f.lblZabito1.Top(), 1320);
    EXPECT_EQ(f.lblZabito1.Width(), 3615);
    EXPECT_EQ(f.lblZabito1.Height(), 2055);
    // His defeat is told with the victory's own words, not his speech.
    EXPECT_EQ(f.lblZabito1.Caption(), QString::fromUtf8(kVitezstvi));

    kill(f);
    ASSERT_TRUE(f.frmZabito.Visible());
    EXPECT_TRUE(f.lblZabito1.Caption().startsWith(QString::fromUtf8(kVitezstvi)));
    click(f.lblOK2);
    EXPECT_EQ(f.lblSkusenosti.Caption(), "3365");
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_FALSE(f.Arena.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_EQ(f.Objekt(0).Left(), -1000);
    EXPECT_EQ(f.cmbSebrano.ListCount(), 2);
}

TEST_F(FightVictory, ExperienceIsNotBoundToSixteenBits) {
    Form1& f = fighting("24");
    f.lblSkusenosti.setCaption("32000");
    kill(f);
    click(f.lblOK2);
    EXPECT_EQ(f.lblSkusenosti.Caption(), "35215");
}

}  // namespace
