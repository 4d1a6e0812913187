#pragma once
// The code tables of the state layer name their text keys as strings (the state layer sits below
// the texts); these turn such a name into the key and its text in the current language.
#include <string>
#include <string_view>

#include "text/key_text.h"

namespace code_texts {

// The key of that name; null for a name no text table has.
keytext::Key keyNamed(std::string_view name);

// The raw text of the named key (escapes still in it); `fallback`'s text for an empty or unknown name.
std::string textNamed(std::string_view name, keytext::Key fallback);
// The raw text of the named key; empty for an empty or unknown name.
std::string textNamed(std::string_view name);

}  // namespace code_texts
