// Meeting the objects of the map: the key and the gate, gold, the four pick-ups and a full bag.
#include "fight_fixture.h"

#include "platform/rnd.h"

namespace {

class EncounterPickups : public FightFixture {
protected:
    // The four pick-ups east of the start cell, each on flowers.
    static QList<MapObjekt> flowerRow() { return {{1, 13, "3"}, {2, 13, "26"}, {3, 13, "46"}, {4, 13, "63"}}; }
    // Plain tiles with the four cells east of the start set to tile 22, so each pick-up lies on
    // the same ground.
    static QList<int> flowers() {
        QList<int> tiles = plain();
        for (int col = 1; col <= 4; ++col) tiles[kStart + col] = 22;
        return tiles;
    }
    static void fillBag(Form1& f) {
        // All ten slots are tagged "lektvar", so no slot is free.
        for (int i = 0; i < 10; ++i) f.Inventar(i).setTag("lektvar");
    }
};

TEST_F(EncounterPickups, TheKeyOpensEveryGateAndIsWrittenToTheWorldList) {
    QList<int> tiles = plain();
    tiles[5] = 7;   // two gate cells, picture 8
    tiles[40] = 7;
    // Two keys on the start cell are both met in one step, so the save list and the taken list
    // each get two entries.
    Form1& f = inWorld({{0, 13, "1"}, {0, 13, "1"}}, "Svet3", tiles);
    meet(f);

    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Nalezl jsi klíč k bráně!"));
    EXPECT_EQ(f.Mapa.Tag(), "odemceno");
    EXPECT_EQ(f.lblSkusenosti.Caption(), "300");
    EXPECT_EQ(f.Objekt(0).Left(), -1000);
    EXPECT_FALSE(f.Objekt(0).Visible());
    EXPECT_EQ(f.Objekt(1).Left(), -1000);
    // Nothing checks for a world already listed: two keys, two lines.
    EXPECT_EQ(saveFile("Hlavni.sav"), QStringList({"Svet3", "Svet3"}));
    std::vector<QString> sebrano;
    for (int i = 0; i < f.cmbSebrano.ListCount(); ++i) sebrano.push_back(f.cmbSebrano.List(i));
    // The taken list holds the left and the top of each removed object: 0 and 6240 = 13 × 480 for
    // the start cell, once per key.
    EXPECT_EQ(sebrano, std::vector<QString>({"0", "6240", "0", "6240"}));
    const vb::ImageList& krajina = f.Krajina.at(0);
    // Both gate cells are repainted with landscape picture 33.
    EXPECT_TRUE(cellIs(f.Mapa, 5 * 480, 0, {{krajina.ListImage(33)}}));
    EXPECT_TRUE(cellIs(f.Mapa, 8 * 480, 2 * 480, {{krajina.ListImage(33)}}));
    EXPECT_EQ(f.Pole(5).Caption(), "8");
    EXPECT_TRUE(cellIs(f.Mapa, kStartLeft, kStartTop, {{krajina.ListImage(23)}}));
    EXPECT_EQ(f.lblSave.Tag(), "ano");
}

TEST_F(EncounterPickups, GoldAddsThirtySixToEightyFiveAndLeavesTheEmptiedSpot) {
    Form1& f = inWorld({{0, 13, "2"}});
    // The roll is predicted by advancing a copy of the random state once, as the meeting does. The
    // purse then grows from 125 by 36 plus a roll below 50.
    const int roll = kostky::hod(kostky::dalsi(vb::rndState()), 50);
    meet(f);
    EXPECT_EQ(f.lblPenize.Caption(), QString::number(125 + 36 + roll));
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Sebral jsi trochu zlata."));
    EXPECT_EQ(f.lblSkusenosti.Caption(), "30");
    EXPECT_EQ(f.Objekt(0).Left(), -1000);
    EXPECT_EQ(f.cmbSebrano.ListCount(), 2);
    // The emptied spot keeps ground 23 with object picture 38 layered over it.
    EXPECT_TRUE(cellIs(f.Mapa, kStartLeft, kStartTop, {{f.Krajina.at(0).ListImage(23)}, {f.Objekty.ListImage(38)}}));
}

// The purse has no 16-bit limit: two piles found with 32760 gold, or with more, are both paid whole.
TEST_F(EncounterPickups, GoldIsPaidWholeWhateverThePurseHolds) {
    // 32760 lies just under 32767. Two piles of at least 36 each push the purse past it, and the
    // game must not end.
    for (const int before : {32760, 40000}) {
        SCOPED_TRACE(before);
        restart();
        Form1& f = inWorld({{0, 13, "2"}, {0, 13, "2"}});
        f.lblPenize.setCaption(QString::number(before));
        const quint32 first = kostky::dalsi(vb::rndState());
        // The second pile draws from the state after the first: first = dalsi(state), second =
        // dalsi(first).
        const int rolls = kostky::hod(first, 50) + kostky::hod(kostky::dalsi(first), 50);
        meet(f);
        EXPECT_EQ(f.lblPenize.Caption(), QString::number(before + 2 * 36 + rolls));
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Sebral jsi trochu zlata."));
        EXPECT_EQ(f.Objekt(1).Left(), -1000);
        EXPECT_FALSE(runtime().ended());
    }
}

// Each right-arrow press moves the hero one cell east onto the next pick-up, in the order potion,
// strong potion, flute, rune.
TEST_F(EncounterPickups, EachPickUpGoesToTheFirstFreeSlot) {
    const struct {
        const char* code;
        const char* item;
        const char* message;
        int experience;
        int ground;  // landscape picture painted over the cell
    } cases[] = {
        {"3", "lektvar", "Našel jsi lektvar.", 30, 23},
        {"26", "maxlektvar", "Našel jsi zesílený lektvar.", 30, 1},
        {"46", "Flétna", "Našel jsi flétnu.", 30, 1},
        {"63", "Runa", "Našel jsi Runu Světla.", 300, 1},
    };
    Form1& f = inWorld(flowerRow(), "Svet3", flowers());
    int experience = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.code);
        // Slots 0 to 3 full, the next two free: the item takes the lower.
        f.Inventar(3).setTag("lektvar");
        f.Inventar(4).setTag("nic");
        f.Inventar(7).setTag("nic");
        f.Inventar(4).Cls();
        key(f, vb::vbKeyRight);
        // The running total is 30, 60, 90, then 390 after the rune's 300.
        experience += c.experience;
        EXPECT_EQ(f.Inventar(4).Tag(), QString::fromUtf8(c.item));
        EXPECT_EQ(f.Inventar(7).Tag(), "nic");
        EXPECT_EQ(shown(f.Inventar(4), 0, 0, 480, 480),
                  layers(f.Inventar(4), 480, 480, {{f.Objekty.ListImage(QString(c.code).toInt())}}));
        EXPECT_EQ(f.lblPridano.Caption(), "ano");
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.lblSkusenosti.Caption(), QString::number(experience));
        EXPECT_EQ(f.Objekt(i).Left(), -1000);
        ASSERT_EQ(f.cmbSebrano.ListCount(), 2 * (i + 1));
        // Pick-up i sits at column i + 1: its left is 480 × (i + 1) and its top is 6240.
        EXPECT_EQ(f.cmbSebrano.List(2 * i), QString::number(480 * (i + 1)));
        EXPECT_EQ(f.cmbSebrano.List(2 * i + 1), "6240");
        EXPECT_TRUE(cellIs(f.Mapa, 480 * (i + 1), kStartTop, {{f.Krajina.at(0).ListImage(c.ground)}}));
    }
}

