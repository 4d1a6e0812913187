/*
 * Writes form fields as the text of a post body, passing names and values alike through
 * percentEncode so that a "&" or "=" inside them cannot be taken for a separator.
 */
#include "net/form_encoding.h"

namespace net {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative and would then index outside the digits; as unsigned, byte
        // 0xC3 gives 12 and 3, written %C3.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

std::string encodeForm(const std::vector<FormField>& form) {
    std::string body;
    for (const FormField& field : form) {
        // A pair adds at least its "=", so the body is empty only before the first one.
        if (!body.empty()) body += '&';
        body += percentEncode(field.name);
        body += '=';
        body += percentEncode(field.value);
    }
    return body;
}

void addDecimal(std::vector<FormField>& form, std::string_view name, int value) {
    form.push_back({std::string(name), std::to_string(value)});
}

}  // namespace net
