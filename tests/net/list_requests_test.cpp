// The paged list requests: what each posts, how a page of rows lands in its cache table with its
// total and the lobby's shown ids, and that a reply which cannot be read changes none of them.
#include "net/list_requests.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/online_client.h"
#include "net/screen_flags.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/posted_form.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"
#include "support/fakes/temp_folder.h"
#include "world_request_fixture.h"

namespace {

using net::testing::OwnField;

using H = Zimo_Handler;
using net::testing::formValue;
using net::testing::payloadReply;
using nlohmann::json;

// An id no reply below uses: the row a table held before the reply.
constexpr int kOldRowId = 999;

// --- the elements of each list, and the rows they must give --------------------------------

json friendElement(int id) {
    // The numbers differ from one another, so a value read into a neighbouring field makes the row
    // unequal to friendRow(). They are sent as text, and the caller picks the id.
    return {{"id", std::to_string(id)},
            {"friendID", "202"},
            {"friendStatus", "3"},
            {"friendBonus", "204"},
            {"wins", "205"},
            {"losts", "206"},
            {"draws", "207"},
            {"score", "208"},
            {"rank", "209"},
            {"inLobby", "210"},
            {"nickname", "Friend"},
            {"contactAllow", "2"},
            {"contactOption", "friend@example.test"},
            {"numFriends", "212"},
            {"playerLanguage", "4"},
            {"fromCountry", "17"},
            {"reputation", "250"}};
}

// The values are given by position, so they must follow the order of the record's fields. The
// contact text is empty although the element sends one, because it must not be stored.
TblMultiplayerFriends friendRow(int id) {
    return {id, 202, 3, 204, 205, 206, 207, 208, 209, 210, "Friend", 2, "", 212, 4, 17, 250};
}

// The same kind of data as a friend's, but the keys carry a "player" prefix here, so the two lists
// cannot share one table of keys.
json playerElement(int id) {
    return {{"playerID", std::to_string(id)}, {"playerWins", "302"},
            {"playerLosts", "303"},           {"playerDraws", "304"},
            {"playerScore", "305"},           {"playerRank", "306"},
            {"playerInLobby", "307"},         {"playerNickname", "Ranked"},
            {"playerContactAllow", "1"},      {"playerContactOption", "ranked@example.test"},
            {"playerNumFriends", "311"},      {"playerAreFriends", "2"},
            {"playerLanguage", "5"},          {"playerFromCountry", "12"},
            {"playerReputation", "315"}};
}

// By position as in friendRow(), again with an empty contact text.
TblMultiplayerPlayersList playerRow(int id) {
    return {id, 302, 303, 304, 305, 306, 307, "Ranked", 1, "", 311, 2, 5, 12, 315};
}

// One flat object holds both the message and the player shown with it: id is the message's own
// number, while playerID, 409, is the player's.
json messageElement(int id) {
    return {{"id", std::to_string(id)},
            {"mSenderID", "402"},
            {"mReceiverID", "403"},
            {"mMessage", "3000"},
            {"mCountry", "5"},
            {"mStatus", "1"},
            {"countrySelectSender", "7"},
            {"countrySelectReceiver", "8"},
            {"playerID", "409"},
            {"wins", "410"},
            {"losts", "411"},
            {"draws", "412"},
            {"score", "413"},
            {"rank", "414"},
            {"inLobby", "415"},
            {"nickname", "Sender"},
            {"contactAllow", "3"},
            {"contactOption", "sender@example.test"},
            {"numFriends", "419"},
            {"playerLanguage", "6"},
            {"fromCountry", "9"},
            {"reputation", "422"}};
}

// By position as well. The message's id comes first, and playerID is the ninth value.
TblMultiplayerMessages messageRow(int id) {
    return {id, 402, 403, 3000, 5, 1, 7, 8, 409, 410, 411, 412, 413, 414, 415, "Sender", 3, "", 419, 6, 9, 422};
}

// A history element holds every key the record stores, under the record's own field name
// without its leading "_"; each number is distinct, so a key read into the wrong field shows.
int historyValue(std::size_t fieldIndex) {
    // Drops the leading "_" of the record's key to get the key the server uses.
    const std::string_view key = TblMultiplayerHistory::fields()[fieldIndex].key.substr(1);
    // A key for which recordCode() gives a value uses that value. Any other gets 1000 plus its
    // position, so the field at position 20 reads 1020.
    return net::testing::recordCode(key).value_or(1000 + static_cast<int>(fieldIndex));
}
// The text names its own key, so nickname4 holds "nickname4 text" and a swap between two seats
// shows.
std::string historyText(std::string_view key) { return std::string(key) + " text"; }

// Built from the record's own field table, so a field added to the record joins this test without
// a change here.
json historyElement(int id) {
    json element = json::object();
    const auto& fields = TblMultiplayerHistory::fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string key(fields[i].key.substr(1));
        // The member is a variant of member pointers, and its kind decides between a text and a
        // number. Numbers are sent as text.
        if (std::holds_alternative<std::string TblMultiplayerHistory::*>(fields[i].member))
            element[key] = key.starts_with("playerContactOption") ? "seat@example.test" : historyText(key);
        else
            element[key] = std::to_string(historyValue(i));
    }
    // Has to follow the loop, which has already written a generated number under this key.
    element["worldID"] = std::to_string(id);
    return element;
}

