/*
 * Works out the paging of an online list and starts its requests, returning the page and filter
 * held before each change so that restoreList can put them back.
 */
#include "screens/online/online_list_pages.h"

#include <cmath>

#include "state/zimo_handler.h"

// Divides as floats so that a part page counts: 21 rows give 2.1, rounded up to 3.
int listPageCount(int total) {
    return static_cast<int>(std::ceil(static_cast<float>(total) / static_cast<float>(kRowsPerPage)));
}

bool showsPreviousListPage(int page) { return page > 1; }

// With 25 rows, pages 1 and 2 offer the button and page 3 does not.
bool showsNextListPage(int total, int page) { return total > kRowsPerPage && listPageCount(total) != page; }

ListAsked listNow(const OnlineFields& h) { return {h.cPage, h.filterOption}; }

void restoreList(OnlineFields& h, const ListAsked& asked) {
    h.cPage = asked.page;
    h.filterOption = asked.filter;
}

ListAsked askListPage(Zimo_Handler& h, int Zimo_Handler::*status, ListStart start, int page) {
    const ListAsked before = listNow(h);
    h.*status = 0;
    h.cPage = page;
    (h.*start)();
    return before;
}

ListAsked askListFilter(Zimo_Handler& h, int Zimo_Handler::*status, ListStart start, int filter) {
    const ListAsked before = listNow(h);
    h.*status = 0;
    h.filterOption = filter;
    (h.*start)();
    return before;
}
