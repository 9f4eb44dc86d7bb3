// A name of up to 30 characters shows whole wherever the game shows it: in the wizard from the
// race step on, on the town's player panel, on the adventure screen and in the fight panel. A label
// too narrow for such a name draws it on one line in a smaller font, in the same place.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QStyleFactory>
#include <QFontMetrics>
#include <QPainter>
#include <functional>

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

// The accents of a shrunk name's capitals: at a small size a caron or a ring reaches above the
// font's ascent, and a text drawn against its label's top edge loses it ("Žluťoučký" read
// "Zluťoučký"). Drawn once with the accented capital and once with its bare letter, the label
// differs by as much ink as the accent has where nothing can cut it, at any desktop scale.
struct Capital {
    const char* accented;
    const char* bare;
};
const Capital kCapitals[] = {{"Á", "A"}, {"Č", "C"}, {"Ď", "D"}, {"É", "E"}, {"Ě", "E"},
                             {"Í", "I"}, {"Ň", "N"}, {"Ó", "O"}, {"Ř", "R"}, {"Š", "S"},
                             {"Ť", "T"}, {"Ú", "U"}, {"Ů", "U"}, {"Ý", "Y"}, {"Ž", "Z"}};

// The label's widget as a screen at that scale shows it.
QImage drawnLabel(const vb::Label& label, qreal scale) {
    QImage image(label.widget()->size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    label.widget()->render(&image);
    return image;
}

// The same text in the same font, colour and lines, with room all around it.
QImage drawnFree(const vb::Label& label, qreal scale) {
    const QFont font = label.shownFont();
    const int lineHeight = QFontMetrics(font).height();
    const int flags = (label.Alignment() == vb::vbCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                      (label.overflow() == vb::Label::Overflow::WrapShrinkFont ? Qt::TextWordWrap : 0);
    const QRect lines(lineHeight, lineHeight, label.textWidth(), label.widget()->height());
    QImage image((lines.size() + 2 * QSize(lineHeight, lineHeight)) * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(label.ForeColor());
    painter.drawText(lines, flags | Qt::TextDontClip, label.shownText());
    return image;
}

qint64 inkBetween(const QImage& a, const QImage& b) {
    qint64 ink = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ink += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return ink;
}

TEST_F(WholeNames, AShrunkNameShowsTheWholeAccentOfEveryCapital) {
    writeWorld("Svet3", 0, plain(), {});
    saveHero("Svet3", "Bob");
    Form1& f = continueHero("Bob");
    runtime().dispatch([] {
        vb::form<Form2>().Show();
        vb::form<Form3>().Show();
        vb::form<Form9>().Show();
    });
    // Each label shrinks its font for the name: on one line, or wrapped in the epilogue's
    // congratulation (which shrinks only for a name without blanks).
    const auto caption = [this](vb::Label& label) {
        return [this, &label](const QString& name) { runtime().dispatch([&] { label.setCaption(name); }); };
    };
    const struct {
        vb::Label& label;
        const char* name;  // %1 is the capital
        std::function<void(const QString& name)> show;
    } cases[] = {
        {vb::form<Form2>().lblUkaz, "Maximilián Ferdinand %1luťoučký", caption(vb::form<Form2>().lblUkaz)},
        {f.JmenoHrace, "Maximilián Ferdinand %1luťoučký", caption(f.JmenoHrace)},
        {f.lblHracVBoji, "Maximilián Ferdinand %1luťoučký", caption(f.lblHracVBoji)},
        {vb::form<Form3>().lblHrac, "Maximilián Ferdinand %1luťoučký", caption(vb::form<Form3>().lblHrac)},
        {vb::form<Form9>().lblGratulace, "MaximiliánFerdinand%1luťoučkýWW",
         [this](const QString& name) {
             runtime().dispatch([&] { vb::form<Form9>().setTag(name); });
             advance(100);
         }},
    };
    for (const auto& c : cases) {
        for (const Capital& capital : kCapitals) {
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                SCOPED_TRACE(c.label.Name().toStdString() + " " + capital.accented + " at " + std::to_string(scale));
                QImage inLabel[2], free[2];
                for (int i = 0; i < 2; ++i) {
                    const QString name =
                        QString::fromUtf8(c.name).arg(QString::fromUtf8(i == 0 ? capital.accented : capital.bare));
                    c.show(name);
                    ASSERT_TRUE(c.label.Caption().contains(name));
                    ASSERT_LT(c.label.shownFont().pixelSize(), c.label.Font().pixelSize());
                    inLabel[i] = drawnLabel(c.label, scale);
                    free[i] = drawnFree(c.label, scale);
                }
                const qint64 accent = inkBetween(free[0], free[1]);
                ASSERT_GT(accent, 0);
                EXPECT_GE(inkBetween(inLabel[0], inLabel[1]), accent * 95 / 100);
            }
        }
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