// Walks the same field table as historyElement() and works out the expected value in the same way,
// with two exceptions: worldID is the caller's id, and the contact texts must be empty.
void expectHistoryRow(const TblMultiplayerHistory& row, int id) {
    const auto& fields = TblMultiplayerHistory::fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view key = fields[i].key.substr(1);
        SCOPED_TRACE(std::string(key));
        // get_if() returns a pointer to the member pointer, so the first star reaches the member
        // pointer and the second belongs to the member access on the row.
        if (auto text = std::get_if<std::string TblMultiplayerHistory::*>(&fields[i].member)) {
            EXPECT_EQ(row.**text, key.starts_with("playerContactOption") ? "" : historyText(key));
        } else if (auto number = std::get_if<int TblMultiplayerHistory::*>(&fields[i].member)) {
            EXPECT_EQ(row.**number, key == "worldID" ? id : historyValue(i));
        } else {
            // Fails loudly for a field of a third kind, which would otherwise pass unchecked.
            ADD_FAILURE() << "a history field that is neither a number nor a text";
        }
    }
}

// --- the four lists as one table ------------------------------------------------------------

struct ListCase {
    const char* name;
    // This and the other H::* members point into the handler, so one test body can start a list
    // and read its results without naming the list.
    void (H::*start)();
    const char* path;
    int H::*status;
    ReplyUnused H::*unused;
    // The form fields of this list in posting order. The fixed ones around them are left to
    // expectPostedForm().
    std::vector<OwnField> fields;
    const char* totalKey;
    const char* arrayKey;
    const char* idKey;  // the element's first key, strict
    int H::*total;
    // Two lists may name the same member here: friends and messages both use addedFriendIDToList.
    IntArray H::*shownIds;
    // Plain pointers, because the lobby flags are static members and not part of the handler. They
    // outlive a test, so a test that checks them has to reset them.
    bool* updateData;
    bool* clearData;
    // Makes one element of the list with the given id and fixed values elsewhere.
    json (*element)(int id);
    // The first key of every row of the list's table, in table order.
    std::vector<int> (*storedIds)(const GameStateData& game);
    // The contact texts of every row.
    std::vector<std::string> (*contactTexts)(const GameStateData& game);
    // Adds the row numbered kOldRowId, whose presence or absence later tells whether the table was
    // replaced.
    void (*addOldRow)(GameStateData& game);
};

// The table and the id field are template arguments, so each instantiation is a plain function
// that fits ListCase::storedIds.
template <class CacheRow, Table<CacheRow> GameStateData::*table, int CacheRow::*id>
std::vector<int> idsOf(const GameStateData& game) {
    std::vector<int> ids;
    for (const Row<CacheRow>& row : game.*table) ids.push_back((*row).*id);
    return ids;
}

template <class CacheRow, Table<CacheRow> GameStateData::*table, int CacheRow::*id>
void addOldRow(GameStateData& game) {
    // The other fields keep their defaults. The id is what the tests look for.
    auto row = std::make_shared<CacheRow>();
    (*row).*id = kOldRowId;
    (game.*table).push_back(row);
}

// The counterpart of idsOf() for a list with one contact text per row.
template <class CacheRow, Table<CacheRow> GameStateData::*table, std::string CacheRow::*text>
std::vector<std::string> textsOf(const GameStateData& game) {
    std::vector<std::string> texts;
    for (const Row<CacheRow>& row : game.*table) texts.push_back((*row).*text);
    return texts;
}

