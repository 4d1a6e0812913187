#pragma once
// What the relations news page reads of the relations news table: the items a filter lists, the
// news indicator, an item's proposal state, and the sentence and answer line of its row. Plain
// functions over the handler and the database, so they can be tested without a scene.
#include <cstddef>
#include <string>

#include "screens/news/relations_news_marks.h"
#include "screens/rows/game_news_relations_item.h"
#include "state/records/news_records.h"
#include "state/table.h"

class Database;
class Zimo_Handler;

namespace relationsnews {

// Element k of the item's data; 0 when the data is shorter, as older saves and other devices
// may send it.
int dataAt(const TblRelationsNews& item, std::size_t k);
// The item's proposal state: data element 1, and 0 for a military assistance item, whose data
// carries amounts instead.
int proposalState(const TblRelationsNews& item);

// The filter is selectedRegionDone: RegionCode::OneCountry for the country DCountryID, any other
// value a region id.
// How much news the filter finds when the page is shown: for one country the number of its items,
// otherwise the table's largest id (0 when empty). 0 shows the no-news view.
int newsIndicator(Database& db, int selectedRegionDone, int DCountryID);
// The items the filter lists, in the order shown: one country's items in table order, or the items
// with an id above 0 whose acting or target country belongs to the region, by acting country.
Table<TblRelationsNews> listedItems(Database& db, int selectedRegionDone, int DCountryID);

// The row of one item for the player of the handler. An open proposal to the player whose proposer
// can still be answered is marked in `marks`; finding that out loads the player's relation row into
// relationsIDY. Reads CiviliansX as the last refresh loaded it.
GameNewsRelationsData makeRecord(Zimo_Handler& h, const TblRelationsNews& item, RelationsAnswerMarks& marks);

}  // namespace relationsnews
