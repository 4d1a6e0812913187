#include "news/animations.h"

#include <array>

#include "state/constants.h"
#include "state/functions.h"

namespace {

constexpr const char* kNoNews = "nonews_l";

// The draws of the speech and spy-failure sheets: 1 to 1001, the upper half from 500.
bool drawUpperHalf() { return Functions::presentationRandNum(1, 1001) >= 500; }

// The sheets of one war action: failure, success, no outcome.
struct WarSheets {
    const char* failure;
    const char* success;
    const char* noOutcome;
};

WarSheets warSheets(std::int32_t code) {
    if (code == 100 || code == 129) return {"nwffullattack_l", "nwsfullattack_l", kNoNews};
    if (code == 101 || code == 102) return {"moveforces_l", "moveforces_l", "moveforces_l"};
    if (code >= 103 && code <= 106) return {"nwfbombingrun_l", "nwsbombingrun_l", kNoNews};
    if (code == 107 || (code >= 131 && code <= 136)) return {"bringforces_l", "bringforces_l", "bringforces_l"};
    switch (code) {
        case 5: return {"nwfballisticmissiles_l", "nwsballisticmissiles_l", kNoNews};
        case 6: return {"nwfballisticmissiles_l", "nwsballisticmissileschemical_l", kNoNews};
        case 7: return {"nwfballisticmissiles_l", "nwsballisticmissilesbiological_l", kNoNews};
        case 9: return {"nwfballisticmissiles_l", "nwatombomb_l", kNoNews};
        case 10: return {"nwfballisticmissiles_l", "nwsballisticmissilesw_l", kNoNews};
        case 108: return {"nwfartillerybarrage_l", "nwsartillerybarrage_l", kNoNews};
        case 109: return {"nwfseekanddestroy_l", "nwsseekanddestroy_l", kNoNews};
        case 110: return {"nwfshipsattack_l", "nwsshipsattack_l", kNoNews};
        case 111: return {"nwfdeepsea_l", "nwsdeepsea_l", kNoNews};
        case 112: return {"nwfblackjack_l", "nwsblackjack_l", kNoNews};
        case 113: return {"nwscyberattackmilitary_l", "nwscyberattackmilitary_l", "nwscyberattackmilitary_l"};
        case 120: return {"nwfrebelsattack_l", "nwsrebelsattack_l", kNoNews};
        case 121: return {"nwfstealthattack_l", "nwsstealthattack_l", kNoNews};
        case 122: return {"nwfstormatsea_l", "nwsstormatsea_l", kNoNews};
        case 123: return {"nwfcommandoattack_l", "nwscommandoattack_l", kNoNews};
        case 130: return {"hurricane_l", "hurricane_l", "hurricane_l"};
        case 140: return {"nwfattackdrones", "nwsattackdrones", kNoNews};
        default: return {kNoNews, kNoNews, kNoNews};
    }
}

}  // namespace

std::string Animations::GetUNGifByOP_Large(std::int32_t nsNews) {
    switch (nsNews) {
        case 1: return "un_i_won_l";
        case 2: return "un_vote_lost_l";
        case 3: return "un_waiting_vote_l";
        default: return drawUpperHalf() ? "un_speak2_l" : "un_speak1_l";
    }
}

std::string Animations::GetSpyGifByOP_Large(std::int32_t nsNews) {
    if (nsNews < 1 || nsNews > 41) return kNoNews;
    switch (nsNews) {
        case 1: return "nsmilitaryintelligence_l";
        case 3: return "nseconomicintelligence_l";
        case 5: return "nstechintelligence_l";
        case 7: return "nsbombairbase_l";
        case 9: return "nssabotagetechnology_l";
        case 11: return "nsdamageeconomy_l";
        case 13: return "nsstealmoney_l";
        case 14: return "nsstealmoneyfail_l";
        case 15: return "nscausedissension_l";
        case 17: return "nsframecountry_l";
        case 19: return "nssabotagemissiles_l";
        case 21: return "nsassassinateleader_l";
        case 23: return "nssatellite_l";
        case 24:
        case 25:
        case 28:
        case 29: return kNoNews;
        case 26: return "nsrebels_l";
        case 30: return "nsuavsuccess_l";
        case 31: return "nsuavfail_l";
        case 32: return "nsrigelections_l";
        case 34: return "nsinfiltraterebels_l";
        case 36:
        case 37: return "nscyberattackindustry_l";
        case 38:
        case 39: return "nsinvestigate_l";
        case 40: return "nssencouragerevolution";
        default: return drawUpperHalf() ? "nsspyfail2_l" : "nsspyfail1_l";  // the other failures
    }
}

