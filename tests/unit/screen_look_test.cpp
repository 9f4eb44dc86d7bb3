// How the screens look to a player: their windows' titles, icon and cursor, the name box of the
// wizard, the song path of the options and the fight panel's status line.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QKeyEvent>

#include "fight_fixture.h"
#include "frontend/form2.h"
#include "frontend/form6.h"

namespace {

class ScreenLook : public FightFixture {};

TEST_F(ScreenLook, EveryWindowIsTitledWithItsScreensCaptionAndShowsTheGamesIconAndCursor) {
    const QImage icon(":/sets/icon.png");
    ASSERT_FALSE(icon.isNull());
    for (const QString& name : runtime().screenNames()) {
        SCOPED_TRACE(name.toStdString());
        vb::Form* screen = nullptr;
        runtime().dispatch([&] { screen = &runtime().load(name); });
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Caption(), name == "Form5" ? "Credits" : "Varhelin");
        EXPECT_EQ(screen->widget()->windowTitle(), screen->Caption());
        EXPECT_EQ(screen->widget()->windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32),
                  icon.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(screen->MousePointer(), vb::vbCustom);
        EXPECT_EQ(screen->widget()->cursor().shape(), Qt::BitmapCursor);
    }
}

TEST_F(ScreenLook, TheNameBoxShowsItsOutlineAndTakesTheKeysOverTheHintAsSoonAsItsStepOpens) {
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    Form2& menu = vb::form<Form2>();
    for (const char* typed : {"Bořivoj", "Max"}) {
        click(menu.lblNova);
        auto* box = qobject_cast<QLineEdit*>(menu.txtJmeno.widget());
        ASSERT_NE(box, nullptr);
        // The window's keys go to the box (a headless window is never the active one).
        EXPECT_EQ(box->window()->focusWidget(), box);
        EXPECT_EQ(box->selectedText(), QString::fromUtf8("Jméno hráče"));
        // The outline stands out from the black screen.
        EXPECT_EQ(menu.txtJmeno.BorderStyle(), vb::vbFixedSingle);
        const QImage look = box->grab().toImage();
        EXPECT_NE(look.pixelColor(0, look.height() / 2), QColor(Qt::black));
        for (QChar ch : QString::fromUtf8(typed)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(menu.txtJmeno.Text(), QString::fromUtf8(typed));
        click(menu.lblZrusit);  // and a new start finds the hint again, ready to be typed over
    }
}

TEST_F(ScreenLook, ALongSongPathKeepsItsStartAndFileNameOnOneLineAndShowsWholeAsItsToolTip) {
    const QString path = QString::fromUtf8(
        "/home/hrac/Hudba/Soundtracky_her/Velmi_dlouhy_nazev_alba_s_podtrzitky/Skladba_cislo_jedna_z_alba.mp3");
    runtime().dispatch([] { vb::form<Form6>().Show(); });
    Form6& options = vb::form<Form6>();
    session().queueFileChoice(path);
    click(options.lblNahraj);
    EXPECT_EQ(options.Skladba.Caption(), path);
    EXPECT_EQ(options.Skladba.ToolTipText(), path);
    EXPECT_EQ(options.Skladba.widget()->toolTip(), path);
    const QString shown = options.Skladba.shownText();
    EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("_alba.mp3")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    const QFontMetrics metrics(options.Skladba.shownFont());
    EXPECT_LE(metrics.horizontalAdvance(shown), options.Skladba.textWidth());
    EXPECT_LE(metrics.height(), options.Skladba.widget()->height());

    click(options.lblSmaz);
    EXPECT_EQ(options.Skladba.ToolTipText(), "");
    session().queueFileChoice("/hudba/kratka.mp3");
    click(options.lblNahraj);
    EXPECT_EQ(options.Skladba.shownText(), "/hudba/kratka.mp3");
}

// The divider between the hero's and the monster's columns ends above the status line, which
// holds the longest fight messages on its one line.
TEST_F(ScreenLook, TheFightsStatusLineLiesClearOfTheDivider) {
    Form1& f = fighting("4");
    const QRect divider(f.Line1.Left(), f.Line1.Top(), f.Line1.Width(), f.Line1.Height());
    for (const char* text : {"Tvůj nenadálý útok připravil nepřítele o 188 životů!",
                             "Tvůj přesný útok připravil nepřítele o 188 životů!", "Nepřítel ztratil 188 životů!",
                             "Ztratil jsi 188 životů!", "Tvůj útok je neefektivní!"}) {
        SCOPED_TRACE(text);
        runtime().dispatch([&] { f.lblInfo.setCaption(QString::fromUtf8(text)); });
        const QRect status(f.lblInfo.Left(), f.lblInfo.Top(), f.lblInfo.Width(), f.lblInfo.Height());
        EXPECT_FALSE(divider.intersects(status));
        const QFontMetrics metrics(f.lblInfo.shownFont());
        EXPECT_LE(metrics.horizontalAdvance(f.lblInfo.Caption()), f.lblInfo.textWidth());
        EXPECT_LE(metrics.height(), f.lblInfo.widget()->height());
    }
}

}  // namespace
