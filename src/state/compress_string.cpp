/*
 * Turns a text into Base64 of a length prefix plus gzip stream, and back, with zlib doing the
 * compression. Compress fills one buffer sized beforehand; Decompress checks the prefix first,
 * then gives it to Inflater as the exact size to expect. Refusals come back as an empty string
 * from Compress and as nullopt from Decompress.
 */
#include "state/compress_string.h"

#include <zlib.h>

#include <climits>
#include <cstdint>

#include "state/base64.h"

namespace {

constexpr int kGzipWindow = 16 + MAX_WBITS;  // gzip wrapper, not zlib
constexpr std::size_t kPrefixBytes = 4;

// Owns one zlib stream and ends it only if its init succeeded. The stream is never reset, so an
// object serves a single inflateExactly call.
class Inflater {
public:
    Inflater() { ok_ = inflateInit2(&stream_, kGzipWindow) == Z_OK; }
    ~Inflater() {
        if (ok_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Exactly `expected` bytes from one complete gzip stream, or nothing.
    std::optional<std::string> inflateExactly(std::string_view input, std::size_t expected) {
        // avail_in is a uInt, so a larger size would be truncated by the cast below.
        if (!ok_ || input.size() > UINT_MAX) return std::nullopt;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream_.avail_in = static_cast<uInt>(input.size());
        std::string out;
        char chunk[64 * 1024];
        for (;;) {
            stream_.next_out = reinterpret_cast<Bytef*>(chunk);
            stream_.avail_out = sizeof chunk;
            int rc = inflate(&stream_, Z_NO_FLUSH);
            std::size_t produced = sizeof chunk - stream_.avail_out;
            // Tested before the append, so out never outgrows expected: with 100000 expected, a
            // first full chunk of 65536 leaves room for 34464 more.
            if (out.size() + produced > expected) return std::nullopt;  // longer than the prefix says
            out.append(chunk, produced);
            if (rc == Z_STREAM_END) break;
            if (rc != Z_OK && rc != Z_BUF_ERROR) return std::nullopt;                  // not gzip, or corrupt
            // Only a chunk with room left proves that inflate ran out of input; after a full one,
            // output may still be pending, so the loop goes round again.
            if (stream_.avail_in == 0 && stream_.avail_out != 0) return std::nullopt;  // cut short
            if (rc == Z_BUF_ERROR && produced == 0) return std::nullopt;               // no progress possible
        }
        if (out.size() != expected) return std::nullopt;  // shorter: never padded with zeros
        return out;
    }

private:
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace

std::string CompressString::Compress(std::string_view text) {
    if (text.size() > kMaxTextBytes) return {};
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound needs the initialised stream; its worst-case size lets the single Z_FINISH call
    // below complete.
    std::string bytes(kPrefixBytes + deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 (0x12C) is stored as 2C 01 00 00.
    for (std::size_t i = 0; i < kPrefixBytes; ++i) bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + kPrefixBytes);
    stream.avail_out = static_cast<uInt>(bytes.size() - kPrefixBytes);
    int rc = deflate(&stream, Z_FINISH);
    std::size_t written = kPrefixBytes + stream.total_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) return {};
    bytes.resize(written);
    return encodeBase64(bytes);
}

std::optional<std::string> CompressString::Decompress(std::string_view compressedText) {
    auto bytes = decodeBase64(compressedText);
    if (!bytes || bytes->size() < kPrefixBytes) return std::nullopt;
    std::uint32_t raw = 0;
    for (std::size_t i = 0; i < kPrefixBytes; ++i)
        raw |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[i])) << (8 * i);
    // Read as signed, so a prefix of FF FF FF FF is -1 and refused.
    auto length = static_cast<std::int32_t>(raw);
    if (length < 0 || static_cast<std::size_t>(length) > kMaxTextBytes) return std::nullopt;
    Inflater inflater;
    return inflater.inflateExactly(std::string_view(*bytes).substr(kPrefixBytes), static_cast<std::size_t>(length));
}