// A history row has eight seats with a contact text each, so it yields eight texts where the other
// lists yield one.
std::vector<std::string> historyContactTexts(const GameStateData& game) {
    using R = TblMultiplayerHistory;
    std::vector<std::string> texts;
    for (const Row<R>& row : game.tblMultiplayerHistory) {
        for (std::string R::*seat :
             {&R::playerContactOption1, &R::playerContactOption2, &R::playerContactOption3, &R::playerContactOption4,
              &R::playerContactOption5, &R::playerContactOption6, &R::playerContactOption7, &R::playerContactOption8})
            texts.push_back((*row).*seat);
    }
    return texts;
}

using F = TblMultiplayerFriends;
using P = TblMultiplayerPlayersList;
using M = TblMultiplayerMessages;
using W = TblMultiplayerHistory;
using G = GameStateData;

const std::vector<ListCase>& lists() {
    // Built on the first call and kept, so references to its entries stay valid. The posted values
    // 2, 3 and 41 are those SetUp() gives filterOption, cPage and selectedWorldID. The messages
    // list adds the world, and the history posts its page number alone.
    static const std::vector<ListCase> table{
        {"friends",
         &H::PostGameMultiplayerFriendsList,
         "/sp/android_multiplayer_friend_list_get.php",
         &H::friendsListStatus,
         &H::friendsListUnused,
         {{"filterOption", "2"}, {"cPage", "3"}},
         "totalFriends",
         "FriendsData",
         "id",
         &H::totalFriends,
         &H::addedFriendIDToList,
         &net::FriendsLobbyFlags::updateData,
         &net::FriendsLobbyFlags::clearData,
         friendElement,
         idsOf<F, &G::tblMultiplayerFriends, &F::id>,
         textsOf<F, &G::tblMultiplayerFriends, &F::friendContactOption>,
         addOldRow<F, &G::tblMultiplayerFriends, &F::id>},
        {"players",
         &H::PostGameMultiplayerPlayersList,
         "/sp/android_multiplayer_players_list_get.php",
         &H::playersListStatus,
         &H::playersListUnused,
         {{"filterOption", "2"}, {"cPage", "3"}},
         "totalPlayers",
         "PlayersData",
         "playerID",
         &H::totalPlayers,
         &H::addedPlayerIDToList,
         &net::PlayersLobbyFlags::updateData,
         &net::PlayersLobbyFlags::clearData,
         playerElement,
         idsOf<P, &G::tblMultiplayerPlayersList, &P::playerID>,
         textsOf<P, &G::tblMultiplayerPlayersList, &P::playerContactOption>,
         addOldRow<P, &G::tblMultiplayerPlayersList, &P::playerID>},
        // The messages lobby shares the friends lobby's shown ids.
        {"messages",
         &H::PostGameMultiplayerMessagesList,
         "/sp/android_multiplayer_messages_get.php",
         &H::messagesListStatus,
         &H::messagesListUnused,
         {{"worldID", "41"}, {"filterOption", "2"}, {"cPage", "3"}},
         "totalMessages",
         "MessagesData",
         "id",
         &H::totalMessages,
         &H::addedFriendIDToList,
         &net::MessagesLobbyFlags::updateData,
         &net::MessagesLobbyFlags::clearData,
         messageElement,
         idsOf<M, &G::tblMultiplayerMessages, &M::mID>,
         textsOf<M, &G::tblMultiplayerMessages, &M::mContactOption>,
         addOldRow<M, &G::tblMultiplayerMessages, &M::mID>},
        {"history",
         &H::PostGameMultiplayerWorldsHistory,
         "/sp/android_multiplayer_game_load_history.php",
         &H::worldsHistoryStatus,
         &H::worldsHistoryUnused,
         {{"cPage", "3"}},
         "totalWorlds",
         "WorldsData",
         "worldID",
         &H::totalWorlds,
         &H::addedWorldIDToList,
         &net::HistoryLobbyFlags::updateData,
         &net::HistoryLobbyFlags::clearData,
         historyElement,
         idsOf<W, &G::tblMultiplayerHistory, &W::worldID>,
         historyContactTexts,
         addOldRow<W, &G::tblMultiplayerHistory, &W::worldID>},
    };
    return table;
}

const ListCase& listNamed(std::string_view name) {
    // Compares contents, since one side is a string_view. The reference returned points into the
    // static table and does not dangle.
    for (const ListCase& list : lists())
        if (list.name == name) return list;
    // A mistyped name fails the test at once instead of running it against the wrong list.
    throw std::logic_error("no such list");
}

