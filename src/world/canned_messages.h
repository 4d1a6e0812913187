#pragma once
// The canned messages of the seats: the ids a message may carry, each with the key of its text.
// A message travels and is stored as its id alone (and, for those naming a country, a country id);
// every reader sees the text of the id in his own language.
#include <array>

#include "text/language_data.h"

namespace canned_messages {

struct CannedMessage {
    int id;
    LanguageText LanguageData::*text;
};

inline constexpr std::size_t kCount = 68;
// From this id up a message names a country and is sent only with one.
inline constexpr int kFirstNamingACountry = 1000;

// In picker order: 1 to 61, then 1000 to 7000 in steps of 1000.
const std::array<CannedMessage, kCount>& table();

// The key of an id's text; an id outside the table, 0 included, the empty choice's.
LanguageText LanguageData::*textKey(int messageID);
inline constexpr LanguageText LanguageData::*kNoMessageText = &LanguageData::_DIPLOMACYMESSAGE0;

inline bool namesACountry(int messageID) { return messageID >= kFirstNamingACountry; }

}  // namespace canned_messages
