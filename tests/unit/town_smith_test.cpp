// The smith: choosing and buying a weapon, the sell counter and selling.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "core/catalogue.h"
#include "town_fixture.h"

namespace {

// Adds two helpers to the town fixture: one saves a hero with the given gold and bag, opens the
// town and presses the smith's button, and the other picks a weapon from the smith's list as a
// player would.
class TownSmith : public TownFixture {
protected:
    // Gold is passed as text, as the save holds it; the default bag is ten "nic" codes, which the
    // tests read as empty slots.
    Form3& smith(const QString& gold, const std::array<QString, 10>& bagCodes = {"nic", "nic", "nic", "nic", "nic",
                                                                                 "nic", "nic", "nic", "nic", "nic"}) {
        // The hero is saved before the town opens so that the town reads this gold and bag.
        saveTownHero([&](profiles::PostavaSav& h) {
            h.Penize = gold;
            h.Inventar = bagCodes;
        });
        Form3& t = openTown();
        click(t.Command2);
        return t;
    }
    // Returns whether the pick succeeded; tests assert on it, so a name missing from the list
    // stops the test before any later check runs.
    bool choose(Form3& t, const char* weapon) { return t.cmbZbrane.playerPick(QString::fromUtf8(weapon)); }
};

// Only the price is fixed here; the effects and the picture index are read from the catalogue
// entry, so the test follows the catalogue.
TEST_F(TownSmith, APickShowsPriceBonusAndPicture) {
    Form3& t = smith("1000");
    ASSERT_TRUE(choose(t, "Golemovo kladivo"));
    const core::Vec* v = core::najdiVec(QString::fromUtf8("Golemovo kladivo"));
    EXPECT_EQ(t.lblCena.Caption(), "380");
    EXPECT_EQ(t.Ucinek1.Caption(), QString::number(v->UcinekVeci[0]));
    EXPECT_EQ(t.Ucinek4.Caption(), QString::number(v->UcinekVeci[3]));
    EXPECT_EQ(t.cmbZbrane.Tag(), QString::number(v->ObrazekVeci));
    EXPECT_EQ(t.picKupovana.Tag(), QString::fromUtf8("Golemovo kladivo"));
    EXPECT_TRUE(cellShows(t.picKupovana, 0, 0, t.Veci.ListImage(v->ObrazekVeci)));
}

// Gold equal to the price buys; one short leaves everything as it was.
TEST_F(TownSmith, BuysWithGoldAtLeastThePrice) {
    struct Case { const char* gold; bool bought; const char* left; };
    // The mace costs 195: 195 buys and leaves 0, 194 is one short and keeps 194, and 1000 leaves
    // 1000 - 195 = 805.
    for (const Case& c : {Case{"195", true, "0"}, Case{"194", false, "194"}, Case{"1000", true, "805"}}) {
        // Each case gets its own hero name, so each starts from its own save.
        const QString name = QString("Kovar") + c.gold;
        saveTownHero([&](profiles::PostavaSav& h) { h.Penize = c.gold; }, name);
        // The previous case's town is unloaded before the next hero's town opens.
        if (town()) runtime().dispatch([&] { town()->Unload(); });
        Form3& t = openTown(name);
        click(t.Command2);
        ASSERT_TRUE(choose(t, "Kyj ochrany"));
        click(t.lblKoupit);
        EXPECT_EQ(t.Konto.Caption(), c.left) << c.gold;
        EXPECT_EQ(t.Inventar(3).Tag(), c.bought ? QString::fromUtf8("Kyj ochrany") : QString("nic")) << c.gold;
        // A purchase resets the price to 0 and clears the choice, while a refusal keeps both, with
        // the price still at 195.
        EXPECT_EQ(t.lblCena.Caption(), c.bought ? "0" : "195") << c.gold;
        EXPECT_EQ(t.cmbZbrane.Tag().isEmpty(), c.bought) << c.gold;
    }
}

TEST_F(TownSmith, AFullBagTakesNoGoldButClearsTheChoice) {
    // All ten slots hold runes, so the sword has no room to go.
    Form3& t = smith("1000", {"Runa", "Runa", "Runa", "Runa", "Runa", "Runa", "Runa", "Runa", "Runa", "Runa"});
    ASSERT_TRUE(choose(t, "Meč Bastard"));
    click(t.lblKoupit);
    EXPECT_EQ(t.Konto.Caption(), "1000");
    EXPECT_EQ(t.lblCena.Caption(), "0");
    EXPECT_EQ(t.cmbZbrane.Tag(), "");
    EXPECT_EQ(t.Inventar(10).Tag(), "nic");
    EXPECT_FALSE(painted(t.picKupovana));
}

// The second purchase needs a second pick: the buy button alone does nothing.
TEST_F(TownSmith, EachPurchaseNeedsItsOwnPick) {
    Form3& t = smith("1000");
    ASSERT_TRUE(choose(t, "Meč Bastard"));
    click(t.lblKoupit);
    click(t.lblKoupit);
    // The sword costs 300, so only one purchase was made: 1000 - 300 = 700.
    EXPECT_EQ(t.Konto.Caption(), "700");
    EXPECT_EQ(bag(t).count(QString::fromUtf8("Meč Bastard")), 1);
    // The effect labels still show the sword after the purchase; only the price and the choice are
    // reset.
    EXPECT_EQ(t.Ucinek1.Caption(), QString::number(core::ucinekVeci(QString::fromUtf8("Meč Bastard"))[0]));
}

// A typed name is never a choice, even the name of a weapon on the list.
TEST_F(TownSmith, AKeyInTheListDropsTheChoice) {
    Form3& t = smith("1000");
    ASSERT_TRUE(choose(t, "Meč Bastard"));
    // Typing into the list replaces the pick, so the price returns to 0 and the buy button then
    // takes nothing.
    t.cmbZbrane.playerType("Runa");
    EXPECT_EQ(t.lblCena.Caption(), "0");
    EXPECT_EQ(t.cmbZbrane.Tag(), "");
    click(t.lblKoupit);
    EXPECT_EQ(t.Konto.Caption(), "1000");
}

// Enter pressed in the list while the typed letters are still held: a text of the list or any
// other text, Enter neither makes a choice nor adds the text to the list, and nothing ends.
TEST_F(TownSmith, EnterAfterTypedTextChoosesNothing) {
    // One text is a weapon's name and one is not; neither may become a choice.
    for (const char* typed : {"Kyj ochrany", "xyz"}) {
        SCOPED_TRACE(typed);
        // The fixture is restarted so that each text starts with a fresh town and list.
        restart();
        Form3& t = smith("1000");
        QWidget* list = t.cmbZbrane.widget();
        // The window is made active and the list is focused so that the key events reach the combo
        // box.
        QApplication::setActiveWindow(t.widget());
        list->setFocus();
        const QByteArray keys(typed);
        // All the letters are pressed and held before Return, and they are released afterwards in
        // reverse order.
        for (char c : keys) QTest::keyPress(list, c);
        QTest::keyPress(list, Qt::Key_Return);
        // The price is checked while the keys are still down, and again after they are released.
        EXPECT_EQ(t.lblCena.Caption(), "0");
        QTest::keyRelease(list, Qt::Key_Return);
        for (auto c = keys.rbegin(); c != keys.rend(); ++c) QTest::keyRelease(list, *c);
        ASSERT_FALSE(runtime().ended()) << boxes().at(0).toStdString();
        // The wrapper and the Qt widget both still count 13 entries, so Enter inserted nothing.
        EXPECT_EQ(t.cmbZbrane.ListCount(), 13);
        EXPECT_EQ(qobject_cast<QComboBox*>(list)->count(), 13);
        EXPECT_EQ(t.cmbZbrane.Tag(), "");
        EXPECT_EQ(t.lblCena.Caption(), "0");
        click(t.lblKoupit);
        EXPECT_EQ(t.Konto.Caption(), "1000");
        EXPECT_EQ(bag(t)[0], "nic");
    }
}

TEST_F(TownSmith, SellsWhatLiesOnTheCounterForItsOffer) {
    struct Case { const char* item; const char* gold; };
    int hrac = 0;
    // Starting from 100 gold, the offers traced are: Runa 2500, the blades 10, the mace 236 and
    // the potion 75.
    for (const Case& c : {Case{"Runa", "2600"}, Case{"Zrádcovy čepele", "110"}, Case{"Kyj ochrany", "336"},
                          Case{"lektvar", "175"}}) {
        const QString name = QString("Prodejce%1").arg(++hrac);
        saveTownHero([&](profiles::PostavaSav& h) {
            h.Penize = "100";
            h.Inventar[5] = QString::fromUtf8(c.item);
        }, name);
        if (town()) runtime().dispatch([&] { town()->Unload(); });
        Form3& t = openTown(name);
        click(t.Command2);
        slot(t, 5);
        // Releasing the mouse over the counter puts down the item taken from slot 5, and the state
        // goes back to "normal".
        mouseUp(t.picProdavana);
        EXPECT_EQ(t.lblStav.Caption(), "normal");
        EXPECT_EQ(t.picProdavana.Tag(), QString::fromUtf8(c.item));
        click(t.lblProdej);
        EXPECT_EQ(t.Konto.Caption(), c.gold) << c.item;
        // After the sale the counter is empty, the offer is 0 and nothing is painted.
        EXPECT_EQ(t.picProdavana.Tag(), "nic");
        EXPECT_EQ(t.lblDam.Caption(), "0");
        EXPECT_FALSE(painted(t.picProdavana));
    }
}

// A sale adds the whole offer to any purse the purse can hold, in whole digits at any length
// (single precision wrote eight digits in exponent form and lost gold above 16777216); the town
// saves it and the next visit reads it back. An earlier version's exponent form reads as its number.
TEST_F(TownSmith, ASaleAddsTheWholeOfferToAnyPurse) {
    struct Case { const char* gold; const char* item; const char* after; };
    // The purse is not held to 16 bits: 32767 + 10 gives 32777. Likewise 16777217 + 10 gives
    // 16777227, "1.00015E+07" reads as 10001500 and ends at 10004000, and 2147481147 + 2500
    // reaches 2147483647.
    for (const Case& c : {Case{"100", "Runa", "2600"}, Case{"32700", "Válečná sekera", "33200"},
                          Case{"32767", "Zrádcovy čepele", "32777"}, Case{"40000", "Runa", "42500"},
                          Case{"9999000", "Runa", "10001500"}, Case{"16777217", "Zrádcovy čepele", "16777227"},
                          Case{"1.00015E+07", "Runa", "10004000"}, Case{"2147481147", "Runa", "2147483647"}}) {
        SCOPED_TRACE(c.gold);
        // Each purse is tested in a freshly restarted program.
        restart();
        Form3& t = smith(c.gold, {QString::fromUtf8(c.item), "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
        slot(t, 0);
        mouseUp(t.picProdavana);
        click(t.lblProdej);
        EXPECT_EQ(t.Konto.Caption(), c.after);
        EXPECT_EQ(t.picProdavana.Tag(), "nic");
        EXPECT_EQ(t.Inventar(0).Tag(), "nic");
        click(t.SaveGame);
        EXPECT_EQ(saveFile("Postava.sav").value(6), c.after);
        relaunch();
        EXPECT_EQ(openTown().Konto.Caption(), c.after);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(TownSmith, BuyingTheMaceOfProtectionAndSellingItGains41) {
    Form3& t = smith("195");
    ASSERT_TRUE(choose(t, "Kyj ochrany"));
    click(t.lblKoupit);
    slot(t, 0);
    mouseUp(t.picProdavana);
    click(t.lblProdej);
    // Buying at 195 leaves 0 and selling earns 236, a gain of 236 - 195 = 41.
    EXPECT_EQ(t.Konto.Caption(), "236");
}

TEST_F(TownSmith, ADropOnAnOccupiedCounterSwaps) {
    Form3& t = smith("0", {"Runa", "Flétna", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    slot(t, 0);
    mouseUp(t.picProdavana);
    slot(t, 1);
    // Dropping the flute on a counter that holds the rune puts the flute up for 150 and hands the
    // rune back to the cursor.
    mouseUp(t.picProdavana);
    EXPECT_EQ(t.picProdavana.Tag(), QString::fromUtf8("Flétna"));
    EXPECT_EQ(t.lblDam.Caption(), "150");
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
    EXPECT_EQ(t.lblStav.Tag(), "Runa");
    EXPECT_EQ(t.MouseIcon(), t.Veci.ListImage(core::obrazekVeci("Runa", core::Sada::Veci)));
}

TEST_F(TownSmith, TakingTheItemBackResetsTheOffer) {
    Form3& t = smith("0", {"Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    slot(t, 0);
    mouseUp(t.picProdavana);
    // A second release with an empty cursor lifts the rune back off the counter, so a sale then
    // adds nothing.
    mouseUp(t.picProdavana);
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
    EXPECT_EQ(t.lblStav.Tag(), "Runa");
    EXPECT_EQ(t.lblDam.Caption(), "0");
    EXPECT_EQ(t.picProdavana.Tag(), "nic");
    click(t.lblProdej);
    EXPECT_EQ(t.Konto.Caption(), "0");
}

TEST_F(TownSmith, TheCounterTakesOnlyTheLeftButton) {
    Form3& t = smith("0", {"Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    slot(t, 0);
    // A right-button release leaves the counter empty and the rune still carried.
    mouseUp(t.picProdavana, vb::vbRightButton);
    EXPECT_EQ(t.picProdavana.Tag(), "nic");
    EXPECT_EQ(t.lblStav.Caption(), "prenos");
}

// The panel keeps its choice and counter while the hero walks to the hall and back.
TEST_F(TownSmith, LeavingThePanelKeepsItsState) {
    Form3& t = smith("1000", {"Runa", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    ASSERT_TRUE(choose(t, "Meč Bastard"));
    slot(t, 0);
    mouseUp(t.picProdavana);
    // Leaving goes to the world map; reopening the smith still shows the sword's 300 and the
    // rune's 2500.
    click(t.lblOdchod);
    EXPECT_TRUE(t.MapaSveta.Visible());
    click(t.Command2);
    EXPECT_EQ(t.lblCena.Caption(), "300");
    EXPECT_EQ(t.lblDam.Caption(), "2500");
}

}  // namespace
