// What the relations news page reads of the relations news table: which items each view lists and
// in what order, the news indicator, and each item's row: portraits, sentence, second line and
// whether the player can still answer it, also for ids and data that no honest game writes.
#include "screens/news/relations_news_items.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "news/news.h"
#include "screens/shared/region_filter.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/key_name_tables.h"
#include "world/map.h"

namespace {

using namespace countries;
namespace Op = DiplomacyOperation;

constexpr int kPlayer = Syria;
constexpr int kEveryCountry = RegionCode::EveryCountry, kOneCountry = RegionCode::OneCountry;
// The fixture stores region rows for kEveryCountry alone, so this region exists as a code but has
// no members.
constexpr int kEmptyRegion = RegionCode::SouthAmerica;
// Ids beyond the map's 17 countries: they can act in or be the target of an item but have no
// region row and no entry in the player's relation row.
constexpr int kOutsidePower = 55, kOtherOutsidePower = 56;

// Holds a database and a handler without a running game, so tests write items straight into the
// table and read back lists and records. Texts show as key names, which is why expected lines
// below are spelled with keys.
class RelationsNewsItems : public texttables::KeyNames {
protected:
    RelationsNewsItems() {
        // Set in the body because the two refer to each other: the database is constructed with
        // the handler, so the handler can get its pointer only afterwards.
        h.db = &db;
        h.countryName = &Map::CountryText;
        h.PlayerIDX = kPlayer;
        h.CiviliansX = 1000;
        for (int c : all()) db.addRegionData(std::make_shared<TblRegion>(kEveryCountry, c));
        setPlayerRelation(Iraq, RelationEntry::AtPeace);
    }

    // data holds the item's elements in stored order; element 1 is the proposal's state, except
    // for military assistance, where it is an amount.
    void add(int id, int primary, int target, int op, std::vector<int> data) {
        db.addRelationsNews(
            std::make_shared<TblRelationsNews>(id, primary, target, op, 0, IntArray(std::move(data)), 1));
    }
    // The player's relation row with one entry changed.
    void setPlayerRelation(int country, int entry) {
        // 18 entries, so that ids 1 to 17 can be used as indexes directly.
        std::vector<int> row(18, RelationEntry::AtPeace);
        row[static_cast<std::size_t>(kPlayer)] = RelationEntry::Independent;
        row[static_cast<std::size_t>(country)] = entry;
        // An existing row gets a new array and a row is added only when there is none. The second
        // call, made by the parameterised test after the constructor's, therefore changes the one
        // row instead of adding another.
        for (const auto& r : db.getRelationsDataID(kPlayer)) r->RelationsCountryData = IntArray(row);
        if (db.getRelationsDataID(kPlayer).empty())
            db.addRelationsData(std::make_shared<TblRelations>(kPlayer, IntArray(row)));
    }

    // The ids keep the order of the list, so comparisons check the sorting as well as the choice
    // of items.
    std::vector<int> listedIds(int region, int country) {
        std::vector<int> ids;
        for (const auto& item : relationsnews::listedItems(db, region, country)) ids.push_back(item->RelationsID);
        return ids;
    }

    // Not a pure read: makeRecord enters an answerable proposal in marks, so marks build up over
    // the calls of one test.
    GameNewsRelationsData recordOf(const TblRelationsNews& item) { return relationsnews::makeRecord(h, item, marks); }

