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

MessagePart key(Key k) { return {Kind::Key, k, {}, 0}; }
MessagePart lit(std::string_view s) { return {Kind::Literal, nullptr, s, 0}; }
MessagePart number(int n) { return {Kind::Number, nullptr, {}, n}; }
MessagePart value(Kind k) { return {k, nullptr, {}, 0}; }

ErrorMessageRow keyRow(int code, Key k) { return {code, {key(k)}}; }

// "<requirement>\r\n<number> <unit kind>": the least force an action needs.
ErrorMessageRow requirement(int code, int amount, Key unit) {
    return {code, {key(&L::_GAMEDETX295), lit("\r\n"), number(amount), lit(" "), key(unit)}};
}

// The military-aid pop-up's refusal for a unit kind the player holds too few of.
ErrorMessageRow militaryAidStock(int code, Key unit) {
    return {code, {key(&L::_GAMEUPDATE1266), lit("\r\n"), key(&L::_GAMEUPDATE1267), lit(" "), key(unit)}};
}

// An action the online world's rules switched off.
ErrorMessageRow onlineRule(int code, Key rule) {
    return {code, {key(&L::_GAMEUPDATE1157), lit(" "), key(rule), lit(" "), key(&L::_GAMEUPDATE1156)}};
}

ErrorMessageRow composed(int code, std::vector<MessagePart> parts) { return {code, std::move(parts)}; }

