/*
 * Turns an error code into the message to show, and a return code into the screen that follows it.
 * Messages are kept as rows of parts (text keys, literals, numbers and placeholders for game
 * values), and composeErrorMessage joins the parts with the language and handler it is given. The
 * second table links return codes to screens and is read both ways, by errorReturn and
 * errorReturnTo. Both tables are built on first use and stay unchanged afterwards, so a new
 * message or return normally needs only a new row.
 */
#include "screens/popups/error_messages.h"

#include <algorithm>

#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using Key = LanguageText LanguageData::*;
using Kind = MessagePart::Kind;
namespace C = ErrorMessageCode;

// Keeps a pointer to the text's member in LanguageData, not the text itself. The table can
// therefore be built before a language is known, and the same row gives its message in whichever
// language composeErrorMessage receives.
MessagePart key(Key k) { return {Kind::Key, k, {}, 0}; }
// Holds a view and copies no characters, so pass string literals only: the table outlives any
// temporary string.
MessagePart lit(std::string_view s) { return {Kind::Literal, nullptr, s, 0}; }
// For amounts fixed when the table is built; an amount that depends on the game needs a kind of
// its own, passed through value().
MessagePart number(int n) { return {Kind::Number, nullptr, {}, n}; }
// A placeholder without content: the kind alone tells composeErrorMessage which handler value to
// write at this spot.
MessagePart value(Kind k) { return {k, nullptr, {}, 0}; }

ErrorMessageRow keyRow(int code, Key k) { return {code, {key(k)}}; }

// "<requirement>\r\n<number> <unit kind>": the least force an action needs.
ErrorMessageRow requirement(int code, int amount, Key unit) {
    // TroopsToBorder with 20000 gives the requirement text, a line break, then "20000", a space
    // and the unit's name. The amount is only shown here; changing it does not change the check
    // that leads to the message.
    return {code, {key(&L::_GAMEDETX295), lit("\r\n"), number(amount), lit(" "), key(unit)}};
}

// The military-aid pop-up's refusal for a unit kind the player holds too few of.
ErrorMessageRow militaryAidStock(int code, Key unit) {
    // The first text stands on a line of its own; the second shares its line with the unit's name.
    return {code, {key(&L::_GAMEUPDATE1266), lit("\r\n"), key(&L::_GAMEUPDATE1267), lit(" "), key(unit)}};
}

// An action the online world's rules switched off.
ErrorMessageRow onlineRule(int code, Key rule) {
    // The rule's name stands between two fixed texts, _GAMEUPDATE1157 before it and
    // _GAMEUPDATE1156 after it, so a translation of either has to read well around every rule
    // listed below.
    return {code, {key(&L::_GAMEUPDATE1157), lit(" "), key(rule), lit(" "), key(&L::_GAMEUPDATE1156)}};
}

// Parts are joined exactly in the order given and nothing is put between them, so each space and
// line break needs its own lit(). The flag asStored can't be set through this helper, which is why
// the row that sets it is written out in braces.
ErrorMessageRow composed(int code, std::vector<MessagePart> parts) { return {code, std::move(parts)}; }

