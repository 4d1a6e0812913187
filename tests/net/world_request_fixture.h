#pragma once
// What the world request tests share: a handler with a client over the scripted transport, and a
// whole world reply record in which every key carries its own value, so a key read into the
// wrong field, or not read, shows. The record's fields are named here on their own, in reply
// order, rather than taken from the reader's table.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/online_client.h"
#include "state/codes/game_scenario.h"
#include "state/codes/win_condition.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/fakes/posted_form.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"

namespace net::testing {

struct RecordIntField {
    std::string key;
    int Zimo_Handler::*field;
};
struct RecordTextField {
    std::string key;
    std::string Zimo_Handler::*field;
};

#define KESTRION_TEST_SEATS(field)                                                                      \
    &Zimo_Handler::field##1, &Zimo_Handler::field##2, &Zimo_Handler::field##3, &Zimo_Handler::field##4, \
        &Zimo_Handler::field##5, &Zimo_Handler::field##6, &Zimo_Handler::field##7, &Zimo_Handler::field##8

// The whole-number fields of the record in reply order: the sixteen world values, then per seat
// its fourteen whole numbers.
inline const std::vector<RecordIntField>& recordIntFields() {
    using H = Zimo_Handler;
    static const std::vector<RecordIntField> fields = [] {
        std::vector<RecordIntField> list{
            {"worldID", &H::worldID},
            {"creatorUID", &H::creatorUID},
            {"worldAIAggressiveness", &H::worldAIAggressiveness},
            {"worldTurnTime", &H::worldTurnTime},
            {"worldScenario", &H::worldScenario},
            {"worldWinConditions", &H::worldWinConditions},
            {"worldRemoveWMD", &H::worldRemoveWMD},
            {"worldRemoveUnitedNations", &H::worldRemoveUnitedNations},
            {"worldPassword", &H::worldPassword},
            {"playersTotal", &H::playersTotal},
            {"playersJoined", &H::playersJoined},
            {"gameStarted", &H::gameStarted},
            {"worldLastTurnNum", &H::worldLastTurnNum},
            {"worldWinner", &H::worldWinner},
            {"winnerConquests", &H::winnerConquests},
            {"worldTime", &H::worldTime},
        };
        struct Family {
            const char* stem;
            std::vector<int H::*> seats;
        };
        const std::vector<Family> families{
            {"playerID", {KESTRION_TEST_SEATS(playerID)}},
            {"countrySelect", {KESTRION_TEST_SEATS(countrySelect)}},
            {"playerWins", {KESTRION_TEST_SEATS(playerWins)}},
            {"playerLosts", {KESTRION_TEST_SEATS(playerLosts)}},
            {"playerDraws", {KESTRION_TEST_SEATS(playerDraws)}},
            {"playerScore", {KESTRION_TEST_SEATS(playerScore)}},
            {"playerRank", {KESTRION_TEST_SEATS(playerRank)}},
            {"playerInLobby", {KESTRION_TEST_SEATS(playerInLobby)}},
            {"playerContactAllow", {KESTRION_TEST_SEATS(playerContactAllow)}},
            {"playerNumFriends", {KESTRION_TEST_SEATS(playerNumFriends)}},
            {"playerAreFriends", {KESTRION_TEST_SEATS(playerAreFriends)}},
            {"playerLanguage", {KESTRION_TEST_SEATS(playerLanguage)}},
            {"playerFromCountry", {KESTRION_TEST_SEATS(playerFromCountry)}},
            {"playerReputation", {KESTRION_TEST_SEATS(playerReputation)}},
        };
        for (int seat = 0; seat < 8; ++seat) {
            for (const Family& family : families) {
                list.push_back({family.stem + std::to_string(seat + 1), family.seats[seat]});
            }
        }
        return list;
    }();
    return fields;
}

inline const std::vector<RecordTextField>& recordTextFields() {
    using H = Zimo_Handler;
    static const std::vector<RecordTextField> fields = [] {
        const std::vector<std::string H::*> nicknames{KESTRION_TEST_SEATS(nickname)};
        const std::vector<std::string H::*> contacts{KESTRION_TEST_SEATS(playerContactOption)};
        std::vector<RecordTextField> list;
        for (int seat = 0; seat < 8; ++seat) {
            list.push_back({"nickname" + std::to_string(seat + 1), nicknames[seat]});
            list.push_back({"playerContactOption" + std::to_string(seat + 1), contacts[seat]});
        }
        return list;
    }();
    return fields;
}

#undef KESTRION_TEST_SEATS

// A whole record's value for a key that takes only codes: one code for each such key, none of
// them alike (a seat's country by its seat). Nothing for any other key.
inline std::optional<int> recordCode(std::string_view key) {
    if (key == "worldScenario") return GameScenario::LastListed;
    if (key == "worldWinConditions") return WinCondition::LastCode;
    if (key.starts_with("countrySelect")) return countries::kFirstCountry + (key.back() - '1');
    return std::nullopt;
}

// The value the whole record gives the whole-number field at index i of recordIntFields(): one of
// its own for every field.
inline int recordValue(std::size_t i) {
    return recordCode(recordIntFields()[i].key).value_or(1000 + static_cast<int>(i));
}

// A record of all 144 keys, every number as text; the seats' contact texts are addresses that
// must never be kept.
inline nlohmann::json wholeRecord() {
    nlohmann::json record = nlohmann::json::object();
    const auto& ints = recordIntFields();
    for (std::size_t i = 0; i < ints.size(); ++i) record[ints[i].key] = std::to_string(recordValue(i));
    for (const RecordTextField& text : recordTextFields()) {
        record[text.key] = text.key.starts_with("nickname") ? "Nick " + text.key.substr(8) : "seat@example.test";
    }
    return record;
}

// Every field the record may write, as text, to compare a handler before and after a reply.
inline std::vector<std::string> recordSnapshot(const Zimo_Handler& h) {
    std::vector<std::string> values;
    for (const RecordIntField& f : recordIntFields()) values.push_back(f.key + "=" + std::to_string(h.*f.field));
    for (const RecordTextField& f : recordTextFields()) values.push_back(f.key + "=" + h.*f.field);
    values.push_back("playersPlaying=" + std::to_string(h.playersPlaying));
    return values;
}

// Distinct values in every field the record writes, so an unchanged field shows.
inline void fillRecordFields(Zimo_Handler& h) {
    const auto& ints = recordIntFields();
    for (std::size_t i = 0; i < ints.size(); ++i) h.*ints[i].field = 50 + static_cast<int>(i);
    for (const RecordTextField& f : recordTextFields()) h.*f.field = "old " + f.key;
    h.playersPlaying = 3;
}

// A handler whose starters reach a client over the scripted transport.
class WorldRequestFixture : public ::testing::Test {
protected:
    WorldRequestFixture() {
        auto made = makeScriptedClient(RequestContext{handler}, log);
        transport = made.transport;
        client = std::move(made.client);
        handler.server = client.get();
        handler.deviceUniqueID = "device-1";
        handler.externalUserID = "ext-1";
        handler.externalType = 2;
    }

    // Starts a request and answers it with body.
    void startAndAnswer(void (Zimo_Handler::*start)(), const std::string& body) {
        (handler.*start)();
        transport->answer(transport->lastId(), body);
        client->poll();
    }
    // Starts a request that does not reach the server.
    void startUnreached(void (Zimo_Handler::*start)()) {
        (handler.*start)();
        transport->failToConnect(transport->lastId());
        client->poll();
    }

    engine::testing::RecordingLog log;
    Zimo_Handler handler;
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<OnlineClient> client;
};

}  // namespace net::testing
