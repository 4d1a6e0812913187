/*
 * Takes a finished turn into the world turn by way of a one-shot flag: activation sets it, and the
 * next update clears it and starts the routine. The routine loads the country that played, lets
 * handSeats pick the next seat and decide whether the world turn is due, and clears the shared
 * scratch fields before the passes start. The progress values are static, so each activation sets
 * them back to 0.
 */
#include "turn/pass_turn_process.h"

#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "turn/game_kind.h"
#include "turn/general_news_page_flag.h"
#include "turn/multiplayer_seats.h"
#include "turn/pass_turn_functions.h"
#include "turn/player.h"
#include "turn/turn_amounts.h"

namespace {
constexpr int kPreparationProgress = 100;
}

void PassTurnProcess::onEnable() {
    progressBar = 0;
    shownProgress = 0;
    runUpdate = true;
    if (handler) {
        handler->updateMapUI = true;
        handler->loadNews = true;
    }
    GeneralNewsPageFlags::clearData = true;
}

// Runs once, after the first activation.
void PassTurnProcess::onStart() {
    if (!handler) return;
    // The border pass reads 1 as the mark to look at a country's fronts even when it has no war.
    handler->checkBordersForActions = IntArray(std::vector<int>(countries::kByCountry, 1));
    handler->eventCountryChecking = IntArray::zeros(countries::kByCountry);
}

void PassTurnProcess::onUpdate() {
    if (!runUpdate) return;
    // Cleared before the routine starts, so one activation starts it only once.
    runUpdate = false;
    startRoutine(runBeforeAll());
}

engine::Routine PassTurnProcess::runBeforeAll() {
    if (!handler || !handler->db) co_return;
    const TurnContext turn = turnContextOf(*handler);
    if (!prepare(turn)) co_return;
    // The wait lets the screen draw the preparation progress before the passes fill a whole frame.
    co_await engine::NextFrame{};
    runWorldTurn(turn);
}

void PassTurnProcess::showProgress(int value) { shownProgress = value; }

void PassTurnProcess::setAdvertFlag(int buy) {
    if (saveManager) saveManager->PlayerSettings().buy = buy;
}

bool PassTurnProcess::prepare(const TurnContext& turn) {
    Zimo_Handler& h = turn.handler;
    h.getPlayingCountryData();
    // Outside seat games verifyHumanPlayer compares with vPlayerID, so it must be set before a
    // pass asks who is human.
    h.vPlayerID = h.PlayerIDX;
    h.getPlayerRelationDataX(h.PlayerIDX);
    h.getSandboxInformation();
    // The member outlives a pass, so an earlier pass's answer is dropped here.
    checkIfCanRunAI = false;

    // A hot-seat game with no stored players goes the other way and runs the world turn at once.
    const bool seats = h.typeOfGamePlaying == turn::kOnline ||
                       (h.typeOfGamePlaying == turn::kHotSeat && h.db->checkHotSeatPlayersTable() > 0);
    if (seats) {
        if (h.typeOfGamePlaying == turn::kHotSeat) h.getTblHotSeatPlayersData();
        handSeats(turn);
        h.db->readyPassTurnMultiplayer1();
        if (!checkIfCanRunAI) {
            showProgress(Constants::maxValueProgressBar);
            return false;
        }
    } else {
        setAdvertFlag(0);
        checkIfCanRunAI = true;
    }

    if (turn::isSeatGame(h)) {
        h.db->readyPassTurnMultiplayer3();
    } else {
        h.actualTurnNumber = h.TurnPassX;
        h.db->readyPassTurn();
    }
    PassTurnFunctions::resetAllVars(h);
    progressBar += kPreparationProgress;
    showProgress(progressBar);
    return true;
}

// Marks the seats out of civilians, hands the turn to the next seat and decides whether the
// world turn runs now.
void PassTurnProcess::handSeats(const TurnContext& turn) {
    Zimo_Handler& h = turn.handler;
    // The seat that has just played: the country loaded above is its own.
    for (int seat = 1; seat <= turn::kSeats; ++seat)
        if (h.countrySelect(seat) > 0 && h.CiviliansX <= 0 && h.playerTurn == seat)
            h.playerStatus(seat) = turn::kSeatLost;

    // Asked while playerTurn still names the seat that just played; the next line replaces it.
    // Both calls come after the loop above, so they see that seat's loss.
    checkIfCanRunAI = Player::checkRunAI(h.playersPlaying, h.playerTurn, turn::seatStatuses(h));
    h.playerTurn = Player::getPlayingPlayer(h.playersPlaying, h.playerTurn, turn::seatStatuses(h));
    // A set initiateTurn forces the world turn once, whatever checkRunAI answered.
    if (h.initiateTurn == 1) {
        h.initiateTurn = 0;
        checkIfCanRunAI = true;
    }
    if (checkIfCanRunAI) {
        // With gameTurnNumber at 12, actualTurnNumber becomes 12, the database call gets 11 and
        // gameTurnNumber moves on to 13.
        h.actualTurnNumber = h.gameTurnNumber;
        // A loaded game holds a turn number far inside the 32-bit range; the counter stops at its
        // ends all the same.
        const auto turnNumber = static_cast<std::int64_t>(h.gameTurnNumber);
        h.db->readyPassTurnMultiplayer2(turn_amounts::clampToInt32(turnNumber - 1));
        h.gameTurnNumber = turn_amounts::clampToInt32(turnNumber + 1);
        const int active = Multiplayer::totalActivePlaying(
            h.playersPlaying, h.playerID1, h.playerID2, h.playerID3, h.playerID4, h.playerID5, h.playerID6, h.playerID7,
            h.playerID8, h.playerStatus1, h.playerStatus2, h.playerStatus3, h.playerStatus4, h.playerStatus5,
            h.playerStatus6, h.playerStatus7, h.playerStatus8);
        // The flag is 1 when at most one seat is active, which includes the 0 returned for a
        // player count outside 2 to 8.
        setAdvertFlag(active < 2 ? 1 : 0);
    }
    // Every seat whose country has no civilians left, the seats without a country included.
    for (int c = 0; c <= countries::kLastCountry; ++c) {
        if (!PassTurnFunctions::verifyHumanPlayer(h, c)) continue;
        // Each load replaces slot X, so code after this loop can't count on finding the country
        // that just played there.
        h.getPlayingCountryDataX(c);
        for (int seat = 1; seat <= turn::kSeats; ++seat)
            if (c == h.countrySelect(seat) && h.CiviliansX <= 0) h.playerStatus(seat) = turn::kSeatLost;
    }
    if (h.typeOfGamePlaying == turn::kHotSeat) h.updateHotSeatPlayersDataDone();
}