std::vector<ErrorMessageRow> buildMessageTable() {
    std::vector<ErrorMessageRow> rows{
        // Messages of one key.
        keyRow(1, &L::_GAMEDETX81),
        keyRow(2, &L::_GAMEDETX539),
        keyRow(3, &L::_GAMEDETX533),
        keyRow(4, &L::_GAMEDETX906),
        keyRow(5, &L::_GAMEDETX751),
        keyRow(6, &L::_GAMEDETX82),
        keyRow(10, &L::_war_error6),
        keyRow(12, &L::_error2),
        keyRow(13, &L::_CHOOSECOUNTY1),
        keyRow(14, &L::_sandbox_16),
        keyRow(16, &L::_spywindow3),
        keyRow(17, &L::_spywindow4),
        keyRow(18, &L::_GAMEDETX232),
        keyRow(19, &L::_MULTIPL38),
        keyRow(20, &L::_MULTIPL144),
        keyRow(21, &L::_MULTIPL139),
        keyRow(22, &L::_MULTIPL142),
        keyRow(23, &L::_war_error5),
        keyRow(39, &L::_war_error8),
        keyRow(40, &L::_war_error7),
        keyRow(41, &L::_war_error11),
        keyRow(42, &L::_war_error12),
        keyRow(43, &L::_war_error9),
        keyRow(47, &L::_GAMEDETX294),
        keyRow(48, &L::_GAMEDETX713),
        keyRow(49, &L::_GAMEDETX714),
        keyRow(50, &L::_GAMEDETX715),
        keyRow(51, &L::_GAMEDETX918),
        keyRow(52, &L::_GAMEDETX293),
        keyRow(53, &L::_GAMEDETX696),
        keyRow(54, &L::_GAMEDETX300),
        keyRow(57, &L::_bring_forces1),
        keyRow(59, &L::_GAMEDETX716),
        keyRow(60, &L::_united_nations_37),
        keyRow(61, &L::_united_nations_38),
        keyRow(62, &L::_united_nations_39),
        keyRow(63, &L::_united_nations_40),
        keyRow(64, &L::_united_nations_46),
        keyRow(68, &L::_game_news4),
        keyRow(90, &L::_MULTIPL40),
        keyRow(91, &L::_GAMEUPDATE1305),
        keyRow(95, &L::_GAMEUPDATE1310),
        keyRow(96, &L::_MULTIPL99),
        keyRow(97, &L::_GAMEUPDATE1313),
        keyRow(98, &L::_GAMEUPDATE1281),
        keyRow(99, &L::_MULTIPL100),
        keyRow(100, &L::_GAMEUPDATE1328),
        keyRow(101, &L::_MULTIPL23),
        keyRow(102, &L::_MULTIPL24),
        keyRow(103, &L::_MULTIPL88),
        keyRow(104, &L::_MULTIPL172),
        keyRow(105, &L::_GAMEUPDATE1329),
        keyRow(106, &L::_GAMEUPDATE1382),
        keyRow(108, &L::_MULTIPL147),
        keyRow(109, &L::_GAMEUPDATE1402),
        keyRow(110, &L::_GAMEUPDATE1449),
        keyRow(111, &L::_GAMEUPDATE1450),
        keyRow(112, &L::_GAMEDETX295),
        keyRow(ErrorMessageCode::ScenarioUnreadable, &L::_scenario_unreadable),
        keyRow(ErrorMessageCode::ScenarioNotSaved, &L::_scenario_not_saved),
        keyRow(ErrorMessageCode::SaveFailing, &L::_save_failed),
        keyRow(ErrorMessageCode::SaveWorksAgain, &L::_save_works_again),

        // The least forces of the war room's actions.
        requirement(24, 20000, &L::_GAMEDETX54),
        requirement(25, 75, &L::_GAMEDETX58),
        requirement(26, 50, &L::_GAMEDETX58),
        requirement(27, 25, &L::_GAMEDETX58),
        requirement(28, 100, &L::_GAMEDETX58),
        requirement(29, 24, &L::_GAMEDETX57),
        requirement(30, 12, &L::_GAMEDETX59),
        requirement(31, 1, &L::_GAMEDETX60),
        requirement(32, 50, &L::_GAMEDETX54),
        requirement(33, 50, &L::_GAMEDETX58),
        requirement(34, 20000, &L::_GAMEDETX54),
        requirement(36, 3, &L::_GAMEDETX61),
        requirement(38, 50, &L::_GAMEDETX54),
        requirement(79, 12, &L::_GAMEDETX580),

        // Military aid, one per unit kind in the order of the aid pop-up.
        militaryAidStock(80, &L::_GAMEDETX576),
        militaryAidStock(81, &L::_GAMEDETX659),
        militaryAidStock(82, &L::_GAMEDETX57),
        militaryAidStock(83, &L::_GAMEDETX56),
        militaryAidStock(84, &L::_GAMEDETX59),
        militaryAidStock(85, &L::_GAMEDETX58),
        militaryAidStock(86, &L::_GAMEDETX60),
        militaryAidStock(87, &L::_GAMEDETX61),

        // The online world's rules.
        onlineRule(74, &L::_GAMEUPDATE1012),
        onlineRule(75, &L::_GAMEUPDATE1014),
        onlineRule(76, &L::_GAMEUPDATE1019),
        onlineRule(77, &L::_GAMEUPDATE1021),
        onlineRule(78, &L::_GAMEUPDATE1023),

        // Composed messages.
        composed(7, {key(&L::_spywindow7), lit("\r\n"), key(&L::_war_error2)}),
        composed(8, {key(&L::_select), lit(" "), key(&L::_send_attack)}),
        composed(9, {key(&L::_spywindow7), lit("\r\n"), key(&L::_united_nations_73), lit(" "), key(&L::_relations),
                     lit(" & "), key(&L::_borders), lit("\r\n\n"), key(&L::_war_error133)}),
        // The first key of this message ("not in" a multiplayer game) is in none of the text
        // tables, so the message is the rest of it.
        composed(11, {key(&L::_MULTIPL2), lit(" "), key(&L::_MULTIPL22)}),
        composed(15, {key(&L::_GAMEDETX82), lit("\r\n"), key(&L::_GAMEDETX119), lit(" "), value(Kind::UnitsMaxCanBuy),
                      lit(" "), key(&L::_units)}),
        composed(35, {key(&L::_pass_turn13), lit(" -> 0 "), key(&L::_GAMEDETX3)}),
        composed(37, {key(&L::_GAMEDETX295), lit("\r\n"), number(5), lit(" "), key(&L::_GAMEDETX60), lit("\r\n"),
                      number(5), lit(" "), key(&L::_GAMEDETX61)}),
        composed(44, {key(&L::_GAMEDETX295), lit("\r\n0 "), key(&L::_GAMEDETX574)}),
        composed(45, {key(&L::_GAMEDETX295), lit("\r\n"), key(&L::_level), lit(" "), number(3), lit(" "),
                      key(&L::_GAMEDETX568)}),
        composed(46, {key(&L::_pass_turn12), lit("\r\n"), key(&L::_pass_turn13)}),
        composed(55, {key(&L::_GAMEDETX418), lit(" "), value(Kind::DefenderName)}),
        composed(56, {key(&L::_GAMEDETX724), lit(" "), value(Kind::DefenderName)}),
        composed(58, {key(&L::_GAMEDETX417), lit(" "), value(Kind::DefenderName)}),
        composed(65,
                 {key(&L::_pass_turn12), lit(" "), key(&L::_united_nations_1), lit(" "), key(&L::_united_nations_52)}),
        composed(66, {key(&L::_gamehelper_sign_in_failed), lit(" - A")}),
        composed(67, {key(&L::_gamehelper_sign_in_failed), lit(" - B")}),
        {ErrorMessageCode::WebViewMissing,
         {lit("Failed to load WebView provider: No WebView installed. Please install/update Chrome to make sure you "
              "can see all game options.")},
         true},
        composed(89, {key(&L::_select), lit(" "), key(&L::_sandbox_7)}),
        composed(92, {key(&L::_united_nations_73), lit(" "), key(&L::_GAMEUPDATE1212)}),
        composed(93, {key(&L::_united_nations_73), lit(" "), key(&L::_GAMEUPDATE1214), lit(" "),
                      key(&L::_united_nations_1)}),
        composed(94, {key(&L::_GAMEUPDATE1306), lit(" "), number(3), lit(" "), key(&L::_GAMEUPDATE1308)}),
        composed(107, {key(&L::_GAMEUPDATE1380), lit("\r\n * "), key(&L::_accountdata25), lit("\r\n * "),
                       key(&L::_GAMEUPDATE1381)}),
    };
    std::sort(rows.begin(), rows.end(),
              [](const ErrorMessageRow& a, const ErrorMessageRow& b) { return a.code < b.code; });
    return rows;
}

}  // namespace

