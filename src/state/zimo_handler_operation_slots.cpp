// Operation working slots: zombies, war and spy markers, blockade, sea invasions, borders,
// diplomatic operations and actions.
#include <algorithm>
#include <string>

#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using countries::kByCountry;
// Border rows are flat: the value for country k and part p sits at 6 * k + p.
constexpr std::size_t kBorderGroup = 6;  // border entry, troops, tanks, artillery, APCs, robots
// The zombies and blockade tables are written under this one fixed key, unlike the tables keyed by
// country.
constexpr int kSingleRowKey = 1;

// The min keeps the end iterator inside a short row, so the result can hold fewer than kByCountry
// entries and readers must check its size.
IntArray firstEntries(const IntArray& row) {
    return IntArray(std::vector<int>(row.begin(), row.begin() + std::min(row.size(), kByCountry)));
}

// The keyed load shared by the per-country operation tables: key 0 and no row array first; a
// found row gives its key, its own array and a new copy of its first 18 entries.
template <class Rows, class Row>
void keyedLoad(const Rows& rows, int Row::*key, IntArray Row::*array, int& keyField, IntArray& rowArray,
               IntArray& workingCopy) {
    // Without a row the working copy is not reset and still holds earlier entries. The key of 0 is
    // what tells the matching update methods not to store them under a country.
    keyField = 0;
    rowArray = IntArray();
    for (const auto& row : rows) {
        keyField = (*row).*key;
        rowArray = (*row).*array;
        workingCopy = firstEntries(rowArray);
    }
}

}  // namespace

// RZombies and the row array load at any difficulty, but the marks in zombiesID, the name list and
// the count are filled only at Difficulty::Zombies. At other difficulties zombiesID stays all
// zeros and the count 0.
void Zimo_Handler::getZombiesData() {
    zombiesID = IntArray::zeros(kByCountry);
    zombiesData = IntArray();
    RZombies = 0;
    totalZombiesCountries = 0;
    for (const auto& row : db->getZombiesData()) {
        RZombies = row->RZombies;
        zombiesData = row->ZombiesCountryData;
        if (DifficultyX != Difficulty::Zombies) continue;
        for (std::size_t k = 0; k < kByCountry && k < zombiesData.size(); ++k) {
            zombiesID[k] = zombiesData[k];
            // Every value is copied into zombiesID, but only an entry of exactly 1 counts as a
            // zombie country.
            if (zombiesData[k] != 1) continue;
            // countryName is optional. Without it the text is left alone while the count below
            // still goes up.
            if (countryName != nullptr) {
                const std::string name = countryName(static_cast<int>(k));
                // The first match replaces the text of an earlier load and later ones are
                // appended: with entries 3 and 7 set to 1, the result is the name of 3, a comma
                // and the name of 7.
                zombiesCountries = totalZombiesCountries == 0 ? name : zombiesCountries + ", " + name;
            }
            ++totalZombiesCountries;
        }
    }
}

// Saves the marks in zombiesID; changes made directly to zombiesData are overwritten by the copy.
void Zimo_Handler::addZombiesData() {
    zombiesData = zombiesID.copy();
    db->addZombiesData(std::make_shared<TblZombies>(kSingleRowKey, zombiesData));
}

// Writes under the RZombies key that getZombiesData loaded, so that load has to come before this
// call.
void Zimo_Handler::updateZombiesData() {
    zombiesData = zombiesID.copy();
    db->updateZombiesData(std::make_shared<TblZombies>(RZombies, zombiesData));
}

// WarCIDX is the array to edit after this load; WarCIDData holds the row's own array until the
// next update.
void Zimo_Handler::getWarOPData(int PID) {
    keyedLoad(db->getWarOPID(PID), &TblWarOP::WOPPlayerID, &TblWarOP::WarCIDData, WOPPlayerID, WarCIDData, WarCIDX);
}

// WarCIDData is brought in line with the working copy even when the key is 0 and nothing is
// stored.
void Zimo_Handler::updateWarOPData() {
    WarCIDData = WarCIDX.copy();
    if (WOPPlayerID > 0) db->updateWarOP(std::make_shared<TblWarOP>(WOPPlayerID, WarCIDData));
}

// Loads the row array alone and leaves BlockadeCountry as it was. Changes made to BlockadeData
// after this load are stored by updateBlockadeDataX, not by updateBlockadeData.
void Zimo_Handler::getBlockadeData() {
    BlockadeData = IntArray();
    for (const auto& row : db->getBlockadeData()) BlockadeData = row->BlockadeData;
}

