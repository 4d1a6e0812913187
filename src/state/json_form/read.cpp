#include "state/json_form/read.h"

namespace json_form_detail {

void readValue(const OrderedJson& json, int& out) { out = readInteger<int>(json); }

void readValue(const OrderedJson& json, std::int64_t& out) { out = readInteger<std::int64_t>(json); }

void readValue(const OrderedJson& json, bool& out) {
    if (!json.is_boolean()) throw FormatError("expected true or false");
    out = json.get<bool>();
}

void readValue(const OrderedJson& json, std::string& out) {
    if (!json.is_string()) throw FormatError("expected a text");
    out = json.get_ref<const std::string&>();
}

const JsonObject& objectOf(const OrderedJson& json) {
    if (!json.is_object()) throw FormatError("expected an object");
    return json.get_ref<const OrderedJson::object_t&>();
}

const OrderedJson* valueAt(const JsonObject& object, std::size_t& cursor, std::string_view key) {
    const OrderedJson* value = nullptr;
    if (cursor < object.size() && (object.begin() + cursor)->first == key) {
        value = &(object.begin() + cursor)->second;
        ++cursor;
    } else {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it->first == key) {
                value = &it->second;
                cursor = static_cast<std::size_t>(it - object.begin()) + 1;
                break;
            }
        }
    }
    return value == nullptr || value->is_null() ? nullptr : value;
}

}  // namespace json_form_detail
