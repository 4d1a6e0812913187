#pragma once
// The United Nations rules: what a passed resolution does to the relations between its target and
// one other country, and the names and pictures of resolution types, votes and states.
#include <string>

#include "state/codes/un_resolution.h"

class Zimo_Handler;

// The band of levels a passed resolution acts on; 0..0 (nothing) for the types that change no
// relation.
struct ResolutionRelationRange {
    int minRelations = 0;
    int maxRelations = 0;
};

class UnitedNations {
public:
    // The range the votes screen passes for a passed resolution of a type.
    static constexpr ResolutionRelationRange relationRange(int resolutionType) {
        const ResolutionTypeRow* row = resolutionTypeRow(resolutionType);
        if (row == nullptr) return {};
        return {row->minRelations, row->maxRelations};
    }

    // The change between the target (the handler's relation slot Y) and one other country (slot Z):
    // each side's level for the other changes when that side is independent and the level lies in
    // [minRelations, maxRelations]. Replaces relationsDataZ and relationsDataY with changed copies;
    // the caller stores them.
    static void unRelationsUpdate(Zimo_Handler& handler, int targetCountryID, int countryAction, int minRelations,
                                  int maxRelations, int resolutionTypeGet);

    // --- texts (current language) ----------------------------------------------------------------
    static std::string requestTypeText1(int unType);                           // a resolution type
    static std::string requestTypeText2(int unVoteType);                       // the country's own vote
    static std::string requestTypeText3(int unVoteType);                       // a vote in the list
    static std::string requestTypeText4(int resolutionYes, int resolutionNo);  // passed or not

    // --- picture resource names ("Sprites/drawable-xxxhdpi/...") -----------------------------------
    static std::string requestVoteTypeImage(int unVoteType);
    static std::string requestStatusImage(int unStatusType);
    static std::string requestTypeImage(int unType);
};