std::vector<ErrorMessageRow> buildMessageTable() {
    // The groups are for the reader only: the rows are sorted by code before they are returned, so
    // a new row may stand in any group.
    std::vector<ErrorMessageRow> rows{
        // Messages of one key.
        keyRow(C::NotEnoughMoneyForAction, &L::_GAMEDETX81),
        keyRow(C::PackageStillOut, &L::_GAMEDETX539),
        keyRow(C::TooFewForPackage, &L::_GAMEDETX533),
        keyRow(C::TooFewToRebuild, &L::_GAMEDETX906),
        keyRow(C::HelpAlreadyAsked, &L::_GAMEDETX751),
        keyRow(C::NotEnoughMoney, &L::_GAMEDETX82),
        keyRow(C::NoWarTarget, &L::_war_error6),
        keyRow(C::ChooseDifficulty, &L::_error2),
        keyRow(C::ChooseCountry, &L::_CHOOSECOUNTY1),
        keyRow(C::BudgetNotWhole, &L::_sandbox_16),
        keyRow(C::NoMission, &L::_spywindow3),
        keyRow(C::NoTarget, &L::_spywindow4),
        keyRow(C::AlreadyActedOnTarget, &L::_GAMEDETX232),
        keyRow(C::ChoosePlayers, &L::_MULTIPL38),
        keyRow(C::MessageNeedsCountry, &L::_MULTIPL144),
        keyRow(C::NoMessageSelected, &L::_MULTIPL139),
        keyRow(C::EmptyInbox, &L::_MULTIPL142),
        keyRow(C::NoWarAction, &L::_war_error5),
        keyRow(C::NoBallisticTechnology, &L::_war_error8),
        keyRow(C::MissileQuantity, &L::_war_error7),
        keyRow(C::ChemicalTechnology, &L::_war_error11),
        keyRow(C::BiologicalTechnology, &L::_war_error12),
        keyRow(C::NuclearTechnology, &L::_war_error9),
        keyRow(C::HostileRelationNeeded, &L::_GAMEDETX294),
        keyRow(C::CommonBorderInvasion, &L::_GAMEDETX713),
        keyRow(C::SeaInvasionNotNow, &L::_GAMEDETX714),
        keyRow(C::AlreadyInvading, &L::_GAMEDETX715),
        keyRow(C::NoSeaRoute, &L::_GAMEDETX918),
        keyRow(C::NoLandBorder, &L::_GAMEDETX293),
        keyRow(C::NoAirRoute, &L::_GAMEDETX696),
        keyRow(C::EmptyBorder, &L::_GAMEDETX300),
        keyRow(C::ForcesBackFromEveryBorder, &L::_bring_forces1),
        keyRow(C::SeaInvasionBegun, &L::_GAMEDETX716),
        keyRow(C::NoResolutionType, &L::_united_nations_37),
        keyRow(C::OwnResolutionOpen, &L::_united_nations_38),
        keyRow(C::TargetAlreadyNamed, &L::_united_nations_39),
        keyRow(C::NoResolution, &L::_united_nations_40),
        keyRow(C::AlreadyVoted, &L::_united_nations_46),
        keyRow(C::ConnectionFailure, &L::_game_news4),
        keyRow(C::ChooseTurnTime, &L::_MULTIPL40),
        keyRow(C::ChooseWinConditions, &L::_GAMEUPDATE1305),
        keyRow(C::WorldNotCreated, &L::_GAMEUPDATE1310),
        keyRow(C::WorldNotFound, &L::_MULTIPL99),
        keyRow(C::OnlyCreatorDeletes, &L::_GAMEUPDATE1313),
        keyRow(C::ActionNotAllowed, &L::_GAMEUPDATE1281),
        keyRow(C::UnusableReply, &L::_MULTIPL100),
        keyRow(C::WorldFull, &L::_GAMEUPDATE1328),
        keyRow(C::WrongPassword, &L::_MULTIPL23),
        keyRow(C::GameAlreadyStarted, &L::_MULTIPL24),
        keyRow(C::AlreadyJoined, &L::_MULTIPL88),
        keyRow(C::WorldGone, &L::_MULTIPL172),
        keyRow(C::CannotLeaveWorld, &L::_GAMEUPDATE1329),
        keyRow(C::NoEmailAddress, &L::_GAMEUPDATE1382),
        keyRow(C::MessageLimitReached, &L::_MULTIPL147),
        keyRow(C::NoFinishedGame, &L::_GAMEUPDATE1402),
        keyRow(C::NotEnoughResources, &L::_GAMEUPDATE1449),
        keyRow(C::MissionRunning, &L::_GAMEUPDATE1450),
        keyRow(C::NoUAVs, &L::_GAMEDETX295),
        keyRow(C::ScenarioUnreadable, &L::_scenario_unreadable),
        keyRow(C::ScenarioNotSaved, &L::_scenario_not_saved),
        keyRow(C::SaveFailing, &L::_save_failed),
        keyRow(C::SaveWorksAgain, &L::_save_works_again),

        // The least forces of the war room's actions.
        requirement(C::TroopsToBorder, 20000, &L::_GAMEDETX54),
        requirement(C::JetsBombMilitary, 75, &L::_GAMEDETX58),
        requirement(C::JetsBombIndustry, 50, &L::_GAMEDETX58),
        requirement(C::JetsBombCivilians, 25, &L::_GAMEDETX58),
        requirement(C::JetsBombWarheads, 100, &L::_GAMEDETX58),
        requirement(C::ArtilleryBarrage, 24, &L::_GAMEDETX57),
        requirement(C::HelicoptersSeekAndDestroy, 12, &L::_GAMEDETX59),
        requirement(C::ShipsNavalAttack, 1, &L::_GAMEDETX60),
        requirement(C::TroopsDeepSea, 50, &L::_GAMEDETX54),
        requirement(C::JetsBlackjack, 50, &L::_GAMEDETX58),
        requirement(C::TroopsRebelsAttack, 20000, &L::_GAMEDETX54),
        requirement(C::SubmarinesStealth, 3, &L::_GAMEDETX61),
        requirement(C::TroopsCommando, 50, &L::_GAMEDETX54),
        requirement(C::DronesSwarm, 12, &L::_GAMEDETX580),

        // Military aid, one per unit kind in the order of the aid pop-up.
        militaryAidStock(C::AidStockApcs, &L::_GAMEDETX576),
        militaryAidStock(C::AidStockTanks, &L::_GAMEDETX659),
        militaryAidStock(C::AidStockArtillery, &L::_GAMEDETX57),
        militaryAidStock(C::AidStockAntiAir, &L::_GAMEDETX56),
        militaryAidStock(C::AidStockHelicopters, &L::_GAMEDETX59),
        militaryAidStock(C::AidStockJets, &L::_GAMEDETX58),
        militaryAidStock(C::AidStockShips, &L::_GAMEDETX60),
        militaryAidStock(C::AidStockSubmarines, &L::_GAMEDETX61),

        // The online world's rules.
        onlineRule(C::TargetBlackout, &L::_GAMEUPDATE1012),
        onlineRule(C::TargetGasMasks, &L::_GAMEUPDATE1014),
        onlineRule(C::TargetNuclearShelters, &L::_GAMEUPDATE1019),
        onlineRule(C::TargetUzbekGuards, &L::_GAMEUPDATE1021),
        onlineRule(C::TargetSafeBank, &L::_GAMEUPDATE1023),

        // Composed messages.
        composed(C::NoPickerTarget, {key(&L::_spywindow7), lit("\r\n"), key(&L::_war_error2)}),
        composed(C::NoRebelsTarget, {key(&L::_select), lit(" "), key(&L::_send_attack)}),
        composed(C::NoBorderTarget,
                 {key(&L::_spywindow7), lit("\r\n"), key(&L::_united_nations_73), lit(" "), key(&L::_relations),
                  lit(" & "), key(&L::_borders), lit("\r\n\n"), key(&L::_war_error133)}),
        // The first key of this message ("not in" a multiplayer game) is in none of the text
        // tables, so the message is the rest of it.
        composed(C::NotInMultiplayerGame, {key(&L::_MULTIPL2), lit(" "), key(&L::_MULTIPL22)}),
        composed(C::NotEnoughMoneyForUnits, {key(&L::_GAMEDETX82), lit("\r\n"), key(&L::_GAMEDETX119), lit(" "),
                                             value(Kind::UnitsMaxCanBuy), lit(" "), key(&L::_units)}),
        composed(C::NoRebels, {key(&L::_pass_turn13), lit(" -> 0 "), key(&L::_GAMEDETX3)}),
        composed(C::FleetSeaPowerBattle, {key(&L::_GAMEDETX295), lit("\r\n"), number(5), lit(" "), key(&L::_GAMEDETX60),
                                          lit("\r\n"), number(5), lit(" "), key(&L::_GAMEDETX61)}),
        composed(C::SeaInvasionTechnology, {key(&L::_GAMEDETX295), lit("\r\n0 "), key(&L::_GAMEDETX574)}),
        composed(C::EnergyLevel, {key(&L::_GAMEDETX295), lit("\r\n"), key(&L::_level), lit(" "), number(3), lit(" "),
                                  key(&L::_GAMEDETX568)}),
        composed(C::CheckingData, {key(&L::_pass_turn12), lit("\r\n"), key(&L::_pass_turn13)}),
        composed(C::ForcesSent, {key(&L::_GAMEDETX418), lit(" "), value(Kind::DefenderName)}),
        composed(C::SeaInvasionStopped, {key(&L::_GAMEDETX724), lit(" "), value(Kind::DefenderName)}),
        composed(C::ForcesBack, {key(&L::_GAMEDETX417), lit(" "), value(Kind::DefenderName)}),
        composed(C::VoteInProgress,
                 {key(&L::_pass_turn12), lit(" "), key(&L::_united_nations_1), lit(" "), key(&L::_united_nations_52)}),
        composed(C::SignInFailedA, {key(&L::_gamehelper_sign_in_failed), lit(" - A")}),
        composed(C::SignInFailedB, {key(&L::_gamehelper_sign_in_failed), lit(" - B")}),
        {C::WebViewMissing,
         {lit("Failed to load WebView provider: No WebView installed. Please install/update Chrome to make sure you "
              "can see all game options.")},
         true},
        composed(C::ChooseAggressiveness, {key(&L::_select), lit(" "), key(&L::_sandbox_7)}),
        composed(C::ChooseWeapons, {key(&L::_united_nations_73), lit(" "), key(&L::_GAMEUPDATE1212)}),
        composed(C::ChooseUnitedNations, {key(&L::_united_nations_73), lit(" "), key(&L::_GAMEUPDATE1214), lit(" "),
                                          key(&L::_united_nations_1)}),
        composed(C::TooManyWorlds, {key(&L::_GAMEUPDATE1306), lit(" "), number(3), lit(" "), key(&L::_GAMEUPDATE1308)}),
        composed(C::EmailAwaitingConfirmation, {key(&L::_GAMEUPDATE1380), lit("\r\n * "), key(&L::_accountdata25),
                                                lit("\r\n * "), key(&L::_GAMEUPDATE1381)}),
    };
    // Each code must appear in one row only. std::sort doesn't keep the order of equal elements,
    // so with two rows for the same code it would be open which one the lookup finds first.
    std::sort(rows.begin(), rows.end(),
              [](const ErrorMessageRow& a, const ErrorMessageRow& b) { return a.code < b.code; });
    return rows;
}

}  // namespace

