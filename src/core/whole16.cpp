#include "core/whole16.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace core {

QString soucet16(const QString& hodnota, int kolik) {
    const double soucet = std::nearbyint(vb::Val(hodnota)) + kolik;
    return QString::number(qint64(std::clamp(soucet, double(kNejmensi16), double(kNejvetsi16))));
}

QString zlatoPo(const QString& zlato, double zmena) {
    const double mame = std::nearbyint(vb::Val(zlato));
    double nove = mame + std::nearbyint(zmena);
    if (zmena > 0 && nove > kNejvetsi16) nove = std::max(mame, double(kNejvetsi16));
    return vb::numText(nove);
}

}  // namespace core
