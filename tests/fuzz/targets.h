#pragma once
// The fuzz targets: each takes the bytes of one file (the world target: the .map bytes, one NUL
// byte, the .obk bytes; the recovery target: records that lay a save folder) and runs the game's
// own code on them. A reader may refuse its input; a broken promise (a value accepted that the
// screens cannot use, a key written that does not read back, a save folder left with neither save
// whole) throws FuzzFault. libFuzzer runs them under the sanitizers; the test suite replays the
// corpus and every input that ever failed through the same functions.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace fuzz {

struct FuzzFault : std::logic_error {
    using std::logic_error::logic_error;
};

void ini(const std::uint8_t* data, std::size_t size);
void postava(const std::uint8_t* data, std::size_t size);
void hlavniSav(const std::uint8_t* data, std::size_t size);
void nedokonceno(const std::uint8_t* data, std::size_t size);
void svet(const std::uint8_t* data, std::size_t size);
// The recovery of an interrupted save (recovery.cpp): records laying a staging folder and its
// marker beside a valid save.
void recovery(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
