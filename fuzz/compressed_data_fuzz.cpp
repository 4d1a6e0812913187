// libFuzzer entry point; the body is in compressed_data_target.cpp.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzCompressedData(data, size);
    return 0;
}
