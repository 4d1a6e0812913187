/*
 * Builds the key table that maps a world reply onto handler fields, and the store step that
 * completes the record. Each seat family is expanded into one numbered key per seat, and the
 * world's own keys go in front of them for the full record. Both lists live in one table made on
 * first use, so the spans handed out stay valid afterwards. The keys skip the contact texts: a
 * caller reading with seatBlockKeys has to call clearSeatContactTexts itself, while
 * readWorldRecordRest does so for the full record.
 */
#include "net/world_record.h"
#include "net/reply_ranges.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

constexpr std::size_t kSeats = 8;

// The eight fields of one seat family, seat 1 first.
#define KESTRION_SEATS(field) \
    &H::field##1, &H::field##2, &H::field##3, &H::field##4, &H::field##5, &H::field##6, &H::field##7, &H::field##8

using IntSeats = std::array<int H::*, kSeats>;
using TextSeats = std::array<std::string H::*, kSeats>;

// One key of a seat block: its name without the seat number and the eight fields it lands in.
struct SeatFamily {
    std::string_view stem;
    std::variant<IntSeats, TextSeats> fields;
    // Used for int families only: SeatKeyTable passes it to strictKey and ignores it for a text
    // family. Null where a family names no check.
    AcceptsValue accepts = nullptr;
};

// A seat block in reply order. The contact text ("playerContactOption", between
// "playerContactAllow" and "playerNumFriends") is not read: other players' addresses are not kept.
const std::array<SeatFamily, 15> kSeatFamilies{{
    {"playerID", IntSeats{KESTRION_SEATS(playerID)}},
    {"countrySelect", IntSeats{KESTRION_SEATS(countrySelect)}, accepts::seatCountry},
    {"playerWins", IntSeats{KESTRION_SEATS(playerWins)}},
    {"playerLosts", IntSeats{KESTRION_SEATS(playerLosts)}},
    {"playerDraws", IntSeats{KESTRION_SEATS(playerDraws)}},
    {"playerScore", IntSeats{KESTRION_SEATS(playerScore)}},
    {"playerRank", IntSeats{KESTRION_SEATS(playerRank)}},
    {"playerInLobby", IntSeats{KESTRION_SEATS(playerInLobby)}},
    {"nickname", TextSeats{KESTRION_SEATS(nickname)}},
    {"playerContactAllow", IntSeats{KESTRION_SEATS(playerContactAllow)}},
    {"playerNumFriends", IntSeats{KESTRION_SEATS(playerNumFriends)}},
    {"playerAreFriends", IntSeats{KESTRION_SEATS(playerAreFriends)}},
    {"playerLanguage", IntSeats{KESTRION_SEATS(playerLanguage)}},
    {"playerFromCountry", IntSeats{KESTRION_SEATS(playerFromCountry)}},
    {"playerReputation", IntSeats{KESTRION_SEATS(playerReputation)}},
}};

// Kept apart from the key table because no key overwrites these fields: without the clearing, a
// text already in the handler would stay beside the new world's players.
constexpr std::array<std::string OnlineFields::*, kSeats> kContactTexts{KESTRION_SEATS(playerContactOption)};

#undef KESTRION_SEATS

// playersTotal has to stay among these rows, as readWorldRecordRest copies it after the keys are
// stored.
const auto kWorldKeys = std::to_array<HandlerKey>({
    strictKey("worldID", &H::worldID),
    strictKey("creatorUID", &H::creatorUID),
    strictKey("worldAIAggressiveness", &H::worldAIAggressiveness),
    strictKey("worldTurnTime", &H::worldTurnTime),
    strictKey("worldScenario", &H::worldScenario, accepts::scenario),
    strictKey("worldWinConditions", &H::worldWinConditions, accepts::winCondition),
    strictKey("worldRemoveWMD", &H::worldRemoveWMD),
    strictKey("worldRemoveUnitedNations", &H::worldRemoveUnitedNations),
    lenientKey("worldPassword", &H::worldPassword),
    strictKey("playersTotal", &H::playersTotal),
    strictKey("playersJoined", &H::playersJoined),
    strictKey("gameStarted", &H::gameStarted),
    strictKey("worldLastTurnNum", &H::worldLastTurnNum),
    strictKey("worldWinner", &H::worldWinner),
    strictKey("winnerConquests", &H::winnerConquests),
    strictKey("worldTime", &H::worldTime),
});

// The seat keys, made once: the rows point into names, so the table is built where it stays and
// never moved.
class SeatKeyTable {
public:
    SeatKeyTable() {
        std::size_t at = 0;
        // Seats in the outer loop and families in the inner one give the reply order. Seat index 1
        // with family index 2 fills names_[1 * 15 + 2], entry 17, with "playerWins2" and binds it
        // to that field.
        for (std::size_t seat = 0; seat < kSeats; ++seat) {
            for (const SeatFamily& family : kSeatFamilies) {
                std::string& name = names_[at++];
                name = std::string(family.stem) + std::to_string(seat + 1);
                if (const auto* ints = std::get_if<IntSeats>(&family.fields)) {
                    seatKeys_.push_back(strictKey<H>(name, (*ints)[seat], family.accepts));
                } else {
                    seatKeys_.push_back(textKey<H>(name, std::get<TextSeats>(family.fields)[seat]));
                }
            }
        }
        // The 16 world rows come before the 120 seat rows, 136 in all.
        recordKeys_.assign(kWorldKeys.begin(), kWorldKeys.end());
        recordKeys_.insert(recordKeys_.end(), seatKeys_.begin(), seatKeys_.end());
    }

    std::span<const HandlerKey> seatKeys() const { return seatKeys_; }
    std::span<const HandlerKey> recordKeys() const { return recordKeys_; }

private:
    // One slot per key, 8 * 15 = 120, sized up front: a growing vector could relocate its strings
    // and leave finished rows pointing at freed characters.
    std::array<std::string, kSeats * kSeatFamilies.size()> names_;
    std::vector<HandlerKey> seatKeys_;
    std::vector<HandlerKey> recordKeys_;
};

const SeatKeyTable& seatKeyTable() {
    static const SeatKeyTable table;
    return table;
}

}  // namespace

std::span<const HandlerKey> worldRecordKeys() { return seatKeyTable().recordKeys(); }

std::span<const HandlerKey> seatBlockKeys() { return seatKeyTable().seatKeys(); }

void clearSeatContactTexts(OnlineFields& handler) {
    for (std::string OnlineFields::*text : kContactTexts) (handler.*text).clear();
}

// None of the parameters is read and nothing is captured: the work happens when the returned store
// runs, and playersTotal must hold the reply's value by then. With 3 humans chosen in the form and
// playersTotal 5 in the reply, playersPlaying becomes 5.
ReplyRest readWorldRecordRest(const nlohmann::json&, const nlohmann::json&, const RequestContext&, int) {
    return ReplyStore([](RequestContext& context) {
        Zimo_Handler& handler = context.handler;
        clearSeatContactTexts(handler);
        // The create form's human count gives way to the seats the world really has.
        handler.playersPlaying = handler.playersTotal;
    });
}

}  // namespace net
