#pragma once
// The hero's purse: whole gold from 0 up to one bound, the largest purse that continue reads back.
// Gold that would take the purse past it is not paid at all, so the game never saves a purse it
// cannot continue, and no text tells of gold the hero did not get.
#include <QString>
#include <optional>

namespace core {

constexpr qint64 kNejvetsiMesec = 2147483647;

// The purse's caption with `kolik` added (taken when negative), as whole decimal text; nothing
// when the sum would leave 0 to kNejvetsiMesec. A purse written in exponent form by an earlier
// version ("1.000025E+07") reads as its number.
std::optional<QString> doMesce(const QString& mesec, qint64 kolik);

}  // namespace core
