// Every screen on the desktop sizes players have: its frames centred on the desktop and whole on
// it, and no control outside the frame or picture box that holds it.
#include <QRect>
#include <QSize>

#include "support/game_fixture.h"

namespace {

class ScreenSizes : public GameFixture {};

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
        restart();
        session().setDesktop(desktop.width(), desktop.height());
        for (const QString& name : runtime().screenNames()) {
            if (!name.startsWith("Form")) continue;  // a screen another test registered in this process
            vb::Form* screen = nullptr;
            runtime().dispatch([&] { screen = &runtime().load(name); });
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->Width(), desktop.width() * 15);
            EXPECT_EQ(screen->Height(), desktop.height() * 15);
            for (const vb::Control* c : screen->controls()) {
                if (!c->widget() || designedToReachOut(*c)) continue;  // no widget: timers, picture lists
                const QRect outer = c->container() ? QRect(0, 0, c->container()->Width(), c->container()->Height())
                                                   : QRect(0, 0, screen->Width(), screen->Height());
                EXPECT_TRUE(outer.contains(area(*c)))
                    << desktop.width() << "x" << desktop.height() << " " << name.toStdString() << "."
                    << c->Name().toStdString() << "(" << c->Index() << ") at " << c->Left() << "," << c->Top() << " "
                    << c->Width() << "x" << c->Height() << " in " << outer.width() << "x" << outer.height();
            }
        }
    }
}

}  // namespace
