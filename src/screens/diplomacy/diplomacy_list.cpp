/*
 * Decides the content of the diplomacy list from the handler's state and the viewed country's
 * relation row. A rebuild runs tallyViewedRow first, because listedCountries and emptyListMessage
 * both use the typeShowX it works out. The tap functions only write the viewed country, region and
 * filter into the handler, and the list follows them when it is next built.
 */
#include "screens/diplomacy/diplomacy_list.h"

#include "rules/diplomacy.h"
#include "screens/rows/row_fill.h"
#include "screens/shared/region_filter.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/create_regions_in_db.h"
#include "world/map.h"
#include "world/map_rows.h"

namespace {

namespace E = RelationEntry;
namespace Show = DiplomacyShow;

constexpr const char* kMoneyPicture = "Sprites/drawable-xxxhdpi/m_money";
// Codes above this one are no holder's: the row stays open to the player.
constexpr int kLastHolderCode = 1200;

}  // namespace

bool viewsPlayersCountry(const Zimo_Handler& handler) {
    return handler.diplomacyCountryID == handler.PlayerIDX || handler.diplomacyCountryID < 1;
}

// Turns the stored id into a real country: 0 or -1 gives PlayerIDX.
int viewedCountry(const Zimo_Handler& handler) {
    return viewsPlayersCountry(handler) ? handler.PlayerIDX : handler.diplomacyCountryID;
}

// typeShowX takes the filter's value only if some country calls for it. Under AlliesOnly one
// country that is not allied is enough; if all are allied it stays 0, as there is nothing to drop.
// The alliance and war counts do not depend on the filter.
DiplomacyTally tallyViewedRow(const IntArray& viewedRow, int filter) {
    DiplomacyTally tally;
    for (int c : countries::all()) {
        const int r = world::entry(viewedRow, c);
        if (r == E::Allied) ++tally.dipAlliances;
        if (r == E::AtWar) ++tally.dipWars;
        if (filter == Show::AlliesOnly && r != E::Allied) tally.typeShowX = Show::AlliesOnly;
        if (filter == Show::WarsOnly && r != E::AtWar) tally.typeShowX = Show::WarsOnly;
        if (filter == Show::WarsListed && r == E::AtWar) tally.typeShowX = Show::WarsListed;
        if (filter == Show::AlliesListed && r == E::Allied) tally.typeShowX = Show::AlliesListed;
        if (filter == Show::Neighbours) tally.typeShowX = Show::Neighbours;
    }
    return tally;
}

std::vector<int> listedCountries(Zimo_Handler& handler, Database& db, int viewed, const IntArray& viewedRow, int filter,
                                 int typeShowX) {
    // Has to happen before the loop, which reads BorderCountryIDX. The borders are the player's
    // own even while another country is viewed.
    if (filter == Show::Neighbours) handler.getBordersData(handler.PlayerIDX);
    std::vector<int> kept;
    for (const Row<TblRegion>& region : db.getRegionData(handler.selectedRegionDone)) {
        const int c = region->countryID;
        const int r = world::entry(viewedRow, c);
        if (c == viewed) continue;
        const bool beyondHolders = r > E::OwnershipBase;
        // The ally list drops every level but alliance, the war list every level but war.
        if (typeShowX == Show::AlliesOnly && ((r >= E::AtWar && r <= E::AtPeace) || beyondHolders)) continue;
        // This test and the one above compare ranges, so they depend on the numeric order of the
        // level codes.
        if (typeShowX == Show::WarsOnly && ((r >= E::CeaseFire && r <= E::Allied) || beyondHolders)) continue;
        if (filter == Show::WarsListed && r != E::AtWar) continue;
        if (filter == Show::AlliesListed && r != E::Allied) continue;
        // Only an entry of exactly 1 counts as a border, and the player's own country is left out.
        if (filter == Show::Neighbours && (world::entry(handler.BorderCountryIDX, c) != 1 || c == handler.PlayerIDX))
            continue;
        kept.push_back(c);
    }
    return kept;
}

// Checks typeShowX as well as the filter, so the message appears only when the filter is really in
// force and the count is zero. The other filters have no message.
ScreenKit::Key emptyListMessage(const DiplomacyTally& tally, int filter) {
    if (filter == Show::AlliesOnly && tally.typeShowX == Show::AlliesOnly && tally.dipAlliances == 0)
        return &LanguageData::_GAMEDETX901;
    if (filter == Show::WarsOnly && tally.typeShowX == Show::WarsOnly && tally.dipWars == 0)
        return &LanguageData::_GAMEDETX902;
    return nullptr;
}

GameDiplomacyData diplomacyRow(int country, int entry) {
    return GameDiplomacyData(country, Map::CountryLeaderImageSprite(country),
                             rowfill::shown(" " + Map::CountryText(country)),
                             rowfill::shown(Diplomacy::DiplomacyLevelText(entry)));
}

bool portraitViewsCountry(int entry) { return E::isLevel(entry); }

// Ownership entries run from above OwnershipBase up to 1200 and are open only if ReverseOwnership
// gives the player. An entry of 1201 has no holder and is open, while 1200 still goes through the
// holder check.
bool rowActionable(const Zimo_Handler& handler, int viewed, int country, int entry) {
    if (viewed != handler.PlayerIDX || world::entry(handler.zombiesID, country) != 0) return false;
    const bool heldByPlayer =
        entry > E::OwnershipBase && entry <= kLastHolderCode && Map::ReverseOwnership(entry) == handler.PlayerIDX;
    return E::isLevel(entry) || entry == 0 || entry > kLastHolderCode || heldByPlayer;
}

// Region and filter are reset too, so an earlier choice does not narrow the new country's list.
void viewCountryRelations(Zimo_Handler& handler, int country) {
    handler.diplomacyCountryID = country;
    handler.selectedRegionDone = RegionCode::EveryCountry;
    handler.diplomacyTypeShow = Show::EveryRelation;
}

void viewPlayersRelations(Zimo_Handler& handler, int filter) {
    handler.selectedRegionDone = RegionCode::EveryCountry;
    handler.diplomacyTypeShow = filter;
    handler.diplomacyCountryID = handler.PlayerIDX;
}

// Uses the same test as diplomacyMoneyPicture, so the text and the picture beside it always
// describe the same country.
std::string diplomacyMoneyLine(const LanguageData& texts, const Zimo_Handler& handler) {
    if (viewsPlayersCountry(handler))
        return texts._money.InnerText() + ": $" + Functions::getFormatedAmount(handler.MoneyX) + " " +
               texts._million.InnerText();
    return Map::CountryText(handler.diplomacyCountryID) + " " + texts._GAMEBUTTON4.InnerText();
}

std::string diplomacyMoneyPicture(const Zimo_Handler& handler) {
    return viewsPlayersCountry(handler) ? kMoneyPicture : Map::CountryLeaderImageSprite(handler.diplomacyCountryID);
}

// Creates the rows only when the check counts none, so existing rows are left alone. It belongs
// before listedCountries, which takes its countries from the region data.
void ensureRegionRows(Database& db) {
    if (db.checkRegionCountriesAdded() == 0) CreateRegionsInDB::createRegions(db);
}
