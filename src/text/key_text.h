#pragma once
// What every text builder (news sentences, rule texts) is built from: the texts of keys in the
// current language, amounts with and without group separators, and the one closing step
// (backslash + "n" becomes a line feed). Builders join pieces with compose() and hand the result
// through finish().
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "text/language_data.h"

namespace keytext {

using Key = LanguageText LanguageData::*;

// The current language's table; English when no language manager runs.
const LanguageData& currentTable();

// The raw text of a key (escapes still in it).
std::string text(Key key);

// Amount with group separators ("N0"), and plain decimal digits.
std::string amount(std::int32_t value);
std::string amountLong(std::int64_t value);
std::string plain(std::int64_t value);

// One piece of a sentence: the text of a key, or a literal. Implicit, so a sentence reads as
// its pieces: compose({&LanguageData::_aid, " $", amount(x)}).
struct Piece {
    Piece(Key key) : value(text(key)) {}
    Piece(const char* literal) : value(literal) {}
    Piece(std::string literal) : value(std::move(literal)) {}
    std::string value;
};

// The pieces joined in order.
std::string compose(std::initializer_list<Piece> pieces);

// The last step of every composer: each backslash + "n" becomes a line feed.
std::string finish(std::string sentence);

}  // namespace keytext
