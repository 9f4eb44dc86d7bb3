// The game's 16-bit sums and the adventure screen's rule for gold.
#include <gtest/gtest.h>

#include "core/whole16.h"

namespace {

TEST(Whole16, SumsStopAtTheEndsOfTheRange) {
    const struct { const char* hodnota; int kolik; const char* soucet; } cases[] = {
        {"10", 7, "17"}, {"32760", 7, "32767"}, {"32767", 1, "32767"}, {"40000", 1, "32767"},
        {"-32760", -9, "-32768"}, {"12.5", 0, "12"}};
    for (const auto& c : cases) EXPECT_EQ(core::soucet16(c.hodnota, c.kolik), c.soucet) << c.hodnota << " + " << c.kolik;
}

// A gain stops at 32767 and never lowers a larger purse; a loss is always taken whole.
TEST(Whole16, GoldGainsStopAtTheLargestSumAndNeverLowerIt) {
    const struct { const char* zlato; double zmena; const char* po; } cases[] = {
        {"125", 60, "185"},      {"32700", 67, "32767"},  {"32700", 68, "32767"}, {"32767", 85, "32767"},
        {"40000", 85, "40000"},  {"40000", 3000, "40000"}, {"40000", -42, "39958"}, {"42", -42, "0"},
        {"31000", 3000, "32767"}, {"0", 0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(core::zlatoPo(c.zlato, c.zmena), c.po) << c.zlato << " + " << c.zmena;
}

}  // namespace
