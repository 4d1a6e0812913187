#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "state/compress_string.h"

// Any text comes back from its compressed form, and a compressed text that opens opens again
// after compressing what it held.
void fuzzCompressedData(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzText(data, size);
    if (auto opened = CompressString::Decompress(text)) {
        fuzzCheck(CompressString::Decompress(CompressString::Compress(*opened)) == opened,
                  "a decompressed text survives compressing again");
    }
    if (text.size() > CompressString::kMaxTextBytes) return;
    fuzzCheck(CompressString::Decompress(CompressString::Compress(text)) == std::string(text),
              "a text survives compression");
}
