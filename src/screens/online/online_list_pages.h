#pragma once
// What the paged online lists of messages and friends share: pages of ten rows, the paging
// buttons, the page and filter a list request changes (so a list that brings nothing can put them
// back), and the cached rows a rebuild shows.
#include <cstddef>
#include <set>

#include "state/shared_array.h"
#include "state/table.h"

class Zimo_Handler;
struct OnlineFields;

// Rows on one page of an online list.
inline constexpr int kRowsPerPage = 10;

// The three filters each list's menu offers; their meaning is the server's.
namespace ListFilter {
inline constexpr int First = 1;
inline constexpr int Last = 3;
}  // namespace ListFilter

// The pages of `total` rows, rounded up as the lists count them (single precision).
int listPageCount(int total);
bool showsPreviousListPage(int page);
bool showsNextListPage(int total, int page);

// The page and filter of the rows on screen, noted before a list request changes them.
struct ListAsked {
    int page = 0;
    int filter = 0;
};
ListAsked listNow(const OnlineFields& h);
// Starts a list request (`start`) for `page`, or for the same page of `filter`; its status is
// cleared first, so that one left from an earlier list does not pass for this one's answer.
using ListStart = void (Zimo_Handler::*)();
ListAsked askListPage(Zimo_Handler& h, int Zimo_Handler::*status, ListStart start, int page);
ListAsked askListFilter(Zimo_Handler& h, int Zimo_Handler::*status, ListStart start, int filter);
// A list that brought nothing: the page and filter go back to those of the rows still cached.
void restoreList(OnlineFields& h, const ListAsked& asked);

// The cached rows a rebuild shows: those with an id above 0, each id once, in table order, and no
// more than the shown-ids array has slots; each id is noted in its slot. Every rebuild shows the
// cached page whole, so a lobby shown again (from a card, a menu or a notice) has each row once.
template <class CacheRow>
Table<CacheRow> rowsToShow(const Table<CacheRow>& cached, int CacheRow::*id, const IntArray& shownIds) {
    Table<CacheRow> shown;
    std::set<int> taken;
    for (const Row<CacheRow>& row : cached) {
        const std::size_t slot = shown.size();
        if (slot >= shownIds.size()) break;
        const int rowId = (*row).*id;
        if (rowId <= 0 || !taken.insert(rowId).second) continue;
        shownIds[slot] = rowId;
        shown.push_back(row);
    }
    return shown;
}
