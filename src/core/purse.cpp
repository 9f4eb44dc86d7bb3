/*
 * Adds kolik to the purse caption's rounded value and returns the new text, or nothing when the
 * sum falls outside 0 to kNejvetsiMesec.
 */
#include "core/purse.h"

#include <cmath>

#include "platform/numbers.h"

namespace core {

std::optional<QString> doMesce(const QString& mesec, qint64 kolik) {
    const double soucet = std::nearbyint(vb::Val(mesec)) + double(kolik);
    if (soucet < 0 || soucet > double(kNejvetsiMesec)) return std::nullopt;
    return QString::number(qint64(soucet));
}

}  // namespace core
