/*
 * Runs a world's turn exchange on SQLite tables: who is on turn and since when, each seat's status
 * and skips, and the latest uploaded game data. No timer runs here; overdue turns are skipped by
 * applyClock when a fetch, an upload or a status report comes in. Those requests check the world
 * and the membership, open a transaction, apply the clock and only then look at the game. A change
 * of turn or status is followed by endWhenDecided in the same transaction, so a turn and the
 * ending it causes are stored together.
 */
#include "game_store.h"

#include <algorithm>
#include <vector>

#include "sql.h"

namespace test_server {
namespace {

using nlohmann::ordered_json;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// Turn-time codes 1 to 17: minutes, then hours, then days.
constexpr std::array<int, 17> kTurnSeconds{5 * kMinute,  10 * kMinute, 15 * kMinute, 20 * kMinute, 30 * kMinute,
                                           45 * kMinute, 60 * kMinute, 3 * kHour,    6 * kHour,    12 * kHour,
                                           24 * kHour,   2 * kDay,     3 * kDay,     4 * kDay,     5 * kDay,
                                           6 * kDay,     7 * kDay};
// However long the clock was moved on, a world skips at most this many turns at once; then its
// clock starts afresh.
constexpr int kMostSkipsAtOnce = 100 * kSeatCount;

// A snapshot of one worlds row. It does not follow later updates, so callers that run applyClock
// read the game again afterwards.
struct GameRow {
    int id = 0;
    int creator = 0;
    int playersTotal = 0;
    bool started = false;
    bool ended = false;
    int turnTime = 0;
    int turnNumber = 0;
    int playerTurn = 0;
    int turnStartedAt = 0;
    int lastEnterPlayer = 0;
};

std::optional<GameRow> findGame(sqlite3* db, int worldId) {
    Statement statement = prepare(db,
                                  "SELECT id, creator_id, players_total, game_started, ended, turn_time, turn_number,"
                                  " player_turn, turn_started_at, last_enter_player FROM worlds WHERE id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    sqlite3_stmt* r = statement.get();
    // The fields are filled by position, so the SELECT list, these column numbers and the member
    // order of GameRow must change together.
    return GameRow{sqlite3_column_int(r, 0),      sqlite3_column_int(r, 1),      sqlite3_column_int(r, 2),
                   sqlite3_column_int(r, 3) != 0, sqlite3_column_int(r, 4) != 0, sqlite3_column_int(r, 5),
                   sqlite3_column_int(r, 6),      sqlite3_column_int(r, 7),      sqlite3_column_int(r, 8),
                   sqlite3_column_int(r, 9)};
}

struct SeatRow {
    int seat = 0;
    int account = 0;
    int country = 0;
    int status = 0;
};

// The order by seat is a promise to nextPlayingSeat, which takes the first match it meets as the
// nearest seat.
std::vector<SeatRow> seatsOf(sqlite3* db, int worldId) {
    Statement statement =
        prepare(db, "SELECT seat, account_id, country, status FROM seats WHERE world_id = ?1 ORDER BY seat");
    sqlite3_bind_int(statement.get(), 1, worldId);
    std::vector<SeatRow> seats;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        sqlite3_stmt* r = statement.get();
        seats.push_back(
            {sqlite3_column_int(r, 0), sqlite3_column_int(r, 1), sqlite3_column_int(r, 2), sqlite3_column_int(r, 3)});
    }
    return seats;
}

// The seat after seat still playing, in seat order, and whether the order wrapped past the last
// seat (a new turn number). The seat itself when no other plays.
std::pair<int, bool> nextPlayingSeat(const std::vector<SeatRow>& seats, int seat) {
    // With seats 1, 2 and 3 and seat 2 out of play, the turn goes from 1 to 3 without a wrap, and
    // from 3 back to 1 with one.
    for (const SeatRow& s : seats) {
        if (s.seat > seat && s.status == SeatStatus::InPlay) return {s.seat, false};
    }
    // The "<=" includes the seat itself, so a lone player is handed the turn again and each of its
    // turns counts as a new turn number.
    for (const SeatRow& s : seats) {
        if (s.seat <= seat && s.status == SeatStatus::InPlay) return {s.seat, true};
    }
    return {seat, true};
}

bool anyPlaying(const std::vector<SeatRow>& seats) {
    return std::any_of(seats.begin(), seats.end(), [](const SeatRow& s) { return s.status == SeatStatus::InPlay; });
}

// Hands the turn on from the seat on turn, from the given moment.
void passTurnOn(sqlite3* db, const GameRow& game, const std::vector<SeatRow>& seats, int from) {
    // The seats must have been read after any status change, or the turn could go to a seat that
    // has just left play. The game must still name the seat that is giving the turn up.
    auto [next, wrapped] = nextPlayingSeat(seats, game.playerTurn);
    runWith(db,
            "UPDATE worlds SET player_turn = ?2, turn_number = turn_number + ?3, turn_started_at = ?4 WHERE id = ?1",
            {game.id, next, wrapped ? 1 : 0, from});
}

// Skips each seat whose turn time ran out, as often as the clock has moved on. A skip that
// passes the last seat also skips the computer countries' turn, which the next device runs.
void applyClock(sqlite3* db, int worldId) {
    auto game = findGame(db, worldId);
    // A world not yet started has no running turn, and an ended one keeps its last turn as it was.
    if (!game || !game->started || game->ended) return;
    int duration = turnSeconds(game->turnTime);
    int now = clockNow(db);
    std::vector<SeatRow> seats = seatsOf(db, worldId);
    // With nobody in play, nextPlayingSeat would return the same seat each time and the loop would
    // only pile up skips on it.
    if (!anyPlaying(seats)) return;
    int skips = 0;
    // With a turn time of 300, a turn begun at 1000 and a clock at 1700, two turns are skipped and
    // the start moves to 1300 and then 1600. The seat now on turn has used 100 of its seconds,
    // because the start advances by whole turns and not to the present moment.
    while (now - game->turnStartedAt >= duration) {
        // The count goes up before the test, so exactly kMostSkipsAtOnce skips are recorded; the
        // next one due resets the start to now instead.
        if (++skips > kMostSkipsAtOnce) {
            game->turnStartedAt = now;
            break;
        }
        // skip_check stays set until this seat's next accepted upload, while skips keeps adding
        // up.
        runWith(db, "UPDATE seats SET skips = skips + 1, skip_check = 1 WHERE world_id = ?1 AND seat = ?2",
                {worldId, game->playerTurn});
        auto [next, wrapped] = nextPlayingSeat(seats, game->playerTurn);
        // initiate_turn is a flag and not a count: several wraps in one call still leave it at 1,
        // until an accepted upload clears it.
        if (wrapped) {
            ++game->turnNumber;
            runWith(db, "UPDATE worlds SET initiate_turn = 1 WHERE id = ?1", {worldId});
        }
        game->playerTurn = next;
        game->turnStartedAt += duration;
    }
    // The loop moves the turn only in the local snapshot, and this single update stores where it
    // ended. Without a skip it writes the old values back.
    runWith(db, "UPDATE worlds SET player_turn = ?2, turn_number = ?3, turn_started_at = ?4 WHERE id = ?1",
            {worldId, game->playerTurn, game->turnNumber, game->turnStartedAt});
}

// Ends the world when a seat has won or none plays any more: the winner (or the draw mark), the
// players' results and their history rows.
void endWhenDecided(sqlite3* db, int worldId, int conquests) {
    // Callers refuse a world that has already ended before they get here, which keeps wins, draws
    // and losses from being counted twice.
    std::vector<SeatRow> seats = seatsOf(db, worldId);
    auto winner =
        std::find_if(seats.begin(), seats.end(), [](const SeatRow& s) { return s.status == SeatStatus::Winner; });
    bool draw = std::any_of(seats.begin(), seats.end(), [](const SeatRow& s) { return s.status == SeatStatus::Draw; });
    // A winner ends the world even while others still play. A draw does not: it has to wait until
    // no seat is in play.
    if (winner == seats.end() && anyPlaying(seats)) return;
    // winner_id holds the winner's account, kDrawMark if no seat won and at least one drew, or 0
    // if neither happened.
    int winnerId = winner != seats.end() ? winner->account : (draw ? kDrawMark : 0);
    runWith(db, "UPDATE worlds SET ended = 1, winner_id = ?2, winner_conquests = ?3 WHERE id = ?1",
            {worldId, winnerId, winner != seats.end() ? conquests : 0});
    int now = clockNow(db);
    for (const SeatRow& s : seats) {
        // Any status other than a win or a draw counts as a loss, including that of seats still in
        // play when another seat wins.
        const char* result = s.status == SeatStatus::Winner ? "UPDATE accounts SET wins = wins + 1 WHERE id = ?1"
                             : s.status == SeatStatus::Draw ? "UPDATE accounts SET draws = draws + 1 WHERE id = ?1"
                                                            : "UPDATE accounts SET losts = losts + 1 WHERE id = ?1";
        runWith(db, result, {s.account});
        runWith(db,
                "INSERT OR REPLACE INTO history (world_id, account_id, seat, status, ended_at)"
                " VALUES (?1, ?2, ?3, ?4, ?5)",
                {worldId, s.account, s.seat, s.status, now});
    }
}

// An empty result means that no game data was stored for the world, which the callers use as their
// sign that the game has not been created.
std::optional<std::string> storedEnvelope(sqlite3* db, int worldId) {
    Statement statement = prepare(db, "SELECT data FROM envelopes WHERE world_id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return columnText(statement.get(), 0);
}

void storeEnvelope(sqlite3* db, int worldId, const std::string& data, int turnNumber) {
    Statement statement =
        prepare(db, "INSERT OR REPLACE INTO envelopes (world_id, data, turn_number) VALUES (?1, ?2, ?3)");
    sqlite3_bind_int(statement.get(), 1, worldId);
    bindText(statement.get(), 2, data);
    sqlite3_bind_int(statement.get(), 3, turnNumber);
    stepDone(db, statement.get());
}

// The world must exist, as the step result is not tested; getGameData has checked it by then.
// ordered_json keeps members in the order they are added, so moving a line here changes the
// reply's layout. The statement has to stay on its row to the end, because initiateTurn and
// gameStatus are read from it late.
ordered_json gamePayload(sqlite3* db, int account, int worldId) {
    Statement statement =
        prepare(db,
                "SELECT id, ai_aggressiveness, turn_time, scenario, win_conditions, remove_wmd,"
                " remove_united_nations, players_total, player_turn, turn_number, turn_started_at,"
                " last_enter_player, last_enter_time, initiate_turn, ended FROM worlds WHERE id = ?1");
    sqlite3_bind_int(statement.get(), 1, worldId);
    sqlite3_step(statement.get());
    sqlite3_stmt* r = statement.get();
    int turnTime = sqlite3_column_int(r, 2);
    int playerTurn = sqlite3_column_int(r, 8);
    // gamePlayTime is what remains of the turn: of 300 seconds with 100 elapsed, 200. An ended
    // world's clock is no longer applied, so elapsed can outgrow the turn time there, and the
    // reply then says 0.
    int elapsed = clockNow(db) - sqlite3_column_int(r, 10);
    std::vector<SeatRow> seats = seatsOf(db, worldId);
    auto own = seatOf(db, worldId, account);
    ordered_json payload{
        {"worldID", sqlite3_column_int(r, 0)},
        {"worldAIAggressiveness", sqlite3_column_int(r, 1)},
        {"worldTurnTime", turnTime},
        {"worldScenario", sqlite3_column_int(r, 3)},
        {"worldWinConditions", sqlite3_column_int(r, 4)},
        {"worldRemoveWMD", sqlite3_column_int(r, 5)},
        {"worldRemoveUnitedNations", sqlite3_column_int(r, 6)},
        {"playersPlaying", sqlite3_column_int(r, 7)},
        {"playerTurn", playerTurn},
        {"gameTurnNumber", sqlite3_column_int(r, 9)},
        {"gamePlayTime", std::max(0, turnSeconds(turnTime) - elapsed)},
        {"lastEnterPlayer", sqlite3_column_int(r, 11)},
        {"lastEnterTime", sqlite3_column_int(r, 12)},
        {"totalSkips", intWith(db, "SELECT COALESCE(SUM(skips), 0) FROM seats WHERE world_id = ?1", {worldId})}};
    // The loop covers all kSeatCount seat numbers, not just the seats taken, so the set of member
    // names does not depend on how many players joined.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        std::string n = std::to_string(seat);
        payload["playerSkipCheck" + n] =
            intWith(db, "SELECT skip_check FROM seats WHERE world_id = ?1 AND seat = ?2", {worldId, seat});
        payload["playerSkips" + n] =
            intWith(db, "SELECT skips FROM seats WHERE world_id = ?1 AND seat = ?2", {worldId, seat});
    }
    // Only the device on turn runs the skipped computer turn.
    payload["initiateTurn"] = own && *own == playerTurn ? sqlite3_column_int(r, 13) : 0;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        payload["playerStatus" + std::to_string(seat)] =
            intWith(db, "SELECT status FROM seats WHERE world_id = ?1 AND seat = ?2", {worldId, seat});
    }
    appendSeatBlocks(db, worldId, account, payload);
    // Counts what this account sent or received, plus messages with receiver 0, which count for
    // whichever member asks.
    payload["totalMessages"] = intWith(db,
                                       "SELECT COUNT(*) FROM messages WHERE world_id = ?1"
                                       " AND (receiver_id IN (?2, 0) OR sender_id = ?2)",
                                       {worldId, account});
    payload["gameStatus"] = sqlite3_column_int(r, 14);
    return payload;
}

}  // namespace

