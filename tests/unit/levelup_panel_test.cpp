// Level-up: the once-a-second check against the threshold, the thresholds of every level, the hit
// points by difficulty and the points panel with its four buttons.
#include "adventure_fixture.h"

#include "core/levels.h"

namespace {

// The cases of one table share a single screen; `hero` resets every field the tests read before
// each case.
class LevelUp : public AdventureFixture {
protected:
    // A restored hero with the given level, experience and threshold, on the map with 16 of 16 hit
    // points; the same screen again for each further case of a table.
    Form1& hero(const QString& uroven, const QString& skusenosti, const QString& potreba) {
        // Only the first call saves and restores; later calls reuse the screen that is already
        // loaded.
        if (!screen()) {
            saveHero();
            continueHero();
        }
        Form1& f = *screen();
        // The panel is hidden and the map shown, so no earlier rise carries over into the next
        // case.
        f.DalsiLevel.setVisible(false);
        f.Mapa.setVisible(true);
        f.lblMaxZivoty.setCaption("16");
        f.lblZivoty.setCaption("16");
        f.lblHlavniInfo.setCaption("Varhelin...");
        f.lblUroven.setCaption(uroven);
        f.lblSkusenosti.setCaption(skusenosti);
        f.lblPotreba.setCaption(potreba);
        return f;
    }
    const QString rise = QString::fromUtf8("Postoupil jsi o další level!");
};

TEST_F(LevelUp, RisesOnlyWhenTheExperienceExceedsTheThreshold) {
    // The table shows the rules: experience equal to the threshold does not rise (strictly greater
    // is needed), fractional experience is compared by value, and level 31 has no further row, so
    // even 9999999 stays.
    const struct {
        const char *uroven, *skusenosti, *potreba;
        bool rises;
        const char *novaUroven, *novaPotreba;
    } cases[] = {
        {"1", "1000", "1000", false, "1", "1000"},
        {"1", "1001", "1000", true, "2", "2500"},
        {"7", "22000.5", "22000", true, "8", "29000"},
        {"30", "930001", "930000", true, "31", "1050000"},
        {"31", "9999999", "1050000", false, "31", "1050000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skusenosti);
        Form1& f = hero(c.uroven, c.skusenosti, c.potreba);
        // One second lets the periodic check run exactly once.
        advance(1000);
        EXPECT_EQ(f.lblUroven.Caption(), c.novaUroven);
        EXPECT_EQ(f.lblPotreba.Caption(), c.novaPotreba);
        EXPECT_EQ(f.DalsiLevel.Visible(), c.rises);
        EXPECT_EQ(f.Mapa.Visible(), !c.rises);
        // At the difficulty this screen has, a rise adds 2 to maximum hit points.
        EXPECT_EQ(f.lblMaxZivoty.Caption(), c.rises ? "18" : "16");
        EXPECT_EQ(f.lblHlavniInfo.Caption() == rise, c.rises);
    }
}

TEST_F(LevelUp, MaximumHitPointsGrowByTheDifficultyAndCurrentOnesStay) {
    for (const char* diff : {"1", "2", "3"}) {
        SCOPED_TRACE(diff);
        Form1& f = hero("1", "1001", "1000");
        f.lblDiff.setCaption(diff);
        f.lblZivoty.setCaption("9");
        advance(1000);
        // Worked: difficulty 3 gives 16 + 3 = 19, and current hit points stay at 9.
        EXPECT_EQ(f.lblMaxZivoty.Caption(), QString::number(16 + QString(diff).toInt()));
        EXPECT_EQ(f.lblZivoty.Caption(), "9");
    }
}

TEST_F(LevelUp, AJumpOfThreeLevelsRisesOnceASecondAndTheOpenPanelKeepsThreePoints) {
    Form1& f = hero("1", "4900", "1000");
    // 4900 passes several thresholds, but each second raises the level by only one.
    advance(1000);
    EXPECT_EQ(f.lblUroven.Caption(), "2");
    advance(1000);
    EXPECT_EQ(f.lblUroven.Caption(), "3");
    // One point is spent while the panel is open; the next rise leaves 2 points and does not add
    // three more.
    click(f.cmdPlus1);
    advance(1000);
    EXPECT_EQ(f.lblUroven.Caption(), "4");
    EXPECT_EQ(f.lblPotreba.Caption(), "8000");
    // Worked: three rises at 2 each give 16 + 6 = 22.
    EXPECT_EQ(f.lblMaxZivoty.Caption(), "22");
    EXPECT_EQ(f.lblVlastnost(5).Caption(), "2");
    click(f.cmdPlus1);
    click(f.cmdPlus1);
    // Three clicks of cmdPlus1 in all raise attack from 3 to 6, and the third point closes the
    // panel.
    EXPECT_EQ(f.UtokMecem.Caption(), "6");
    EXPECT_FALSE(f.DalsiLevel.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    // 4900 is below the next threshold of 8000, so three more seconds bring no rise.
    advance(3000);
    EXPECT_EQ(f.lblUroven.Caption(), "4");
    EXPECT_FALSE(f.DalsiLevel.Visible());
}

TEST_F(LevelUp, EachButtonRaisesItsAttributeAndTheThirdPointClosesThePanel) {
    Form1& f = hero("1", "1001", "1000");
    advance(1000);
    ASSERT_TRUE(f.DalsiLevel.Visible());
    // Each button raises its own attribute by one, except cmdPlus4, which adds 2 to the maximum
    // (18 to 20) and leaves current hit points at 16.
    click(f.cmdPlus2);
    EXPECT_EQ(f.UtokMagie.Caption(), "2");
    EXPECT_EQ(f.lblVlastnost(5).Caption(), "2");
    click(f.cmdPlus3);
    EXPECT_EQ(f.Obrana.Caption(), "5");
    click(f.cmdPlus4);
    EXPECT_EQ(f.lblMaxZivoty.Caption(), "20");
    EXPECT_EQ(f.lblZivoty.Caption(), "16");
    EXPECT_EQ(f.UtokMecem.Caption(), "3");
    EXPECT_FALSE(f.DalsiLevel.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.lblVlastnost(5).Caption(), "3");
}

TEST_F(LevelUp, TheButtonsSinkWhilePressed) {
    Form1& f = hero("1", "1001", "1000");
    advance(1000);
    mouseDown(f.cmdPlus4);
    // BorderStyle 1 while the button is held and 0 once it is released.
    EXPECT_EQ(f.cmdPlus4.BorderStyle(), 1);
    mouseUp(f.cmdPlus4);
    EXPECT_EQ(f.cmdPlus4.BorderStyle(), 0);
}

TEST_F(LevelUp, NoRiseDuringAFightButWithinASecondAfterIt) {
    Form1& f = hero("1", "1001", "1000");
    // While the arena is visible, three checks go by without a rise; the first check after it is
    // hidden raises the level.
    f.Arena.setVisible(true);
    advance(3000);
    EXPECT_EQ(f.lblUroven.Caption(), "1");
    f.Arena.setVisible(false);
    advance(1000);
    EXPECT_EQ(f.lblUroven.Caption(), "2");
    EXPECT_TRUE(f.DalsiLevel.Visible());
}

TEST_F(LevelUp, MaximumHitPointsStopAtTheTopOfTheirRange) {
    Form1& f = hero("1", "1001", "1000");
    // 32766 plus difficulty 3 would pass 32767, so the rise stops at the top, and cmdPlus4 cannot
    // push it further.
    f.lblMaxZivoty.setCaption("32766");
    f.lblDiff.setCaption("3");
    advance(1000);
    EXPECT_EQ(f.lblMaxZivoty.Caption(), "32767");
    click(f.cmdPlus4);
    EXPECT_EQ(f.lblMaxZivoty.Caption(), "32767");
}

TEST(LevelTable, EveryLevelLeadsToTheNextUpToThirtyOneWithRisingThresholds) {
    int potreba = 1000;
    for (int uroven = 1; uroven <= 30; ++uroven) {
        // Rows are looked up by the level as text, from "1" to "30", and each must lead to the
        // next level with a strictly higher threshold.
        const core::PostupUrovne* radek = core::TabulkaUrovni(QString::number(uroven));
        ASSERT_NE(radek, nullptr) << uroven;
        EXPECT_EQ(QString(radek->na), QString::number(uroven + 1));
        EXPECT_GT(QString(radek->potreba).toInt(), potreba);
        potreba = QString(radek->potreba).toInt();
    }
    EXPECT_EQ(potreba, 1050000);
    EXPECT_STREQ(core::TabulkaUrovni("13")->potreba, "99000");
    // The lookup needs exact text: "31", "0", the empty string, a leading zero and a trailing
    // space all find no row.
    for (const char* bezRadku : {"31", "0", "", "01", "2 "}) EXPECT_EQ(core::TabulkaUrovni(bezRadku), nullptr) << bezRadku;
}

}  // namespace
