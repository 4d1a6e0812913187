// Member tables of the working slots and of the numbered families.
#include <type_traits>

#include "state/zimo_handler.h"

using H = Zimo_Handler;

namespace {

// Owner: the field group that declares the member.
template <class Field, class Owner>
H::StatisticField field(Field Owner::*member) {
    // Field is deduced from the member pointer, so a table line names no type. When an inherited
    // member is named through H, the pointer's class is the base that declares it, which is why
    // Owner is a template parameter of its own.
    H::StatisticField f;
    // An int member goes to asInt, a member of another type to asLong. The choice has to be made
    // at compile time: the branch not taken is dropped, while an ordinary if would compile both
    // assignments and fail on the one whose pointer type does not match. A pointer to a base's
    // member converts to one of the derived class without a cast.
    if constexpr (std::is_same_v<Field, int>)
        f.asInt = member;
    else
        f.asLong = member;
    // Just one of the two pointers has been assigned; the other still holds what the declaration
    // of StatisticField gives it.
    return f;
}

}  // namespace

// The statistics are known by position, so the order of the lines is part of the table's meaning.
// Counting from 0, MoneyX is entry 0, TroopsX 5, TechEducationX 19, RelationsWithUSAX 50 and
// GeneralsSelectTimeX 63, which makes 64 entries. The unit counts at 5 to 18 and their Tech
// entries at 34 to 47 run in the same order, 29 apart: TanksX is 7 and TechTanksX is 36. A line
// added or removed in the middle moves each later entry by one.
const H::CountrySlot& Zimo_Handler::countrySlotX() {
    // Built on the first call and shared by later ones. It stores pointers to members, not values
    // or addresses inside one handler, so the same table works for whichever handler it is applied
    // to.
    static const CountrySlot slot{&H::PlayerIDX,
                                  &H::DifficultyX,
                                  &H::LandX,
                                  &H::RankX,
                                  &H::ScoreX,
                                  &H::PositionAndStatusX,
                                  &H::IsPlayerX,
                                  &H::PlayerDataX,
                                  {{field(&H::MoneyX),
                                    field(&H::CiviliansX),
                                    field(&H::RebelsX),
                                    field(&H::ReservesX),
                                    field(&H::TurnPassX),
                                    field(&H::TroopsX),
                                    field(&H::APCsX),
                                    field(&H::TanksX),
                                    field(&H::RobotsX),
                                    field(&H::AntiAirX),
                                    field(&H::ArtilleryX),
                                    field(&H::JetsX),
                                    field(&H::HelicoptersX),
                                    field(&H::UAVsX),
                                    field(&H::ShipsX),
                                    field(&H::SubmarinesX),
                                    field(&H::AircraftCarriersX),
                                    field(&H::BallisticMissilesX),
                                    field(&H::AntiBallisticMissilesX),
                                    field(&H::TechEducationX),
                                    field(&H::TechAgricultureX),
                                    field(&H::TechEnergyX),
                                    field(&H::TechRoboticsX),
                                    field(&H::TechSpaceX),
                                    field(&H::TechScienceX),
                                    field(&H::TechIndustryX),
                                    field(&H::TechArmyUpkeepX),
                                    field(&H::TechWelfareX),
                                    field(&H::TechBanksX),
                                    field(&H::TechMilitaryIndustryX),
                                    field(&H::TechSeaInvasionOptionX),
                                    field(&H::TechNuclearWarHeadX),
                                    field(&H::TechBiologicalWarHeadX),
                                    field(&H::TechChemicalWarHeadX),
                                    field(&H::TechTroopsX),
                                    field(&H::TechAPCsX),
                                    field(&H::TechTanksX),
                                    field(&H::TechRobotsX),
                                    field(&H::TechAntiAirX),
                                    field(&H::TechArtilleryX),
                                    field(&H::TechJetsX),
                                    field(&H::TechHelicoptersX),
                                    field(&H::TechUAVsX),
                                    field(&H::TechShipsX),
                                    field(&H::TechSubmarinesX),
                                    field(&H::TechAircraftCarriersX),
                                    field(&H::TechBallisticX),
                                    field(&H::TechAntiBallisticX),
                                    field(&H::TechEspionageX),
                                    field(&H::TechCounterEspionageX),
                                    field(&H::RelationsWithUSAX),
                                    field(&H::RelationsWithRussiaX),
                                    field(&H::RelationsWithEuropeX),
                                    field(&H::RelationsWithChinaX),
                                    field(&H::TechInternationalRelationsX),
                                    field(&H::TechFactoriesX),
                                    field(&H::TechSearchX),
                                    field(&H::TechBlackoutX),
                                    field(&H::TechGasMasksX),
                                    field(&H::TechNuclearSheltersX),
                                    field(&H::TechUzbekGuardsX),
                                    field(&H::TechSafeBankX),
                                    field(&H::GeneralsX),
                                    field(&H::GeneralsSelectTimeX)}}};
    // The static lives until the program ends, so the reference stays good after the call and does
    // not depend on a handler's lifetime.
    return slot;
}

