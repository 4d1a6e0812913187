#pragma once
// The table writer's definition, for the files that make it for their records.
#include "state/json_form/write.h"

namespace json_form_detail {

template <Record R>
void appendTable(std::string& out, const Table<R>& rows) {
    out += '[';
    bool first = true;
    for (const auto& row : rows) {
        if (!first) out += ',';
        first = false;
        appendRecord(out, *row);
    }
    out += ']';
}

}  // namespace json_form_detail
