// A name of up to 30 characters shows whole wherever the game shows it: in the wizard from the
// race step on, on the town's player panel, on the adventure screen and in the fight panel. A label
// too narrow for such a name draws it on one line in a smaller font, in the same place.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QStyleFactory>
#include <QFontMetrics>

#include "fight_fixture.h"
#include "frontend/form2.h"
#include "frontend/form9.h"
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

// The menu's player list keeps its narrow field: a long chosen name shows its start and its end
// with the middle left out, the tool tip holds it whole, and the open list shows every entry whole.
TEST_F(WholeNames, ThePlayerListShowsALongNameWholeInItsToolTipAndItsOpenList) {
    for (const char* name : kNames) {
        restart();
        const QString whole = QString::fromUtf8(name);
        for (const QString& player : {whole, QString("Bob")}) ASSERT_TRUE(QDir().mkpath(savePath(player)));
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        vb::ComboBox& list = vb::form<Form2>().LoadHry;
        ASSERT_TRUE(list.playerPick(whole));
        EXPECT_EQ(list.Text(), whole);
        EXPECT_EQ(list.ToolTipText(), whole);
        EXPECT_EQ(list.widget()->toolTip(), whole);
        const QString shown = list.shownText();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(whole.left(3)) && shown.endsWith(whole.right(3))) << shown.toStdString();
        EXPECT_LE(list.widget()->fontMetrics().horizontalAdvance(shown), list.textWidth());

        // Open, under a style that widens its lists and under one that does not.
        auto* combo = qobject_cast<QComboBox*>(list.widget());
        ASSERT_NE(combo, nullptr);
        for (const char* look : {"Fusion", "Windows"}) {
            SCOPED_TRACE(look);
            QStyle* style = QStyleFactory::create(look);
            ASSERT_NE(style, nullptr);
            style->setParent(combo);
            combo->setStyle(style);
            combo->showPopup();
            QAbstractItemView* open = combo->view();
            ASSERT_TRUE(open->isVisible());
            const QFontMetrics metrics(open->font());
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_GE(open->viewport()->width(), metrics.horizontalAdvance(combo->itemText(i)));
            EXPECT_GE(open->viewport()->width(), metrics.horizontalAdvance(whole));
            combo->hidePopup();
        }
        EXPECT_EQ(list.Width(), 1630);

        // A short name shows as it is; so does its tool tip.
        ASSERT_TRUE(list.playerPick("Bob"));
        EXPECT_EQ(list.shownText(), "Bob");
        EXPECT_EQ(list.ToolTipText(), "Bob");
    }
}

// The epilogue's congratulation wraps in its box; with a long name it takes a smaller font until it
// fits the box whole, a name with no blank or with wide letters included.
TEST_F(WholeNames, TheEpilogueCongratulatesWithTheWholeName) {
    const char* const names[] = {kNames[0], kNames[1], "MaximiliánFerdinandŽluťoučkýWW",
                                 "WWWWWWWWWW WWWWWWWWWW WWWWWWWW"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QString whole = QString::fromUtf8(name);
        runtime().dispatch([whole] {
            vb::form<Form9>().Show();
            vb::form<Form9>().setTag(whole);
        });
        advance(100);
        Form9& epilogue = vb::form<Form9>();
        const vb::Label& line = epilogue.lblGratulace;
        ASSERT_FALSE(epilogue.grab().isNull());
        ASSERT_TRUE(line.Caption().contains(whole));
        const QRect box(0, 0, line.textWidth(), line.widget()->height());
        const QRect needed = QFontMetrics(line.shownFont()).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, line.Caption());
        EXPECT_LE(needed.width(), box.width());
        EXPECT_LE(needed.height(), box.height());
        EXPECT_GE(line.shownFont().pixelSize(), 8);
        EXPECT_EQ(line.Width(), 3735);
        runtime().dispatch([] { vb::form<Form9>().Unload(); });
    }
}

// A short name keeps the designed font.
TEST_F(WholeNames, AShortNameKeepsTheDesignedFont) {
    writeWorld("Svet3", 0, plain(), {});
    saveHero("Svet3", "Bob");
    Form1& f = continueHero("Bob");
    EXPECT_EQ(f.JmenoHrace.shownFont(), f.JmenoHrace.Font());
    runtime().dispatch([] {
        vb::form<Form9>().Show();
        vb::form<Form9>().setTag("Bob");
    });
    advance(100);
    EXPECT_EQ(vb::form<Form9>().lblGratulace.shownFont(), vb::form<Form9>().lblGratulace.Font());
}

}  // namespace
