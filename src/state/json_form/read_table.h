#pragma once
// The table reader's definition, for the files that make it for their records.
#include <memory>

#include "state/json_form/read.h"

namespace json_form_detail {

template <Record R>
void readTable(const Json& json, Table<R>& out) {
    Table<R> rows;
    if (json.is_array()) rows.reserve(json.size());
    readList(json, [&](const Json& element) {
        auto row = std::make_shared<R>();
        readRecord(element, *row);
        rows.push_back(std::move(row));
    });
    out = std::move(rows);
}

}  // namespace json_form_detail
