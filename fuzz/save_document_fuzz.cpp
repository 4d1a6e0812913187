// libFuzzer entry point; the body is in save_document_target.cpp.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSaveDocument(data, size);
    return 0;
}
