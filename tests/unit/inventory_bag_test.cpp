// The bag: drinking with the right button, picking up, putting back and swapping with the left,
// the slots' press look, and the tool tips of the bag and the mana bar.
#include "adventure_fixture.h"

#include "core/catalogue.h"

namespace {

class InventoryBag : public AdventureFixture {
protected:
    // A restored hero (16 of 16 hit points) whose bag holds `tags` from slot 0 on, the rest empty.
    Form1& bag(const QStringList& tags) {
        // screen() is null only on the first call, so the hero is saved and continued once; later
        // cases in a loop reuse the same Form1 and only retag its bag.
        if (!screen()) {
            saveHero();
            continueHero();
        }
        Form1& f = *screen();
        // Every one of the ten slots is retagged, so nothing is left over from an earlier case:
        // bag({"Runa"}) gives slot 0 "Runa" and slots 1 to 9 "nic".
        for (int i = 0; i < 10; ++i) f.Inventar(i).setTag(i < tags.size() ? tags[i] : "nic");
        return f;
    }
    // Looks the code up in the catalogue and takes its picture from the Objekty image list by that
    // entry's index; the tests pass only codes the catalogue knows.
    const vb::Picture& itemPicture(Form1& f, const QString& kod) {
        return f.Objekty.ListImage(core::najdiVec(kod)->ObrazekObjekty);
    }
    static QString carrying(const QString& kod) { return QString::fromUtf8("Přenášíš předmět: ") + kod; }
};

TEST_F(InventoryBag, DrinkingRestoresUpToTheMaximumAndUsesThePotionUp) {
    const struct {
        const char* potion;
        const char *zivoty, *maximum, *after;
    } cases[] = {
        {"lektvar", "10", "16", "15"},      {"lektvar", "14", "16", "16"},
        {"lektvar", "16", "16", "16"},      {"maxlektvar", "13", "16", "16"},
        {"maxlektvar", "1", "30", "16"},    {"maxlektvar", "30", "30", "30"},
        {"ozivenilektvar", "1", "16", "16"}, {"ozivenilektvar", "20", "16", "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.potion) + " at " + c.zivoty);
        Form1& f = bag({"nic", "nic", "nic", c.potion});
        f.lblZivoty.setCaption(c.zivoty);
        f.lblMaxZivoty.setCaption(c.maximum);
        // Painting the slot first lets the test see that drinking clears its picture as well as
        // its tag.
        f.Inventar(3).PaintPicture(itemPicture(f, c.potion), 0, 0);
        click(f.Inventar(3), vb::vbRightButton);
        EXPECT_EQ(f.lblZivoty.Caption(), c.after);
        EXPECT_EQ(f.Inventar(3).Tag(), "nic");
        EXPECT_FALSE(painted(f.Inventar(3)));
        EXPECT_EQ(f.lblStav.Caption(), "normal");
    }
}

TEST_F(InventoryBag, TheRightButtonOnAnythingButAPotionChangesNothingInEitherCarryState) {
    for (const char* vec : {"Meč Bastard", "Flétna", "Runa", "nic"}) {
        for (bool carried : {false, true}) {
            SCOPED_TRACE(std::string(vec) + (carried ? " carrying" : ""));
            Form1& f = bag({QString::fromUtf8(vec), "Runa"});
            // The carried case first picks up the Runa from slot 1, so the right click lands while
            // lblStav reads "prenos".
            if (carried) click(f.Inventar(1));
            f.lblZivoty.setCaption("5");
            const QString status = f.lblHlavniInfo.Caption();
            click(f.Inventar(0), vb::vbRightButton);
            EXPECT_EQ(f.Inventar(0).Tag(), QString::fromUtf8(vec));
            EXPECT_EQ(f.lblZivoty.Caption(), "5");
            EXPECT_EQ(f.lblHlavniInfo.Caption(), status);
            EXPECT_EQ(f.lblStav.Caption(), carried ? "prenos" : "normal");
            // Clicking Odpad ends the carry, so the next case starts from the normal state on the
            // same reused screen.
            if (carried) click(f.Odpad);
        }
    }
}

TEST_F(InventoryBag, DrinkingWhileCarryingKeepsTheCarriedItemOnTheCursor) {
    Form1& f = bag({"lektvar", "Meč Bastard"});
    f.lblZivoty.setCaption("3");
    click(f.Inventar(1));
    click(f.Inventar(0), vb::vbRightButton);
    // A lektvar takes 3 to 8 while the carried item stays on the cursor with its picture.
    EXPECT_EQ(f.lblZivoty.Caption(), "8");
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), QString::fromUtf8("Meč Bastard"));
    EXPECT_EQ(f.MouseIcon(), itemPicture(f, QString::fromUtf8("Meč Bastard")));
}