// Entry for entry the same layout as countrySlotX: entry 5 is TroopsX there and TroopsY here. That
// lets one loop over the index copy or compare two slots. A statistic inserted in one table has to
// go in at the same position in the other two.
const H::CountrySlot& Zimo_Handler::countrySlotY() {
    // The suffix is the one thing that differs from the X table, and the compiler does not check
    // it. Where the twin members share a type, an X member left among these lines still builds,
    // and a write through this slot would then change the X slot's field.
    static const CountrySlot slot{&H::PlayerIDY,
                                  &H::DifficultyY,
                                  &H::LandY,
                                  &H::RankY,
                                  &H::ScoreY,
                                  &H::PositionAndStatusY,
                                  &H::IsPlayerY,
                                  &H::PlayerDataY,
                                  {{field(&H::MoneyY),
                                    field(&H::CiviliansY),
                                    field(&H::RebelsY),
                                    field(&H::ReservesY),
                                    field(&H::TurnPassY),
                                    field(&H::TroopsY),
                                    field(&H::APCsY),
                                    field(&H::TanksY),
                                    field(&H::RobotsY),
                                    field(&H::AntiAirY),
                                    field(&H::ArtilleryY),
                                    field(&H::JetsY),
                                    field(&H::HelicoptersY),
                                    field(&H::UAVsY),
                                    field(&H::ShipsY),
                                    field(&H::SubmarinesY),
                                    field(&H::AircraftCarriersY),
                                    field(&H::BallisticMissilesY),
                                    field(&H::AntiBallisticMissilesY),
                                    field(&H::TechEducationY),
                                    field(&H::TechAgricultureY),
                                    field(&H::TechEnergyY),
                                    field(&H::TechRoboticsY),
                                    field(&H::TechSpaceY),
                                    field(&H::TechScienceY),
                                    field(&H::TechIndustryY),
                                    field(&H::TechArmyUpkeepY),
                                    field(&H::TechWelfareY),
                                    field(&H::TechBanksY),
                                    field(&H::TechMilitaryIndustryY),
                                    field(&H::TechSeaInvasionOptionY),
                                    field(&H::TechNuclearWarHeadY),
                                    field(&H::TechBiologicalWarHeadY),
                                    field(&H::TechChemicalWarHeadY),
                                    field(&H::TechTroopsY),
                                    field(&H::TechAPCsY),
                                    field(&H::TechTanksY),
                                    field(&H::TechRobotsY),
                                    field(&H::TechAntiAirY),
                                    field(&H::TechArtilleryY),
                                    field(&H::TechJetsY),
                                    field(&H::TechHelicoptersY),
                                    field(&H::TechUAVsY),
                                    field(&H::TechShipsY),
                                    field(&H::TechSubmarinesY),
                                    field(&H::TechAircraftCarriersY),
                                    field(&H::TechBallisticY),
                                    field(&H::TechAntiBallisticY),
                                    field(&H::TechEspionageY),
                                    field(&H::TechCounterEspionageY),
                                    field(&H::RelationsWithUSAY),
                                    field(&H::RelationsWithRussiaY),
                                    field(&H::RelationsWithEuropeY),
                                    field(&H::RelationsWithChinaY),
                                    field(&H::TechInternationalRelationsY),
                                    field(&H::TechFactoriesY),
                                    field(&H::TechSearchY),
                                    field(&H::TechBlackoutY),
                                    field(&H::TechGasMasksY),
                                    field(&H::TechNuclearSheltersY),
                                    field(&H::TechUzbekGuardsY),
                                    field(&H::TechSafeBankY),
                                    field(&H::GeneralsY),
                                    field(&H::GeneralsSelectTimeY)}}};
    return slot;
}