    // The declaration order matters: saves is built from the folder and the log, and db from saves
    // and h. Members are destroyed in reverse, so each outlives what was built on it.
    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    Zimo_Handler h;
    Database db{saves, h};
    RelationsAnswerMarks marks;
};

// The items are added out of country order, with one id of 0 and one pair of outside powers, so
// that each rule of the view shows in the result.
TEST_F(RelationsNewsItems, EveryCountryViewListsEachItemWithACountryOfTheMapOnceByActingCountry) {
    add(1, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    add(2, kOutsidePower, Syria, Op::ImproveRelations, {0, 0, 0, 0});
    add(3, kOutsidePower, kOtherOutsidePower, Op::DeclareWar, {0, 0, 0, 0});
    add(4, Iran, Syria, Op::SendMoney, {0, 0, 0, 50});
    add(0, Syria, Iran, Op::SignPeace, {0, 0, 0, 0});
    add(5, Syria, Jordan, Op::SourRelations, {0, 0, 0, 0});
    // Iran acts in item 4 and comes before Syria with 1 and 5, which keep their table order; the
    // outside power of item 2 comes last.
    EXPECT_EQ(listedIds(kEveryCountry, 0), (std::vector<int>{4, 1, 5, 2})) << "two outside powers and id 0 left out";
    // This view matches the country on either side and does not sort or drop id 0, unlike the view
    // above.
    EXPECT_EQ(listedIds(kOneCountry, Syria), (std::vector<int>{1, 2, 4, 0, 5})) << "table order, every id";
    EXPECT_EQ(listedIds(kOneCountry, kOutsidePower), (std::vector<int>{2, 3}));
    EXPECT_TRUE(listedIds(kOneCountry, 0).empty());
    EXPECT_TRUE(listedIds(kEmptyRegion, 0).empty()) << "a region without members";
    EXPECT_TRUE(listedIds(kEmptyRegion, Syria).empty()) << "the country counts only in the one-country view";
}

TEST_F(RelationsNewsItems, TheIndicatorCountsOneCountrysItemsOrGivesTheLargestId) {
    // An empty table gives 0, not a failure for want of a largest id.
    EXPECT_EQ(relationsnews::newsIndicator(db, kEveryCountry, 0), 0);
    add(7, Syria, Iraq, Op::Threaten, {0, 0, 5, 0});
    add(3, kOutsidePower, kOtherOutsidePower, Op::DeclareWar, {0, 0, 0, 0});
    // The item with id 7 was added first and the table holds two, so 7 can be neither the last id
    // nor the count.
    EXPECT_EQ(relationsnews::newsIndicator(db, kEveryCountry, 0), 7);
    EXPECT_EQ(relationsnews::newsIndicator(db, kEmptyRegion, Iraq), 7) << "a region: the whole table";
    // Iraq is only the target of its item and it still counts.
    EXPECT_EQ(relationsnews::newsIndicator(db, kOneCountry, Iraq), 1);
    EXPECT_EQ(relationsnews::newsIndicator(db, kOneCountry, Egypt), 0);
    EXPECT_EQ(relationsnews::newsIndicator(db, kOneCountry, 0), 0);
}

TEST_F(RelationsNewsItems, ShortDataReadsAsZeros) {
    const TblRelationsNews none(1, Iraq, kPlayer, Op::CeaseFire, 0, IntArray(), 1);
    // Long enough for the state in element 1 but not for elements 2 and 3, so reads on both sides
    // of the end are covered.
    const TblRelationsNews two(2, Iraq, kPlayer, Op::CeaseFire, 0, IntArray{9, 3}, 1);
    const TblRelationsNews amounts(3, Iraq, kPlayer, Op::MilitaryAssistance, 0, IntArray{0, 3, 4}, 1);
    EXPECT_EQ(relationsnews::dataAt(none, 1), 0);
    EXPECT_EQ(relationsnews::proposalState(none), 0);
    EXPECT_EQ(relationsnews::dataAt(two, 0), 9);
    EXPECT_EQ(relationsnews::dataAt(two, 3), 0);
    EXPECT_EQ(relationsnews::proposalState(two), 3);
    // Element 1 is 3, which would be an open proposal in any other operation of this test.
    EXPECT_EQ(relationsnews::proposalState(amounts), 0) << "military assistance carries amounts";
    EXPECT_EQ(relationsnews::dataAt(amounts, 8), 0);
    // The two-element item is left out because its state 3 makes an open proposal, which has a
    // second line.
    for (const TblRelationsNews* item : {&none, &amounts}) {
        const GameNewsRelationsData record = recordOf(*item);
        EXPECT_EQ(record.OpCeaseFireData, 0);
        EXPECT_EQ(record.TxtRelations.substr(record.TxtRelations.size() - 3), "\r\n ") << "no second line";
    }
}

// The item's sentence, then "\r\n " and its second line.
std::string sentenceOf(int primary, int target, int op, const std::vector<int>& e) {
    // Reads elements 1 to 3 unchecked, so callers must pass at least four. Only the sentence goes
    // through the language direction; the line break is added after it.
    return Language::checkLanguageDirection(0, " " + Map::CountryText(primary) + " " + News::RelationsNewsText1(op) +
                                                   " " + Map::CountryText(target) + " " +
                                                   News::RelationsNewsText2(op, e[1], e[2], e[3], 0, 0, 0, 0, 0)) +
           "\r\n ";
}

struct SecondLineCase {
    // Becomes part of the test's name, where GoogleTest takes only letters and digits.
    const char* name;
    int proposer;
    int target;
    int state;
    int proposerEntry;  // the proposer's entry in the player's relation row
    std::int64_t civilians;
    const char* line;
    // Expected both of the mark and of the row being answerable: the two must agree in every case.
    bool marked;
};

// Joins the fixture with the parameter, so every case gets a fresh database, handler and set of
// marks.
class SecondLine : public RelationsNewsItems, public ::testing::WithParamInterface<SecondLineCase> {};

TEST_P(SecondLine, AsksTellsTheAnswerOrSaysNothing) {
    const SecondLineCase& c = GetParam();
    // Replaces the 1000 civilians and the peaceful relation from the constructor; it must happen
    // before the record is made, which depends on both.
    h.CiviliansX = c.civilians;
    // Iraq's entry is set even when the proposer is the outside power, whose id 55 would lie
    // beyond the 18 entries of the row.
    setPlayerRelation(Iraq, c.proposerEntry);
    const std::vector<int> data{4, c.state, 0, 0};
    const TblRelationsNews item(12, c.proposer, c.target, Op::ImproveRelations, 0, IntArray(data), 1);
    const GameNewsRelationsData record = recordOf(item);
    EXPECT_EQ(record.TxtRelations, sentenceOf(c.proposer, c.target, Op::ImproveRelations, data) + c.line);
    EXPECT_EQ(marks.marked(12), c.marked);
    EXPECT_EQ(record.RelationsID, 12);
    EXPECT_EQ(record.ImgP, Map::CountryLeaderImageSprite(c.proposer));
    EXPECT_EQ(record.ImgT, Map::CountryLeaderImageSprite(c.target));
    EXPECT_EQ(record.PrimaryPlayerID, c.proposer);
    EXPECT_EQ(record.TargetPlayerID, c.target);
    EXPECT_EQ(record.OpCeaseFireData, c.state);
    EXPECT_EQ(gameNewsRelationsAnswerable(record, kPlayer, marks.marked(12), h.CiviliansX), c.marked);
}

constexpr int kPeace = RelationEntry::AtPeace;
const int kHeldBySaudiArabia = RelationEntry::ownershipCode(SaudiArabia);

// States 2 to 5 ask a question, and 7 is marked though it asks nothing. Answered states say what
// was decided: 101 accepts the cease-fire, 104 declines relations, 107 and 108 accept and decline
// the alliance. The values 1, 100 and 109 lie just outside and say nothing. One civilian is enough
// to be asked and none is not, yet an answer already given is still told. A proposer held by
// another country or outside the map leaves the question standing but unmarked.
INSTANTIATE_TEST_SUITE_P(
    States, SecondLine,
    ::testing::Values(SecondLineCase{"CeaseFireOpen", Iraq, kPlayer, 2, kPeace, 1000,
                                     "relation_accept / relation_decline relations_cease_fire ?", true},
                      SecondLineCase{"RelationsOpen", Iraq, kPlayer, 3, kPeace, 1,
                                     "relation_accept / relation_decline relations_option3 ?", true},
                      SecondLineCase{"PeaceOpen", Iraq, kPlayer, 4, kPeace, 1000,
                                     "relation_accept / relation_decline relations_option4 ?", true},
                      SecondLineCase{"AllianceOpen", Iraq, kPlayer, 5, kPeace, 1000,
                                     "relation_accept / relation_decline relations_option6 ?", true},
                      SecondLineCase{"OpenWithoutQuestion", Iraq, kPlayer, 7, kPeace, 1000, "", true},
                      SecondLineCase{"AlliedProposer", Iraq, kPlayer, 3, RelationEntry::Allied, 1000,
                                     "relation_accept / relation_decline relations_option3 ?", true},
                      SecondLineCase{"ProposerHeldByAnother", Iraq, kPlayer, 3, kHeldBySaudiArabia, 1000,
                                     "relation_accept / relation_decline relations_option3 ?", false},
                      SecondLineCase{"ProposerOutsideTheMap", kOutsidePower, kPlayer, 3, kPeace, 1000,
                                     "relation_accept / relation_decline relations_option3 ?", false},
                      SecondLineCase{"PlayerWithoutCivilians", Iraq, kPlayer, 3, kPeace, 0, "", false},
                      SecondLineCase{"AimedAtAnother", Iraq, Jordan, 3, kPeace, 1000, "", false},
                      SecondLineCase{"CeaseFireAccepted", Iraq, kPlayer, 101, kPeace, 1000,
                                     "relation_accept relations_cease_fire", false},
                      SecondLineCase{"RelationsDeclined", Iraq, kPlayer, 104, kPeace, 1000,
                                     "relation_decline relations_option3", false},
                      SecondLineCase{"DeclinedWithoutCivilians", Iraq, kPlayer, 104, kPeace, 0,
                                     "relation_decline relations_option3", false},
                      SecondLineCase{"DeclinedToAnother", Iraq, Jordan, 104, kPeace, 1000, "", false},
                      SecondLineCase{"AllianceAccepted", Iraq, kPlayer, 107, kPeace, 1000,
                                     "relation_accept relations_option6", false},
                      SecondLineCase{"AllianceDeclined", Iraq, kPlayer, 108, kPeace, 1000,
                                     "relation_decline relations_option6", false},
                      SecondLineCase{"NoProposal", Iraq, kPlayer, 0, kPeace, 1000, "", false},
                      SecondLineCase{"StateOne", Iraq, kPlayer, 1, kPeace, 1000, "", false},
                      SecondLineCase{"StateHundred", Iraq, kPlayer, 100, kPeace, 1000, "", false},
                      SecondLineCase{"StateHundredAndNine", Iraq, kPlayer, 109, kPeace, 1000, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelationsNewsItems, MilitaryAssistanceTellsItsEightAmountsAndAsksNothing) {
    // Every amount is different, so two swapped arguments would change the text.
    const std::vector<int> data{0, 1111, 2222, 3333, 4444, 5555, 6666, 7777, 8888};
    const TblRelationsNews item(6, Iraq, kPlayer, Op::MilitaryAssistance, 0, IntArray(data), 1);
    const GameNewsRelationsData record = recordOf(item);
    const std::string detail =
        News::RelationsNewsText2(Op::MilitaryAssistance, 1111, 2222, 3333, 4444, 5555, 6666, 7777, 8888);
    // Makes sure the last amount really reaches the text; otherwise the comparison below could
    // match two sentences that both lack it.
    EXPECT_NE(detail.find("8,888"), std::string::npos) << detail;
    EXPECT_EQ(record.TxtRelations,
              Language::checkLanguageDirection(0, " " + Map::CountryText(Iraq) + " " +
                                                      News::RelationsNewsText1(Op::MilitaryAssistance) + " " +
                                                      Map::CountryText(kPlayer) + " " + detail) +
                  "\r\n ");
    // Element 1 holds 1111 here, but as an amount it is not a proposal state, so the item is
    // neither marked nor answerable.
    EXPECT_EQ(record.OpCeaseFireData, 0);
    EXPECT_FALSE(marks.marked(6));
    EXPECT_FALSE(gameNewsRelationsAnswerable(record, kPlayer, marks.marked(6), h.CiviliansX));
}

// Ids reach the table from saved games and other devices: none can break the marks.
TEST_F(RelationsNewsItems, AnyIdIsMarkedOrNotWithoutRoomForTheIdsBetween) {
    // The extremes of int, its neighbours and negative ids: storage indexed by id would need room
    // for about two thousand million entries and has no place for the negative ones.
    const std::vector<int> ids{INT_MAX, INT_MIN, -1, 0, INT_MAX - 1, 1};
    // State 3 aimed at the player is an open proposal, so each of these ids must be marked.
    for (int id : ids) recordOf(TblRelationsNews(id, Iraq, kPlayer, Op::ImproveRelations, 0, IntArray{0, 3, 0, 0}, 1));
    recordOf(TblRelationsNews(44, Iraq, Jordan, Op::ImproveRelations, 0, IntArray{0, 3, 0, 0}, 1));
    for (int id : ids) EXPECT_TRUE(marks.marked(id)) << id;
    EXPECT_FALSE(marks.marked(44)) << "aimed at another country";
    EXPECT_FALSE(marks.marked(2)) << "never marked";
    // Next to two marked ids, so a mark that spilled over to a neighbour would show.
    EXPECT_FALSE(marks.marked(INT_MAX - 2));
    // One entry per marked id: neither item 44 nor the lookups of unmarked ids above may add one.
    EXPECT_EQ(marks.size(), ids.size());
}

}  // namespace
