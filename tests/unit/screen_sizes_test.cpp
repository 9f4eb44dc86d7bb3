// Every screen on the desktop sizes players have: its frames centred on the desktop and whole on
// it, and no control outside the frame or picture box that holds it. On a desktop smaller than a
// screen (1920 x 1080 at a scale of 200 % is 960 x 540 for the game) the screen is drawn smaller
// and shows whole, and the mouse still finds the twips under it.
#include <QRect>
#include <QSize>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>

#include "frontend/form2.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "support/game_fixture.h"

namespace {

class ScreenSizes : public GameFixture {
protected:
    // Every screen of the game loaded afresh on a desktop of `desktop` pixels, and sized to it.
    void eachScreenOn(const QSize& desktop, const std::function<void(vb::Form& screen)>& check) {
        restart();
        session().setDesktop(desktop.width(), desktop.height());
        for (const QString& name : runtime().screenNames()) {
            if (!name.startsWith("Form")) continue;  // a screen another test registered in this process
            vb::Form* screen = nullptr;
            runtime().dispatch([&] { screen = &runtime().load(name); });
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->Width(), desktop.width() * 15);
            EXPECT_EQ(screen->Height(), desktop.height() * 15);
            check(*screen);
        }
    }
};

QRect area(const vb::Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

// Controls that reach past their container as the screens were designed: the map objects, moved
// off the map when taken; the quest list, wider than the quest log; the fight panel's background,
// which runs 220 twips below the arena; the caption "Svět 2", 20 twips above the hall's painting.
bool designedToReachOut(const vb::Control& c) {
    const QString where = c.form().Name() + "." + c.Name();
    return where == "Form1.Objekt" || where == "Form1.QuestText" || where == "Form1.PanelBoje" ||
           (where == "Form3.Label7" && c.Index() == 1);
}

TEST_F(ScreenSizes, EveryControlStaysOnTheDesktopAndInsideItsContainer) {
    for (const QSize desktop : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        eachScreenOn(desktop, [&](vb::Form& screen) {
            const QString name = screen.Name();
            for (const vb::Control* c : screen.controls()) {
                if (!c->widget() || designedToReachOut(*c)) continue;  // no widget: timers, picture lists
                const QRect outer = c->container() ? QRect(0, 0, c->container()->Width(), c->container()->Height())
                                                   : QRect(0, 0, screen.Width(), screen.Height());
                EXPECT_TRUE(outer.contains(area(*c)))
                    << desktop.width() << "x" << desktop.height() << " " << name.toStdString() << "."
                    << c->Name().toStdString() << "(" << c->Index() << ") at " << c->Left() << "," << c->Top() << " "
                    << c->Width() << "x" << c->Height() << " in " << outer.width() << "x" << outer.height();
            }
        });
    }
}

// Every control that a screen shows, on the desktop's window and in the screen's shape: the
// frames drawn smaller by as much across as down.
TEST_F(ScreenSizes, EveryScreenShowsWholeOnADesktopSmallerThanIt) {
    for (const QSize desktop : {QSize(960, 540), QSize(640, 360), vb::smallestDesktop()}) {
        int drawnSmaller = 0;
        eachScreenOn(desktop, [&](vb::Form& screen) {
            const std::string name = screen.Name().toStdString();
            ASSERT_EQ(screen.widget()->size(), desktop);
            const double zoom = screen.zoom().factor();
            if (zoom < 1) ++drawnSmaller;
            for (const vb::Control* c : screen.controls()) {
                if (!c->widget() || !c->effectivelyVisible()) continue;
                const QRect shown(c->widget()->mapTo(screen.widget(), QPoint(0, 0)), c->widget()->size());
                EXPECT_TRUE(QRect(QPoint(0, 0), desktop).contains(shown))
                    << desktop.width() << "x" << desktop.height() << " " << name << "." << c->Name().toStdString()
                    << "(" << c->Index() << ") shows at " << shown.x() << "," << shown.y() << " " << shown.width()
                    << "x" << shown.height();
                if (c->container()) continue;  // a main frame: as much smaller across as down
                EXPECT_NEAR(shown.width(), c->Width() * zoom / 15, 1) << name << "." << c->Name().toStdString();
                EXPECT_NEAR(shown.height(), c->Height() * zoom / 15, 1) << name << "." << c->Name().toStdString();
            }
        });
        EXPECT_GT(drawnSmaller, 0) << desktop.width() << "x" << desktop.height();
    }
}

// A screen that fits its desktop is drawn at its own size.
TEST_F(ScreenSizes, AScreenThatFitsIsDrawnAtItsOwnSize) {
    for (const QString& name : runtime().screenNames()) {
        if (!name.startsWith("Form")) continue;
        vb::Form* screen = nullptr;
        session().setDesktop(800, 600);
        runtime().dispatch([&] { screen = &runtime().load(name); });
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->zoom().factor(), 1.0) << name.toStdString();
    }
}

// On a screen drawn smaller a player's click reaches the control under the pointer, and the
// control hears the point in its own twips.
TEST_F(ScreenSizes, OnAScreenDrawnSmallerTheMouseFindsTheTwipsUnderIt) {
    session().setDesktop(640, 400);
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    Form2& menu = vb::form<Form2>();
    ASSERT_LT(menu.zoom().factor(), 1.0);
    vb::Control& button = menu.lblNova;
    QWidget* widget = button.widget();
    for (const QPointF part : {QPointF(0.1, 0.2), QPointF(0.5, 0.5), QPointF(0.9, 0.8)}) {
        const QPoint at(int(part.x() * widget->width()), int(part.y() * widget->height()));
        QPoint heard(-1, -1);
        const auto pressed = button.MouseDown;
        button.MouseDown = [&](int, int, int x, int y) { heard = QPoint(x, y); };
        // The right button: a press and a release that click nothing.
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, at);
        button.MouseDown = pressed;
        // Within a pixel of the screen's own, drawn smaller.
        const double slack = 15 / menu.zoom().factor() + 1;
        EXPECT_NEAR(heard.x(), part.x() * button.Width(), slack);
        EXPECT_NEAR(heard.y(), part.y() * button.Height(), slack);
    }
    ASSERT_FALSE(menu.Postava.Visible());
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(menu.Postava.Visible());
}

// Below the smallest desktop the game needs, it says so in one line at its start.
TEST_F(ScreenSizes, ADesktopTooSmallForTheScreensIsNamedWithTheSmallestOne) {
    const QSize smallest = vb::smallestDesktop();
    EXPECT_EQ(smallest, QSize(380, 342));
    const struct {
        QSize desktop;
        const char* line;
    } cases[] = {
        {QSize(960, 540), ""},
        {smallest, ""},
        {QSize(379, 600), "Varhelin: the desktop of 379 x 600 pixels is smaller than the game needs (at least 380 x 342 "
                          "pixels); its screens will be cut."},
        {QSize(320, 240), "Varhelin: the desktop of 320 x 240 pixels is smaller than the game needs (at least 380 x 342 "
                          "pixels); its screens will be cut."},
    };
    for (const auto& c : cases) {
        session().setDesktop(c.desktop.width(), c.desktop.height());
        EXPECT_EQ(vb::smallDesktopLine(), QString::fromUtf8(c.line)) << c.desktop.width() << "x" << c.desktop.height();
    }
}

}  // namespace
