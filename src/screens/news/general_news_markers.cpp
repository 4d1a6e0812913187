/*
 * Walks the items against a copy of the marker slots, then writes the copy back. One index into
 * the slots ties the two together, and it advances only when an item is listed.
 */
#include "screens/news/general_news_markers.h"

#include "state/zimo_handler.h"

std::vector<TblGeneralNews> takeUnlistedGeneralNews(Zimo_Handler& handler, const Table<TblGeneralNews>& items) {
    std::vector<int> slots = handler.verifyGeneralNews.toVector();
    const std::size_t madeSlots = slots.size();
    std::vector<TblGeneralNews> listed;
    std::size_t p = 0;
    for (const auto& item : items) {
        if (!item) continue;
        // The index stays put here, so the first taken slot ends the listing: with slots {0, 7}
        // and three items, only the first item is listed.
        if (p < slots.size() && slots[p] != 0) continue;
        if (p == slots.size()) slots.push_back(0);
        slots[p] = item->NewsType;
        ++p;
        listed.push_back(*item);
    }
    if (slots.size() == madeSlots) {
        // Marked in place: the handle others hold sees the marks.
        for (std::size_t i = 0; i < slots.size(); ++i) handler.verifyGeneralNews[i] = slots[i];
    } else {
        handler.verifyGeneralNews = IntArray(std::move(slots));
    }
    return listed;
}