TEST_F(EncounterPickups, AFullBagRefusesAndTheObjectWaitsForAFreeSlot) {
    const char* messages[] = {
        "Nemůžeš lektvar vzít, nemáš místo v Inventáři.",
        "Nemůžeš to vzít, nemáš to kam dát.",
        "Nemůžeš flétnu vzít, nemáš ji kam dát.",
        "Nemůžeš runu vzít, nemáš ji kam dát.",
    };
    Form1& f = inWorld(flowerRow(), "Svet3", flowers());
    fillBag(f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // lblSave is reset each pass so the check below sees the refusal set it to "ano" again.
        f.lblSave.setTag("ne");
        key(f, vb::vbKeyRight);
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8(messages[i]));
        EXPECT_EQ(f.lblPridano.Caption(), "ne");
        // A refused object stays where it was, and the hero now stands on it.
        EXPECT_EQ(f.Objekt(i).Left(), 480 * (i + 1));
        EXPECT_EQ(f.lblSave.Tag(), "ano");
    }
    // Four refusals give no experience and add nothing to the taken list.
    EXPECT_EQ(f.lblSkusenosti.Caption(), "0");
    EXPECT_EQ(f.cmbSebrano.ListCount(), 0);

    // Any key that reaches the object check takes it once a slot is free.
    f.Inventar(7).setTag("nic");
    // The hero still stands on the rune's cell. Meeting again without moving puts the rune into
    // slot 7, the only free one.
    meet(f);
    EXPECT_EQ(f.Inventar(7).Tag(), "Runa");
    EXPECT_EQ(f.Objekt(3).Left(), -1000);
}

}  // namespace