// YY, Z, ZZ and L have a relation slot below but no country slot in these tables, so the two kinds
// can be paired by suffix for X, Y and T.
const H::CountrySlot& Zimo_Handler::countrySlotT() {
    // The first eight pointers are matched to the members of CountrySlot by position too, ahead of
    // the statistics: the player id comes first and the player data eighth. Reordering CountrySlot
    // means reordering these lines in the X, Y and T tables.
    static const CountrySlot slot{&H::PlayerIDT,
                                  &H::DifficultyT,
                                  &H::LandT,
                                  &H::RankT,
                                  &H::ScoreT,
                                  &H::PositionAndStatusT,
                                  &H::IsPlayerT,
                                  &H::PlayerDataT,
                                  {{field(&H::MoneyT),
                                    field(&H::CiviliansT),
                                    field(&H::RebelsT),
                                    field(&H::ReservesT),
                                    field(&H::TurnPassT),
                                    field(&H::TroopsT),
                                    field(&H::APCsT),
                                    field(&H::TanksT),
                                    field(&H::RobotsT),
                                    field(&H::AntiAirT),
                                    field(&H::ArtilleryT),
                                    field(&H::JetsT),
                                    field(&H::HelicoptersT),
                                    field(&H::UAVsT),
                                    field(&H::ShipsT),
                                    field(&H::SubmarinesT),
                                    field(&H::AircraftCarriersT),
                                    field(&H::BallisticMissilesT),
                                    field(&H::AntiBallisticMissilesT),
                                    field(&H::TechEducationT),
                                    field(&H::TechAgricultureT),
                                    field(&H::TechEnergyT),
                                    field(&H::TechRoboticsT),
                                    field(&H::TechSpaceT),
                                    field(&H::TechScienceT),
                                    field(&H::TechIndustryT),
                                    field(&H::TechArmyUpkeepT),
                                    field(&H::TechWelfareT),
                                    field(&H::TechBanksT),
                                    field(&H::TechMilitaryIndustryT),
                                    field(&H::TechSeaInvasionOptionT),
                                    field(&H::TechNuclearWarHeadT),
                                    field(&H::TechBiologicalWarHeadT),
                                    field(&H::TechChemicalWarHeadT),
                                    field(&H::TechTroopsT),
                                    field(&H::TechAPCsT),
                                    field(&H::TechTanksT),
                                    field(&H::TechRobotsT),
                                    field(&H::TechAntiAirT),
                                    field(&H::TechArtilleryT),
                                    field(&H::TechJetsT),
                                    field(&H::TechHelicoptersT),
                                    field(&H::TechUAVsT),
                                    field(&H::TechShipsT),
                                    field(&H::TechSubmarinesT),
                                    field(&H::TechAircraftCarriersT),
                                    field(&H::TechBallisticT),
                                    field(&H::TechAntiBallisticT),
                                    field(&H::TechEspionageT),
                                    field(&H::TechCounterEspionageT),
                                    field(&H::RelationsWithUSAT),
                                    field(&H::RelationsWithRussiaT),
                                    field(&H::RelationsWithEuropeT),
                                    field(&H::RelationsWithChinaT),
                                    field(&H::TechInternationalRelationsT),
                                    field(&H::TechFactoriesT),
                                    field(&H::TechSearchT),
                                    field(&H::TechBlackoutT),
                                    field(&H::TechGasMasksT),
                                    field(&H::TechNuclearSheltersT),
                                    field(&H::TechUzbekGuardsT),
                                    field(&H::TechSafeBankT),
                                    field(&H::GeneralsT),
                                    field(&H::GeneralsSelectTimeT)}}};
    return slot;
}

