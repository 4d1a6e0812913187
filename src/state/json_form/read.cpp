/*
 * Turns single parsed values into field types and throws FormatError on a wrong type; readMember
 * and readList catch it, add the key or index, and rethrow.
 */
#include "state/json_form/read.h"

namespace json_form_detail {

void readValue(const Json& json, int& out) { out = readInteger<int>(json); }

void readValue(const Json& json, std::int64_t& out) { out = readInteger<std::int64_t>(json); }

void readValue(const Json& json, bool& out) {
    if (!json.is_boolean()) throw FormatError("expected true or false");
    out = json.get<bool>();
}

void readValue(const Json& json, std::string& out) {
    if (!json.is_string()) throw FormatError("expected a text");
    out = json.get_ref<const std::string&>();
}

const JsonObject& objectOf(const Json& json) {
    if (!json.is_object()) throw FormatError("expected an object");
    return json.get_ref<const Json::object_t&>();
}

// The pointer aims into object, so it lasts only as long as the parsed document. On nullptr
// readMember leaves its field untouched.
const Json* valueAt(const JsonObject& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() || it->second.is_null() ? nullptr : &it->second;
}

}  // namespace json_form_detail
