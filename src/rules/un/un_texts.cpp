// Names and pictures of resolution types, votes and resolution states.
#include <array>

#include "rules/un/un.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::Key;

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

struct TypeEntry {
    Key name;
    const char* picture;
};
// By resolution type 1 to 10.
constexpr std::array<TypeEntry, 10> kTypes{{
    {&L::_united_nations_9, "un_all_must_help_to_restrict_arms"},
    {&L::_united_nations_10, "un_all_must_lower_relations_with_the_country"},
    {&L::_united_nations_7, "un_all_must_make_peace_with_the_country"},
    {&L::_united_nations_8, "un_all_must_attack_the_country"},
    {&L::_united_nations_11, "un_all_must_help_economically_to_the_country"},
    {&L::_united_nations_12, "un_all_must_send_more_spies_to_the_country"},
    {&L::_united_nations_13, "un_all_must_ban_all_economic_relations"},
    {&L::_united_nations_14, "un_we_demand_to_put_in_court_the_leader"},
    {&L::_united_nations_15, "un_we_demand_that_all_forbidden_weapons_will_disarm"},
    {&L::_united_nations_16, "un_we_demand_to_give_freedom"},
}};
constexpr const char* kOtherTypePicture = "icon_united_nations";

std::string keyText(Key key) { return keytext::finish(keytext::text(key)); }

const TypeEntry* typeEntry(int unType) {
    if (unType < 1 || unType > static_cast<int>(kTypes.size())) return nullptr;
    return &kTypes[static_cast<std::size_t>(unType - 1)];
}

std::string sprite(const char* name) { return std::string(kSpritePrefix) + name; }

// Green for 1, red for 2, orange for anything else.
std::string dot(int value) {
    if (value == 1) return sprite("icon_greendot");
    if (value == 2) return sprite("icon_reddot");
    return sprite("icon_orangedot");
}

}  // namespace

std::string UnitedNations::requestTypeText1(int unType) {
    const TypeEntry* t = typeEntry(unType);
    return keyText(t != nullptr ? t->name : &L::_united_nations_30);
}

std::string UnitedNations::requestTypeText2(int unVoteType) {
    switch (unVoteType) {
        case VoteType::For: return keyText(&L::_united_nations_42);
        case VoteType::Against: return keyText(&L::_united_nations_43);
        case VoteType::Abstain: return keyText(&L::_united_nations_44);
        default: return keyText(&L::_united_nations_45);
    }
}

std::string UnitedNations::requestTypeText3(int unVoteType) {
    switch (unVoteType) {
        case VoteType::For: return keyText(&L::_united_nations_55);
        case VoteType::Against: return keyText(&L::_united_nations_56);
        default: return keyText(&L::_united_nations_41);
    }
}

std::string UnitedNations::requestTypeText4(int resolutionYes, int resolutionNo) {
    // A tie does not pass.
    return keyText(resolutionYes > resolutionNo ? &L::_united_nations_63 : &L::_united_nations_64);
}

std::string UnitedNations::requestVoteTypeImage(int unVoteType) { return dot(unVoteType); }

std::string UnitedNations::requestStatusImage(int unStatusType) { return dot(unStatusType); }

std::string UnitedNations::requestTypeImage(int unType) {
    const TypeEntry* t = typeEntry(unType);
    return sprite(t != nullptr ? t->picture : kOtherTypePicture);
}