// Also fills the working copy BlockadeCountry, which updateBlockadeData stores. Without a row
// BlockadeCountry keeps its earlier entries.
void Zimo_Handler::getBlockadeDataOpen() {
    BlockadeData = IntArray();
    for (const auto& row : db->getBlockadeData()) {
        BlockadeData = row->BlockadeData;
        BlockadeCountry = firstEntries(BlockadeData);
    }
}

// Replaces BlockadeData with the working copy before storing, so BlockadeCountry must be current;
// after a plain getBlockadeData it may still hold older entries.
void Zimo_Handler::updateBlockadeData() {
    BlockadeData = BlockadeCountry.copy();
    db->updateBlockadeData(std::make_shared<TblBlockade>(kSingleRowKey, BlockadeData));
}

// Stores BlockadeData as it stands. The array is absent when the load found no row, and then
// nothing is written.
void Zimo_Handler::updateBlockadeDataX() {
    if (BlockadeData.absent()) return;
    db->updateBlockadeData(std::make_shared<TblBlockade>(kSingleRowKey, BlockadeData));
}

// X and Y keep separate keys and arrays, so the invasions of two countries can be held at once.
void Zimo_Handler::getSeaInvadeDataX(int PID) {
    keyedLoad(db->getInvadeData(PID), &TblSeaInvade::IPlayerID, &TblSeaInvade::InvadeData, IPlayerIDX, InvadeDataX,
              InvadeCountryIDX);
}

void Zimo_Handler::getSeaInvadeDataY(int PID) {
    keyedLoad(db->getInvadeData(PID), &TblSeaInvade::IPlayerID, &TblSeaInvade::InvadeData, IPlayerIDY, InvadeDataY,
              InvadeCountryIDY);
}

// The stored copy is not kept in InvadeDataX / InvadeDataY: they go on holding the loaded array.
void Zimo_Handler::updateSeaInvadeDataX() {
    if (IPlayerIDX > 0) db->updateInvadeData(std::make_shared<TblSeaInvade>(IPlayerIDX, InvadeCountryIDX.copy()));
}

void Zimo_Handler::updateSeaInvadeDataY() {
    if (IPlayerIDY > 0) db->updateInvadeData(std::make_shared<TblSeaInvade>(IPlayerIDY, InvadeCountryIDY.copy()));
}

// Stores a third invasion array under its own key, with the same rule that a key of 0 or less
// writes nothing.
void Zimo_Handler::updateSeaInvadeDataBFX() {
    if (IPlayerIDBFX > 0) db->updateInvadeData(std::make_shared<TblSeaInvade>(IPlayerIDBFX, InvadeCountryIDBFX.copy()));
}

namespace {

// Names the handler fields of one border slot through member pointers, so loadBorders can serve
// both X and Y.
struct BorderSlot {
    int Zimo_Handler::*CID;
    IntArray Zimo_Handler::*BorderData;
    std::array<IntArray Zimo_Handler::*, kBorderGroup> split;  // in the row's order within a group
};

// The position in the split list is the offset within a group. Loading and updateBordersDataX both
// use it, so reordering the list would misread rows already stored.
const BorderSlot kBorderX{
    &Zimo_Handler::CIDX,
    &Zimo_Handler::BorderDataX,
    {&Zimo_Handler::BorderCountryIDX, &Zimo_Handler::BTroopsCountryX, &Zimo_Handler::BTanksCountryX,
     &Zimo_Handler::BArtilleryCountryX, &Zimo_Handler::BAPCCountryX, &Zimo_Handler::BRobotsCountryX}};
const BorderSlot kBorderY{
    &Zimo_Handler::CIDY,
    &Zimo_Handler::BorderDataY,
    {&Zimo_Handler::BorderCountryIDY, &Zimo_Handler::BTroopsCountryY, &Zimo_Handler::BTanksCountryY,
     &Zimo_Handler::BArtilleryCountryY, &Zimo_Handler::BAPCCountryY, &Zimo_Handler::BRobotsCountryY}};

// Resets the key and the row array, then splits the flat row into six arrays indexed by country.
// The split arrays are not reset, so without a row they keep earlier values while the key is 0.
void loadBorders(Zimo_Handler& h, Database& db, const BorderSlot& slot, int PID) {
    h.*slot.CID = 0;
    h.*slot.BorderData = IntArray();
    for (const auto& row : db.getBorderDataByPlayerID(PID)) {
        h.*slot.CID = row->CID;
        h.*slot.BorderData = row->BorderData;
        // A row without a positive key or without an array still sets the two fields above but
        // leaves the split arrays unchanged.
        if (row->CID <= 0 || row->BorderData.absent()) continue;
        const IntArray& data = row->BorderData;
        for (std::size_t part = 0; part < kBorderGroup; ++part) {
            // Starting from zeros means that countries beyond the end of a short row read as 0 and
            // not as older values.
            IntArray split = IntArray::zeros(kByCountry);
            for (std::size_t k = 0; k < kByCountry; ++k) {
                // For country 2 and its tanks (part 2) the index is 6 * 2 + 2 = 14.
                const std::size_t at = kBorderGroup * k + part;
                if (at < data.size()) split[k] = data[at];
            }
            h.*slot.split[part] = split;
        }
    }
}

}  // namespace

