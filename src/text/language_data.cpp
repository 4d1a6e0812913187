#include "text/language_data.h"

LanguageData::LanguageData() {
    const auto& all = places();
    for (std::size_t p = 0; p < all.size(); ++p) (this->*all[p]).place_ = static_cast<std::uint16_t>(p);
}

const std::array<LanguageData::Place, kLanguagePlaceCount>& LanguageData::places() {
    static const std::array<Place, kLanguagePlaceCount> table{{
#include "text/language_data_places.inc"
    }};
    return table;
}

LanguageData::Place LanguageData::placeNamed(std::string_view key) {
    for (std::size_t p = 0; p < kLanguagePlaceCount; ++p)
        if (languageKeyAt(p) == key) return places()[p];
    return nullptr;
}

void LanguageData::bindTo(const TextTableState* table) {
    for (Place p : places()) (this->*p).table_ = table;
}