int turnSeconds(int turnTimeCode) {
    // A code outside the table gets the shortest time, 5 minutes. The result is thus always above
    // zero, which the loop in applyClock needs in order to finish. Code 7 reads index 6, 60
    // minutes or 3600 seconds.
    if (turnTimeCode < 1 || turnTimeCode > static_cast<int>(kTurnSeconds.size())) return kTurnSeconds.front();
    return kTurnSeconds[static_cast<std::size_t>(turnTimeCode - 1)];
}

void advanceClock(sqlite3* db, int seconds) {
    // A negative number of seconds counts as 0, so this call cannot turn the clock back.
    runWith(db, "UPDATE clock SET now = now + ?1 WHERE id = 1", {std::max(0, seconds)});
}

Outcome checkGame(sqlite3* db, int account, int worldId) {
    if (!findGame(db, worldId)) return {game_refusal::kNoSuchWorld, {}, {}};
    if (!seatOf(db, worldId, account)) return {game_refusal::kNotMember, {}, {}};
    // This check only reads: it leaves overdue turns alone, unlike a fetch.
    return {storedEnvelope(db, worldId) ? kDone : kNoGameStored, {}, {}};
}

Outcome createGame(sqlite3* db, int account, int worldId, const std::string& gameData) {
    auto game = findGame(db, worldId);
    if (!game) return {game_refusal::kNoSuchWorld, {}, {}};
    if (game->creator != account) return {game_refusal::kNotCreator, {}, {}};
    if (game->started) return {game_refusal::kAlreadyStarted, {}, {}};
    std::vector<SeatRow> seats = seatsOf(db, worldId);
    // Every expected player must have joined and picked a country: two seats of three, or a seat
    // with country 0, is not ready.
    bool ready = static_cast<int>(seats.size()) == game->playersTotal &&
                 std::all_of(seats.begin(), seats.end(), [](const SeatRow& s) { return s.country > 0; });
    if (!ready) return {game_refusal::kSeatsNotReady, {}, {}};
    if (gameData.empty()) return {game_refusal::kNoGameData, {}, {}};
    // The first game data and the started mark are committed together, so a started world has data
    // to fetch.
    Transaction transaction(db);
    int now = clockNow(db);
    constexpr int kFirstTurn = 1;
    constexpr int kFirstSeat = 1;
    storeEnvelope(db, worldId, gameData, kFirstTurn);
    runWith(db,
            "UPDATE worlds SET game_started = 1, turn_number = ?2, player_turn = ?3, turn_started_at = ?4,"
            " last_enter_player = ?5, last_enter_time = ?4 WHERE id = ?1",
            {worldId, kFirstTurn, kFirstSeat, now, account});
    transaction.commit();
    return {kDone, {}, {}};
}

