// libFuzzer entry point; the body is in online_state_target.cpp.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzOnlineState(data, size);
    return 0;
}