const std::vector<ErrorMessageRow>& errorMessageTable() {
    // Built at the first call and kept until the program ends, so references to the table and
    // pointers to its rows stay valid.
    static const std::vector<ErrorMessageRow> table = buildMessageTable();
    return table;
}

// Goes through the rows one by one and doesn't depend on their sorting. The pointer leads into the
// static table, so the caller must not delete it, and it is null for a code without a row.
const ErrorMessageRow* errorMessageRow(int code) {
    const auto& table = errorMessageTable();
    const auto it =
        std::find_if(table.begin(), table.end(), [code](const ErrorMessageRow& r) { return r.code == code; });
    return it == table.end() ? nullptr : &*it;
}

// The result is a snapshot: the text is built from the language and the handler as they are at the
// call and doesn't follow later changes. Whatever a row refers to, such as defenderID for
// ForcesSent, must be set beforehand. A code without a row gives no message, which differs from a
// message with empty text.
std::optional<ComposedMessage> composeErrorMessage(int code, const LanguageData& texts, const Zimo_Handler& handler) {
    const ErrorMessageRow* row = errorMessageRow(code);
    if (!row) return std::nullopt;
    // asStored is handed on to the caller with the text; it has no effect on how the parts are
    // joined here.
    ComposedMessage message{{}, row->asStored};
    for (const MessagePart& part : row->parts) {
        // There is no default case: a new part kind needs its own case here, or its parts would
        // add nothing to the message.
        switch (part.kind) {
            // The stored member pointer is applied to the texts passed in, and this is where the
            // language is decided.
            case Kind::Key: message.text += (texts.*part.key).InnerText(); break;
            case Kind::Literal: message.text += part.literal; break;
            // Written as plain digits without grouping, so 20000 appears as "20000". The amount of
            // units that can be bought goes through getFormatedAmount instead.
            case Kind::Number: message.text += std::to_string(part.number); break;
            case Kind::UnitsMaxCanBuy: message.text += Functions::getFormatedAmount(handler.unitsMaxCanBuy); break;
            // The name is looked up from defenderID at this moment, so the id must still be that
            // of the country the message is about.
            case Kind::DefenderName: message.text += Map::CountryText(handler.defenderID); break;
        }
    }
    return message;
}

