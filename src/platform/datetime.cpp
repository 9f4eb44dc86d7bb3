/*
 * Writes moments in the game's fixed day.month.year file form.
 */
#include "platform/datetime.h"

namespace vb {

QString dateTimeText(const QDateTime& moment) { return moment.toString(QStringLiteral("d.M.yyyy H:mm:ss")); }

QString NowText() { return dateTimeText(QDateTime::currentDateTime()); }

}  // namespace vb
