/*
 * Turns the handler's form fields into either a create-world request or a refusal.
 * startCreateWorld runs checkCreateWorld first and stops at its first refusal, with the seats and
 * the stored players' data untouched; otherwise it resets those, settles the computer countries'
 * budget and posts the request. The outcome is held in createWorldStatus, which createWorldMessage
 * turns into a pop-up message and the screen to go back to. The password functions keep
 * worldPassword and enterWorldPassword in step with each other.
 */
#include "screens/online/create_world_form.h"

#include <cstddef>

#include "screens/online/request_faults.h"
#include "screens/shared/new_game_setup.h"
#include "state/codes/difficulty.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/kind_of_game.h"
#include "state/codes/sandbox_choice.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kFewestPlayers = 1;
constexpr int kMostPlayers = 8;
constexpr int kFewestComputers = 1;
// The highest codes the server knows; the menus offer fewer.
constexpr int kLastTurnTime = 17;
constexpr int kLastWinCondition = 15;

constexpr const char* kOneBlank = " ";

// Codes start at 1, so 0 (never chosen) fails; with a highest code of 17, 1 to 17 pass and 18
// fails.
bool isChosen(int value, int highest) { return value >= 1 && value <= highest; }

}  // namespace

void prepareCreateWorldForm(Zimo_Handler& handler, Database& db) {
    handler.typeOfGamePlaying = KindOfGame::Online;
    if (db.checkForSandbox() == 0) handler.addSandBoxInformation();
    handler.getSandboxInformation();
}

std::optional<int> checkCreateWorld(const Zimo_Handler& h) {
    namespace S = CreateWorldStatus;
    const int players = h.playersPlaying;
    // Human players and computer countries share one map: with 3 players at most kCountryCount - 3
    // computer countries fit. The player range is tested first, so the subtraction only ever sees
    // 1 to 8.
    if (players < kFewestPlayers || players > kMostPlayers || h.AIPlayersSelect < kFewestComputers ||
        h.AIPlayersSelect > countries::kCountryCount - players)
        return S::ChoosePlayers;
    if (!isChosen(h.custom1, Aggressiveness::Warlike)) return S::ChooseAggressiveness;
    if (!isChosen(h.selectedTurnTime, kLastTurnTime)) return S::ChooseTurnTime;
    if (!isChosen(h.selectedWinConditions, kLastWinCondition)) return S::ChooseWinConditions;
    // Never chosen (0) passes: the world keeps them.
    if (h.custom8 > SandboxChoice::Removed) return S::ChooseWeapons;
    if (h.custom9 > SandboxChoice::Removed) return S::ChooseUnitedNations;
    return std::nullopt;
}

bool startCreateWorld(Zimo_Handler& handler, Database& db) {
    // Cleared before the checks, so a refusal left from an earlier press does not outlive checks
    // that now pass.
    handler.createWorldStatus = CreateWorldStatus::Idle;
    if (const std::optional<int> refusal = checkCreateWorld(handler)) {
        handler.createWorldStatus = *refusal;
        return false;
    }
    handler.playersJoined = 0;
    db.emptyPlayersData();
    for (auto seat : Zimo_Handler::countrySelectFields()) handler.*seat = 0;
    // The computer countries play by these shares; shares chosen earlier stay.
    bool sharesChosen = false;
    // One share other than 0 is enough to count as chosen: a split of 10 and zeros is kept whole
    // and not topped up.
    for (auto share : budgetShareFields()) sharesChosen = sharesChosen || handler.*share != 0;
    if (!sharesChosen) {
        // When there is no recommendation for this aggressiveness the optional is empty and the
        // shares stay at 0.
        if (const std::optional<BudgetSplit> split = recommendedBudget(handler.custom1))
            for (std::size_t i = 0; i < kBudgetShares; ++i) handler.*budgetShareFields()[i] = (*split)[i];
    }
    // Posted last, once the seats and shares for the new world are in place.
    handler.PostGameMultiplayerCreateWorld();
    return true;
}

std::optional<CreateWorldMessage> createWorldMessage(int status) {
    namespace S = CreateWorldStatus;
    namespace R = ErrorReturnCode;
    switch (status) {
        case S::Idle:
        case S::Created: return std::nullopt;
        case S::ChoosePlayers: return CreateWorldMessage{ErrorMessageCode::ChoosePlayers, R::OnlineCreateWorld};
        case S::ChooseAggressiveness:
            return CreateWorldMessage{ErrorMessageCode::ChooseAggressiveness, R::OnlineCreateWorld};
        case S::ChooseTurnTime: return CreateWorldMessage{ErrorMessageCode::ChooseTurnTime, R::OnlineCreateWorld};
        case S::ChooseWinConditions:
            return CreateWorldMessage{ErrorMessageCode::ChooseWinConditions, R::OnlineCreateWorld};
        case S::ChooseWeapons: return CreateWorldMessage{ErrorMessageCode::ChooseWeapons, R::OnlineCreateWorld};
        case S::ChooseUnitedNations:
            return CreateWorldMessage{ErrorMessageCode::ChooseUnitedNations, R::OnlineCreateWorld};
        case S::TooManyWorlds: return CreateWorldMessage{ErrorMessageCode::TooManyWorlds, R::OnlineHub};
        case S::NotAllowed: return CreateWorldMessage{ErrorMessageCode::ActionNotAllowed, R::OnlineHub};
        case S::ServerFault: return CreateWorldMessage{ErrorMessageCode::UnusableReply, R::OnlineHub};
        case S::NotCreated: return CreateWorldMessage{ErrorMessageCode::WorldNotCreated, R::OnlineHub};
        case S::NoFinishedGame: return CreateWorldMessage{ErrorMessageCode::NoFinishedGame, R::OnlineHub};
        // A status outside the list, such as 13, shows the same message as ServerFault but returns
        // to the form, where ServerFault returns to the hub.
        default: return createWorldFault(ErrorMessageCode::UnusableReply);
    }
}

CreateWorldMessage createWorldFault(int faultMessage) { return {faultMessage, ErrorReturnCode::OnlineCreateWorld}; }

void clearWorldPassword(OnlineFields& handler) {
    handler.updateWorldPasswordScreen = false;
    handler.worldPassword = 0;
    handler.enterWorldPassword.clear();
}

void setWorldPassword(OnlineFields& handler, const std::string& typed) {
    // Only a text of exactly one blank counts as none; two blanks are kept as typed and set
    // worldPassword to 1.
    const bool none = typed.empty() || typed == kOneBlank;
    handler.worldPassword = none ? 0 : 1;
    // Emptied whenever worldPassword becomes 0, so a password typed earlier cannot remain behind
    // that value.
    handler.enterWorldPassword = none ? std::string() : typed;
    handler.updateWorldPasswordScreen = true;
}
