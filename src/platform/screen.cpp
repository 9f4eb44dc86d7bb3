/*
 * Gives the screens the desktop's size, in twips, and helps each one fit it. The size comes from
 * one shared source: a size set for a headless run, else the primary screen. sizeToDesktop and
 * centreFrame lay screens out from Screen's twips, while smallDesktopLine measures the same
 * desktop in pixels against the largest frame at the smallest zoom. The headless switch also
 * decides how showScreenWindow puts a window up.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/zoom.h"

namespace vb {

namespace {
bool headlessMode = false;
QSize chosenDesktop;
// A non-empty chosen size wins; with no primary screen, 800 x 600 pixels is assumed.
QSize desktopPixels() {
    if (!chosenDesktop.isEmpty()) return chosenDesktop;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
}  // namespace

// The largest frame of any screen, in twips: the adventure screen's HRA.
constexpr QSize kLargestFrame(9495, 8535);

int Screen::Width() { return tw(desktopPixels().width()); }
int Screen::Height() { return tw(desktopPixels().height()); }

void sizeToDesktop(Form& form) {
    form.setHeight(Screen::Height());
    form.setWidth(Screen::Width());
}

void centreFrame(Control& frame, Form& form) {
    // Integer division truncates toward zero: a 9000-twip form with a 9495-twip frame gives Left =
    // -495 / 2 = -247.
    frame.setLeft((form.Width() - frame.Width()) / 2);
    frame.setTop((form.Height() - frame.Height()) / 2);
    form.showWhole(frame);
}

QSize smallestDesktop() {
    // Rounding up keeps a fraction of a pixel from letting a too-small desktop pass.
    return QSize(int(std::ceil(px(kLargestFrame.width()) * kSmallestZoom)),
                 int(std::ceil(px(kLargestFrame.height()) * kSmallestZoom)));
}

QString smallDesktopLine() {
    const QSize desktop = desktopPixels(), needed = smallestDesktop();
    // A desktop short on either edge gets the line.
    if (desktop.width() >= needed.width() && desktop.height() >= needed.height()) return {};
    return QString("Varhelin: the desktop of %1 x %2 pixels is smaller than the game needs (at least %3 x %4 "
                   "pixels); its screens will be cut.")
        .arg(desktop.width())
        .arg(desktop.height())
        .arg(needed.width())
        .arg(needed.height());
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
    // Read once, on the first call; later calls return that same picture.
    static const Picture cursor = readPicture(":/sets/cursor.png");
    return cursor;
}

QIcon gameIcon() {
    static const QIcon icon(QPixmap::fromImage(readPicture(":/sets/icon.png")));
    return icon;
}

}  // namespace vb
