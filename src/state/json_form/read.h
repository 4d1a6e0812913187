#pragma once
// Reading the JSON form, the parts shared by the files that read records.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "state/record_field.h"
#include "state/table.h"

namespace json_form_detail {

// Into the library's sorted-map form: finding a key costs log n, where the insertion-ordered form
// costs n for each key the parser adds, n * n for one object.
using Json = nlohmann::json;
using JsonObject = Json::object_t;

// A value that does not fit its field, with where it lies in the document.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
    void prepend(std::string_view segment) { path_.insert(0, segment); }
    std::string describe() const { return (path_.empty() ? std::string("document") : path_) + ": " + what(); }

private:
    std::string path_;
};

template <class Int>
Int readInteger(const Json& json) {
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            throw FormatError("integer out of range");
        return static_cast<Int>(value);
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
            throw FormatError("integer out of range");
        }
        return static_cast<Int>(value);
    }
    throw FormatError("expected an integer");
}

template <class ReadOne>
void readList(const Json& json, ReadOne readOne) {
    if (!json.is_array()) throw FormatError("expected a list");
    std::size_t index = 0;
    for (const auto& element : json) {
        try {
            readOne(element);
        } catch (FormatError& error) {
            error.prepend("[" + std::to_string(index) + "]");
            throw;
        }
        ++index;
    }
}

void readValue(const Json& json, int& out);
void readValue(const Json& json, std::int64_t& out);
void readValue(const Json& json, bool& out);
void readValue(const Json& json, std::string& out);

template <class N>
void readValue(const Json& json, SharedArray<N>& out) {
    std::vector<N> values;
    if (json.is_array()) values.reserve(json.size());
    readList(json, [&](const Json& element) { values.push_back(readInteger<N>(element)); });
    out = SharedArray<N>(std::move(values));
}

const JsonObject& objectOf(const Json& json);

// The value under key, or nothing when it is missing or null.
const Json* valueAt(const JsonObject& object, std::string_view key);

// Reads the value under key into out, naming the key in any error.
template <class T, class Read>
void readMember(const JsonObject& object, std::string_view key, T& out, Read read) {
    const Json* value = valueAt(object, key);
    if (value == nullptr) return;
    try {
        read(*value, out);
    } catch (FormatError& error) {
        error.prepend("." + std::string(key));
        throw;
    }
}

template <Record R>
void readRecord(const Json& json, R& record) {
    const JsonObject& object = objectOf(json);
    for (const auto& field : R::fields()) {
        std::visit(
            [&](auto member) {
                readMember(object, field.key, record.*member, [](const Json& v, auto& out) { readValue(v, out); });
            },
            field.member);
    }
}

// Defined in read_table.h and made once per record in the tables_*.cpp files, so no one file
// compiles the readers of every record.
template <Record R>
void readTable(const Json& json, Table<R>& out);

}  // namespace json_form_detail
