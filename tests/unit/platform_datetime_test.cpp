/*
 * Checks that dates and times read as day.month.year with no leading zero on day, month or hour.
 * It also checks that the current-time text parses back to within five seconds of the local clock.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeText, CzechDayMonthYearAndTime) {
    EXPECT_EQ(vb::dateTimeText(QDateTime(QDate(2026, 12, 12), QTime(14, 3, 5))), "12.12.2026 14:03:05");
    EXPECT_EQ(vb::dateTimeText(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7))), "5.3.2026 9:04:07");
    EXPECT_EQ(vb::dateTimeText(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))), "1.1.2027 0:00:00");
}

TEST(DateTimeText, NowIsTheLocalTime) {
    // The format mirrors the cases above: day, month and hour unpadded, minutes and seconds always
    // two digits.
    const QDateTime now = QDateTime::fromString(vb::NowText(), "d.M.yyyy H:mm:ss");
    ASSERT_TRUE(now.isValid());
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace
