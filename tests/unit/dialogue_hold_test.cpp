// A dialogue closed while a fight or the level-up panel holds the screen leaves the hero held: he
// walks again only once nothing holds him.
#include "fight_fixture.h"

namespace {

class DialogueHold : public FightFixture {
protected:
    // The dwarf and a warrior share the start cell: one key press opens his dialogue and the fight.
    Form1& dwarfAndWarrior() {
        Form1& f = inWorld({{0, 13, "62"}, {0, 13, "4"}});
        meet(f);
        heroesTurn(f);
        return f;
    }
    static void expectHeld(Form1& f) {
        EXPECT_EQ(f.Hrac.Tag(), "boj");
        EXPECT_FALSE(f.Mapa.Visible());
    }
};

// Accepting the quest and closing the refusal's answer are the two ways a dialogue ends.
TEST_F(DialogueHold, ClosingTheDialogueDuringTheFightKeepsTheFight) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        restart();
        Form1& f = dwarfAndWarrior();
        ASSERT_TRUE(f.Briefing3.Visible());
        ASSERT_TRUE(f.Arena.Visible());
        if (accept) {
            click(f.ManikAno);
        } else {
            click(f.ManikNe);
            click(f.ManikOdpoved);
        }
        EXPECT_FALSE(f.Briefing3.Visible());
        EXPECT_TRUE(f.Arena.Visible());
        expectHeld(f);
        key(f, vb::vbKeyUp);
        EXPECT_EQ(f.Hrac.Top(), kStartTop);

        // The victory frees him.
        f.ZivotyStvury.setCaption("1");
        f.UtokMecem.setCaption("50");
        click(f.cmdZautocitMecem);
        click(f.lblOK2);
        EXPECT_EQ(f.Hrac.Tag(), "normal");
        EXPECT_TRUE(f.Mapa.Visible());
    }
}

// A victory while the dialogue is still open does not free the hero: the dialogue lies over the
// victory's OK, and its answer leaves him to the victory, whose OK then frees him.
TEST_F(DialogueHold, AVictoryLeavesTheHeroToTheOpenDialogue) {
    Form1& f = dwarfAndWarrior();
    f.ZivotyStvury.setCaption("1");
    f.UtokMecem.setCaption("50");
    click(f.cmdZautocitMecem);
    ASSERT_TRUE(f.frmZabito.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "boj");
    click(f.ManikAno);
    EXPECT_EQ(f.Hrac.Tag(), "boj");
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), kStartTop);
    click(f.lblOK2);
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), kStartTop - 480);
}

// The level-up panel opens over an open dialogue; the dialogue's answer leaves the hero to the
// panel, and the panel's last point lets him walk.
TEST_F(DialogueHold, ClosingTheDialogueUnderTheLevelUpPanelWaitsForThePanel) {
    Form1& f = inWorld({{0, 13, "62"}});
    meet(f);
    ASSERT_TRUE(f.Briefing3.Visible());
    f.lblSkusenosti.setCaption("5000");
    advance(1000);
    ASSERT_TRUE(f.DalsiLevel.Visible());
    click(f.ManikAno);
    expectHeld(f);
    for (int i = 0; i < 3; ++i) click(f.cmdPlus1);
    EXPECT_FALSE(f.DalsiLevel.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), kStartTop - 480);
}

}  // namespace