// A payload of the list with this total and these elements (an id, or null for 0).
json page(const ListCase& list, int total, const std::vector<int>& ids) {
    // The total is passed apart from the elements, so a test can make the two disagree.
    json elements = json::array();
    for (int id : ids) elements.push_back(id == 0 ? json(nullptr) : list.element(id));
    // howManyShowingNow counts null elements too: ids of 501, 0 and 503 give 3, although two rows
    // can be stored.
    return {{list.totalKey, total}, {"howManyShowingNow", elements.size()}, {list.arrayKey, elements}};
}

// Runs the four lists against a scripted server, with a database over the same save manager and
// handler. fillBefore() sets a known state, answer() runs one exchange, and expectUnchanged()
// checks that the state is still there. The three belong together in that order.
class ListRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = net::testing::makeScriptedClient(net::RequestContext{handler, &saves}, log);
        transport = made.transport;
        client = std::move(made.client);
        handler.server = client.get();
        // The fixture gives the handler its own database, over the same saves whose tables the
        // tests read.
        handler.db = &db;
        handler.deviceUniqueID = "device-1";
        handler.filterOption = 2;
        handler.cPage = 3;
        handler.selectedWorldID = 41;
    }

    // The list as a reply leaves it when it changes nothing: an old row, a total, shown ids and
    // a status of its own.
    void fillBefore(const ListCase& list) {
        // Sets the status, total and shown ids for the four lists, but adds the old row to the
        // tested list alone. Friends and messages share one id array, so the later of the two
        // assigns the array that stays. A test must therefore copy the shown ids after this call,
        // not before.
        for (const ListCase& each : lists()) {
            handler.*each.status = 7;
            handler.*each.total = 33;
            // Four entries, a count that none of the pages below produces.
            handler.*each.shownIds = IntArray::zeros(4);
        }
        // Appends without emptying the table. A test that expects exactly one old row afterwards
        // has to start from an empty game.
        list.addOldRow(saves.game());
    }

    // Posts the list's request, answers it and polls once, so the handler holds the outcome on
    // return.
    void answer(const ListCase& list, const std::string& body) {
        (handler.*list.start)();
        transport->answer(transport->lastId(), body);
        client->poll();
    }

    // What a reply that cannot be read leaves: everything as fillBefore() set it, and the reason.
    void expectUnchanged(const ListCase& list, const IntArray& shownBefore) {
        EXPECT_EQ(handler.*list.unused, ReplyUnused::unusableReply);
        EXPECT_EQ(handler.*list.status, 7);
        EXPECT_EQ(handler.*list.total, 33);
        EXPECT_TRUE((handler.*list.shownIds).sameArrayAs(shownBefore));
        // Exactly one row, so both a lost old row and an added new one show.
        EXPECT_EQ(list.storedIds(saves.game()), std::vector<int>{kOldRowId});
    }

    // The order of these members matters. saves takes the folder and the log, and db takes saves
    // and handler, so each must come after what it uses. client is declared last and goes first,
    // while the handler and saves it was given still exist.
    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    Zimo_Handler handler;
    Database db{saves, handler};
    net::testing::ScriptedTransport* transport = nullptr;
    std::unique_ptr<net::OnlineClient> client;
};

TEST_F(ListRequestsTest, EachPostsItsOwnFieldsBetweenTheFixedOnes) {
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.name);
        (handler.*list.start)();
        // No answer is scripted, because the posted form can be inspected as soon as the request
        // has started.
        net::testing::expectPostedForm(transport->last().request, list.path, list.fields);
    }
}

TEST_F(ListRequestsTest, PostingDropsTheLobbysRowsAtOnce) {
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.name);
        // Flags left true by the list before would satisfy the checks below, so they are cleared
        // for each pass.
        for (const ListCase& each : lists()) *each.updateData = *each.clearData = false;
        (handler.*list.start)();
        // Read straight after posting, with no answer and no poll(), which shows that the request
        // raises the flags and the reply does not have to.
        EXPECT_TRUE(*list.updateData);
        EXPECT_TRUE(*list.clearData);
        for (const ListCase& other : lists()) {
            // Lists are told apart by the address of their flag. This works for friends and
            // messages too: they share the shown ids but not the flags.
            if (other.updateData == list.updateData) continue;
            EXPECT_FALSE(*other.updateData) << other.name;
            EXPECT_FALSE(*other.clearData) << other.name;
        }
    }
    // The flags are static, so they are put back for the tests that follow in the same process.
    for (const ListCase& each : lists()) *each.updateData = *each.clearData = false;
}

