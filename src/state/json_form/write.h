#pragma once
// Writing the JSON form, the parts shared by the files that write records: straight to text, as a
// tree of nodes for a whole document costs more than the write.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/record_field.h"
#include "state/table.h"

namespace json_form_detail {

void appendValue(std::string& out, std::int64_t value);
void appendValue(std::string& out, int value);
void appendValue(std::string& out, bool value);
void appendValue(std::string& out, const std::string& text);

// An absent array is written as an empty list.
template <class N>
void appendValue(std::string& out, const SharedArray<N>& values) {
    out += '[';
    bool first = true;
    for (N value : values) {
        if (!first) out += ',';
        first = false;
        appendValue(out, value);
    }
    out += ']';
}

void appendKey(std::string& out, std::string_view key, bool& first);

template <Record R>
void appendRecord(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    for (const auto& field : R::fields()) {
        appendKey(out, field.key, first);
        std::visit([&](auto member) { appendValue(out, record.*member); }, field.member);
    }
    out += '}';
}

// Defined in write_table.h and made once per record in the tables_*.cpp files, so no one file
// compiles the writers of every record.
template <Record R>
void appendTable(std::string& out, const Table<R>& rows);

}  // namespace json_form_detail
