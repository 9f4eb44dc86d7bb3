// The equipped item: equipping, taking off and swapping with the bonus labels and attributes, the
// trash, and the 16-bit limit of the attributes.
#include "adventure_fixture.h"

namespace {

// Every test starts from the hero that `carrying` restores. The expected lists below are therefore
// compared with attack 3, magic 1, defence 4, 16 of 16 hit points and four zero bonus labels.
class InventoryEquip : public AdventureFixture {
protected:
    // A restored hero (attack 3, magic 1, defence 4, 16 of 16 hit points, nothing equipped)
    // carrying `vec` on the cursor.
    Form1& carrying(const QString& vec) {
        // The hero is saved before it is continued, so the screen that comes back is restored from
        // that save.
        saveHero();
        Form1& f = continueHero();
        // Slot 9 works as a source: its tag is set to the item's name and the click picks it up
        // onto the cursor.
        f.Inventar(9).setTag(vec);
        click(f.Inventar(9));
        return f;
    }
    // Attack, magic, defence, maximum and current hit points, then the four bonus labels.
    static QStringList values(Form1& f) {
        return {f.UtokMecem.Caption(), f.UtokMagie.Caption(), f.Obrana.Caption(), f.lblMaxZivoty.Caption(),
                f.lblZivoty.Caption(), f.Ucinek1.Caption(), f.Ucinek2.Caption(), f.Ucinek3.Caption(),
                f.Ucinek4.Caption()};
    }
    const QString savle = QString::fromUtf8("Krvavá šavle");
};

TEST_F(InventoryEquip, EquippingAddsTheBonusAndTakingItOffAtFullHitPointsLowersBoth) {
    Form1& f = carrying(savle);
    click(f.PouzivanaZbran);
    // Worked: this sword raises maximum hit points from 16 to 18 and shows 2 on the fourth bonus
    // label, while current hit points stay at 16.
    EXPECT_EQ(values(f), QStringList({"3", "1", "4", "18", "16", "0", "0", "0", "2"}));
    EXPECT_EQ(f.JmenoZbrane.Caption(), savle);
    EXPECT_TRUE(painted(f.PouzivanaZbran));
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    EXPECT_EQ(f.MouseIcon(), f.Kurzor.picture());

    // Current hit points are raised to the new maximum, so taking the sword off must lower them to
    // 16 along with the maximum.
    f.lblZivoty.setCaption("18");
    click(f.PouzivanaZbran);
    EXPECT_EQ(values(f), QStringList({"3", "1", "4", "16", "16", "0", "0", "0", "0"}));
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    EXPECT_FALSE(painted(f.PouzivanaZbran));
    // Taking the item off puts it back on the cursor: the status reads "prenos" and lblStav's tag
    // holds the item's name.
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), savle);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Přenášíš předmět: ") + savle);
}

TEST_F(InventoryEquip, SwappingTakesTheOldBonusOffAndCapsTheHitPoints) {
    Form1& f = carrying(QString::fromUtf8("Meč zesílení"));
    click(f.PouzivanaZbran);
    // 20 is above the 16 the second item leaves as maximum, so the swap has to cap current hit
    // points.
    f.lblZivoty.setCaption("20");
    f.Inventar(9).setTag(QString::fromUtf8("Dvě válečné sekery"));
    click(f.Inventar(9));
    click(f.PouzivanaZbran);
    // Worked: attack 3+2=5, defence 4+2=6, labels 1 and 3 at 2, and maximum back at 16 with no
    // trace of the first sword's bonus.
    EXPECT_EQ(values(f), QStringList({"5", "1", "6", "16", "16", "2", "0", "2", "0"}));
    EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8("Dvě válečné sekery"));
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), QString::fromUtf8("Meč zesílení"));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Přenášíš předmět: Meč zesílení"));
    // While the old sword is carried, the cursor shows image 59 of the Objekty list.
    EXPECT_EQ(f.MouseIcon(), f.Objekty.ListImage(59));
}

TEST_F(InventoryEquip, PotionsAndQuestItemsCanBeEquippedWithoutABonus) {
    Form1& f = carrying(savle);
    // The trash empties the cursor, so each pass of the loop starts with nothing carried.
    click(f.Odpad);
    for (const char* vec : {"lektvar", "Flétna", "Runa"}) {
        SCOPED_TRACE(vec);
        f.Inventar(9).setTag(QString::fromUtf8(vec));
        click(f.Inventar(9));
        click(f.PouzivanaZbran);
        EXPECT_EQ(values(f), QStringList({"3", "1", "4", "16", "16", "0", "0", "0", "0"}));
        EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8(vec));
        EXPECT_TRUE(painted(f.PouzivanaZbran));
        // Taking the item off and dropping it into the trash returns the hero to the starting
        // state for the next item.
        click(f.PouzivanaZbran);
        click(f.Odpad);
    }
}

TEST_F(InventoryEquip, TheEmptyBoxWithNothingCarriedAndTheRightButtonDoNothing) {
    Form1& f = carrying(savle);
    // A right click leaves the box empty and the item still on the cursor.
    click(f.PouzivanaZbran, vb::vbRightButton);
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    // With the cursor emptied, a left click on the empty box must change no value and leave the
    // status "normal".
    click(f.Odpad);
    const QStringList before = values(f);
    click(f.PouzivanaZbran);
    EXPECT_EQ(values(f), before);
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
}

TEST_F(InventoryEquip, TheTrashLosesTheCarriedItemAndOtherwiseOnlyResetsTheStatusAndCursor) {
    Form1& f = carrying(savle);
    click(f.Odpad);
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    EXPECT_EQ(f.MouseIcon(), f.Kurzor.picture());
    // The dropped item is in none of the ten slots.
    for (int i = 0; i < 10; ++i) EXPECT_NE(f.Inventar(i).Tag(), savle) << i;
    // After the drop, slot 9 no longer picks up the item, so the status stays "normal".
    click(f.Inventar(9));
    EXPECT_EQ(f.lblStav.Caption(), "normal");

    // The trash resets the main message even when nothing is carried, and it leaves the slots
    // alone.
    f.lblHlavniInfo.setCaption(QString::fromUtf8("Tam nemůžeš jít."));
    click(f.Odpad);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    EXPECT_EQ(f.Inventar(0).Tag(), "lektvar");
}

TEST_F(InventoryEquip, AnItemThatWouldCarryAnAttributePastItsRangeStaysCarried) {
    Form1& f = carrying(QString::fromUtf8("Meč svornosti"));
    // 32765 plus this sword's attack bonus of 5 would be 32770, past the 16-bit top of 32767, so
    // equipping is refused.
    f.UtokMecem.setCaption("32765");
    click(f.PouzivanaZbran);
    EXPECT_EQ(f.UtokMecem.Caption(), "32765");
    EXPECT_EQ(f.Ucinek1.Caption(), "0");
    EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), QString::fromUtf8("Meč svornosti"));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Tuto věc si nemůžeš nasadit."));

    // Worked: 32762 + 5 = 32767, exactly the top of the range, so this time the sword goes on.
    f.UtokMecem.setCaption("32762");
    click(f.PouzivanaZbran);
    EXPECT_EQ(f.UtokMecem.Caption(), "32767");
    EXPECT_EQ(f.lblStav.Caption(), "normal");
}

}  // namespace
