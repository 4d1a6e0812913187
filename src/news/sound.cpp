#include "news/sound.h"

#include <array>
#include <utility>

#include "rules/diplomacy.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "state/functions.h"

std::string Sound::getSoundFile;

const std::string& Sound::remember(std::string name) {
    getSoundFile = std::move(name);
    return getSoundFile;
}

std::string Sound::getUNSoundByOP(std::int32_t unOPID) {
    getSoundFile.clear();
    const UnSceneRow* row = unSceneRow(unOPID);
    return remember(std::string(row != nullptr ? row->sound : kUnSpeechSound));
}

std::string Sound::getSpySoundByOP(std::int32_t SpyOPID) {
    getSoundFile.clear();
    const SpyResultRow* row = spyResultRow(SpyOPID);
    if (!row) return remember("nonews.ogg");
    if (!row->sound.empty()) return remember(std::string(row->sound));
    // The failures that have no sound of their own.
    return remember(Functions::generateRandNum(0, 1000) >= 500 ? "nsspyfail2.ogg" : "nsspyfail1.ogg");
}

std::string Sound::GetWarSoundByOP(std::int32_t WarOPID, std::int32_t WarWin) {
    getSoundFile.clear();
    const WarActionRow* row = warActionRow(WarOPID);
    if (!row) return remember(std::string(war_action_detail::kNoSound));
    if (WarWin > 0) return remember(std::string(row->sounds.success));
    if (WarWin == 0) return remember(std::string(row->sounds.failure));
    return remember(std::string(row->sounds.noOutcome));
}

std::string Sound::GetOthersSoundByOP(std::int32_t OtherOPID) {
    getSoundFile.clear();
    // Codes 15 to 18 and 28 to 40 are the numbered waiting sounds 1 to 17.
    if (OtherOPID >= 15 && OtherOPID <= 18) return remember("waitsound" + std::to_string(OtherOPID - 14) + ".ogg");
    if (OtherOPID >= 28 && OtherOPID <= 40) return remember("waitsound" + std::to_string(OtherOPID - 23) + ".ogg");
    switch (OtherOPID) {
        case 1: return remember("gamestart.ogg");
        case 2: return remember("gamewin.ogg");
        case 3: return remember("gamelost.ogg");
        case 4: return remember("gameenter.ogg");
        case 5: return remember("unitednations.ogg");
        case 6: return remember("click.ogg");
        case 7: return remember("buysell.ogg");
        case 8: return remember("buysellmany.ogg");
        case 10: return remember("warroom.ogg");
        case 11: return remember("gotgifts.ogg");
        case 13: return remember("search.ogg");
        case 14: return remember("spyroom.ogg");
        case 19: return remember("z_achievements.ogg");
        case 20: return remember("z_diplomacy.ogg");
        case 21: return remember("z_rank_power.ogg");
        case 22: return remember("z_technology.ogg");
        case 23: return remember("z_view_player.ogg");
        case 24: return remember("z_weapons_market.ogg");
        case 25: return remember("z_resources.ogg");
        case 26: return remember("z_factories.ogg");
        case 27: return remember("resources.ogg");
        default: return remember("newsroom.ogg");  // 9 and 12 too
    }
}

std::string Sound::GetRelationsSoundByOP(std::int32_t RelationsOPID) {
    getSoundFile.clear();
    // By index; entry 0 stands for every index outside them.
    static constexpr std::array<const char*, 19> kByIndex{
        "newsroom.ogg",           "nrstateofwar.ogg",    "nrimproverelations.ogg", "nrsignpeacetreaty.ogg",
        "nrbreakpeacetreaty.ogg", "nrsignalliance.ogg",  "nrbreakalliance.ogg",    "nrsendmoney.ogg",
        "nrsourrelations.ogg",    "nrceasefire.ogg",     "nrceasefireno.ogg",      "nrthreataction.ogg",
        "nrthreatactionno.ogg",   "nrinternational.ogg", "moveforces.ogg",         "bringforces.ogg",
        "nragreetohelp.ogg",      "nrindependence.ogg",  "nrrebuildcountry.ogg"};
    static_assert(kByIndex.size() == RelationsSound::RebuildCountry + 1);
    const bool known = RelationsOPID >= RelationsSound::StateOfWar && RelationsOPID <= RelationsSound::RebuildCountry;
    return remember(kByIndex[known ? static_cast<std::size_t>(RelationsOPID) : 0]);
}

namespace Op = DiplomacyOperation;

std::int32_t Sound::GetDiplomacySound(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                      std::int32_t opThreatenData) {
    namespace S = RelationsSound;
    // A threat's outcome as the answer stores it; a cease-fire's is a CeaseFireOutcome. Any other
    // value tells the international news.
    constexpr std::int32_t kThreatFailed = 0, kThreatSucceeded = 1;
    switch (relationsSelected) {
        case Op::CeaseFire:
            return opCeaseFireData == CeaseFireOutcome::Refused    ? S::CeaseFireRefused
                   : opCeaseFireData == CeaseFireOutcome::Accepted ? S::CeaseFire
                                                                   : S::International;
        case Op::DeclareWar: return S::StateOfWar;
        case Op::Threaten:
            return opThreatenData == kThreatFailed      ? S::ThreatRefused
                   : opThreatenData == kThreatSucceeded ? S::Threat
                                                        : S::International;
        case Op::ImproveRelations: return S::ImproveRelations;
        case Op::SignPeace: return S::SignPeace;
        case Op::SignAlliance: return S::SignAlliance;
        case Op::EndAlliance: return S::BreakAlliance;
        case Op::BreakPeace: return S::BreakPeace;
        case Op::SourRelations:
        case Op::AlliesSourRelations: return S::SourRelations;
        case Op::SendMoney: return S::SendMoney;
        case Op::SendMilitaryAidPackage: return S::MoveForces;
        case Op::GiveIndependence: return S::Independence;
        case Op::RebuildCountry: return S::RebuildCountry;
        case Op::AskForHelp:
            switch (opThreatenData) {
                case HelpAnswer::Nothing: return S::BreakAlliance;
                case HelpAnswer::Money: return S::SendMoney;
                case HelpAnswer::APCs:
                case HelpAnswer::Tanks:
                case HelpAnswer::Artillery: return S::AgreeToHelp;
                case HelpAnswer::JoinWar: return S::StateOfWar;
                default: return S::International;
            }
        case Op::AlliesToWar: return S::MoveForces;
        case Op::PressForCeaseFire: return S::CeaseFire;
        case Op::ForcesNews: return S::BringForces;
        default: return S::International;  // 11 too
    }
}
