#include "platform/screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "platform/control.h"
#include "platform/form.h"

namespace vb {

namespace {
bool headlessMode = false;
QSize chosenDesktop;
QSize desktopPixels() {
    if (!chosenDesktop.isEmpty()) return chosenDesktop;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
}  // namespace

int Screen::Width() { return tw(desktopPixels().width()); }
int Screen::Height() { return tw(desktopPixels().height()); }

void sizeToDesktop(Form& form) {
    form.setHeight(Screen::Height());
    form.setWidth(Screen::Width());
}

void centreFrame(Control& frame, const Form& form) {
    frame.setLeft((form.Width() - frame.Width()) / 2);
    frame.setTop((form.Height() - frame.Height()) / 2);
}

void showScreenWindow(QWidget* window) {
    if (!window) return;
    if (headlessMode) {
        window->show();
    } else {
        window->showFullScreen();
        window->raise();
        window->activateWindow();
    }
}

void setHeadless(bool on) { headlessMode = on; }
bool headless() { return headlessMode; }

void setDesktopPixels(const QSize& pixels) { chosenDesktop = pixels; }

Picture standardCursor() {
    static const Picture cursor = readPicture(":/sets/cursor.png");
    return cursor;
}

QIcon gameIcon() {
    static const QIcon icon(QPixmap::fromImage(readPicture(":/sets/icon.png")));
    return icon;
}

}  // namespace vb
