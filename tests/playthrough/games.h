#pragma once
// The nine games the tests and the benchmark play: every difficulty with every race, each on a
// clock of its own (the time of day the generator is seeded from).
#include <QString>
#include <ostream>
#include <vector>

#include "playthrough/player.h"

namespace play {

struct Game {
    Options options;
    double seed;  // Timer() at the start, in seconds after midnight
    QString label() const;
};

std::vector<Game> nineGames();
// How a test's parameter shows in its output.
void PrintTo(const Game& game, std::ostream* out);

}  // namespace play
