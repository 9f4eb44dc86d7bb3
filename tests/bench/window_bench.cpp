// varhelin-window-bench: the real executable in a real window, on the X display of $DISPLAY (a
// virtual display with a window manager; tools/window-bench.sh makes one and runs this). Each kind
// of trip is played in a game of its own, started afresh, with xdotool clicking where the controls
// lie; the bench prints the game's resident memory after trips 1, 10, 50 and 100 of each and its
// window count at the end, what one world entry costs, and the start-up time (launch to the first
// painted pixel) beside a bare Qt window. Prints figures; asserts nothing.
//   varhelin-window-bench [--trips N] [--kinds bestiary,town,fight,levelup,smith] [GAME]
// GAME: the game folder to measure (another build's build/game, to compare) instead of this build's.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/window_game.h"
#include "bench/window_trips.h"
#include "frontend/screens.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Options {
    int trips = 100;
    QStringList kinds;
    QString built = VARHELIN_BUILT_GAME_DIR;
};

bool parse(const QStringList& args, Options& o) {
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--trips" && i + 1 < args.size()) o.trips = args[++i].toInt();
        else if (args[i] == "--kinds" && i + 1 < args.size()) o.kinds = args[++i].split(',');
        else if (args[i].startsWith("--")) return false;
        else o.built = args[i];
    }
    if (o.kinds.isEmpty())
        for (const TripKind& kind : tripKinds()) o.kinds << kind.name;
    for (const QString& name : o.kinds)
        if (std::none_of(tripKinds().begin(), tripKinds().end(), [&](const TripKind& k) { return name == k.name; }))
            return false;
    return o.trips > 0;
}

// A copy of the built game folder: the executable with its sound module (which a build before the
// module has not), Data, Maps, Zvuk and an empty Save.
void copyGame(const QString& built, const QString& game) {
    QDir().mkpath(game + "/Save");
    for (const char* file : {"varhelin", "varhelin-sound.so"}) QFile::copy(built + "/" + file, game + "/" + file);
    for (const char* folder : {"Data", "Maps", "Zvuk"}) {
        QDir().mkpath(game + "/" + folder);
        for (const QFileInfo& f : QDir(built + "/" + folder).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), game + "/" + folder + "/" + f.fileName());
    }
}

// Plays `trips` trips of one kind in a game of its own and prints its row; false if the game stopped
// answering.
bool playKind(const TripKind& kind, int trips, const QString& game, const QString& home, const Spots& spots,
              std::vector<Entry>& entries) {
    kind.saveHero();
    WindowGame g(game + "/varhelin", home);
    g.start();
    g.nextScreen();
    g.click(spots.splash);
    if (!g.nextScreen()) {
        std::fprintf(stderr, "%s: the menu did not open\n", kind.name);
        return false;
    }
    std::printf("%-16s", kind.title);
    double tenth = 0, last = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        if (!kind.play(g, spots, entries)) {
            std::printf("\n");
            std::fprintf(stderr, "%s trip %d: the game did not answer\n", kind.name, trip);
            return false;
        }
        if (trip == 1 || trip == 10 || trip == 50 || trip == 100 || trip == trips) {
            last = g.residentMb();
            if (trip == 10) tenth = last;
            std::printf(" %7.1f", last);
            std::fflush(stdout);
        }
    }
    if (trips > 10) std::printf("  %+7.1f %%", (last / tenth - 1) * 100);
    std::printf("  %7d\n", g.windowCount());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display in DISPLAY (run tools/window-bench.sh)\n");
        return 2;
    }
    Options o;
    if (!parse(app.arguments(), o)) {
        std::fprintf(stderr, "usage: varhelin-window-bench [--trips N] [--kinds bestiary,town,fight,levelup,smith] [GAME]\n");
        return 2;
    }
    registerScreens();
    QTemporaryDir tmp;
    const QString game = tmp.path() + "/game", home = tmp.path() + "/home";
    copyGame(o.built, game);
    const Spots spots = layOut(game, tmp.path() + "/layout");

    // Start-up, launch to first pixel, alternating with a bare Qt window.
    const int launches = 11;
    std::vector<double> gameStarts, bareStarts;
    for (int i = 0; i < launches; ++i) {
        for (auto [program, times] : {std::pair{game + "/varhelin", &gameStarts},
                                      std::pair{QString(VARHELIN_BARE_WINDOW), &bareStarts}}) {
            WindowGame g(program, home);
            times->push_back(g.start());
        }
        QThread::msleep(100);
    }

    std::printf("resident memory (MB) of a game that plays one kind of trip, after trip\n%-16s", "");
    for (int trip : {1, 10, 50, 100})
        if (trip < o.trips) std::printf(" %7d", trip);
    std::printf(" %7d  %9s  %7s\n", o.trips, o.trips > 10 ? "vs 10" : "", "windows");
    std::vector<Entry> entries;
    bool answered = true;
    for (const TripKind& kind : tripKinds())
        if (o.kinds.contains(kind.name)) answered = playKind(kind, o.trips, game, home, spots, entries) && answered;

    if (!entries.empty()) {
        std::vector<double> cpu, screen, map;
        for (const Entry& e : entries) cpu.push_back(e.cpu), screen.push_back(e.screenShown), map.push_back(e.mapShown);
        std::printf("world entry (median of %zu): %.1f ms CPU; after the portal's click (xdotool's start included) the\n"
                    "  adventure screen shows at %.1f ms and its map at %.1f ms: %.1f ms past the 1000 ms restore timer\n",
                    entries.size(), median(cpu), median(screen), median(map), median(map) - 1000);
    }
    std::printf("start-up to the first pixel (median of %d): game %.1f ms, bare Qt window %.1f ms, ratio %.2f\n",
                launches, median(gameStarts), median(bareStarts), median(gameStarts) / median(bareStarts));
    return answered ? 0 : 1;
}
