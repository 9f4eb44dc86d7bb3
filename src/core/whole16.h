#pragma once
// The game's 16-bit whole numbers. A sum that would leave their range is held at its end, so a
// large reward or a long climb never ends the game.
#include <QString>

namespace core {

constexpr int kNejmensi16 = -32768;
constexpr int kNejvetsi16 = 32767;

inline bool vejdeSe16(long long hodnota) { return hodnota >= kNejmensi16 && hodnota <= kNejvetsi16; }

// The whole number of a caption plus `kolik`, held within the 16-bit range, as text.
QString soucet16(const QString& hodnota, int kolik);

// Gold after a gain or a loss on the adventure screen (gold found on the map, loot, the bard's
// reward, the sacrifice). The gains are 16-bit sums there: one stops at 32767 and never takes away
// gold a hero already has above it, where the sum would end the game; a loss is taken whole. The
// smith's sale and the end-of-game reward add in full (smith.cpp, world_progress.cpp).
QString zlatoPo(const QString& zlato, double zmena);

}  // namespace core
