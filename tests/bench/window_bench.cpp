// varhelin-window-bench: the real executable in a real window, on the X display of $DISPLAY (a
// virtual display with a window manager; tools/window-bench.sh makes one and runs this). It plays
// 40 trips through the game's windows with xdotool, clicking where the controls lie, and prints
// the game's resident memory and window count after trips 1, 10 and 40, what one world entry
// costs, and the start-up time (launch to the first painted pixel) beside a bare Qt window.
// Prints figures; asserts nothing. `varhelin-window-bench [GAME]` measures the game folder GAME
// (another build's build/game, to compare) instead of this build's.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/headless.h"
#include "support/wizard_hero.h"
#include "town/form3.h"

namespace {

QString output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void xdotool(const QStringList& args) { output("xdotool", args); }

// The game's X windows: every one, or only those shown.
QStringList windows(qint64 pid, bool shown) {
    QStringList args{"search"};
    if (shown) args << "--onlyvisible";
    args << "--pid" << QString::number(pid);
    return output("xdotool", args).split('\n', Qt::SkipEmptyParts);
}

double residentMb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// CPU time of every thread of the process so far, in milliseconds.
double cpuMs(qint64 pid) {
    double ns = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) ns += stat.readAll().split(' ').first().toDouble();
    }
    return ns / 1e6;
}

QRgb pixel(QPoint at) { return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0); }

