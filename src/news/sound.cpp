/*
 * Chooses the sound clip for a game event from its numeric code. Each lookup that returns a file
 * name clears the shared getSoundFile, finds the clip in a table or a code's row, falls back to a
 * default for unknown codes, and stores the result through remember. GetDiplomacySound is the
 * exception: it returns a RelationsSound code, the kind of number GetRelationsSoundByOP turns into
 * a file name, and leaves the shared name alone.
 */
#include "news/sound.h"

#include <array>
#include <utility>

#include "rules/diplomacy.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "state/functions.h"

// One name shared by the whole class: it holds the latest lookup's result, and the next lookup
// overwrites it.
std::string Sound::getSoundFile;

// Returns a reference to the shared name. The lookups return by value, so the string a caller gets
// stays the same after later lookups.
const std::string& Sound::remember(std::string name) {
    getSoundFile = std::move(name);
    return getSoundFile;
}

namespace {

// Waiting sound n: "waitsound<n>.ogg".
std::string waitingSound(std::int32_t n) { return "waitsound" + std::to_string(n) + ".ogg"; }

}  // namespace

std::string Sound::getUNSoundByOP(std::int32_t unOPID) {
    getSoundFile.clear();
    const UnSceneRow* row = unSceneRow(unOPID);
    // An unknown resolution gets the general speech clip.
    return remember(std::string(row != nullptr ? row->sound : kUnSpeechSound));
}

// Three results are possible: no row gives nonews.ogg, a row with a sound gives that sound, and a
// row with an empty one draws between two failure clips. Because of the draw, two calls with the
// same code can return different names.
std::string Sound::getSpySoundByOP(std::int32_t SpyOPID) {
    getSoundFile.clear();
    const SpyResultRow* row = spyResultRow(SpyOPID);
    if (!row) return remember("nonews.ogg");
    if (!row->sound.empty()) return remember(std::string(row->sound));
    // The failures that have no sound of their own.
    return remember(Functions::presentationRandNum(0, 1000) >= 500 ? "nsspyfail2.ogg" : "nsspyfail1.ogg");
}

std::string Sound::GetWarSoundByOP(std::int32_t WarOPID, std::int32_t WarWin) {
    getSoundFile.clear();
    const WarActionRow* row = warActionRow(WarOPID);
    // Has to return before the row is read, since the lines below use it without a check.
    if (!row) return remember(std::string(war_action_detail::kNoSound));
    // Tells three cases apart, where the war sentences mostly see two: above 0 is success, exactly
    // 0 is failure, and a negative value is an action without an outcome, with a clip of its own.
    if (WarWin > 0) return remember(std::string(row->sounds.success));
    if (WarWin == 0) return remember(std::string(row->sounds.failure));
    return remember(std::string(row->sounds.noOutcome));
}

std::string Sound::GetOthersSoundByOP(std::int32_t OtherOPID) {
    namespace O = OtherSound;
    getSoundFile.clear();
    const std::int32_t c = OtherOPID;
    // The file number is worked out from the distance to the first code, so the codes inside each
    // range must stay consecutive: Waiting1 + 2 gives waitsound3.ogg. The second range starts
    // counting at 5, so Waiting5 + 1 gives waitsound6.ogg.
    if (c >= O::Waiting1 && c <= O::Waiting4) return remember(waitingSound(c - O::Waiting1 + 1));
    if (c >= O::Waiting5 && c <= O::Waiting17) return remember(waitingSound(c - O::Waiting5 + 5));
    struct Row {
        std::int32_t code;
        const char* clip;
    };
    // Two clips are easy to mix up: Resources plays z_resources.ogg, while resources.ogg belongs
    // to ResourcesFound.
    static constexpr std::array<Row, 22> kRows{{{O::GameStart, "gamestart.ogg"},
                                                {O::GameWin, "gamewin.ogg"},
                                                {O::GameLost, "gamelost.ogg"},
                                                {O::GameEnter, "gameenter.ogg"},
                                                {O::UnitedNations, "unitednations.ogg"},
                                                {O::Click, "click.ogg"},
                                                {O::BuySell, "buysell.ogg"},
                                                {O::BuySellMany, "buysellmany.ogg"},
                                                {O::NewsRoom, "newsroom.ogg"},
                                                {O::WarRoom, "warroom.ogg"},
                                                {O::GotGifts, "gotgifts.ogg"},
                                                {O::Search, "search.ogg"},
                                                {O::SpyRoom, "spyroom.ogg"},
                                                {O::Achievements, "z_achievements.ogg"},
                                                {O::Diplomacy, "z_diplomacy.ogg"},
                                                {O::RankPower, "z_rank_power.ogg"},
                                                {O::Technology, "z_technology.ogg"},
                                                {O::ViewPlayer, "z_view_player.ogg"},
                                                {O::WeaponsMarket, "z_weapons_market.ogg"},
                                                {O::Resources, "z_resources.ogg"},
                                                {O::Factories, "z_factories.ogg"},
                                                {O::ResourcesFound, "resources.ogg"}}};
    // Searches by code, so the rows needn't follow the order of the code values; the first match
    // wins.
    for (const Row& row : kRows)
        if (row.code == c) return remember(row.clip);
    return remember("newsroom.ogg");  // 12 too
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
    // Checks the number of entries, not their order. A new RelationsSound value needs its clip at
    // exactly the position of its number, or the wrong sound plays with no compile error.
    static_assert(kByIndex.size() == RelationsSound::RebuildCountry + 1);
    // Tested before the cast, so a negative code can't become a huge index; -1 and 19 both use
    // entry 0, newsroom.ogg.
    const bool known = RelationsOPID >= RelationsSound::StateOfWar && RelationsOPID <= RelationsSound::RebuildCountry;
    return remember(kByIndex[known ? static_cast<std::size_t>(RelationsOPID) : 0]);
}

namespace Op = DiplomacyOperation;

// opThreatenData has two meanings: the outcome of a threat for Threaten, and the kind of help
// given for AskForHelp. opCeaseFireData is read for CeaseFire alone, so other operations may pass
// any value there.
std::int32_t Sound::GetDiplomacySound(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                      std::int32_t opThreatenData) {
    namespace S = RelationsSound;
    // A threat's and a cease-fire's outcome as the answer stores them; any other value tells the
    // international news.
    switch (relationsSelected) {
        case Op::CeaseFire:
            return opCeaseFireData == CeaseFireOutcome::Refused    ? S::CeaseFireRefused
                   : opCeaseFireData == CeaseFireOutcome::Accepted ? S::CeaseFire
                                                                   : S::International;
        case Op::DeclareWar: return S::StateOfWar;
        case Op::Threaten:
            return opThreatenData == ThreatOutcome::Failed      ? S::ThreatRefused
                   : opThreatenData == ThreatOutcome::Succeeded ? S::Threat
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
        // A refused request for help sounds like a broken alliance, money like a money transfer,
        // and joining the war like a declaration of war. The three kinds of weapons share one
        // clip.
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
        // Plays the accepted cease-fire clip without looking at opCeaseFireData, unlike CeaseFire
        // above.
        case Op::PressForCeaseFire: return S::CeaseFire;
        case Op::ForcesNews: return S::BringForces;
        default: return S::International;  // 11 too
    }
}
