#pragma once
// The general news markers: which of the player's general news items of the turn the general
// page has listed already. Slot p of verifyGeneralNews is 0 until an item is listed through it and
// then holds that item's NewsType; the slots are taken from the front.
#include <vector>

#include "state/records/news_records.h"
#include "state/table.h"

class Zimo_Handler;

// The items to list now, in the order given: an item whose slot is taken is skipped (the slot
// stays the same for the next item), a free slot is marked and moves on. A slot past the end of
// the markers (none made yet this run, or more items than slots) counts as free: the markers grow
// to hold it.
std::vector<TblGeneralNews> takeUnlistedGeneralNews(Zimo_Handler& handler, const Table<TblGeneralNews>& items);
