/*
 * Builds the reply to a request and damages it in the one way a fault asks for. Faults that
 * replace the whole reply return early; the others edit the members and let the normal path
 * serialise them. Faults in the payload's content are applied before it is enciphered, so the
 * client meets them after deciphering, while faults of the outer object are applied last, over the
 * finished members.
 */
#include "reply_faults.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

namespace test_server {
namespace {

using nlohmann::ordered_json;

std::string asciiJson(const ordered_json& value) { return value.dump(-1, ' ', true); }

std::string gzipped(const std::string& text) {
    z_stream stream{};
    // Window bits of 15 ask for the largest window; the added 16 makes zlib write a gzip header
    // and trailer instead of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size for this stream, so a single deflate call with
    // Z_FINISH has room to finish; total_out then cuts the buffer to what was written.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The game-data envelope: a 4-byte little-endian length of the text, its gzip, as Base64.
std::string envelope(const std::string& text, std::uint32_t statedLength) {
    std::string bytes;
    // Lowest byte first: 12345 is 0x3039, so the bytes are 39 30 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((statedLength >> shift) & 0xFF));
    return toBase64(bytes + gzipped(text));
}

std::string envelope(const std::string& text) { return envelope(text, static_cast<std::uint32_t>(text.size())); }

// A game state whose one country row has an id outside the countries: the state check refuses it.
constexpr const char* kStateFailingItsCheck = R"({"tblCountry":[{"PlayerID":99}]})";

// Does nothing to a reply without "data". The kinds fail at successive stages of reading: the
// Base64, the gzip stream, the stated length (12345 for the two bytes of "{}"), the shape of the
// JSON, and finally its values. Each later kind keeps the earlier stages valid so that the
// intended one is reached.
void corruptData(ordered_json& top, FaultKind kind) {
    if (!top.contains("data")) return;
    switch (kind) {
        case FaultKind::dataNotBase64: top["data"] = "*** not Base64 ***"; break;
        // The explicit length 4 keeps the three zero bytes, at which a plain C string would end.
        // The prefix states a length of 16.
        case FaultKind::dataBadGzip: top["data"] = toBase64(std::string("\x10\0\0\0", 4) + "not a gzip stream"); break;
        case FaultKind::dataWrongLength: top["data"] = envelope("{}", 12345); break;
        case FaultKind::dataNotGameState: top["data"] = envelope("[1,2,3]"); break;
        case FaultKind::dataFailsCheck: top["data"] = envelope(kStateFailingItsCheck); break;
        default: break;
    }
}

// Changes direct members alone, not rows inside lists. The value is 2147483647, the largest that
// fits 32 signed bits, so adding one to it in that width overflows.
void setTotals(ordered_json& object) {
    for (auto& [key, value] : object.items()) {
        if (key.starts_with("total")) value = std::numeric_limits<std::int32_t>::max();
    }
}

// A list's counts are read leniently, so an empty one would read 0, not fail: the strict key
// of a list is the first number of its first row.
bool isListCount(const std::string& key) { return key.starts_with("total") || key == "howManyShowingNow"; }

// Walks the members in order, descending into list rows as it meets them, and stops at the first
// change; the true result ends the outer calls too. In {"total":5,"rows":[{"id":3}]} the total is
// passed over and the row's id becomes "". False means no number qualified and nothing changed.
bool emptyFirstNumber(ordered_json& object) {
    for (auto& [key, value] : object.items()) {
        if (value.is_number() && !isListCount(key)) {
            value = "";
            return true;
        }
        if (value.is_array()) {
            for (ordered_json& row : value) {
                if (row.is_object() && emptyFirstNumber(row)) return true;
            }
        }
    }
    return false;
}

}  // namespace

Reply composeReply(ordered_json top, const ordered_json* payload, const CipherSecrets& secrets,
                   const std::optional<Fault>& fault) {
    Reply reply;
    FaultKind kind = fault ? fault->kind : FaultKind::hold;  // hold changes nothing of the reply itself
    if (fault && kind == FaultKind::refuse) {
        reply.body = asciiJson(ordered_json{{"success", fault->code}});
        return reply;
    }
    if (kind == FaultKind::drop) {
        reply.drop = true;
        return reply;
    }
    if (kind == FaultKind::http500) {
        reply.httpStatus = 500;
        reply.contentType = "text/html";
        reply.body =
            "<html><head><title>500 Internal Server Error</title></head>"
            "<body><h1>Internal Server Error</h1></body></html>";
        return reply;
    }
    if (kind == FaultKind::malformedJson) {
        reply.body = R"({"success":1,"user":"abc)";
        return reply;
    }
    // A copy, so the faults below leave the caller's payload as it was.
    ordered_json shownPayload = payload ? *payload : ordered_json();
    if (kind == FaultKind::emptyStrictKey && payload) emptyFirstNumber(shownPayload);
    if (kind == FaultKind::hugeTotal) {
        setTotals(top);
        if (payload) setTotals(shownPayload);
    }
    if (payload) top["user"] = encipherReply(asciiJson(shownPayload), secrets);
    if (kind == FaultKind::userNotBase64) top["user"] = "*** not Base64 ***";
    // Fifteen bytes make valid Base64 (20 characters) but no whole 16-byte cipher block, so
    // decoding succeeds and deciphering cannot.
    if (kind == FaultKind::userNotBlocks) top["user"] = toBase64(std::string(15, 'x'));
    if (kind == FaultKind::noSuccess) top.erase("success");
    corruptData(top, kind);
    reply.body = asciiJson(top);
    return reply;
}

}  // namespace test_server
