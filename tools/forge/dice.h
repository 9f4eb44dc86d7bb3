#pragma once
#include <cstdint>
#include <random>

namespace forge {

// A fixed-seed generator for the scenes and sounds: the raw output of mt19937 is the same
// everywhere, and so are the numbers made from it here (the standard distributions are not).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double real(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
    int integer(int low, int high) { return low + static_cast<int>(engine_() % std::uint32_t(high - low + 1)); }

private:
    std::mt19937 engine_;
};

}  // namespace forge
