// The town's restore half a second after it opened, and its save.
#include "core/catalogue.h"
#include "profiles/savefolder.h"
#include "town_fixture.h"

namespace {

class TownRestore : public TownFixture {};

TEST_F(TownRestore, UntilTheRestoreOnlyTheNameIsShown) {
    saveTownHero();
    Form3& t = showTown();
    // At 499 ms the restore has not run yet. The labels still show 25, the smith's list is empty
    // and no slot is painted.
    advance(499);
    EXPECT_EQ(t.lblHrac.Caption(), "Hrdina");
    for (const vb::Label* l : {&t.Konto, &t.lblZivoty, &t.lblMec, &t.lblLevel, &t.lblPotreba})
        EXPECT_EQ(l->Caption(), "25") << l->Name().toStdString();
    EXPECT_EQ(t.Zbran.Caption(), "");
    EXPECT_EQ(t.lblSvet5.Caption(), "0");
    EXPECT_EQ(t.cmbZbrane.ListCount(), 0);
    EXPECT_FALSE(painted(t.Inventar(0)));
}

// The gate's save says "Svet4"; the town's restore reads the hero and saves him as in the town.
TEST_F(TownRestore, ReadsTheHeroAndSavesHimInTheTown) {
    saveTownHero([](profiles::PostavaSav& h) {
        // The save claims Svet4, yet after the restore the town writes Vyber into file[20].
        h.Level = "Svet4";
        h.UtokMecem = "7";
        h.Penize = "1234";
        h.Inventar[4] = "Runa";
        h.Uroven = "3";
        h.Skusenosti = "2500";
        h.Potreba = "3000";
    });
    setKey("Vec", "Kyj ochrany");
    Form3& t = openTown();
    EXPECT_EQ(t.lblMec.Caption(), "7");
    // Magic, defence and hit points come from the wizard's hero, since edit leaves them alone.
    EXPECT_EQ(t.lblMagie.Caption(), "1");
    EXPECT_EQ(t.lblObrana.Caption(), "4");
    EXPECT_EQ(t.lblZivoty.Caption(), "16");
    EXPECT_EQ(t.Konto.Caption(), "1234");
    EXPECT_EQ(t.lblLevel.Caption(), "3");
    EXPECT_EQ(t.lblSkusenosti.Caption(), "2500");
    EXPECT_EQ(t.lblPotreba.Caption(), "3000");
    // Slots 0 to 2 hold the wizard's potions, and slot 4 holds the Runa set above.
    EXPECT_EQ(bag(t), QStringList({"lektvar", "lektvar", "lektvar", "nic", "Runa", "nic", "nic", "nic", "nic", "nic"}));
    EXPECT_TRUE(cellShows(t.Inventar(4), 0, 0, t.Veci.ListImage(core::obrazekVeci("Runa", core::Sada::Veci))));
    EXPECT_FALSE(painted(t.Inventar(3)));
    EXPECT_EQ(t.Zbran.Caption(), "Kyj ochrany");
    EXPECT_EQ(t.Inventar(10).Tag(), "Kyj ochrany");
    // Kyj ochrany from Vec fills slot 10 and the hidden pomUcinek labels with its bonus, while
    // lblMec still shows the saved 7.
    const auto bonus = core::ucinekVeci("Kyj ochrany");
    EXPECT_EQ(t.pomUcinek1.Caption(), QString::number(bonus[0]));
    EXPECT_EQ(t.pomUcinek3.Caption(), QString::number(bonus[2]));
    EXPECT_TRUE(painted(t.Inventar(10)));
    const QStringList file = saveFile("Postava.sav");
    ASSERT_EQ(file.size(), 21);
    EXPECT_EQ(file[20], "Vyber");
    EXPECT_EQ(file[1], "7");
    EXPECT_EQ(file[11], "Runa");
    // The load timer fires once and then stops, while the tool tip timer keeps running.
    EXPECT_FALSE(t.tmrLoad.Enabled());
    EXPECT_TRUE(t.tmrPopis.Enabled());
}

TEST_F(TownRestore, AnUnknownCodeKeepsItsTagAndPaintsNothing) {
    // A code the catalogue does not know, both in slot 0 and as the equipped item.
    saveTownHero([](profiles::PostavaSav& h) { h.Inventar[0] = "Podkova"; });
    setKey("Vec", "Podkova");
    Form3& t = openTown();
    EXPECT_EQ(t.Inventar(0).Tag(), "Podkova");
    EXPECT_FALSE(painted(t.Inventar(0)));
    EXPECT_EQ(t.Inventar(10).Tag(), "Podkova");
    EXPECT_FALSE(painted(t.Inventar(10)));
    // The unknown item gives no bonus, and the save still writes its code back on slot 0's line.
    EXPECT_EQ(t.pomUcinek1.Caption(), "0");
    EXPECT_EQ(saveFile("Postava.sav")[7], "Podkova");
}

// The smith's list grows with the level, each tier from the level strictly above its threshold.
TEST_F(TownRestore, TheSmithListsTheWeaponsOfTheLevel) {
    struct Case { const char* level; int count; const char* last; };
    // Levels 1 and 4 list 13 weapons, 5 lists 16, 20 lists 25 and 21 lists 29, so tiers open above
    // the thresholds 4 and 20.
    for (const Case& c : {Case{"1", 13, "Kyj ochrany"}, Case{"4", 13, "Kyj ochrany"}, Case{"5", 16, "Meč moudrosti"},
                          Case{"20", 25, "Meč rytíře světla"}, Case{"21", 29, "Sekera výdrže"}}) {
        const QString name = QString("Hrdina") + c.level;
        saveTownHero([&](profiles::PostavaSav& h) { h.Uroven = c.level; }, name);
        // A town left over from the previous case is unloaded, so each level opens a fresh town.
        if (town()) runtime().dispatch([&] { town()->Unload(); });
        Form3& t = openTown(name);
        EXPECT_EQ(t.cmbZbrane.ListCount(), c.count) << c.level;
        EXPECT_EQ(t.cmbZbrane.List(0), QString::fromUtf8("Kouzelnická hůl")) << c.level;
        EXPECT_EQ(t.cmbZbrane.List(t.cmbZbrane.ListCount() - 1), QString::fromUtf8(c.last)) << c.level;
    }
}

TEST_F(TownRestore, TheSaveButtonWritesTheTownAndTheEquippedName) {
    saveTownHero();
    Form3& t = openTown();
    // The save writes what the controls hold, not the file it read. So changing the captions and
    // tags directly is enough.
    t.Konto.setCaption("77");
    t.Inventar(9).setTag("Runa");
    // Zbran's caption is what becomes the Vec key.
    t.Zbran.setCaption("nic");
    click(t.SaveGame);
    const QStringList file = saveFile("Postava.sav");
    EXPECT_EQ(file[0], "Hrdina");
    EXPECT_EQ(file[6], "77");
    EXPECT_EQ(file[16], "Runa");
    EXPECT_EQ(file[20], "Vyber");
    EXPECT_EQ(iniKey("Vec"), "nic");
}

// A save the town cannot restore sends the player back to the menu with the load message, before
// anything is saved over it.
TEST_F(TownRestore, ASaveItCannotUseSendsThePlayerBackToTheMenu) {
    // No save folder at all, a level one past the 32-bit int, a huge float, and one below the
    // 16-bit range.
    for (const char* level : {"", "2147483648", "1e308", "-40000"}) {
        SCOPED_TRACE(level);
        restart();
        const QString name = *level ? "Hrdina" : "Nikdo";  // "": no save folder at all
        if (*level) saveTownHero([&](profiles::PostavaSav& h) { h.Uroven = level; });
        const QStringList before = *level ? saveFile("Postava.sav") : QStringList();
        showTown(name);
        advance(500);
        EXPECT_FALSE(runtime().ended());
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(runtime().isLoaded("Form3"));
        EXPECT_TRUE(runtime().isLoaded("Form2"));
        // The failed restore leaves the file unchanged, line for line.
        if (*level) { EXPECT_EQ(saveFile("Postava.sav"), before); }
    }
}

}  // namespace