void Zimo_Handler::getBordersData(int PID) { loadBorders(*this, *db, kBorderX, PID); }
void Zimo_Handler::getBordersDataY(int PID) { loadBorders(*this, *db, kBorderY, PID); }

// Reads a country's borders into separate fields without splitting them, so a check does not
// disturb the X and Y working arrays.
void Zimo_Handler::getBordersDataForChecking(int PID) {
    CIDCX = 0;
    BorderDataCX = IntArray();
    for (const auto& row : db->getBorderDataByPlayerID(PID)) {
        CIDCX = row->CID;
        BorderDataCX = row->BorderData;
    }
}

// Reverse of loadBorders: weaves the six arrays back into one flat row, with 0 wherever a split
// array is too short. BorderDataX is not refreshed, so it still holds the loaded row afterwards.
void Zimo_Handler::updateBordersDataX() {
    IntArray data = IntArray::zeros(kBorderGroup * kByCountry);
    for (std::size_t part = 0; part < kBorderGroup; ++part) {
        const IntArray& split = this->*kBorderX.split[part];
        // Robots (part 5) of country 17 go to 6 * 17 + 5 = 107, the last of the 108 entries.
        for (std::size_t k = 0; k < kByCountry && k < split.size(); ++k) data[kBorderGroup * k + part] = split[k];
    }
    if (CIDX > 0) db->updateBorders(std::make_shared<TblBorders>(CIDX, data));
}

// Takes an array already in the flat layout of six values per country and bypasses the working
// slots, which may hold other countries. The by-value parameter lets the array be moved into the
// row.
void Zimo_Handler::updateBordersDataAfterWar(int countryIDXX, IntArray BorderDataUpdatedXX) {
    if (countryIDXX <= 0 || BorderDataUpdatedXX.absent()) return;
    db->updateBorders(std::make_shared<TblBorders>(countryIDXX, std::move(BorderDataUpdatedXX)));
}

void Zimo_Handler::getPlayerRelationsOPX(int OPID) {
    keyedLoad(db->getRelationsOPID(OPID), &TblRelationsOP::ROPPlayerID, &TblRelationsOP::RelationsCIDData, ROPPlayerIDX,
              relationsDataCIDX, relationsCIDX);
}

void Zimo_Handler::getPlayerRelationsOPY(int OPID) {
    keyedLoad(db->getRelationsOPID(OPID), &TblRelationsOP::ROPPlayerID, &TblRelationsOP::RelationsCIDData, ROPPlayerIDY,
              relationsDataCIDY, relationsCIDY);
}

// Edits belong in relationsCIDX; the row array is overwritten from it here, whether or not the key
// allows a write.
void Zimo_Handler::updatePlayerOpDataX() {
    relationsDataCIDX = relationsCIDX.copy();
    if (ROPPlayerIDX > 0) db->updateRelationsOP(std::make_shared<TblRelationsOP>(ROPPlayerIDX, relationsDataCIDX));
}

// Actions have their own table, key and arrays, apart from the diplomatic operations above, so
// loading one leaves the other intact.
void Zimo_Handler::getPlayerRelationsActions(int OPID) {
    keyedLoad(db->getRelationsActionsID(OPID), &TblRelationsActions::RAPlayerID, &TblRelationsActions::RelationsAIDData,
              RAPlayerID, relationsDataAID, relationsAID);
}

void Zimo_Handler::updatePlayerRelationsActionsData() {
    relationsDataAID = relationsAID.copy();
    if (RAPlayerID > 0) db->updateRelationsActions(std::make_shared<TblRelationsActions>(RAPlayerID, relationsDataAID));
}

void Zimo_Handler::getSpyOPData(int PID) {
    keyedLoad(db->getSpyOPID(PID), &TblSpyOP::SOPPlayerID, &TblSpyOP::SpyCIDData, SOPPlayerID, SpyCIDData, SpyCIDX);
}

// Same order as the war update: the row array is refreshed first, then stored if a row was loaded.
void Zimo_Handler::updateSpyOPData() {
    SpyCIDData = SpyCIDX.copy();
    if (SOPPlayerID > 0) db->updateSpyOP(std::make_shared<TblSpyOP>(SOPPlayerID, SpyCIDData));
}
