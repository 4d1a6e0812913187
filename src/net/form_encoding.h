#pragma once
// The body of a form post: name=value pairs joined by "&", every byte outside the unreserved
// characters (letters, digits, "-", ".", "_", "~") written as %XX, so a Base64 "+" or "/" and
// any UTF-8 byte arrive as they were.
#include <string>
#include <string_view>
#include <vector>

#include "net/transport.h"

namespace net {

std::string percentEncode(std::string_view text);
std::string encodeForm(const std::vector<FormField>& form);
// Appends a field holding a whole number, written in decimal.
void addDecimal(std::vector<FormField>& form, std::string_view name, int value);

}  // namespace net
