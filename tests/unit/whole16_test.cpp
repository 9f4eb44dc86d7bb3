// The game's 16-bit sums.
#include <gtest/gtest.h>

#include "core/whole16.h"

namespace {

// soucet16 adds a whole number to a value held as text and clamps the sum to the 16-bit range.
TEST(Whole16, SumsStopAtTheEndsOfTheRange) {
    const struct { const char* hodnota; int kolik; const char* soucet; } cases[] = {
        {"10", 7, "17"}, {"32760", 7, "32767"}, {"32767", 1, "32767"}, {"40000", 1, "32767"},
        {"-32760", -9, "-32768"}, {"12.5", 0, "12"}};
    for (const auto& c : cases) EXPECT_EQ(core::soucet16(c.hodnota, c.kolik), c.soucet) << c.hodnota << " + " << c.kolik;
}

}  // namespace