// One row per return code: the screen to open, then optionally the updateData of a screen that
// must load or rebuild its content on return, then escapeReturns. A nullptr in the third place is
// there to reach the fourth. A screen may stand in two rows, as showGameStartScreen does for
// StartScreen and OnlineLoginFailed; errorReturnTo tells them apart by escapeReturns.
const std::vector<ErrorReturnRow>& errorReturnTable() {
    using S = ScreenId;
    namespace R = ErrorReturnCode;
    static const std::vector<ErrorReturnRow> table{
        {R::DiplomacyAction, S::menuSelectDiplomacyAction},
        {R::BribePool, S::menuUnitedNationsBribePool},
        {R::UnitedNationsAction, S::menuSelectUNAction},
        {R::SpyCenter, S::showGameSpyCenter},
        {R::UnitedNations, S::showGameUnitedNations},
        {R::WarRoom, S::showGameWarRoom},
        {R::Diplomacy, S::showGameDiplomacy},
        {R::NewsEconomy, S::showGameNewsEconomy},
        {R::NewsRelations, S::showGameNewsRelations},
        {R::StartScreen, S::showGameStartScreen},
        {R::NewSinglePlayer, S::showGameStartNewSinglePlayer},
        {R::SupplierPurchase, S::menuBuyWeaponsFromSupplier},
        {R::NewMultiplayer, S::showGameStartNewMultiplayer},
        {R::MultiplayerMessages, S::showGameMultiplayerMessages},
        {R::HotSeatLobby, S::showGameMultiplayerLobby},
        {R::UnitedNationsVotes, S::showGameUnitedNationsVotes},
        {R::Technology, S::showGameTechnologyScreen},
        {R::WarRoomBorders, S::showGameWarRoomBorders},
        {R::MilitaryAssistance, S::popMilitaryAssistance},
        {R::OnlineCreateWorld, S::showGameMultiplayerOnlineCreateWorld, nullptr, true},
        {R::OnlineHub, S::showGameStartMultiPlayerOnlineScreen, nullptr, true},
        // The lobby loads its worlds again.
        {R::OnlineWorldsLobby, S::showGameMultiplayerOnlineWorldsLobby,
         &showGameMultiplayerOnlineWorldsLobby::updateData, true},
        {R::OnlineCountriesSelect, S::showGameMultiplayerOnlineCountriesSelect, nullptr, true},
        {R::OnlineNotifications, S::menuSelectMultiplayerNotifications, nullptr, true},
        {R::OnlineMessageSend, S::showGameMultiplayerOnlineMessageSend, nullptr, true},
        {R::WorldMissions, S::showGameWorldMissions},
        // The editor's hub rebuilds its summary.
        {R::ScenarioEditor, S::showGameCustomScenarioMain, &showGameCustomScenarioMain::updateData},
        {R::OnlineGameLobby, S::showGameMultiplayerOnlineGameLobby, nullptr, true},
        {R::OnlineEndLobby, S::showGameMultiplayerOnlineEndLobby, nullptr, true},
        {R::OnlineHistoryLobby, S::showGameMultiplayerOnlineHistoryLobby, nullptr, true},
        {R::OnlineFriendsLobby, S::showGameMultiplayerOnlineFriendsLobby, nullptr, true},
        {R::OnlinePlayersLobby, S::showGameMultiplayerOnlinePlayersLobby, nullptr, true},
        {R::OnlineMessagesLobby, S::showGameMultiplayerOnlineMessagesLobby, nullptr, true},
        {R::OnlineSettings, S::showGameMultiplayerOnlineSettings, nullptr, true},
        {R::OnlinePlayerCard, S::popMultiplayerCheckPlayerInfo, nullptr, true},
        {R::OnlineUpdateNickname, S::popMultiplayerUpdateNickname, nullptr, true},
        {R::OnlineContactAllow, S::popMultiplayerContactAllow, nullptr, true},
        {R::OnlineTurnTimeMenu, S::menuSelectMultiplayerTurnTime, nullptr, true},
        {R::OnlineWinConditionsMenu, S::menuSelectMultiplayerWinConditions, nullptr, true},
        {R::OnlineLoginFailed, S::showGameStartScreen, nullptr, true},
    };
    return table;
}

// Returns a copy, so that a code without a row can be answered too, with a row made on the spot.
ErrorReturnRow errorReturn(int code) {
    for (const ErrorReturnRow& row : errorReturnTable())
        if (row.code == code) return row;
    // Codes without a row end at the main screen and keep their number in the result. MainScreen
    // itself relies on this, as the table has no row for it.
    return {code, ScreenId::showGameMainScreen, nullptr};
}

// The reverse of errorReturn: finds the code that leads back to a given screen. Rows with
// escapeReturns are passed over, so showGameStartScreen gives StartScreen and not
// OnlineLoginFailed, whatever the order of the two rows.
std::optional<int> errorReturnTo(ScreenId screen) {
    // Asked first because the main screen has no row; without this line the search below would
    // find nothing for it.
    if (screen == ScreenId::showGameMainScreen) return ErrorReturnCode::MainScreen;
    for (const ErrorReturnRow& row : errorReturnTable())
        if (row.target == screen && !row.escapeReturns) return row.code;
    // Also the result for a screen whose only row has escapeReturns set, such as the online hub,
    // so the caller must be ready for no code even when the table names the screen.
    return std::nullopt;
}
