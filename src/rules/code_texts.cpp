/*
 * Resolves key names to texts through keyNamed; both textNamed forms skip the lookup for an empty
 * name and differ only in what they give without a key.
 */
#include "rules/code_texts.h"

#include "text/language_data.h"
#include "text/language_text.h"

namespace code_texts {

keytext::Key keyNamed(std::string_view name) { return LanguageData::placeNamed(name); }

std::string textNamed(std::string_view name, keytext::Key fallback) {
    const keytext::Key key = name.empty() ? nullptr : keyNamed(name);
    return keytext::text(key ? key : fallback);
}

std::string textNamed(std::string_view name) {
    const keytext::Key key = name.empty() ? nullptr : keyNamed(name);
    return key ? keytext::text(key) : std::string();
}

}  // namespace code_texts
