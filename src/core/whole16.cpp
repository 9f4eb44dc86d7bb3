/*
 * Adds kolik to a caption's rounded number, clamped to -32768..32767: "32760" plus 10 gives
 * "32767".
 */
#include "core/whole16.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace core {

QString soucet16(const QString& hodnota, int kolik) {
    const double soucet = std::nearbyint(vb::Val(hodnota)) + kolik;
    return QString::number(qint64(std::clamp(soucet, double(kNejmensi16), double(kNejvetsi16))));
}

}  // namespace core
