#pragma once
// A parsed text table: one field per text key, named after the key with a leading underscore
// (app_name, facebook_app_id and fb_login_protocol_scheme bear the key alone). A few fields are
// declared away from their place; the reading always goes by place, through places().
#include <array>
#include <cstddef>
#include <string_view>

#include "text/language_text.h"

struct LanguageData {
    // Every field bound to its place, with no node: each shows its English text.
    LanguageData();

#include "text/language_data_fields.inc"

    // The field of each place, in place order.
    using Place = LanguageText LanguageData::*;
    static const std::array<Place, kLanguagePlaceCount>& places();

    // The field of the key named `key` ("COUNTYID1"); null when no place holds that key. For tables
    // that name their keys as text, such as the country table below the text layer.
    static Place placeNamed(std::string_view key);

    LanguageText& at(std::size_t place) { return this->*places()[place]; }
    const LanguageText& at(std::size_t place) const { return this->*places()[place]; }

    // Points every field at `table` (nodes are set by the reader).
    void bindTo(const TextTableState* table);
};
