/*
 * Turns a stored war news item back into the handler's war result fields. The header is copied
 * first, then the old results are cleared, and then the item's type and the length of its battle
 * data choose the layout to read. Two tables pair each position in the data with the handler field
 * it fills, so a field is added by a table entry, not by new code. The 64-bit troop losses and the
 * fallback for the technology kind are handled outside the tables.
 */
#include "screens/news/war_news_loader.h"

#include <array>
#include <cstdint>
#include <utility>

#include "state/codes/war_action.h"
#include "state/records/news_records.h"
#include "state/zimo_handler.h"
#include "turn/total_war_battle_data.h"
#include "turn/war_battle_data.h"

namespace {

using IntField = int Zimo_Handler::*;
namespace B = WarBattleData;
namespace T = TotalWarBattleData;
using H = Zimo_Handler;

// The 32-bit result fields of a war operation's battle data; the troops are 64-bit and apart.
constexpr std::array<std::pair<B::Index, IntField>, 47> kOperationFields{{
    {B::ChanceForWar, &H::ChanceForWar},
    {B::BallisticWarHead, &H::BallisticWarHead},
    {B::HowManyBallisticMissilesHit, &H::HowManyBallisticMissilesHit},
    {B::HowManyAntiBallisticMissilesUsed, &H::HowManyAntiBallisticMissilesUsed},
    {B::TanksLostX, &H::TanksLostX},
    {B::TanksLostY, &H::TanksLostY},
    {B::ArtilleryLostX, &H::ArtilleryLostX},
    {B::ArtilleryLostY, &H::ArtilleryLostY},
    {B::HelicoptersLostX, &H::HelicoptersLostX},
    {B::HelicoptersLostY, &H::HelicoptersLostY},
    {B::JetsLostX, &H::JetsLostX},
    {B::JetsLostY, &H::JetsLostY},
    {B::ShipsLostX, &H::ShipsLostX},
    {B::ShipsLostY, &H::ShipsLostY},
    {B::AntiAirLostX, &H::AntiAirLostX},
    {B::AntiAirLostY, &H::AntiAirLostY},
    {B::BallisticMissilesLostY, &H::BallisticMissilesLostY},
    {B::CiviliansLostY, &H::CiviliansLostY},
    {B::IndustryLostY, &H::IndustryLostY},
    {B::MilitaryIndustryLostY, &H::MilitaryIndustryLostY},
    {B::BanksLostY, &H::BanksLostY},
    {B::NuclearLostY, &H::NuclearLostY},
    {B::BiologicalLostY, &H::BiologicalLostY},
    {B::ChemicalLostY, &H::ChemicalLostY},
    {B::TechnologyType, &H::TechnologyType},
    {B::HowManyBallisticMissilesLaunched, &H::HowManyBallisticMissilesLaunched},
    {B::AntiBallisticMissilesLostY, &H::AntiBallisticMissilesLostY},
    {B::BlockadeX, &H::BlockadeX},
    {B::BlockadeY, &H::BlockadeY},
    {B::RandomChanceForDecreaseRelations, &H::RandomChanceForDecreaseRelations},
    {B::SuperPowerSelect, &H::SuperPowerSelect},
    {B::targetCountryFrame, &H::targetCountryFrame},
    {B::SubmarinesLostX, &H::SubmarinesLostX},
    {B::SubmarinesLostY, &H::SubmarinesLostY},
    {B::RebelsLeaving, &H::RebelsLeaving},
    {B::RebelsJoin, &H::RebelsJoin},
    {B::APCsLostX, &H::APCsLostX},
    {B::APCsLostY, &H::APCsLostY},
    {B::RobotsLostX, &H::RobotsLostX},
    {B::RobotsLostY, &H::RobotsLostY},
    {B::AircraftCarriersLostX, &H::AircraftCarriersLostX},
    {B::AircraftCarriersLostY, &H::AircraftCarriersLostY},
    {B::MoneyLostY, &H::MoneyLostY},
    {B::InterceptedByLasers, &H::InterceptedByLasers},
    {B::RandomIndustrialTarget, &H::RandomIndustrialTarget},
    {B::UAVsLostX, &H::UAVsLostX},
    {B::UAVsLostY, &H::UAVsLostY},
}};

// The 32-bit fields of a total war's battle data.
constexpr std::array<std::pair<T::Index, IntField>, 23> kTotalWarFields{{
    {T::TanksLostX, &H::TanksLostX},
    {T::TanksLostY, &H::TanksLostY},
    {T::JetsLostX, &H::JetsLostX},
    {T::JetsLostY, &H::JetsLostY},
    {T::AntiAirLostX, &H::AntiAirLostX},
    {T::AntiAirLostY, &H::AntiAirLostY},
    {T::SubmarinesLostX, &H::SubmarinesLostX},
    {T::SubmarinesLostY, &H::SubmarinesLostY},
    {T::ShipsLostX, &H::ShipsLostX},
    {T::ShipsLostY, &H::ShipsLostY},
    {T::ArtilleryLostX, &H::ArtilleryLostX},
    {T::ArtilleryLostY, &H::ArtilleryLostY},
    {T::HelicoptersLostX, &H::HelicoptersLostX},
    {T::HelicoptersLostY, &H::HelicoptersLostY},
    {T::BlockadeX, &H::BlockadeX},
    {T::BlockadeY, &H::BlockadeY},
    {T::LevelWinning, &H::LevelWinning},
    {T::APCsLostX, &H::APCsLostX},
    {T::APCsLostY, &H::APCsLostY},
    {T::RobotsLostX, &H::RobotsLostX},
    {T::RobotsLostY, &H::RobotsLostY},
    {T::AircraftCarriersLostX, &H::AircraftCarriersLostX},
    {T::AircraftCarriersLostY, &H::AircraftCarriersLostY},
}};

// Earlier saves hold the first 46 or 47 values of a war operation's battle data.
constexpr std::size_t kOldestOperationLength = 46, kOlderOperationLength = 47;

// A 32-bit result takes the low 32 bits of its stored value.
int low32(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

// Losses never read as negative.
void noNegativeTroops(Zimo_Handler& h) {
    // Runs after the troop losses are read: a stored -5 becomes 0, and positive losses stay as
    // they are.
    if (h.TroopsLostX < 0) h.TroopsLostX = 0;
    if (h.TroopsLostY < 0) h.TroopsLostY = 0;
}

// Items without a struck kind name the first facility or industry the battle destroyed.
void technologyFromLosses(Zimo_Handler& h) {
    // A kind that came with the battle data wins; 0 counts as no kind.
    if (h.TechnologyType != 0) return;
    // The order here is the numbering: position plus one becomes the technology kind, so
    // reordering the list would change what the titles name. With 2 chemical and 5 industry levels
    // lost and nothing before them, the kind is 3, because the earlier entry wins whatever the
    // amounts. When nothing was lost the kind stays 0.
    const std::array<int, 6> losses{h.NuclearLostY,  h.BiologicalLostY,       h.ChemicalLostY,
                                    h.IndustryLostY, h.MilitaryIndustryLostY, h.BanksLostY};
    for (std::size_t i = 0; i < losses.size(); ++i) {
        if (losses[i] >= 1) {
            h.TechnologyType = static_cast<int>(i) + 1;
            return;
        }
    }
}

void loadTotalWar(Zimo_Handler& h, const LongArray& data) {
    h.TroopsLostX = data[T::TroopsLostX];
    h.TroopsLostY = data[T::TroopsLostY];
    // No bounds test is needed here because the caller has matched the length to T::Count. Results
    // this layout does not carry, such as CiviliansLostY, keep the 0 they were cleared to.
    for (const auto& [index, field] : kTotalWarFields) h.*field = low32(data[index]);
    noNegativeTroops(h);
}

void loadOperation(Zimo_Handler& h, const LongArray& data) {
    h.TroopsLostX = data[B::TroopsLostX];
    h.TroopsLostY = data[B::TroopsLostY];
    // An item of 46 values has indexes 0 to 45; the test below skips the table entries beyond its
    // end, and their fields stay 0.
    for (const auto& [index, field] : kOperationFields)
        if (index < data.size()) h.*field = low32(data[index]);
    noNegativeTroops(h);
    // Must follow the loop, since it reads the TechnologyType and the loss fields the loop has
    // just set.
    technologyFromLosses(h);
}

}  // namespace

void clearWarResults(Zimo_Handler& h) {
    // These three are not in kOperationFields, so they are cleared by hand. The other total war
    // fields also occur in that table; a field added to kTotalWarFields alone would need its own
    // line here, or it would keep the previous item's value.
    h.LevelWinning = 0;
    h.TroopsLostX = 0;
    h.TroopsLostY = 0;
    for (const auto& entry : kOperationFields) h.*entry.second = 0;
}

void loadWarNewsRow(Zimo_Handler& h, const TblWarNews& item) {
    h.WarID = item.WarID;
    h.PrimaryWPlayerID = item.PrimaryWPlayerID;
    h.TargetWPlayerID = item.TargetWPlayerID;
    h.WarType = item.WarType;
    h.WarWin = item.WarWin;
    h.WarStatus = item.WarStatus;
    h.WarTurnNumber = item.WarTurnNumber;
    // Kept whole whatever its length, because the row record reports its size even when no layout
    // matches.
    h.NewsData = item.WarBattleData;
    // Comes before the layout is chosen: data of an unmatched length loads nothing, and without
    // this the item would show the results of the one read before it.
    clearWarResults(h);

    const LongArray& data = item.WarBattleData;
    const std::size_t values = data.size();
    const bool totalWarBattle = item.WarType == WarAction::TotalWar || item.WarType == WarAction::SeaInvasion;
    // The type alone is not enough to pick this layout. An operation with 25 values matches
    // neither branch and keeps zero results, while a total war item with 46 values is read as an
    // operation.
    if (totalWarBattle && values == T::Count) {
        loadTotalWar(h, data);
    } else if (values == kOldestOperationLength || values == kOlderOperationLength || values == B::Count) {
        loadOperation(h, data);
    }
}
