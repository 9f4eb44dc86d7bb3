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

}  // namespace core