TEST_F(ListRequestsTest, APageReplacesTheTableWithTheRowsItHolds) {
    struct Page {
        const char* name;
        int total;
        std::vector<int> ids;  // 0: a null element
        std::vector<int> rows;
        // Nothing and 0 mean different things: 0 expects a new, empty array, while nothing expects
        // the array from before.
        std::optional<std::size_t> shownIds;  // nothing: the lobby keeps its ids
    };
    // The total limits the reading but need not match the page: a total of 2 with three elements
    // stores 31 and 32, and a total of 15 with three elements stores three. Null elements leave no
    // row and no shown id, so {0, 21, 0, 23} gives two of each. With a total of 0 the table is
    // still emptied, but the shown ids stay.
    const Page pages[] = {
        {"a later page, shorter than the total", 15, {11, 12, 13}, {11, 12, 13}, 3},
        {"null elements are skipped", 5, {0, 21, 0, 23}, {21, 23}, 2},
        {"elements past the total are not read", 2, {31, 32, 33}, {31, 32}, 2},
        {"an empty page", 4, {}, {}, 0},
        {"a total of 0", 0, {41}, {}, std::nullopt},
    };
    for (const ListCase& list : lists()) {
        for (const Page& p : pages) {
            SCOPED_TRACE(std::string(list.name) + ", " + p.name);
            fillBefore(list);
            // Taken after fillBefore(), which has just assigned a new array.
            const IntArray shownBefore = handler.*list.shownIds;
            answer(list, payloadReply(1, page(list, p.total, p.ids)));
            EXPECT_EQ(handler.*list.status, 1);
            EXPECT_EQ(handler.*list.unused, ReplyUnused::none);
            // The total is stored as sent, even when the page holds fewer rows: 15 with three rows
            // stays 15.
            EXPECT_EQ(handler.*list.total, p.total);
            // The old row 999 is in no expected list, so this also shows that the table was
            // replaced and not added to.
            EXPECT_EQ(list.storedIds(saves.game()), p.rows);
            if (p.shownIds) {
                // The new array has one zero for each stored row, so three rows give {0, 0, 0}.
                EXPECT_EQ((handler.*list.shownIds).toVector(), std::vector<int>(*p.shownIds, 0));
            } else {
                EXPECT_TRUE((handler.*list.shownIds).sameArrayAs(shownBefore));
            }
        }
    }
}

TEST_F(ListRequestsTest, APageWithoutItsArrayEmptiesTheTableAndKeepsTheShownIds) {
    struct Payload {
        const char* name;
        json (*payload)(const ListCase& list);
    };
    // A missing or null array counts as a page without rows and the reply is accepted. An array
    // key holding another type makes the reply unusable instead, as the next test shows.
    const Payload payloads[] = {
        {"no array",
         [](const ListCase& list) {
             return json{{list.totalKey, 3}};
         }},
        {"a null array",
         [](const ListCase& list) {
             return json{{list.totalKey, 3}, {list.arrayKey, nullptr}};
         }},
        {"the array under another spelling",
         [](const ListCase& list) {
             std::string key = list.arrayKey;
             // Lowers the first letter, so "FriendsData" becomes "friendsData". The keys are
             // matched by case, so the element under it is not found.
             key[0] = static_cast<char>(std::tolower(key[0]));
             return json{{list.totalKey, 3}, {key, json::array({list.element(5)})}};
         }},
    };
    for (const ListCase& list : lists()) {
        for (const Payload& p : payloads) {
            SCOPED_TRACE(std::string(list.name) + ", " + p.name);
            fillBefore(list);
            const IntArray shownBefore = handler.*list.shownIds;
            answer(list, payloadReply(1, p.payload(list)));
            EXPECT_EQ(handler.*list.status, 1);
            // The total is read although the array is not there.
            EXPECT_EQ(handler.*list.total, 3);
            // The old row is gone too: a reply that was accepted empties the table even when it
            // brings nothing to put in it.
            EXPECT_TRUE(list.storedIds(saves.game()).empty());
            EXPECT_TRUE((handler.*list.shownIds).sameArrayAs(shownBefore));
        }
    }
}

