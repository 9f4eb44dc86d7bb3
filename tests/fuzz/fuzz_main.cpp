// One libFuzzer entry; the build makes one executable per target (VARHELIN_FUZZ_TARGET).
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::VARHELIN_FUZZ_TARGET(data, size);
    return 0;
}