// Groups the three relation members that share one suffix, so code written against a RelationSlot
// can work on any of the seven slots without naming a suffix.
const H::RelationSlot& Zimo_Handler::relationSlotX() {
    // Matched by position: RPlayerID, relationsID, relationsData. If the two id members have the
    // same type, swapping them still builds.
    static const RelationSlot slot{&H::RPlayerIDX, &H::relationsIDX, &H::relationsDataX};
    return slot;
}

// Separate from countrySlotY in spite of the suffix: the player id here is RPlayerIDY, not
// PlayerIDY, so setting one does not set the other.
const H::RelationSlot& Zimo_Handler::relationSlotY() {
    static const RelationSlot slot{&H::RPlayerIDY, &H::relationsIDY, &H::relationsDataY};
    return slot;
}

// YY has members of its own and is not another name for Y. Both slots can be filled at once, and a
// write through this one goes to relationsDataYY, not relationsDataY.
const H::RelationSlot& Zimo_Handler::relationSlotYY() {
    static const RelationSlot slot{&H::RPlayerIDYY, &H::relationsIDYY, &H::relationsDataYY};
    return slot;
}

const H::RelationSlot& Zimo_Handler::relationSlotZ() {
    static const RelationSlot slot{&H::RPlayerIDZ, &H::relationsIDZ, &H::relationsDataZ};
    return slot;
}

// The doubled letter matters: relationsIDZ and relationsIDZZ are different fields, and dropping a
// letter in the list below would tie both slots to one field without a build error.
const H::RelationSlot& Zimo_Handler::relationSlotZZ() {
    static const RelationSlot slot{&H::RPlayerIDZZ, &H::relationsIDZZ, &H::relationsDataZZ};
    return slot;
}

const H::RelationSlot& Zimo_Handler::relationSlotT() {
    static const RelationSlot slot{&H::RPlayerIDT, &H::relationsIDT, &H::relationsDataT};
    return slot;
}

// Each slot's table stands alone, so a further slot needs its three members and one more function
// of this shape, with no change to the others.
const H::RelationSlot& Zimo_Handler::relationSlotL() {
    static const RelationSlot slot{&H::RPlayerIDL, &H::relationsIDL, &H::relationsDataL};
    return slot;
}

// Lets a loop walk the members countrySelect1 to countrySelect8. Index i holds the member numbered
// i + 1, so index 0 is countrySelect1 and index 7 is countrySelect8.
const std::array<int H::*, 8>& Zimo_Handler::countrySelectFields() {
    // The size is written out, so a ninth entry would fail to build, but a missing one would not:
    // the rest of the array would be null member pointers, and using one is undefined behaviour.
    // Change the size and the list together.
    static const std::array<int H::*, 8> fields{&H::countrySelect1, &H::countrySelect2, &H::countrySelect3,
                                                &H::countrySelect4, &H::countrySelect5, &H::countrySelect6,
                                                &H::countrySelect7, &H::countrySelect8};
    return fields;
}

// n counts from 1: n = 1 becomes index 0 and n = 8 index 7. For n = 0 the -1 turns into the
// largest std::size_t, which at() rejects with std::out_of_range, as it does index 8 for n = 9.
// With operator[] both would reach outside the table.
int& Zimo_Handler::countrySelect(int n) { return this->*countrySelectFields().at(static_cast<std::size_t>(n - 1)); }

// Numbered like countrySelectFields, so one loop from 0 to 7 can handle the select and status
// members of the same number together.
const std::array<int H::*, 8>& Zimo_Handler::playerStatusFields() {
    static const std::array<int H::*, 8> fields{&H::playerStatus1, &H::playerStatus2, &H::playerStatus3,
                                                &H::playerStatus4, &H::playerStatus5, &H::playerStatus6,
                                                &H::playerStatus7, &H::playerStatus8};
    return fields;
}

