// The town's bag: carrying items between slots, equipping slot 10, the trash and the tool tips.
#include "core/catalogue.h"
#include "town_fixture.h"

namespace {

class TownInventory : public TownFixture {
protected:
    // Every attribute is 10 and hit points are 20 of 20, so the expected captions below read 10 or
    // 20 plus an item's bonus. The equipped item goes into the Vec key before the town is opened
    // and restored.
    Form3& bagOf(const std::array<QString, 10>& codes, const QString& equipped = "nic") {
        saveTownHero([&](profiles::PostavaSav& h) {
            h.UtokMecem = "10";
            h.UtokMagie = "10";
            h.Obrana = "10";
            h.Zivoty = "20";
            h.MaxZivoty = "20";
            h.Inventar = codes;
        });
        setKey("Vec", equipped);
        return openTown();
    }
    // Sword, magic, defence, maximum and current hit points, in the same order as ucinekVeci's
    // indexes 0 to 3 used against them.
    static QStringList attributes(const Form3& t) {
        return {t.lblMec.Caption(), t.lblMagie.Caption(), t.lblObrana.Caption(), t.lblMaxZivoty.Caption(),
                t.lblZivoty.Caption()};
    }
    // The picture the catalogue gives the code in the Veci set, compared with the mouse icon while
    // an item is carried.
    const vb::Picture& pictureOf(const Form3& t, const char* code) {
        return t.Veci.ListImage(core::obrazekVeci(QString::fromUtf8(code), core::Sada::Veci));
    }
};

TEST_F(TownInventory, PicksUpAndDropsIntoAnEmptySlot) {
    Form3& t = bagOf({"Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    // A click on an empty slot with nothing carried changes nothing, so lblStav stays normal.
    slot(t, 3);
    EXPECT_EQ(t.lblStav.Caption(), "normal");
    // Picking up empties slot 0, unpaints it, switches lblStav to prenos and puts the item's
    // picture on the cursor.
    slot(t, 0);
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
    EXPECT_EQ(t.Inventar(0).Tag(), "nic");
    EXPECT_FALSE(painted(t.Inventar(0)));
    EXPECT_EQ(t.MouseIcon(), pictureOf(t, "Runa"));
    // Dropping paints the slot and restores the Kurzor picture as the mouse icon.
    slot(t, 3);
    EXPECT_EQ(t.lblStav.Caption(), "normal");
    EXPECT_EQ(t.Inventar(3).Tag(), "Runa");
    EXPECT_TRUE(painted(t.Inventar(3)));
    EXPECT_EQ(t.MouseIcon(), t.Kurzor.picture());
}

TEST_F(TownInventory, ADropOnAnOccupiedSlotSwaps) {
    Form3& t = bagOf({"Runa", "Flétna", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    slot(t, 0);
    // Dropping Runa on Flétna leaves Flétna carried: lblStav's Tag holds the carried code, and the
    // icon follows it.
    slot(t, 1);
    EXPECT_EQ(t.Inventar(1).Tag(), "Runa");
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
    EXPECT_EQ(t.lblStav.Tag(), QString::fromUtf8("Flétna"));
    EXPECT_EQ(t.MouseIcon(), pictureOf(t, "Flétna"));
}

// Equipping adds the bonus, taking off takes it away again, the hit points stay as they are.
TEST_F(TownInventory, TheSwordOfStrengthAddsFourHitPointsWhileEquipped) {
    Form3& t = bagOf({QString::fromUtf8("Meč zesílení"), "Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic",
                      "nic"});
    const auto bonus = core::ucinekVeci(QString::fromUtf8("Meč zesílení"));
    // The expected 24 below is 20 + 4, so the test stops here if the catalogue changes this bonus.
    ASSERT_EQ(bonus[3], 4);
    slot(t, 0);
    slot(t, 10);
    EXPECT_EQ(t.Zbran.Caption(), QString::fromUtf8("Meč zesílení"));
    EXPECT_EQ(attributes(t), QStringList({QString::number(10 + bonus[0]), QString::number(10 + bonus[1]),
                                          QString::number(10 + bonus[2]), "24", "20"}));
    EXPECT_EQ(t.pomUcinek4.Caption(), "4");
    // Moves in the bag meanwhile change nothing of the bonus.
    slot(t, 1);
    slot(t, 5);
    slot(t, 10);
    EXPECT_EQ(attributes(t), QStringList({"10", "10", "10", "20", "20"}));
    EXPECT_EQ(t.Zbran.Caption(), "nic");
    EXPECT_EQ(t.pomUcinek4.Caption(), "0");
    // The sword is carried, not in slot 10, so the save writes nic for Vec.
    click(t.SaveGame);
    EXPECT_EQ(iniKey("Vec"), "nic");
    // Back into slot 10 restores exactly what it was.
    slot(t, 10);
    EXPECT_EQ(attributes(t)[3], "24");
}

TEST_F(TownInventory, SwappingIntoSlotTenTradesTheBonuses) {
    Form3& t = bagOf({"Golemovo kladivo", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"},
                     QString::fromUtf8("Meč Bastard"));
    // The restore shows the saved 10 with Bastard already equipped, so after the swap the sword
    // attack must read 10 - bastard[0] + golem[0].
    const auto golem = core::ucinekVeci("Golemovo kladivo");
    const auto bastard = core::ucinekVeci(QString::fromUtf8("Meč Bastard"));
    EXPECT_EQ(t.pomUcinek1.Caption(), QString::number(bastard[0]));
    slot(t, 0);
    slot(t, 10);
    EXPECT_EQ(t.lblMec.Caption(), QString::number(10 + golem[0] - bastard[0]));
    EXPECT_EQ(t.lblMaxZivoty.Caption(), QString::number(20 + golem[3] - bastard[3]));
    EXPECT_EQ(t.Zbran.Caption(), "Golemovo kladivo");
    EXPECT_EQ(t.lblStav.Tag(), QString::fromUtf8("Meč Bastard"));
    // The swapped-out Bastard is now the carried item.
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
}

// Equipping computes each attribute's new value whole; one that would leave the 16-bit range
// refuses the item, which stays carried, as the adventure screen does. A swap that only lowers an
// attribute at the top is allowed.
TEST_F(TownInventory, AnItemThatWouldCarryAnAttributePastItsRangeStaysCarried) {
    const auto golem = core::ucinekVeci("Golemovo kladivo");
    const auto bastard = core::ucinekVeci(QString::fromUtf8("Meč Bastard"));
    // The second case needs this: trading Bastard for the hammer raises the sword attack, so at
    // 32767 it must be refused.
    ASSERT_GT(golem[0], bastard[0]);
    // Each case sets the sword attack to 32767, the top of the 16-bit range. Bastard over nothing
    // and the hammer over Bastard would pass it. Bastard over the hammer lowers it, and a potion
    // adds no bonus.
    const struct { const char* carried; const char* equipped; const char* mec; bool refused; } cases[] = {
        {"Meč Bastard", "nic", "32767", true},
        {"Golemovo kladivo", "Meč Bastard", "32767", true},
        {"Meč Bastard", "Golemovo kladivo", "32767", false},
        {"lektvar", "nic", "32767", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.carried) + " over " + c.equipped);
        restart();
        Form3& t = bagOf({QString::fromUtf8(c.carried), "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"},
                         QString::fromUtf8(c.equipped));
        // Set on the caption after the restore, so equipping works from what the label holds.
        t.lblMec.setCaption(c.mec);
        slot(t, 0);
        slot(t, 10);
        ASSERT_FALSE(runtime().ended());
        const auto nova = core::ucinekVeci(QString::fromUtf8(c.carried));
        const auto stara = core::ucinekVeci(QString::fromUtf8(c.equipped));
        // Refused: one message appears, and the label, the equipped name, slot 10 and the carried
        // item all stay as they were.
        if (c.refused) {
            EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Tuto věc si nemůžeš nasadit.")});
            EXPECT_EQ(t.lblMec.Caption(), c.mec);
            EXPECT_EQ(t.Zbran.Caption(), QString::fromUtf8(c.equipped));
            EXPECT_EQ(t.Inventar(10).Tag(), QString::fromUtf8(c.equipped));
            EXPECT_EQ(t.lblStav.Caption(), "prenos");
            EXPECT_EQ(t.lblStav.Tag(), QString::fromUtf8(c.carried));
        } else {
            EXPECT_TRUE(boxes().empty());
            // Accepted: for example, Bastard over the hammer gives 32767 + bastard[0] - golem[0],
            // which is below the top.
            EXPECT_EQ(t.lblMec.Caption(), QString::number(32767 + nova[0] - stara[0]));
            EXPECT_EQ(t.Zbran.Caption(), QString::fromUtf8(c.carried));
        }
    }
}

TEST_F(TownInventory, APotionCanBeEquippedWithoutBonusButNotDrunk) {
    Form3& t = bagOf({"lektvar", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    // A right click on a potion in the town neither drinks it nor picks it up.
    slot(t, 0, vb::vbRightButton);
    EXPECT_EQ(t.Inventar(0).Tag(), "lektvar");
    EXPECT_EQ(t.lblStav.Caption(), "normal");
    slot(t, 0);
    slot(t, 10);
    EXPECT_EQ(t.Zbran.Caption(), "lektvar");
    EXPECT_EQ(attributes(t), QStringList({"10", "10", "10", "20", "20"}));
}

TEST_F(TownInventory, TheTrashDestroysWhatIsCarriedWithAnyButton) {
    Form3& t = bagOf({"Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    slot(t, 0);
    // The right button works on the trash as well. The carried item is gone and the cursor is
    // Kurzor again.
    mouseUp(t.Odpad, vb::vbRightButton);
    EXPECT_EQ(t.lblStav.Caption(), "normal");
    EXPECT_EQ(t.MouseIcon(), t.Kurzor.picture());
    // The save shows the item is gone from every slot: no line of Postava.sav holds Runa.
    click(t.SaveGame);
    EXPECT_FALSE(saveFile("Postava.sav").contains("Runa"));
}

TEST_F(TownInventory, ToolTipsFollowTheSlotsWithinASecond) {
    Form3& t = bagOf({"lektvar", "maxlektvar", "Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic"},
                     QString::fromUtf8("Meč Bastard"));
    // A second passes before the tips are read because they are refreshed within a second, not at
    // once. Empty slots read Prázdný.
    advance(1000);
    EXPECT_EQ(t.Inventar(0).ToolTipText(), "Lektvar");
    EXPECT_EQ(t.Inventar(1).ToolTipText(), QString::fromUtf8("Zesílený lektvar"));
    EXPECT_EQ(t.Inventar(2).ToolTipText(), "Runa");
    EXPECT_EQ(t.Inventar(3).ToolTipText(), QString::fromUtf8("Prázdný"));
    EXPECT_EQ(t.Inventar(10).ToolTipText(), QString::fromUtf8("Meč Bastard"));
    slot(t, 2);
    slot(t, 3);
    // Another second lets the tips of slots 2 and 3 follow the move of Runa.
    advance(1000);
    EXPECT_EQ(t.Inventar(2).ToolTipText(), QString::fromUtf8("Prázdný"));
    EXPECT_EQ(t.Inventar(3).ToolTipText(), "Runa");
}

}  // namespace
