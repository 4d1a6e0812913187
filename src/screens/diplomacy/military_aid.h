#pragma once
// A gift of military units to another country: eight kinds, each amount checked against the
// player's holding, then moved for good from the player's country to the receiver's and told in
// the diplomacy news.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/language_data.h"

class Zimo_Handler;

struct MilitaryAidKind {
    int Zimo_Handler::*holdingX;  // the player's country, slot X
    int Zimo_Handler::*holdingY;  // the receiving country, slot Y
    LanguageText LanguageData::*name;
    const char* inputName;
    const char* holdingName;
    int errorCode;  // the error pop-up's message when the amount is above the holding
};

inline constexpr std::size_t kMilitaryAidKindCount = 8;
using MilitaryAidAmounts = std::array<int, kMilitaryAidKindCount>;

// The kinds in the fixed order of the pop-up, its checks and its news data.
const std::array<MilitaryAidKind, kMilitaryAidKindCount>& militaryAidKinds();

// The number a field holds when all of its text is a whole number within 32 bits.
std::optional<int> wholeNumber(std::string_view text);
// The eight amounts when every field holds a whole number.
std::optional<MilitaryAidAmounts> readMilitaryAidAmounts(const std::array<std::string, kMilitaryAidKindCount>& fields);

// The message code of the last kind, in the table's order, whose amount (1 or more) is above the
// holding in slot X; 0 when every amount can be sent.
int militaryAidStockError(const Zimo_Handler& handler, const MilitaryAidAmounts& amounts);
// Whether any amount is 1 or more.
bool anyMilitaryAid(const MilitaryAidAmounts& amounts);

// Moves every amount of 1 or more from slot X (the player's country, loaded) to the receiver,
// stores both countries and adds the gift's diplomacy news. The caller checked the holdings.
void sendMilitaryAid(Zimo_Handler& handler, int receiver, const MilitaryAidAmounts& amounts);
