#pragma once
// Dates and times as the game writes a date-and-time value into a file.
#include <QDateTime>
#include <QString>

namespace vb {

// "d.M.yyyy H:mm:ss", as the Czech regional settings write it: "12.12.2026 14:03:05".
QString dateTimeText(const QDateTime& moment);
// The local date and time now, in that form.
QString NowText();

}  // namespace vb
