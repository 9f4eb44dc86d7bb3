// A name of up to 30 characters shows whole wherever the game shows it: in the wizard from the
// race step on, on the town's player panel, on the adventure screen and in the fight panel. A label
// too narrow for such a name draws it on one line in a smaller font, in the same place.
#include <QFontMetrics>

#include "fight_fixture.h"
#include "frontend/form2.h"
#include "town/form3.h"

namespace {

const char* const kNames[] = {"Maximilián Ferdinand Žluťoučký", "Władysław Wojtěch Wawřinec MWM"};

class WholeNames : public FightFixture {
protected:
    // The screen rendered as the player sees it, and the label's name whole on one line inside the
    // label's own width and height.
    static void expectWhole(vb::Form& screen, const vb::Label& label, const QString& name) {
        SCOPED_TRACE(label.Name().toStdString());
        ASSERT_TRUE(label.effectivelyVisible());
        ASSERT_FALSE(screen.grab().isNull());
        EXPECT_EQ(label.Caption(), name);
        EXPECT_EQ(label.shownText(), name);
        const QFontMetrics metrics(label.shownFont());
        EXPECT_LE(metrics.horizontalAdvance(name), label.textWidth());
        EXPECT_LE(metrics.height(), label.widget()->height());
        EXPECT_GE(label.shownFont().pixelSize(), 8);
    }
};

TEST_F(WholeNames, TheWizardShowsTheWholeNameFromTheRaceStepOn) {
    for (const char* name : kNames) {
        restart();
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        Form2& menu = vb::form<Form2>();
        const int left = menu.lblUkaz.Left(), width = menu.lblUkaz.Width();
        click(menu.lblNova);
        menu.txtJmeno.playerType(QString::fromUtf8(name));
        click(menu.cmdOK3);
        expectWhole(menu, menu.lblUkaz, QString::fromUtf8(name));
        click(menu.cmdBeru2);
        expectWhole(menu, menu.lblUkaz, QString::fromUtf8(name));
        EXPECT_EQ(menu.lblUkaz.Left(), left);
        EXPECT_EQ(menu.lblUkaz.Width(), width);
    }
}

TEST_F(WholeNames, TheTownShowsTheWholeNameItWasGiven) {
    for (const char* name : kNames) {
        runtime().dispatch([name] {
            Form3& town = vb::form<Form3>();
            town.Show();
            town.lblHrac.setCaption(QString::fromUtf8(name));
        });
        expectWhole(vb::form<Form3>(), vb::form<Form3>().lblHrac, QString::fromUtf8(name));
        runtime().dispatch([] { vb::form<Form3>().Unload(); });
    }
}

TEST_F(WholeNames, TheAdventureScreenAndTheFightShowTheWholeName) {
    for (const char* name : kNames) {
        writeWorld("Svet3", 0, plain(), {{0, 13, "4"}});
        saveHero("Svet3", QString::fromUtf8(name));
        Form1& f = continueHero(QString::fromUtf8(name));
        expectWhole(f, f.JmenoHrace, QString::fromUtf8(name));
        meet(f);
        ASSERT_TRUE(f.Arena.Visible());
        expectWhole(f, f.lblHracVBoji, QString::fromUtf8(name));
        runtime().dispatch([&f] { f.Unload(); });
    }
}

// A short name keeps the designed font.
TEST_F(WholeNames, AShortNameKeepsTheDesignedFont) {
    writeWorld("Svet3", 0, plain(), {});
    saveHero("Svet3", "Bob");
    Form1& f = continueHero("Bob");
    EXPECT_EQ(f.JmenoHrace.shownFont(), f.JmenoHrace.Font());
}

}  // namespace
