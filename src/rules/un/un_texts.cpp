// Names and pictures of resolution types, votes and resolution states.
#include <string_view>

#include "rules/code_texts.h"
#include "rules/un/un.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::Key;

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

// Bare name without folder; requestTypeImage passes it through sprite, which adds the prefix.
constexpr const char* kOtherTypePicture = "icon_united_nations";

std::string keyText(Key key) { return keytext::finish(keytext::text(key)); }

std::string sprite(std::string_view name) { return std::string(kSpritePrefix) + std::string(name); }

// Green for a vote for (and a resolution in force), red for a vote against, orange for anything else.
std::string dot(int value) {
    if (value == VoteType::For) return sprite("icon_greendot");
    if (value == VoteType::Against) return sprite("icon_reddot");
    return sprite("icon_orangedot");
}

}  // namespace

std::string UnitedNations::requestTypeText1(int unType) {
    const ResolutionTypeRow* row = resolutionTypeRow(unType);
    // Null comes up in two ways, a type without a row or a row whose key name finds no entry; both
    // end in the fallback key below, so neither null reaches keyText.
    const Key name = row != nullptr ? code_texts::keyNamed(row->nameKey) : nullptr;
    return keyText(name != nullptr ? name : &L::_united_nations_30);
}

std::string UnitedNations::requestTypeText2(int unVoteType) {
    switch (unVoteType) {
        case VoteType::For: return keyText(&L::_united_nations_42);
        case VoteType::Against: return keyText(&L::_united_nations_43);
        // Abstaining has its own text here; a value outside the three cases falls to the last key.
        case VoteType::Abstain: return keyText(&L::_united_nations_44);
        default: return keyText(&L::_united_nations_45);
    }
}

std::string UnitedNations::requestTypeText3(int unVoteType) {
    switch (unVoteType) {
        case VoteType::For: return keyText(&L::_united_nations_55);
        case VoteType::Against: return keyText(&L::_united_nations_56);
        // Abstain shares this text with unknown values, unlike in requestTypeText2.
        default: return keyText(&L::_united_nations_41);
    }
}

// Counts of 8 and 7 take the first key; 7 and 7, or 0 and 0, take the second.
std::string UnitedNations::requestTypeText4(int resolutionYes, int resolutionNo) {
    // A tie does not pass.
    return keyText(resolutionYes > resolutionNo ? &L::_united_nations_63 : &L::_united_nations_64);
}

std::string UnitedNations::requestVoteTypeImage(int unVoteType) { return dot(unVoteType); }

// States go through the vote comparison, so a state is green only if its number equals
// VoteType::For.
std::string UnitedNations::requestStatusImage(int unStatusType) { return dot(unStatusType); }

std::string UnitedNations::requestTypeImage(int unType) {
    const ResolutionTypeRow* row = resolutionTypeRow(unType);
    // The row is tested before its picture is read, since a type without a row yields null.
    return sprite(row != nullptr ? row->picture : kOtherTypePicture);
}