const std::vector<ErrorMessageRow>& errorMessageTable() {
    static const std::vector<ErrorMessageRow> table = buildMessageTable();
    return table;
}

const ErrorMessageRow* errorMessageRow(int code) {
    const auto& table = errorMessageTable();
    const auto it =
        std::find_if(table.begin(), table.end(), [code](const ErrorMessageRow& r) { return r.code == code; });
    return it == table.end() ? nullptr : &*it;
}

std::optional<ComposedMessage> composeErrorMessage(int code, const LanguageData& texts, const Zimo_Handler& handler) {
    const ErrorMessageRow* row = errorMessageRow(code);
    if (!row) return std::nullopt;
    ComposedMessage message{{}, row->asStored};
    for (const MessagePart& part : row->parts) {
        switch (part.kind) {
            case Kind::Key: message.text += (texts.*part.key).InnerText(); break;
            case Kind::Literal: message.text += part.literal; break;
            case Kind::Number: message.text += std::to_string(part.number); break;
            case Kind::UnitsMaxCanBuy: message.text += Functions::getFormatedAmount(handler.unitsMaxCanBuy); break;
            case Kind::DefenderName: message.text += Map::CountryText(handler.defenderID); break;
        }
    }
    return message;
}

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

ErrorReturnRow errorReturn(int code) {
    for (const ErrorReturnRow& row : errorReturnTable())
        if (row.code == code) return row;
    return {code, ScreenId::showGameMainScreen, nullptr};
}

std::optional<int> errorReturnTo(ScreenId screen) {
    if (screen == ScreenId::showGameMainScreen) return ErrorReturnCode::MainScreen;
    for (const ErrorReturnRow& row : errorReturnTable())
        if (row.target == screen && !row.escapeReturns) return row.code;
    return std::nullopt;
}