Outcome getGameData(sqlite3* db, int account, int worldId) {
    if (!findGame(db, worldId)) return {game_refusal::kNoSuchWorld, {}, {}};
    if (!seatOf(db, worldId, account)) return {game_refusal::kNotMember, {}, {}};
    Transaction transaction(db);
    // A fetch can change the game: overdue turns are skipped and committed first, so the payload
    // below shows the seat that is on turn now.
    applyClock(db, worldId);
    transaction.commit();
    auto envelope = storedEnvelope(db, worldId);
    if (!envelope) return {game_refusal::kNotStarted, {}, {}};
    return {kDone, gamePayload(db, account, worldId), *envelope};
}

Outcome updateGameData(sqlite3* db, int account, int worldId, const UploadedTurn& turn) {
    if (!findGame(db, worldId)) return {game_refusal::kNoSuchWorld, {}, {}};
    auto seat = seatOf(db, worldId, account);
    if (!seat) return {game_refusal::kNotMember, {}, {}};
    Transaction transaction(db);
    // The clock comes before the turn check, so an upload made when the turn time has just run out
    // finds its turn already passed on, if another seat is still in play.
    applyClock(db, worldId);
    auto game = findGame(db, worldId);
    auto stored = storedEnvelope(db, worldId);
    if (!game->started || game->ended || !stored) return {game_refusal::kNotStarted, {}, {}};
    // The same upload again (its reply was lost on the way): it was taken already.
    bool repeated = game->lastEnterPlayer == account && *stored == turn.gameData;
    // An accepted upload has already moved the turn on, so a repeat has to be recognised apart
    // from the turn check. The commit keeps the skips applyClock has just made, although the
    // upload itself changes nothing.
    if (repeated || *seat != game->playerTurn) {
        transaction.commit();
        return {repeated ? kDone : game_refusal::kNotOnTurn, {}, {}};
    }
    if (turn.gameData.empty()) return {game_refusal::kNoGameData, {}, {}};
    int now = clockNow(db);
    // The uploader's turn may have put seats out of play; a status once set stays.
    for (int s = 1; s <= kSeatCount; ++s) {
        int status = turn.statuses[static_cast<std::size_t>(s - 1)];
        // A status outside this range is passed over without refusing the upload, and the SQL
        // condition leaves seats alone that already have a result.
        if (status > SeatStatus::InPlay && status <= SeatStatus::Draw) {
            runWith(db, "UPDATE seats SET status = ?3 WHERE world_id = ?1 AND seat = ?2 AND status = 0",
                    {worldId, s, status});
        }
    }
    // The data is filed under the turn being finished, as the game snapshot still holds the number
    // from before passTurnOn.
    storeEnvelope(db, worldId, turn.gameData, game->turnNumber);
    runWith(db, "INSERT OR REPLACE INTO turns (world_id, turn_number, seat, uploaded_at) VALUES (?1, ?2, ?3, ?4)",
            {worldId, game->turnNumber, *seat, now});
    runWith(db, "UPDATE seats SET skip_check = 0 WHERE world_id = ?1 AND seat = ?2", {worldId, *seat});
    // The uploader was the one told to run the skipped computer turn, so its upload settles that
    // flag.
    runWith(db, "UPDATE worlds SET initiate_turn = 0, last_enter_player = ?2, last_enter_time = ?3 WHERE id = ?1",
            {worldId, account, now});
    // The seats are read afresh here to pass over those this upload has just put out of play. The
    // next seat starts from now with its full turn time.
    passTurnOn(db, *game, seatsOf(db, worldId), now);
    // An upload carries no conquest count, so a winner decided here is stored with 0.
    endWhenDecided(db, worldId, 0);
    transaction.commit();
    return {kDone, {}, {}};
}