// Returns the member itself, not a copy: playerStatus(3) = 1 writes playerStatus3. The reference
// holds as long as the handler exists.
int& Zimo_Handler::playerStatus(int n) { return this->*playerStatusFields().at(static_cast<std::size_t>(n - 1)); }

// The order is by number and not by score. The table is const and shared by all handlers, so a
// ranking has to be made on a copy of the values.
const std::array<int H::*, 8>& Zimo_Handler::playerScoreFields() {
    static const std::array<int H::*, 8> fields{&H::playerScore1, &H::playerScore2, &H::playerScore3, &H::playerScore4,
                                                &H::playerScore5, &H::playerScore6, &H::playerScore7, &H::playerScore8};
    return fields;
}

int& Zimo_Handler::playerScoreOfSeat(int n) { return this->*playerScoreFields().at(static_cast<std::size_t>(n - 1)); }

// Ten entries here against eight in the player families, so a loop should take its limit from the
// size() of the table it walks.
const std::array<int H::*, 10>& Zimo_Handler::achievementFields() {
    static const std::array<int H::*, 10> fields{&H::achievement1, &H::achievement2, &H::achievement3, &H::achievement4,
                                                 &H::achievement5, &H::achievement6, &H::achievement7, &H::achievement8,
                                                 &H::achievement9, &H::achievement10};
    return fields;
}

// achievement(10) is index 9, the last valid one; achievement(11) throws before a member is
// touched.
int& Zimo_Handler::achievement(int n) { return this->*achievementFields().at(static_cast<std::size_t>(n - 1)); }

// Numbered like missionCompletedFields: index 4 is missionStatus5 here and missionCompleted5
// there. Both arrays have the same type, so passing one where the other is meant builds without
// complaint.
const std::array<int H::*, 12>& Zimo_Handler::missionStatusFields() {
    static const std::array<int H::*, 12> fields{&H::missionStatus1,  &H::missionStatus2,  &H::missionStatus3,
                                                 &H::missionStatus4,  &H::missionStatus5,  &H::missionStatus6,
                                                 &H::missionStatus7,  &H::missionStatus8,  &H::missionStatus9,
                                                 &H::missionStatus10, &H::missionStatus11, &H::missionStatus12};
    return fields;
}

int& Zimo_Handler::missionStatus(int n) { return this->*missionStatusFields().at(static_cast<std::size_t>(n - 1)); }

const std::array<int H::*, 12>& Zimo_Handler::missionCompletedFields() {
    static const std::array<int H::*, 12> fields{
        &H::missionCompleted1, &H::missionCompleted2,  &H::missionCompleted3,  &H::missionCompleted4,
        &H::missionCompleted5, &H::missionCompleted6,  &H::missionCompleted7,  &H::missionCompleted8,
        &H::missionCompleted9, &H::missionCompleted10, &H::missionCompleted11, &H::missionCompleted12};
    return fields;
}

// Works on a different member than missionStatus(n). Setting one leaves the other unchanged, so a
// caller that needs both changed writes both.
int& Zimo_Handler::missionCompleted(int n) {
    return this->*missionCompletedFields().at(static_cast<std::size_t>(n - 1));
}

// Fifteen entries, as many as the custom settings that the sandbox code copies by index. Index i
// here lines up with customSettings()[i], so a single loop from 0 to 14 can copy in either
// direction.
const std::array<int H::*, 15>& Zimo_Handler::customBackupFields() {
    static const std::array<int H::*, 15> fields{
        &H::customBackup1,  &H::customBackup2,  &H::customBackup3,  &H::customBackup4,  &H::customBackup5,
        &H::customBackup6,  &H::customBackup7,  &H::customBackup8,  &H::customBackup9,  &H::customBackup10,
        &H::customBackup11, &H::customBackup12, &H::customBackup13, &H::customBackup14, &H::customBackup15};
    return fields;
}

// Counts from 1 while customBackupFields counts from 0: customBackup(15) and
// customBackupFields()[14] are the same member. Passing an index by mistake throws for 0, but for
// 1 to 14 it quietly reaches the member one place too low.
int& Zimo_Handler::customBackup(int n) { return this->*customBackupFields().at(static_cast<std::size_t>(n - 1)); }
