#pragma once
// The real executable in a window of the X display in $DISPLAY, played as a player plays it: xdotool
// moves the mouse and presses keys, and the bench reads the screen's pixels and the process's
// figures from /proc.
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QStringList>
#include <functional>

// Polls `ready` every millisecond; false after `ms` without it.
bool waitFor(const std::function<bool()>& ready, int ms);
// The colour of the display's pixel at `at`.
QRgb pixel(QPoint at);

class WindowGame {
public:
    WindowGame(const QString& program, const QString& home);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Starts it; the milliseconds until its first pixel shows at the centre of the screen, or -1.
    double start();
    qint64 pid() const { return process_.processId(); }
    // Pressed and released at once: xdotool's own "click" waits 100 ms after it.
    void click(QPoint at);
    // Keys pressed and released one after the other, in xdotool's names ("Down", "Return").
    void keys(const QStringList& names);
    // Waits until one window other than the one shown before is shown, and its first paint.
    bool nextScreen();
    // Every X window of the game, shown or not.
    int windowCount() const;
    // Where the open list of a combo box lies; empty when none is open.
    QRect openList() const;
    // Resident memory (VmRSS) in MB.
    double residentMb() const;
    // CPU time of every thread so far, in milliseconds.
    double cpuMs() const;

private:
    QStringList windows(bool shown) const;
    QProcess process_;
    QStringList shown_;
};