TEST_F(InventoryBag, DrinkingDuringAFightAlsoShowsTheHitPointsOnTheFightPanel) {
    Form1& f = bag({"maxlektvar"});
    f.lblZivoty.setCaption("2");
    f.ZivotyHrace.setCaption("2");
    // The tag "boj" marks a fight: the fight panel's ZivotyHrace shows the new 16; once the tag is
    // back to "normal", a lektvar moves only lblZivoty from 2 to 7.
    f.Hrac.setTag("boj");
    click(f.Inventar(0), vb::vbRightButton);
    EXPECT_EQ(f.ZivotyHrace.Caption(), "16");
    f.Hrac.setTag("normal");
    f.Inventar(0).setTag("lektvar");
    f.lblZivoty.setCaption("2");
    click(f.Inventar(0), vb::vbRightButton);
    EXPECT_EQ(f.lblZivoty.Caption(), "7");
    EXPECT_EQ(f.ZivotyHrace.Caption(), "16");
}

TEST_F(InventoryBag, PickingUpCarriesTheItemOnTheCursorAndTheSameSlotTakesItBack) {
    Form1& f = bag({"nic", "nic", "nic", "nic", "Krvavá šavle"});
    const QString savle = QString::fromUtf8("Krvavá šavle");
    click(f.Inventar(4));
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), savle);
    EXPECT_EQ(f.Inventar(4).Tag(), "nic");
    EXPECT_FALSE(painted(f.Inventar(4)));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), carrying(savle));
    EXPECT_EQ(f.MousePointer(), vb::vbCustom);
    EXPECT_EQ(f.MouseIcon(), itemPicture(f, savle));

    // A click on the emptied slot puts the carried item back, restores its picture, the status
    // text and the plain cursor.
    click(f.Inventar(4));
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.Inventar(4).Tag(), savle);
    EXPECT_TRUE(painted(f.Inventar(4)));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    EXPECT_EQ(f.MouseIcon(), f.Kurzor.picture());
}

TEST_F(InventoryBag, DroppingOntoAnOccupiedSlotCarriesItsFormerItem) {
    Form1& f = bag({"Runa", "nic", "Flétna"});
    click(f.Inventar(0));
    // Dropping onto an occupied slot swaps the items: Runa lands in slot 2 and the Flétna becomes
    // the carried item with its own cursor picture.
    click(f.Inventar(2));
    EXPECT_EQ(f.Inventar(2).Tag(), "Runa");
    EXPECT_EQ(f.lblStav.Caption(), "prenos");
    EXPECT_EQ(f.lblStav.Tag(), QString::fromUtf8("Flétna"));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), carrying(QString::fromUtf8("Flétna")));
    EXPECT_EQ(f.MouseIcon(), itemPicture(f, QString::fromUtf8("Flétna")));
    click(f.Inventar(9));
    EXPECT_EQ(f.Inventar(9).Tag(), QString::fromUtf8("Flétna"));
    EXPECT_EQ(f.lblStav.Caption(), "normal");
}

// An item the catalogue does not know still moves by its tag, but with no picture on the cursor or
// in the slot.
TEST_F(InventoryBag, AnItemTheCatalogueDoesNotKnowMovesWithThePlainCursorAndNoPicture) {
    Form1& f = bag({"Zlomený meč"});
    click(f.Inventar(0));
    EXPECT_EQ(f.lblStav.Tag(), QString::fromUtf8("Zlomený meč"));
    EXPECT_EQ(f.MouseIcon(), f.Kurzor.picture());
    click(f.Inventar(8));
    EXPECT_EQ(f.Inventar(8).Tag(), QString::fromUtf8("Zlomený meč"));
    EXPECT_FALSE(painted(f.Inventar(8)));
    EXPECT_EQ(f.lblStav.Caption(), "normal");
}

TEST_F(InventoryBag, AnEmptySlotWithNothingCarriedAndTheMiddleButtonDoNothing) {
    Form1& f = bag({"Runa"});
    click(f.Inventar(5));
    EXPECT_EQ(f.lblStav.Caption(), "normal");
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    click(f.Inventar(0), vb::vbMiddleButton);
    EXPECT_EQ(f.Inventar(0).Tag(), "Runa");
    EXPECT_EQ(f.lblStav.Caption(), "normal");
}

TEST_F(InventoryBag, ASlotIsFlatWhilePressedAndFramedAtRest) {
    Form1& f = bag({});
    // The look follows the button press, whichever button it is: the slot is flat while held and
    // framed again once released.
    mouseDown(f.Inventar(6), vb::vbRightButton);
    EXPECT_EQ(f.Inventar(6).BorderStyle(), 0);
    mouseUp(f.Inventar(6), vb::vbRightButton);
    EXPECT_EQ(f.Inventar(6).BorderStyle(), 1);
}

TEST_F(InventoryBag, ToolTipsNameThePotionsTheItemsAndTheEmptySlotsAndShowTheMana) {
    Form1& f = bag({"lektvar", "maxlektvar", "ozivenilektvar", "Meč Bastard", "nic", "Runa", "neznámá věc"});
    f.Mana.setValue(35);
    // The tool tips are checked only after a second has passed; unknown items show their tag as it
    // stands, and the mana tip reads the bar's value, a backslash, then 200.
    advance(1000);
    const char* expected[] = {"Lektvar", "Zesílený lektvar", "Lektvar oživení", "Meč Bastard", "Prázdný",
                              "Runa", "neznámá věc", "Prázdný", "Prázdný", "Prázdný"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.Inventar(i).ToolTipText(), QString::fromUtf8(expected[i])) << i;
    EXPECT_EQ(f.Mana.ToolTipText(), "Mana: 35\\200");
}

}  // namespace
