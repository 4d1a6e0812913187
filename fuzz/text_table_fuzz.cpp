// libFuzzer entry point; the body is in text_table_target.cpp.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzTextTable(data, size);
    return 0;
}
