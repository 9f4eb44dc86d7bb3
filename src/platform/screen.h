#pragma once
// The desktop the screens fill, and how a screen's window is put on it.
#include <QIcon>
#include <QWidget>

#include "platform/picture.h"

namespace vb {

struct Screen {
    // The desktop's size in twips.
    static int Width();
    static int Height();
};

class Control;
class Form;
// The start of every screen's Form_Load: the screen takes the desktop's height, then its width.
void sizeToDesktop(Form& form);
// Centres a screen's main frame: (screen - frame) \ 2, the halving dropping the remainder. On a
// desktop smaller than the frame its Left or Top is negative, and the screen is drawn smaller so
// that the frame still shows whole (Form::showWhole).
void centreFrame(Control& frame, Form& form);

// The smallest desktop, in pixels, on which every screen shows whole: the largest screen drawn as
// small as the game draws a screen (zoom.h).
QSize smallestDesktop();
// The terminal line that says the desktop is smaller than that; empty on a desktop large enough.
QString smallDesktopLine();

// Shows a screen's window: full screen in the game; at the desktop's size when running headless.
void showScreenWindow(QWidget* window);
// Headless mode (tests, the driver): windows are shown without taking the desktop.
void setHeadless(bool headless);
bool headless();
// A headless run lays its screens out on a desktop of this size in pixels instead of the screen's
// own; an empty size goes back to the screen's.
void setDesktopPixels(const QSize& pixels);

// The game's 32 x 32 mouse cursor that every screen starts with.
Picture standardCursor();
// The game's own icon, for the title bars and task bar of its windows.
QIcon gameIcon();

}  // namespace vb