bool waitFor(const std::function<bool()>& ready, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!ready()) {
        if (waited.elapsed() > ms) return false;
        QThread::msleep(1);
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Where the player clicks: each control's centre in its full-screen window, laid out by the game's
// own screens on a desktop of this display's size (loaded, never shown).
struct Spots {
    QPoint splash, bestiary, players, resume, back, portal, gameMenu, toMenu, mapCell;
};

QPoint centre(vb::Control& c) { return c.widget()->mapTo(c.widget()->window(), c.widget()->rect().center()); }

Spots layOut(const QString& game, const QString& config) {
    vb::HeadlessSession session(game, config);
    session.setDesktop(QGuiApplication::primaryScreen()->size().width(), QGuiApplication::primaryScreen()->size().height());
    Spots s;
    vb::Runtime::instance().dispatch([&] {
        s.splash = centre(vb::form<Form7>().Picture1);
        Form2& menu = vb::form<Form2>();
        s.bestiary = centre(menu.lblGalerie), s.players = centre(menu.LoadHry), s.resume = centre(menu.lblPokracovat);
        s.back = centre(vb::form<Form4>().cmdBack);
        s.portal = centre(vb::form<Form3>().Svet1);
        Form1& world = vb::form<Form1>();
        s.gameMenu = centre(world.UkazMenu), s.toMenu = centre(world.lblDoMenu);
        s.mapCell = world.Mapa.widget()->mapTo(world.widget(), QPoint(16, 16));
    });
    return s;
}

class Program {
public:
    Program(const QString& program, const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        for (const char* dir : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            QDir().mkpath(home + "/" + dir);
            env.insert(dir, home + "/" + dir);
        }
        QFile::setPermissions(home + "/XDG_RUNTIME_DIR", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        process_.setProcessEnvironment(env);
        process_.setProgram(program);
        process_.setWorkingDirectory(QFileInfo(program).path());
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Starts it; the milliseconds until its first pixel shows at the centre of the screen.
    double start() {
        // The display's root is white: the window of a program started before must be gone.
        const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
        const QRgb empty = qRgb(255, 255, 255);
        if (!waitFor([&] { return pixel(middle) == empty; }, 5000)) return -1;
        QElapsedTimer since;
        since.start();
        process_.start();
        if (!waitFor([&] { return pixel(middle) != empty; }, 10000)) return -1;
        return since.nsecsElapsed() / 1e6;
    }
    qint64 pid() const { return process_.processId(); }
    // Pressed and released at once: xdotool's own "click" waits 100 ms after it.
    void click(QPoint at) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1", "mouseup", "1"});
    }
    // Waits until one window other than the one shown before is shown.
    bool nextScreen() {
        const bool changed = waitFor([&] {
            const QStringList now = windows(pid(), true);
            return now.size() == 1 && now != shown_;
        }, 5000);
        shown_ = windows(pid(), true);
        QThread::msleep(150);  // its first paint
        return changed;
    }

private:
    QProcess process_;
    QStringList shown_;
};

// One world entry: its CPU time, and when the adventure screen and then its map first show,
// in milliseconds from the portal's click.
struct Entry {
    double cpu, screenShown, mapShown;
};

// Menu, "Bestiář", "Zpět".
bool bestiaryTrip(Program& g, const Spots& s) {
    g.click(s.bestiary);
    if (!g.nextScreen()) return false;
    g.click(s.back);
    return g.nextScreen();
}

// Menu, the hero continued into the town, the portal of world 1, the in-game menu's "Do menu".
bool townTrip(Program& g, const Spots& s, std::vector<Entry>& entries) {
    g.click(s.players);
    QThread::msleep(200);
    xdotool({"key", "Down", "Return"});
    QThread::msleep(100);
    g.click(s.resume);
    if (!g.nextScreen()) return false;
    QThread::msleep(700);  // the town restores itself after half a second
    // The in-game menu's button is dark in the town; the map's first cell stays dark until the
    // restore has drawn the map.
    const QRgb town = pixel(s.gameMenu), waiting = pixel(s.mapCell);
    const double cpuBefore = cpuMs(g.pid());
    QElapsedTimer since;
    since.start();
    g.click(s.portal);
    if (!waitFor([&] { return pixel(s.gameMenu) != town; }, 5000)) return false;
    const double screenShown = since.nsecsElapsed() / 1e6;
    if (!waitFor([&] { return pixel(s.mapCell) != waiting; }, 5000)) return false;
    const double mapShown = since.nsecsElapsed() / 1e6;
    QThread::msleep(300);
    entries.push_back({cpuMs(g.pid()) - cpuBefore, screenShown, mapShown});
    if (!g.nextScreen()) return false;
    g.click(s.gameMenu);
    QThread::msleep(150);
    g.click(s.toMenu);
    return g.nextScreen();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display in DISPLAY (run tools/window-bench.sh)\n");
        return 2;
    }
    registerScreens();
    const QString built = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(VARHELIN_BUILT_GAME_DIR);
    QTemporaryDir tmp;
    const QString game = tmp.path() + "/game";
    QDir().mkpath(game + "/Save");
    // The executable with its sound module (which a build before the module has not).
    for (const char* file : {"varhelin", "varhelin-sound.so"}) QFile::copy(built + "/" + file, game + "/" + file);
    for (const char* folder : {"Data", "Maps", "Zvuk"}) {
        QDir().mkpath(game + "/" + folder);
        for (const QFileInfo& f : QDir(built + "/" + folder).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), game + "/" + folder + "/" + f.fileName());
    }
    const Spots spots = layOut(game, tmp.path() + "/layout");
    saveWizardHero("Vyber");

    // Start-up, launch to first pixel, alternating with a bare Qt window.
    const int launches = 11;
    std::vector<double> gameStarts, bareStarts;
    for (int i = 0; i < launches; ++i) {
        for (auto [program, times] : {std::pair{game + "/varhelin", &gameStarts},
                                      std::pair{QString(VARHELIN_BARE_WINDOW), &bareStarts}}) {
            Program g(program, tmp.path() + "/home");
            times->push_back(g.start());
        }
        QThread::msleep(100);
    }
    const double gameStart = median(gameStarts), bareStart = median(bareStarts);

    Program g(game + "/varhelin", tmp.path() + "/home");
    g.start();
    g.click(spots.splash);
    if (!g.nextScreen()) {
        std::fprintf(stderr, "the menu did not open\n");
        return 1;
    }
    std::printf("%-6s %12s %10s\n", "trip", "resident MB", "windows");
    std::vector<Entry> entries;
    double firstMb = 0;
    for (int trip = 1; trip <= 40; ++trip) {
        // One town trip in every four: trip 1 opens every screen the trips use.
        const bool ok = trip % 4 == 1 ? townTrip(g, spots, entries) : bestiaryTrip(g, spots);
        if (!ok) {
            std::fprintf(stderr, "trip %d: the game did not answer\n", trip);
            return 1;
        }
        if (trip == 1 || trip == 10 || trip == 40) {
            const double mb = residentMb(g.pid());
            if (trip == 1) firstMb = mb;
            std::printf("%-6d %12.1f %10lld\n", trip, mb, qlonglong(windows(g.pid(), false).size()));
        }
    }
    std::printf("resident memory after trip 40: %+.1f %% of trip 1\n", (residentMb(g.pid()) / firstMb - 1) * 100);
    std::vector<double> cpu, screen, map;
    for (const Entry& e : entries) cpu.push_back(e.cpu), screen.push_back(e.screenShown), map.push_back(e.mapShown);
    std::printf("world entry (median of %zu): %.1f ms CPU; after the portal's click (xdotool's start included) the\n"
                "  adventure screen shows at %.1f ms and its map at %.1f ms: %.1f ms past the 1000 ms restore timer\n",
                entries.size(), median(cpu), median(screen), median(map), median(map) - 1000);
    std::printf("start-up to the first pixel (median of %d): game %.1f ms, bare Qt window %.1f ms, ratio %.2f\n",
                launches, gameStart, bareStart, gameStart / bareStart);
    return 0;
}