TEST_F(ListRequestsTest, AReplyThatCannotBeReadChangesNothing) {
    struct Reply {
        const char* name;
        std::string (*body)(const ListCase& list);
    };
    // The first case fails in the second of three elements, after one good element. It shows that
    // the page is read to its end before the table, the total or the shown ids are touched, since
    // storing row by row would leave row 1 behind. The two totals lie just outside the accepted
    // range of 0 to 1000000.
    const Reply replies[] = {
        {"a strict value failing in the second element",
         [](const ListCase& list) {
             json payload = page(list, 3, {1, 2, 3});
             // idKey is strict in each of the four lists, so an empty text fails wherever this
             // case runs.
             payload[list.arrayKey][1][list.idKey] = "";
             return payloadReply(1, payload);
         }},
        {"a total below 0", [](const ListCase& list) { return payloadReply(1, page(list, -1, {1})); }},
        {"a total above a million", [](const ListCase& list) { return payloadReply(1, page(list, 1'000'001, {1})); }},
        {"an array that is no array",
         [](const ListCase& list) {
             return payloadReply(1, json{{list.totalKey, 1}, {list.arrayKey, list.element(1)}});
         }},
        {"an element that is no object",
         [](const ListCase& list) {
             return payloadReply(1, json{{list.totalKey, 1}, {list.arrayKey, json::array({"row"})}});
         }},
        {"a payload that does not open",
         [](const ListCase& list) {
             return json{{"success", 1}, {"user", "not sealed " + page(list, 1, {1}).dump()}}.dump();
         }},
        {"no payload", [](const ListCase&) { return std::string(R"({"success":1})"); }},
    };
    for (const ListCase& list : lists()) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(list.name) + ", " + reply.name);
            fillBefore(list);
            const IntArray shownBefore = handler.*list.shownIds;
            answer(list, reply.body(list));
            expectUnchanged(list, shownBefore);
            // A reply that arrived but cannot be read is reported by its reason alone. The error
            // flag is not raised for it.
            EXPECT_FALSE(handler.serverCallErrorCheck);
            // fillBefore() appends its row, so without this the next pass would find two old rows
            // where one is expected.
            saves.game() = GameStateData{};
        }
    }
}

TEST_F(ListRequestsTest, ARefusalReadsNoRows) {
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.name);
        fillBefore(list);
        const IntArray shownBefore = handler.*list.shownIds;
        // The page inside is complete and readable, so the status of 4 is what keeps its rows out.
        answer(list, payloadReply(4, page(list, 2, {1, 2})));
        EXPECT_EQ(handler.*list.status, 4);
        // A refusal is a reply that was understood, hence no reason, in contrast to the unusable
        // replies above.
        EXPECT_EQ(handler.*list.unused, ReplyUnused::none);
        EXPECT_EQ(handler.*list.total, 33);
        EXPECT_TRUE((handler.*list.shownIds).sameArrayAs(shownBefore));
        EXPECT_EQ(list.storedIds(saves.game()), std::vector<int>{kOldRowId});
        // As above, leaves an empty game for the next list's old row.
        saves.game() = GameStateData{};
    }
}

TEST_F(ListRequestsTest, OtherPlayersContactTextsAreNeverKept) {
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.name);
        answer(list, payloadReply(1, page(list, 2, {1, 2})));
        const std::vector<std::string> texts = list.contactTexts(saves.game());
        // Without rows the loop below would pass without checking anything.
        EXPECT_FALSE(texts.empty());
        for (const std::string& text : texts) EXPECT_EQ(text, "");
    }
    // The domain is common to the contact texts the elements send, so one search covers the four
    // lists.
    EXPECT_FALSE(log.contains("@example.test"));
}

// --- each list's elements, key by key --------------------------------------------------------

template <class CacheRow>
struct ElementCase {
    const char* name;
    const char* key;
    // Leaving the key out differs from sending json(nullptr), which keeps the key and gives it a
    // null value.
    std::optional<json> value;  // nothing: the key is left out
    std::optional<int> read;    // nothing: the reply is unusable
    // The record field the key must land in, which often has another name: "rank" goes to
    // friendRank or mRank.
    int CacheRow::*field;
};

class ListElementsTest : public ListRequestsTest {
protected:
    // Callers must name CacheRow, since it cannot be deduced from a plain array passed for the
    // span. Each case changes one key of an otherwise good element, so the outcome depends on that
    // key alone.
    template <class CacheRow>
    void checkElements(const ListCase& list, const Table<CacheRow> GameStateData::*table,
                       std::span<const ElementCase<CacheRow>> cases) {
        for (const ElementCase<CacheRow>& c : cases) {
            SCOPED_TRACE(std::string(list.name) + ": " + c.name);
            // Rows of the case before have to go first, because expectUnchanged() accepts the old
            // row and nothing else.
            saves.game() = GameStateData{};
            fillBefore(list);
            const IntArray shownBefore = handler.*list.shownIds;
            json element = list.element(5);
            if (c.value)
                element[c.key] = *c.value;
            else
                element.erase(c.key);
            // The payload leaves out howManyShowingNow, and the reply is accepted without it.
            answer(list, payloadReply(1, json{{list.totalKey, 1}, {list.arrayKey, json::array({element})}}));
            if (!c.read) {
                expectUnchanged(list, shownBefore);
                continue;
            }
            EXPECT_EQ(handler.*list.unused, ReplyUnused::none);
            // Fatal, since the next line takes the first row. A failure here returns from the
            // helper and skips the list's remaining cases.
            ASSERT_EQ(list.storedIds(saves.game()), std::vector<int>{5});
            // The index applies first, then the star reaches the row, and then the member pointer
            // picks the field.
            EXPECT_EQ(*(saves.game().*table)[0].*c.field, *c.read);
        }
    }
};

