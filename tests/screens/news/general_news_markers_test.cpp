// The general news markers: each item of the turn is listed once, whatever the markers held.
#include "screens/news/general_news_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/zimo_handler.h"

namespace {

// Ids run from 1 in list order and each item's data is ten times its type, so a type 6 item
// carries 60, the figure the last test reads back.
Table<TblGeneralNews> items(const std::vector<int>& types) {
    Table<TblGeneralNews> table;
    int id = 1;
    for (int type : types) table.push_back(std::make_shared<TblGeneralNews>(id++, 5, type, 10 * type, 3));
    return table;
}

// Reduces the listed items to their types, which is enough to compare both which items came out
// and in what order.
std::vector<int> typesOf(const std::vector<TblGeneralNews>& listed) {
    std::vector<int> types;
    for (const TblGeneralNews& item : listed) types.push_back(item.NewsType);
    return types;
}

// Each case is one visit on a new handler, checked twice: by what is listed and by what the
// markers hold afterwards.
TEST(GeneralNewsMarkers, ListEachItemOnceAndGrowWhereTheyFallShort) {
    struct Case {
        std::string name;
        std::optional<std::vector<int>> markers;  // none: no array made yet this run
        std::vector<int> items;
        std::vector<int> listed;
        std::vector<int> markersAfter;
    };
    // A first slot of 0 with three items lists all three and grows the array to {4, 7, 9}. A first
    // slot already holding 4 lists nothing, and the array stays {4} although two items have no
    // slot.
    const std::vector<Case> cases{
        {"fresh markers", std::vector<int>{0, 0, 0}, {4, 7, 9}, {4, 7, 9}, {4, 7, 9}},
        {"no markers yet", std::nullopt, {4, 7}, {4, 7}, {4, 7}},
        {"fewer slots than items", std::vector<int>{0}, {4, 7, 9}, {4, 7, 9}, {4, 7, 9}},
        {"more slots than items", std::vector<int>{0, 0, 0, 0}, {4, 7}, {4, 7}, {4, 7, 0, 0}},
        {"second visit", std::vector<int>{4, 7, 9}, {4, 7, 9}, {}, {4, 7, 9}},
        {"second visit, items added since", std::vector<int>{4}, {4, 7, 9}, {}, {4}},
        {"no items", std::vector<int>{0, 0}, {}, {}, {0, 0}},
        // A type 0 marks its slot with 0: the slot reads as free at the next visit.
        {"type 0", std::vector<int>{0, 0}, {0, 7}, {0, 7}, {0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zimo_Handler h;
        // Without markers the handler keeps the array it was constructed with.
        if (c.markers) h.verifyGeneralNews = IntArray(*c.markers);
        const std::vector<TblGeneralNews> listed = takeUnlistedGeneralNews(h, items(c.items));
        EXPECT_EQ(typesOf(listed), c.listed);
        EXPECT_EQ(h.verifyGeneralNews.toVector(), c.markersAfter);
    }
}

// Two slots for two items, so the array need not grow and the marks can be written in place.
TEST(GeneralNewsMarkers, AreMarkedInTheArrayTheHandlerHolds) {
    Zimo_Handler h;
    h.verifyGeneralNews = IntArray::zeros(2);
    // A second handle on the same elements: it shows {3, 8} afterwards only if the marks went into
    // this array and not into a replacement.
    const IntArray held = h.verifyGeneralNews;
    takeUnlistedGeneralNews(h, items({3, 8}));
    EXPECT_TRUE(h.verifyGeneralNews.sameArrayAs(held));
    EXPECT_EQ(held.toVector(), (std::vector<int>{3, 8}));
}

TEST(GeneralNewsMarkers, AListedItemKeepsItsValues) {
    Zimo_Handler h;
    const std::vector<TblGeneralNews> listed = takeUnlistedGeneralNews(h, items({6}));
    // Stops here on an empty list, since listed[0] below would read past its end.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].NewsID, 1);
    EXPECT_EQ(listed[0].NewsData, 60);
}

}  // namespace