Outcome updatePlayerStatus(sqlite3* db, int account, int worldId, const StatusReport& report) {
    if (!findGame(db, worldId)) return {game_refusal::kNoSuchWorld, {}, {}};
    if (!seatOf(db, worldId, account)) return {game_refusal::kNotMember, {}, {}};
    // The reporter and the player reported on are looked up separately by account, and both need a
    // seat in this world.
    auto seat = seatOf(db, worldId, report.player);
    if (!seat) return {game_refusal::kNoSuchPlayer, {}, {}};
    if (report.status <= SeatStatus::InPlay || report.status > SeatStatus::Draw) {
        return {game_refusal::kNoSuchStatus, {}, {}};
    }
    Transaction transaction(db);
    applyClock(db, worldId);
    auto game = findGame(db, worldId);
    if (!game->started || game->ended) return {game_refusal::kNotStarted, {}, {}};
    // Unlike an upload, a report replaces a result the seat already has, as long as the world has
    // not ended.
    runWith(db, "UPDATE seats SET status = ?3 WHERE world_id = ?1 AND seat = ?2", {worldId, *seat, report.status});
    // A seat on turn that has left play hands the turn on at once.
    if (*seat == game->playerTurn) passTurnOn(db, *game, seatsOf(db, worldId), clockNow(db));
    // The conquest count is stored only if some seat has won; otherwise endWhenDecided writes 0 or
    // leaves the world running.
    endWhenDecided(db, worldId, report.conquests);
    transaction.commit();
    return {kDone, {}, {}};
}

}  // namespace test_server