TEST_F(ListElementsTest, AFriendReadsEveryKeyIntoItsField) {
    answer(listNamed("friends"), payloadReply(1, page(listNamed("friends"), 2, {101, 102})));
    ASSERT_EQ(saves.game().tblMultiplayerFriends.size(), 2u);
    // Compares the whole row at once, so a swapped or missed field shows in one check.
    EXPECT_EQ(*saves.game().tblMultiplayerFriends[0], friendRow(101));
    EXPECT_EQ(*saves.game().tblMultiplayerFriends[1], friendRow(102));

    // The rank is the lenient key: empty or missing gives 0, and "12.9" is cut to 12. The strict
    // keys tried here refuse the same inputs, so "2.5" as friendID makes the whole reply unusable.
    // The last case, 2147483648, is one more than a 32-bit int can hold.
    const ElementCase<F> cases[] = {
        {"a number reads as its text does", "friendBonus", json(77), 77, &F::friendBonus},
        {"white space around a strict value", "friendStatus", json(" 2 "), 2, &F::friendStatus},
        {"an empty rank reads 0", "rank", json(""), 0, &F::friendRank},
        {"a missing rank reads 0", "rank", std::nullopt, 0, &F::friendRank},
        {"a rank with a fraction is cut", "rank", json("12.9"), 12, &F::friendRank},
        {"empty wins", "wins", json(""), std::nullopt, &F::friendWins},
        {"missing reputation", "reputation", std::nullopt, std::nullopt, &F::friendReputation},
        {"a fraction where an integer belongs", "friendID", json("2.5"), std::nullopt, &F::friendID},
        {"beyond 32 bits", "score", json("2147483648"), std::nullopt, &F::friendScore},
    };
    checkElements<F>(listNamed("friends"), &GameStateData::tblMultiplayerFriends, cases);
}

TEST_F(ListElementsTest, APlayerReadsEveryKeyIntoItsField) {
    answer(listNamed("players"), payloadReply(1, page(listNamed("players"), 2, {301, 302})));
    ASSERT_EQ(saves.game().tblMultiplayerPlayersList.size(), 2u);
    EXPECT_EQ(*saves.game().tblMultiplayerPlayersList[0], playerRow(301));
    EXPECT_EQ(*saves.game().tblMultiplayerPlayersList[1], playerRow(302));

    // An empty playerRank is refused although an empty rank in the friends list reads 0, so the
    // rule belongs to each list's own key. Negative scores are allowed.
    const ElementCase<P> cases[] = {
        {"a number reads as its text does", "playerAreFriends", json(1), 1, &P::playerAreFriends},
        {"a negative value", "playerScore", json("-40"), -40, &P::playerScore},
        {"the rank is strict here", "playerRank", json(""), std::nullopt, &P::playerRank},
        {"missing wins", "playerWins", std::nullopt, std::nullopt, &P::playerWins},
        {"a text where a number belongs", "playerFromCountry", json("abc"), std::nullopt, &P::playerFromCountry},
    };
    checkElements<P>(listNamed("players"), &GameStateData::tblMultiplayerPlayersList, cases);
}

