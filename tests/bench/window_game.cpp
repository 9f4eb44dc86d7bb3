/*
 * Runs the real game as a child process on the X display and watches it as a player would: xdotool
 * sends input and lists windows, one-pixel screen grabs read colours, and /proc gives memory and
 * CPU. WindowGame owns the process and kills it on destruction. `shown_` holds the window ids of
 * the last screen: nextScreen compares against it, and openList skips them. start needs the
 * display centre to be white first, so the previous game must be gone.
 */
#include "bench/window_game.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace {

// Returns what the program wrote to standard output within 10 seconds.
QString output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

bool waitFor(const std::function<bool()>& ready, int ms) {
    QElapsedTimer waited;
    waited.start();
    // `ready` is tried before the clock is checked, so it runs at least once even when `ms` is 0.
    while (!ready()) {
        if (waited.elapsed() > ms) return false;
        QThread::msleep(1);
    }
    return true;
}

QRgb pixel(QPoint at) { return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0); }

WindowGame::WindowGame(const QString& program, const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited offscreen setting would keep the game off the display.
    env.remove("QT_QPA_PLATFORM");
    // The game's settings and runtime files go under `home`, not the real home folder.
    for (const char* dir : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        QDir().mkpath(home + "/" + dir);
        env.insert(dir, home + "/" + dir);
    }
    // The runtime folder is made owner-only, as the XDG base directory rules require.
    QFile::setPermissions(home + "/XDG_RUNTIME_DIR", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    process_.setProcessEnvironment(env);
    process_.setProgram(program);
    process_.setWorkingDirectory(QFileInfo(program).path());
}

WindowGame::~WindowGame() {
    process_.kill();
    process_.waitForFinished(5000);
}

double WindowGame::start() {
    // The display's root is white: the window of a program started before must be gone.
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    const QRgb empty = qRgb(255, 255, 255);
    if (!waitFor([&] { return pixel(middle) == empty; }, 5000)) return -1;
    QElapsedTimer since;
    since.start();
    process_.start();
    // The time counts from just before the launch until the centre pixel stops being white.
    if (!waitFor([&] { return pixel(middle) != empty; }, 10000)) return -1;
    return since.nsecsElapsed() / 1e6;
}

void WindowGame::click(QPoint at) {
    output("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1", "mouseup", "1"});
}

void WindowGame::keys(const QStringList& names) { output("xdotool", QStringList{"key"} + names); }

bool WindowGame::nextScreen() {
    QStringList now;
    const bool changed = waitFor([&] {
        // The wait succeeds only with exactly one visible window that differs from the last set;
        // `shown_` takes the new set even after a timeout.
        now = windows(true);
        return now.size() == 1 && now != shown_;
    }, 5000);
    shown_ = now;
    QThread::msleep(150);  // its first paint
    return changed;
}

int WindowGame::windowCount() const { return int(windows(false).size()); }

QRect WindowGame::openList() const {
    for (const QString& window : windows(true)) {
        // Not the screen, nor a tool tip, which the mouse resting on a control shows.
        if (shown_.contains(window) ||
            output("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
            continue;
        QRect r;
        // Each line reads like "WIDTH=200", and the text after the first '=' gives 200.
        for (const QString& line : output("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
            const QString value = line.section('=', 1);
            if (line.startsWith("X=")) r.moveLeft(value.toInt());
            if (line.startsWith("Y=")) r.moveTop(value.toInt());
            if (line.startsWith("WIDTH=")) r.setWidth(value.toInt());
            if (line.startsWith("HEIGHT=")) r.setHeight(value.toInt());
        }
        return r;
    }
    return {};
}

double WindowGame::residentMb() const {
    QFile status(QString("/proc/%1/status").arg(pid()));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double WindowGame::cpuMs() const {
    double ns = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        // The first field of schedstat is a thread's time on the CPU in nanoseconds, and this sums
        // it over every thread.
        if (stat.open(QIODevice::ReadOnly)) ns += stat.readAll().split(' ').first().toDouble();
    }
    return ns / 1e6;
}

QStringList WindowGame::windows(bool shown) const {
    QStringList args{"search"};
    if (shown) args << "--onlyvisible";
    args << "--pid" << QString::number(pid());
    return output("xdotool", args).split('\n', Qt::SkipEmptyParts);
}
