#include "rules/code_texts.h"

#include <unordered_map>

#include "text/language_data.h"
#include "text/language_text.h"

namespace code_texts {

keytext::Key keyNamed(std::string_view name) {
    static const std::unordered_map<std::string_view, keytext::Key> byName = [] {
        std::unordered_map<std::string_view, keytext::Key> map;
        const auto& places = LanguageData::places();
        for (std::size_t place = 0; place < places.size(); ++place) map.emplace(languageKeyAt(place), places[place]);
        return map;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::string textNamed(std::string_view name, keytext::Key fallback) {
    const keytext::Key key = name.empty() ? nullptr : keyNamed(name);
    return keytext::text(key ? key : fallback);
}

std::string textNamed(std::string_view name) {
    const keytext::Key key = name.empty() ? nullptr : keyNamed(name);
    return key ? keytext::text(key) : std::string();
}

}  // namespace code_texts
