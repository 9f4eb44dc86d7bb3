#include "platform/rnd.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class RndTest : public ::testing::Test {
protected:
    void SetUp() override { vb::resetRnd(); }
    void TearDown() override {
        vb::resetRnd();
        vb::useRealClock();
    }
};

// Expected states worked out from x = (x * 1140671485 + 12820163) mod 2^24, starting at 327680.
TEST_F(RndTest, SequenceFromTheStartingState) {
    EXPECT_EQ(vb::rndState(), 327680u);
    const quint32 states[] = {11837123, 8949370, 9722709, 4858052};
    for (quint32 state : states) {
        EXPECT_EQ(vb::Rnd(), float(state) / 16777216.0f);
        EXPECT_EQ(vb::rndState(), state);
    }
}

// Timer 45296.5 as a float is 0x4730F080: (0x4730 ^ 0xF080) = 0xB7B0 goes above the low byte, which
// stays from the state before (11837123 = 0xB49EC3, low byte 0xC3).
TEST_F(RndTest, RandomizeSeedsFromTheClockKeepingTheLowByte) {
    vb::Rnd();
    vb::useVirtualClock(45296.5);
    vb::Randomize();
    EXPECT_EQ(vb::rndState(), 0xB7B0C3u);
    const int percent[] = {27, 99, 5};  // Int(Rnd * 100) for states 4675706, 16776533, 998084
    for (int p : percent) EXPECT_EQ(int(vb::Rnd() * 100), p);
}

TEST_F(RndTest, SameClockGivesTheSameRolls) {
    vb::useVirtualClock(1000.25);
    vb::Randomize();
    const float first = vb::Rnd();
    vb::resetRnd();
    vb::Randomize();
    EXPECT_EQ(vb::Rnd(), first);
}

}  // namespace
