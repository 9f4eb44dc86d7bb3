#pragma once
// The experience thresholds of the character levels.
#include <QString>

namespace core {

struct PostupUrovne {
    const char* z;        // the level before the rise, as the level label holds it
    const char* na;       // the level after it
    const char* potreba;  // the experience that must be exceeded for the next rise
};

// The row for the level text `z`; nullptr for the top level "31" and any text without a row.
const PostupUrovne* TabulkaUrovni(const QString& z);

}  // namespace core