std::string Animations::GetWarGifByOP_Large(std::int32_t warOPID, std::int32_t warWin) {
    const WarSheets sheets = warSheets(warOPID);
    if (warWin < 0) return sheets.noOutcome;
    return warWin == 0 ? sheets.failure : sheets.success;
}

std::string Animations::GetDiplomacyOP_Large(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                             std::int32_t opThreatenData) {
    const std::int32_t r = relationsSelected;
    const std::int32_t c = opCeaseFireData;
    const std::int32_t t = opThreatenData;
    if (r == 33 || (r == 1 && c == 1)) return "nrceasefire_l";
    if (r == 1 && c == 0) return "nrceasefireno_l";
    if (r == 2) return "nrstateofwar_l";
    if (r == 31 || (r == 3 && t == 1)) return "nrthreatmilitaryaction_l";
    if (r == 3 && t == 0) return "nrthreatmilitaryactionno_l";
    // Operations 4 to 15, by r - 4.
    static const std::array<const char*, 12> kPlain{"nrimproverelations_l",
                                                    "nrsignpeacetreaty_l",
                                                    "nrsignmilitaryalliance_l",
                                                    "nrbreakmilitaryalliance_l",
                                                    "nrbreakpeacetreaty_l",
                                                    "nrsourrelations_l",
                                                    "nrsendmoney_l",
                                                    "nrinternationalrelations_l",
                                                    "gotgifts_l",
                                                    "leaderboards_l",
                                                    "moveforces_l",
                                                    "bringforces_l"};
    if (r >= 4 && r <= 15) return kPlain[static_cast<std::size_t>(r - 4)];
    if (r == 32 || r == 40) return "moveforces_l";
    if (r == 16) {  // the request for help, by its answer
        if (t == 1) return "nrsendmoney_l";
        if (t >= 2 && t <= 4) return "nragreetohelp_l";
        if (t == 0) return "nrceasefireno_l";
        if (t == 5) return "nrstateofwar_l";
        return "nrimproverelations_l";
    }
    if (r == 17) return "nrindependence_l";
    if (r == 18) return "nrrebuildcountry_l";
    return "nrimproverelations_l";
}

std::string Animations::GetEndGameAnim_Large(std::int32_t GameEndStatus, std::int32_t DifficultyX,
                                             std::int32_t TurnPassX, std::int64_t CiviliansX) {
    constexpr std::int32_t kLost = 1;
    constexpr std::int32_t kZombiesMode = 8;
    if (DifficultyX == kZombiesMode) {
        const bool survived =
            CiviliansX != 0 && TurnPassX >= Constants::totalTurnUntilFindCure && GameEndStatus != kLost;
        return survived ? "zombieswin_l" : "zombieslost_l";
    }
    return GameEndStatus == kLost ? "gamelost_l" : "gamewin_l";
}

std::string Animations::GetResourceGifByOP(std::int32_t selectedResource) {
    static const std::array<const char*, 15> kResources{
        "resource_wood",      "resource_coal",     "resource_iron",     "resource_copper",   "resource_aluminium",
        "resource_silver",    "resource_titanium", "resource_gold",     "resource_platinum", "resource_gas",
        "resource_petroleum", "resource_gems",     "resource_diamonds", "resource_uranium",  "resource_rare_minerals"};
    if (selectedResource >= 1 && selectedResource <= 15)
        return kResources[static_cast<std::size_t>(selectedResource - 1)];
    return Functions::presentationRandNum(1, 1000) >= 500 ? "resource_not_found2" : "resource_not_found1";
}
