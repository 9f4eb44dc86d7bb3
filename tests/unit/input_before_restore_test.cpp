// The town and the adventure screen open with placeholders and restore the hero a moment later;
// a click or key that comes before the restore does nothing, however quickly the player acts.
#include "adventure/form1.h"
#include "menu_fixture.h"
#include "platform/keys.h"
#include "town/form3.h"

namespace {

class InputBeforeRestore : public MenuFixture {
protected:
    void continuePlayer(const QString& level) {
        savePlayer("Hrdina", heroLines("Hrdina", level));
        openMenu();
        ASSERT_TRUE(menu().LoadHry.playerPick("Hrdina"));
        click(menu().lblPokracovat);
    }
    QStringList characterFile() { return vb::readLines(savePath("Hrdina/Postava.sav")); }
};

// A double-click on continue: its second click lands on the portal of world 8 while the town
// still shows "25" everywhere. It must not save those placeholders nor leave the town.
TEST_F(InputBeforeRestore, ADoubleClickOnContinueLeavesTheHeroWhole) {
    continuePlayer("Vyber");
    Form3& t = vb::form<Form3>();
    click(t.Svet8);
    click(t.SaveGame);
    mouseUp(t.Inventar(10));
    key(t, vb::vbKeyEscape);
    EXPECT_FALSE(loaded("Form1"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(characterFile(), heroLines("Hrdina", "Vyber"));

    advance(500);
    ASSERT_FALSE(runtime().ended());
    EXPECT_EQ(t.Konto.Caption(), "340");
    EXPECT_EQ(t.lblLevel.Caption(), "4");
    EXPECT_EQ(t.lblStav.Caption(), "normal");
    EXPECT_EQ(characterFile(), heroLines("Hrdina", "Vyber"));
    // From now on the portal takes the hero into world 8.
    click(t.Svet8);
    ASSERT_TRUE(loaded("Form1"));
    EXPECT_EQ(vb::form<Form1>().Level.Caption(), "Svet8");
    EXPECT_EQ(characterFile().mid(6, 11), heroLines("Hrdina", "Vyber").mid(6, 11));
}

// The equipped-item box shows "Mečík" until the restore: taking it and dropping it into the bag
// must not make up an item.
TEST_F(InputBeforeRestore, ThePlaceholderBladeNeverReachesTheBag) {
    continuePlayer("Svet4");
    Form1& f = vb::form<Form1>();
    mouseUp(f.PouzivanaZbran);
    mouseUp(f.Inventar(3));
    key(f, vb::vbKeyUp);
    advance(1000);
    ASSERT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.Inventar(i).Tag(), heroLines("", "")[7 + i]) << i;
    EXPECT_EQ(f.Hrac.Top(), 6240);
    // Once restored, the bag answers the mouse.
    mouseUp(f.Inventar(0));
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), "lektvar");
}

}  // namespace
