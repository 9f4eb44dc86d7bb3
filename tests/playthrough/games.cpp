/*
 * Builds the nine games as every difficulty paired with every race, each with its own hero name
 * and seed, and names each for test output through label, which PrintTo prints with the seed.
 */
#include "playthrough/games.h"

namespace play {

QString Game::label() const {
    static const char* races[] = {"Kouzelnik", "Barbar", "Paladin"};
    // Difficulty 1 to 3 indexes this array directly, so slot 0 is not read for these games.
    static const char* difficulties[] = {"", "Tezka", "Stredni", "Lehka"};
    return QString("%1_%2").arg(difficulties[options.difficulty], races[int(options.race)]);
}

std::vector<Game> nineGames() {
    std::vector<Game> games;
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        for (Race race : {Race::Kouzelnik, Race::Barbar, Race::Paladin}) {
            const int n = int(games.size());
            // Seeds step by 4111 seconds: game 1 gets 30000, game 9 gets 62888.
            games.push_back({{QString::fromUtf8("Hráč %1").arg(n + 1), difficulty, race}, 30000.0 + 4111.0 * n});
        }
    return games;
}

void PrintTo(const Game& game, std::ostream* out) { *out << qPrintable(game.label()) << " seed " << game.seed; }

}  // namespace play
