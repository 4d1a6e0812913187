/*
 * Ties the number of a place, its key and its field together through one table of member pointers,
 * which construction, key lookup and binding all use.
 */
#include "text/language_data.h"

#include <unordered_map>

LanguageData::LanguageData() {
    const auto& all = places();
    // The place number selects the English fallback, so it must be set even for a field that never
    // gets a node.
    for (std::size_t p = 0; p < all.size(); ++p) (this->*all[p]).place_ = static_cast<std::uint16_t>(p);
}

const std::array<LanguageData::Place, kLanguagePlaceCount>& LanguageData::places() {
    static const std::array<Place, kLanguagePlaceCount> table{{
#include "text/language_data_places.inc"
    }};
    return table;
}

LanguageData::Place LanguageData::placeNamed(std::string_view key) {
    static const std::unordered_map<std::string_view, Place> byName = [] {
        std::unordered_map<std::string_view, Place> map;
        for (std::size_t p = 0; p < kLanguagePlaceCount; ++p) map.emplace(languageKeyAt(p), places()[p]);
        return map;
    }();
    const auto found = byName.find(key);
    return found == byName.end() ? nullptr : found->second;
}

void LanguageData::bindTo(const TextTableState* table) {
    for (Place p : places()) (this->*p).table_ = table;
}
