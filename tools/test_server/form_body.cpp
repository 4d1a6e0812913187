/*
 * Cuts a form body at each "&" and at the first "=" of a pair, and only then decodes both halves,
 * so an escaped "%26" or "%3D" stays inside its name or value.
 */
#include "form_body.h"

#include <optional>

namespace test_server {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::string decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
            continue;
        }
        // Both digits must lie inside the text: in "%41" the last is at i + 2 = 2, below the size
        // 3, and the result is 4 * 16 + 1 = 65, "A". A cut-off "%4" falls through and is kept as
        // it is.
        if (c == '%' && i + 2 < text.size()) {
            const auto high = hexDigit(text[i + 1]);
            const auto low = hexDigit(text[i + 2]);
            if (high && low) {
                out.push_back(static_cast<char>(*high * 16 + *low));
                i += 2;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::multimap<std::string, std::string> parseFormBody(std::string_view body) {
    std::multimap<std::string, std::string> fields;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // A name without "=" is kept with an empty value: "a=1&&b" gives a as "1" and b as "".
        if (equals == std::string_view::npos) {
            fields.emplace(decoded(pair), std::string());
        } else {
            fields.emplace(decoded(pair.substr(0, equals)), decoded(pair.substr(equals + 1)));
        }
    }
    return fields;
}

}  // namespace test_server
