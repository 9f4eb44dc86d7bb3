// Prints the CPU time of whole playthroughs: the nine games of the tests, or the first N of them
// (`varhelin-playthrough-bench N`), each from the splash screen to the continue after the epilogue.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "frontend/screens.h"
#include "platform/headless.h"
#include "playthrough/games.h"
#include "support/drive.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerScreens();
    const std::vector<play::Game> games = play::nineGames();
    const int count = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, int(games.size())) : int(games.size());
    double total = 0;
    for (int i = 0; i < count; ++i) {
        const play::Game& game = games[i];
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/game";
        linkBuiltGame(folder);
        vb::HeadlessSession session(folder, tmp.path() + "/config", game.seed);
        play::Player player(session, folder, game.options);
        const double start = cpuSeconds();
        try {
            player.playToEpilogue();
            player.leaveEpilogueAndContinue();
        } catch (const play::Stuck& e) {
            std::printf("%s: stuck: %s\n%s\n", qPrintable(game.label()), e.what(), qPrintable(player.journal.join("\n")));
            return 1;
        }
        const double spent = cpuSeconds() - start;
        total += spent;
        std::printf("%-18s %7.3f s CPU  %6d key presses\n", qPrintable(game.label()), spent, player.keyPresses);
    }
    std::printf("%-18s %7.3f s CPU per game\n", "mean", total / count);
    return 0;
}