TEST_F(ListElementsTest, AMessageReadsEveryKeyIntoItsField) {
    answer(listNamed("messages"), payloadReply(1, page(listNamed("messages"), 2, {401, 402})));
    ASSERT_EQ(saves.game().tblMultiplayerMessages.size(), 2u);
    EXPECT_EQ(*saves.game().tblMultiplayerMessages[0], messageRow(401));
    EXPECT_EQ(*saves.game().tblMultiplayerMessages[1], messageRow(402));

    // The rank is lenient as with friends, down to a word that reads 0. A country of 0 is an
    // ordinary value meaning that none is attached, whereas a null country for the sender is
    // refused.
    const ElementCase<M> cases[] = {
        {"a missing rank reads 0", "rank", std::nullopt, 0, &M::mRank},
        {"a rank that is no number reads 0", "rank", json("first"), 0, &M::mRank},
        {"no attached country", "mCountry", json("0"), 0, &M::mCountry},
        {"a missing status", "mStatus", std::nullopt, std::nullopt, &M::mStatus},
        {"a null sender's country", "countrySelectSender", json(nullptr), std::nullopt, &M::mCountrySelectSender},
    };
    checkElements<M>(listNamed("messages"), &GameStateData::tblMultiplayerMessages, cases);
}

TEST_F(ListElementsTest, AHistoryWorldReadsItsSettingsAndEverySeat) {
    // The null between the two worlds leaves no gap, so world 503 becomes the second row.
    answer(listNamed("history"), payloadReply(1, page(listNamed("history"), 12, {501, 0, 503})));
    ASSERT_EQ(saves.game().tblMultiplayerHistory.size(), 2u);
    expectHistoryRow(*saves.game().tblMultiplayerHistory[0], 501);
    expectHistoryRow(*saves.game().tblMultiplayerHistory[1], 503);
    // The server's own count is stored as sent. It includes the null element, so it is 3 while two
    // rows were stored.
    EXPECT_EQ(handler.howManyShowingNow, 3);

    // worldPassword is lenient: a word reads 0 and "2.7" is cut to 2. The seat keys tried are
    // strict up to the last one, so a gap in seat 8 refuses the whole world.
    const ElementCase<W> cases[] = {
        {"a password that is no number reads 0", "worldPassword", json("abc"), 0, &W::worldPassword},
        {"a password with a fraction is cut", "worldPassword", json("2.7"), 2, &W::worldPassword},
        {"the last seat's reputation", "playerReputation8", json("250"), 250, &W::playerReputation8},
        {"a seat's country as a number", "countrySelect4", json(14), 14, &W::countrySelect4},
        {"an empty player of seat 3", "playerID3", json(""), std::nullopt, &W::playerID3},
        {"a missing winner", "worldWinner", std::nullopt, std::nullopt, &W::worldWinner},
        {"a missing seat 8 friendship", "playerAreFriends8", std::nullopt, std::nullopt, &W::playerAreFriends8},
    };
    checkElements<W>(listNamed("history"), &GameStateData::tblMultiplayerHistory, cases);
}

TEST_F(ListElementsTest, AHistorySeatWithoutANicknameKeepsAnEmptyOne) {
    json element = historyElement(601);
    // A nickname is a text and may be missing, unlike the numbers of a seat, which make the reply
    // unusable.
    element.erase("nickname3");
    answer(listNamed("history"), payloadReply(1, json{{"totalWorlds", 1}, {"WorldsData", json::array({element})}}));
    ASSERT_EQ(saves.game().tblMultiplayerHistory.size(), 1u);
    EXPECT_EQ(saves.game().tblMultiplayerHistory[0]->nickname3, "");
    // The neighbouring seat shows that the gap in seat 3 did not shift the texts after it.
    EXPECT_EQ(saves.game().tblMultiplayerHistory[0]->nickname4, "nickname4 text");
}

// The history uses key names such as worldID, playerID3 and nickname3 that are also names of
// handler fields, and fetching a game stores those same keys in the handler. Here they must reach
// the history row alone, or opening the history would overwrite the world being played.
TEST_F(ListElementsTest, TheHistoryLeavesTheCurrentWorldAndItsSeats) {
    // These values differ from the ones the history element carries for the same keys, so an
    // overwritten field shows.
    handler.worldID = 8;
    handler.playerID3 = 9;
    handler.countrySelect3 = 10;
    handler.nickname3 = "Seated";
    handler.playersTotal = 4;
    handler.playersPlaying = 2;
    answer(listNamed("history"), payloadReply(1, page(listNamed("history"), 1, {701})));
    // Confirms that the page was stored, since a refused reply would leave the handler's fields
    // alone as well.
    ASSERT_EQ(saves.game().tblMultiplayerHistory.size(), 1u);
    EXPECT_EQ(handler.worldID, 8);
    EXPECT_EQ(handler.playerID3, 9);
    EXPECT_EQ(handler.countrySelect3, 10);
    EXPECT_EQ(handler.nickname3, "Seated");
    EXPECT_EQ(handler.playersTotal, 4);
    EXPECT_EQ(handler.playersPlaying, 2);
}

}  // namespace
