/*
 * Supplies the fixed table from which the scene makes its screens. A row ties a screen's id to the
 * function that adds its component, a handler flag, the screen to go back to and whether the
 * screen is built or a placeholder. buildGameScene walks the rows in order, creates an object
 * named after each row and calls the row's build function on it. Every row but the language
 * picker's uses add, which turns that object name back into the id, so names and ids must convert
 * both ways. The table is made at the first call of screenTable and shared from then on.
 */
#include "screens/scene/screen_table.h"

#include "engine/core/game_object.h"
#include "screens/base/placeholder_screen.h"
#include "screens/base/screen_context.h"
#include "screens/diplomacy/menu_select_diplomacy_action.h"
#include "screens/diplomacy/menu_select_diplomacy_main.h"
#include "screens/diplomacy/menu_select_diplomacy_news.h"
#include "screens/diplomacy/menu_select_improve_relations.h"
#include "screens/diplomacy/pop_military_assistance.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/show_game_economy.h"
#include "screens/end/show_achievements_screen.h"
#include "screens/end/show_game_end.h"
#include "screens/end/show_game_high_score.h"
#include "screens/hotseat/menu_select_translated_message.h"
#include "screens/hotseat/pop_message_sent.h"
#include "screens/hotseat/show_game_multiplayer_countries_select.h"
#include "screens/hotseat/show_game_multiplayer_lobby.h"
#include "screens/hotseat/show_game_multiplayer_messages.h"
#include "screens/ingame/menu_select_main.h"
#include "screens/ingame/menu_select_news.h"
#include "screens/ingame/menu_select_region_screen.h"
#include "screens/ingame/show_game_main_screen.h"
#include "screens/ingame/show_game_pass_turn.h"
#include "screens/maintenance/pop_clear_game_cache.h"
#include "screens/maintenance/pop_exit_game.h"
#include "screens/maintenance/pop_fix_game_data.h"
#include "screens/maintenance/pop_update_game.h"
#include "screens/maintenance/show_game_credit_screen.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_general.h"
#include "screens/news/show_game_news_relations.h"
#include "screens/news/show_game_news_spy.h"
#include "screens/news/show_game_news_spy_results.h"
#include "screens/news/show_game_news_war.h"
#include "screens/news/show_game_news_war_results.h"
#include "screens/news/show_game_ranks_and_power.h"
#include "screens/news/show_game_world_missions.h"
#include "screens/online/menu_select_multiplayer_friends_filters.h"
#include "screens/online/menu_select_multiplayer_friends_options.h"
#include "screens/online/menu_select_multiplayer_messages_filters.h"
#include "screens/online/menu_select_multiplayer_notifications.h"
#include "screens/online/menu_select_multiplayer_players_filters.h"
#include "screens/online/menu_select_multiplayer_search_worlds_options.h"
#include "screens/online/menu_select_multiplayer_turn_time.h"
#include "screens/online/menu_select_multiplayer_win_conditions.h"
#include "screens/online/pop_multiplayer_call_draw.h"
#include "screens/online/pop_multiplayer_check_player_info.h"
#include "screens/online/pop_multiplayer_contact_allow.h"
#include "screens/online/pop_multiplayer_delete_world.h"
#include "screens/online/pop_multiplayer_join_world_with_password.h"
#include "screens/online/pop_multiplayer_leave_world.h"
#include "screens/online/pop_multiplayer_set_world_password.h"
#include "screens/online/pop_multiplayer_surrender.h"
#include "screens/online/pop_multiplayer_update_nickname.h"
#include "screens/online/search_number_popup.h"
#include "screens/online/show_game_multiplayer_online_countries_select.h"
#include "screens/online/show_game_multiplayer_online_create_world.h"
#include "screens/online/show_game_multiplayer_online_end_lobby.h"
#include "screens/online/show_game_multiplayer_online_friends_lobby.h"
#include "screens/online/show_game_multiplayer_online_game_lobby.h"
#include "screens/online/show_game_multiplayer_online_history_lobby.h"
#include "screens/online/show_game_multiplayer_online_message_send.h"
#include "screens/online/show_game_multiplayer_online_messages_lobby.h"
#include "screens/online/show_game_multiplayer_online_players_lobby.h"
#include "screens/online/show_game_multiplayer_online_settings.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_enter_game_message.h"
#include "screens/popups/pop_error_show.h"
#include "screens/popups/pop_option_information.h"
#include "screens/scenario/menu_select_alliance_type.h"
#include "screens/scenario/menu_select_alliances_number.h"
#include "screens/scenario/menu_select_custom_scenario_load.h"
#include "screens/scenario/menu_select_custom_scenario_relations_number.h"
#include "screens/scenario/menu_select_custom_scenario_relations_type.h"
#include "screens/scenario/menu_select_custom_scenario_save.h"
#include "screens/scenario/pop_set_alliance_name.h"
#include "screens/scenario/pop_set_custom_scenario_name.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_alliance_select_flags.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "screens/settings/menu_keyboard.h"
#include "screens/settings/pop_load_game.h"
#include "screens/settings/pop_save_game.h"
#include "screens/settings/show_game_settings.h"
#include "screens/shared/menu_select_country.h"
#include "screens/spy_un/menu_select_spy_mission.h"
#include "screens/spy_un/menu_select_un_action.h"
#include "screens/spy_un/menu_united_nations_bribe_civ.h"
#include "screens/spy_un/menu_united_nations_bribe_pool.h"
#include "screens/spy_un/show_game_spy_center.h"
#include "screens/spy_un/show_game_spy_center_results.h"
#include "screens/spy_un/show_game_united_nations.h"
#include "screens/spy_un/show_game_united_nations_list.h"
#include "screens/spy_un/show_game_united_nations_resolution_view.h"
#include "screens/spy_un/show_game_united_nations_votes.h"
#include "screens/start/menu_select_difficulty.h"
#include "screens/start/menu_select_human_selection.h"
#include "screens/start/menu_select_remove_united_nations.h"
#include "screens/start/menu_select_remove_wmd.h"
#include "screens/start/menu_select_scenario.h"
#include "screens/start/pop_multiplayer_continue.h"
#include "screens/start/pop_single_player_continue.h"
#include "screens/start/sandbox_menus.h"
#include "screens/start/show_game_loading.h"
#include "screens/start/show_game_start_multi_player_screen_new.h"
#include "screens/start/show_game_start_new_loading.h"
#include "screens/start/show_game_start_new_multiplayer.h"
#include "screens/start/show_game_start_new_single_player.h"
#include "screens/start/show_game_start_screen.h"
#include "screens/start/show_game_start_single_player_screen.h"
#include "screens/start/show_game_world_statistics.h"
#include "screens/technology/menu_technology_quantity_buy.h"
#include "screens/technology/show_game_technology_screen.h"
#include "screens/warroom/menu_select_quantity_ballistic.h"
#include "screens/warroom/menu_select_war_action.h"
#include "screens/warroom/show_game_war_room.h"
#include "screens/warroom/show_game_war_room_borders.h"
#include "screens/warroom/show_game_war_room_borders_uav.h"
#include "screens/warroom/show_game_war_room_generals.h"
#include "screens/warroom/show_game_war_room_results.h"
#include "screens/weapons/menu_buy_weapons_from_supplier.h"
#include "screens/weapons/show_game_buy_weapons.h"
#include "screens/weapons/show_game_buy_weapons_market.h"
#include "screens/weapons/show_game_buy_weapons_supplier.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "text/menu_select_language.h"

namespace {

using H = Zimo_Handler;

// Gives each screen class a function of one common signature, so that a row can hold it as a plain
// function pointer. T needs a constructor that takes the context and a ScreenId, as
// showGameCustomScenarioRelationsMain has. The class is fixed by the row, but the id is found at
// run time, which lets one class serve several rows: PlaceholderScreen stands under
// popSearchCountry, showGameInformation and showGameMultiplayerOnlineJoinWorld, and each copy gets
// its own id. The compiler does not compare T with the id in the same row, so keep the two in step
// when copying a row.
template <class T>
void add(engine::GameObject& object, ScreenContext& context) {
    // The id comes from the object's name, because the build signature has no room for it. For the
    // menuSelectNews row, screenTable fills objectName from the id, buildGameScene creates an
    // object with that name, and screenNamed leads from the name back to S::menuSelectNews. The
    // result is dereferenced at once, so the precondition is an object whose name belongs to a
    // screen; calling this on an object named in some other way breaks it. The new component is
    // not returned: later code asks the object for it, as buildGameScene does for the start
    // screen.
    object.addComponent<T>(context, *screenNamed(object.name()));
}

// The language picker belongs to the text layer and takes its references directly.
void addLanguagePicker(engine::GameObject& object, ScreenContext& context) {
    // Both pointers are dereferenced here, so the context must already hold the language manager
    // and the handler; buildGameScene sets them before it starts on the rows. No ScreenId is
    // passed, unlike in add. The picker is still incomplete after this call: buildGameScene gives
    // it the start screen and that screen's reload flag once all the rows are built. It finds the
    // picker by asking the object of S::menuSelectLanguage for a menuSelectLanguage component, so
    // this function has to keep adding exactly that class.
    object.addComponent<menuSelectLanguage>(*context.language, *context.handler);
}

// Makes the row of a screen that has a class of its own. The flag is the address of a Zimo_Handler
// member and may be null, as in the showGameCreditScreen row. Its name cannot be derived from the
// id: menuSelectRemoveWMD goes with menuSelectAllowWMDReloadOnce, menuSelectRemoveUnitedNations
// with menuSelectAllowUnitedNationsReloadOnce, and showGameStartMultiPlayerScreenNew with
// showGameStartMultiPlayerScreenReloadOnce. That is why each row spells its flag out. The back
// argument is an id and not an object, so a row may name a screen that stands further down the
// table, as menuSelectNews does with popEnterGameMessage's neighbours in reverse.
constexpr ScreenRow built(ScreenId id, void (*build)(engine::GameObject&, ScreenContext&), ScreenFlag flag,
                          ScreenId back) {
    // The values are matched to ScreenRow's fields by position, so a change in the order of those
    // fields has to be repeated here and in placeholder. The empty braces hold the place of
    // objectName, which stays empty until the loop at the end of screenTable fills it. A row taken
    // straight from this function is therefore not ready for buildGameScene: its object would get
    // an empty name, and add could not find the id from it.
    return {id, {}, build, flag, back, ScreenKind::Built};
}

// Takes the same arguments as built and differs only in the kind it records. A placeholder row is
// a full row for the scene: its object is created, entered in the context's list and given a
// component, so code that looks the screen up by id finds an object. The kind does not choose the
// component; the build function does. When such a screen gets its own class, both parts of the row
// have to change together: placeholder becomes built, and PlaceholderScreen inside add becomes the
// new class.
constexpr ScreenRow placeholder(ScreenId id, void (*build)(engine::GameObject&, ScreenContext&), ScreenFlag flag,
                                ScreenId back) {
    // The kind is a label for readers of the table. buildGameScene does not look at it and treats
    // both kinds alike, so a row with the wrong kind would still produce the component its build
    // function names.
    return {id, {}, build, flag, back, ScreenKind::Placeholder};
}

using S = ScreenId;

}  // namespace

// Each call returns the same table, so a caller may keep its address: buildGameScene stores it in
// the context and then calls again for its loop, and both refer to the same rows. The table holds
// no objects of a scene, only ids, functions and handler members, so a second scene in the process
// can use it as it is. An id must appear once only. With two rows for one id, two objects would
// share a name, and the later one would replace the earlier in the context's list, which is
// indexed by id and not by row position.
const ScreenRows& screenTable() {
    // The lambda runs once, when the first caller arrives; later calls skip it, and C++ makes a
    // thread that comes in meanwhile wait for it to finish. It lets the rows be changed while they
    // are put together and still leaves the finished table const. Being local to the function, the
    // table also exists whenever it is asked for, even by code that runs before main, with no
    // reliance on the order in which source files set up their globals. Nothing called in the
    // lambda may call screenTable: entering the initialisation of a static again from within is
    // undefined behaviour.
    static const ScreenRows table = [] {
        // Row order has effects: it is the order in which the objects are created and the screens
        // register, so moving a row changes the refresh order too. The last argument of a row is
        // its back screen. Following these links from any row ends at showGameStartScreen, which
        // names itself: showGameNewsSpyResults leads to showGameNewsSpy, menuSelectNews,
        // popEnterGameMessage, showGameMainScreen and then the start screen. A new row should keep
        // this up, since two screens naming each other would form a loop with no way out. A class
        // may also override goBack, as showGameCustomScenarioRelationsMain does, so check both
        // places when changing a route.
        ScreenRows rows{{
            built(S::showGameStartScreen, &add<showGameStartScreen>, &H::showGameStartScreenReloadOnce,
                  S::showGameStartScreen),
            built(S::menuSelectLanguage, &addLanguagePicker, &H::menuSelectLanguageReloadOnce, S::showGameStartScreen),
            built(S::showGameStartSinglePlayerScreen, &add<showGameStartSinglePlayerScreen>,
                  &H::showGameStartSinglePlayerScreenReloadOnce, S::showGameStartScreen),
            built(S::popSinglePlayerContinue, &add<popSinglePlayerContinue>, &H::popSinglePlayerContinueReloadOnce,
                  S::showGameStartScreen),
            built(S::showGameStartNewSinglePlayer, &add<showGameStartNewSinglePlayer>,
                  &H::showGameStartNewSinglePlayerReloadOnce, S::showGameStartScreen),
            built(S::menuSelectCountry, &add<menuSelectCountry>, &H::menuSelectCountryReloadOnce,
                  S::showGameStartScreen),
            built(S::menuSelectDifficulty, &add<menuSelectDifficulty>, &H::menuSelectDifficultyReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectScenario, &add<menuSelectScenario>, &H::menuSelectScenarioReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectAIAggressiveness, &add<menuSelectAIAggressiveness>,
                  &H::menuSelectAIAggressivenessReloadOnce, S::showGameStartNewSinglePlayer),
            built(S::menuSelectBudgetDefense, &add<menuSelectBudgetDefense>, &H::menuSelectBudgetDefenseReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectBudgetEconomy, &add<menuSelectBudgetEconomy>, &H::menuSelectBudgetEconomyReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectBudgetTechnology, &add<menuSelectBudgetTechnology>,
                  &H::menuSelectBudgetTechnologyReloadOnce, S::showGameStartNewSinglePlayer),
            built(S::menuSelectBudgetDiplomacy, &add<menuSelectBudgetDiplomacy>,
                  &H::menuSelectBudgetDiplomacyReloadOnce, S::showGameStartNewSinglePlayer),
            built(S::menuSelectBudgetSpy, &add<menuSelectBudgetSpy>, &H::menuSelectBudgetSpyReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectUnlimitedMoney, &add<menuSelectUnlimitedMoney>, &H::menuSelectUnlimitedMoneyReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectRemoveWMD, &add<menuSelectRemoveWMD>, &H::menuSelectAllowWMDReloadOnce,
                  S::showGameStartNewSinglePlayer),
            built(S::menuSelectRemoveUnitedNations, &add<menuSelectRemoveUnitedNations>,
                  &H::menuSelectAllowUnitedNationsReloadOnce, S::showGameStartNewSinglePlayer),
            built(S::showGameStartNewLoading, &add<showGameStartNewLoading>, &H::showGameStartNewLoadingReloadOnce,
                  S::showGameStartScreen),
            built(S::showGameLoading, &add<showGameLoading>, &H::showGameLoadingReloadOnce, S::showGameStartScreen),
            built(S::popEnterGameMessage, &add<popEnterGameMessage>, &H::popEnterGameMessageReloadOnce,
                  S::showGameMainScreen),
            built(S::showGameMainScreen, &add<showGameMainScreen>, &H::showGameMainScreenReloadOnce,
                  S::showGameStartScreen),
            built(S::menuSelectMain, &add<menuSelectMain>, &H::menuSelectMainReloadOnce, S::showGameMainScreen),
            built(S::menuSelectNews, &add<menuSelectNews>, &H::menuSelectNewsReloadOnce, S::popEnterGameMessage),
            built(S::menuSelectRegionScreen, &add<menuSelectRegionScreen>, &H::menuSelectRegionScreenReloadOnce,
                  S::showGameMainScreen),
            built(S::showGamePassTurn, &add<showGamePassTurn>, &H::showGamePassTurnReloadOnce, S::showGameStartScreen),
            built(S::popErrorShow, &add<popErrorShow>, &H::popErrorShowReloadOnce, S::showGameMainScreen),
            built(S::menuBuyWeaponsFromSupplier, &add<menuBuyWeaponsFromSupplier>,
                  &H::menuBuyWeaponsFromSupplierReloadOnce, S::showGameBuyWeaponsSupplier),
            built(S::menuKeyboard, &add<menuKeyboard>, &H::menuKeyboardReloadOnce, S::showGameSettings),
            built(S::menuSelectAllianceType, &add<menuSelectAllianceType>, &H::menuSelectAllianceTypeReloadOnce,
                  S::showGameAllianceMain),
            built(S::menuSelectAlliancesNumber, &add<menuSelectAlliancesNumber>,
                  &H::menuSelectAlliancesNumberReloadOnce, S::showGameAllianceMain),
            built(S::menuSelectCustomScenarioLoad, &add<menuSelectCustomScenarioLoad>,
                  &H::menuSelectCustomScenarioLoadReloadOnce, S::showGameCustomScenarioMain),
            built(S::menuSelectCustomScenarioRelationsNumber, &add<menuSelectCustomScenarioRelationsNumber>,
                  &H::menuSelectCustomScenarioRelationsNumberReloadOnce, S::showGameCustomScenarioRelationsMain),
            built(S::menuSelectCustomScenarioRelationsType, &add<menuSelectCustomScenarioRelationsType>,
                  &H::menuSelectCustomScenarioRelationsTypeReloadOnce, S::showGameCustomScenarioRelationsMain),
            built(S::menuSelectCustomScenarioSave, &add<menuSelectCustomScenarioSave>,
                  &H::menuSelectCustomScenarioSaveReloadOnce, S::showGameCustomScenarioMain),
            built(S::menuSelectDiplomacyAction, &add<menuSelectDiplomacyAction>,
                  &H::menuSelectDiplomacyActionReloadOnce, S::showGameDiplomacy),
            built(S::menuSelectDiplomacyMain, &add<menuSelectDiplomacyMain>, &H::menuSelectDiplomacyMainReloadOnce,
                  S::showGameDiplomacy),
            built(S::menuSelectDiplomacyNews, &add<menuSelectDiplomacyNews>, &H::menuSelectDiplomacyNewsReloadOnce,
                  S::showGameNewsRelations),
            built(S::menuSelectHumanSelection, &add<menuSelectHumanSelection>, &H::menuSelectHumanSelectionReloadOnce,
                  S::showGameStartNewMultiplayer),
            built(S::menuSelectImproveRelations, &add<menuSelectImproveRelations>,
                  &H::menuSelectImproveRelationsReloadOnce, S::showGameMainScreen),
            built(S::menuSelectMultiplayerFriendsFilters, &add<menuSelectMultiplayerFriendsFilters>,
                  &H::menuSelectMultiplayerFriendsFiltersReloadOnce, S::showGameMultiplayerOnlineFriendsLobby),
            built(S::menuSelectMultiplayerFriendsOptions, &add<menuSelectMultiplayerFriendsOptions>,
                  &H::menuSelectMultiplayerFriendsOptionsReloadOnce, S::showGameMultiplayerOnlineFriendsLobby),
            built(S::menuSelectMultiplayerMessagesFilters, &add<menuSelectMultiplayerMessagesFilters>,
                  &H::menuSelectMultiplayerMessagesFiltersReloadOnce, S::showGameMultiplayerOnlineMessagesLobby),
            built(S::menuSelectMultiplayerNotifications, &add<menuSelectMultiplayerNotifications>,
                  &H::menuSelectMultiplayerNotificationsReloadOnce, S::showGameMultiplayerOnlineSettings),
            built(S::menuSelectMultiplayerPlayersFilters, &add<menuSelectMultiplayerPlayersFilters>,
                  &H::menuSelectMultiplayerPlayersFiltersReloadOnce, S::showGameMultiplayerOnlinePlayersLobby),
            built(S::menuSelectMultiplayerSearchWorldsOptions, &add<menuSelectMultiplayerSearchWorldsOptions>,
                  &H::menuSelectMultiplayerSearchWorldsOptionsReloadOnce, S::showGameMultiplayerOnlineWorldsLobby),
            built(S::menuSelectMultiplayerTurnTime, &add<menuSelectMultiplayerTurnTime>,
                  &H::menuSelectMultiplayerTurnTimeReloadOnce, S::showGameMultiplayerOnlineCreateWorld),
            built(S::menuSelectMultiplayerWinConditions, &add<menuSelectMultiplayerWinConditions>,
                  &H::menuSelectMultiplayerWinConditionsReloadOnce, S::showGameMultiplayerOnlineCreateWorld),
            built(S::menuSelectQuantityBallistic, &add<menuSelectQuantityBallistic>,
                  &H::menuSelectQuantityBallisticReloadOnce, S::showGameWarRoom),
            built(S::menuSelectSpyMission, &add<menuSelectSpyMission>, &H::menuSelectSpyMissionReloadOnce,
                  S::showGameSpyCenter),
            built(S::menuSelectTranslatedMessage, &add<menuSelectTranslatedMessage>,
                  &H::menuSelectTranslatedMessageReloadOnce, S::showGameMultiplayerMessages),
            built(S::menuSelectUNAction, &add<menuSelectUNAction>, &H::menuSelectUNActionReloadOnce,
                  S::showGameUnitedNations),
            built(S::menuSelectWarAction, &add<menuSelectWarAction>, &H::menuSelectWarActionReloadOnce,
                  S::showGameWarRoom),
            built(S::menuTechnologyQuantityBuy, &add<menuTechnologyQuantityBuy>,
                  &H::menuTechnologyQuantityBuyReloadOnce, S::showGameTechnologyScreen),
            built(S::menuUnitedNationsBribeCiv, &add<menuUnitedNationsBribeCiv>,
                  &H::menuUnitedNationsBribeCivReloadOnce, S::showGameUnitedNations),
            built(S::menuUnitedNationsBribePool, &add<menuUnitedNationsBribePool>,
                  &H::menuUnitedNationsBribePoolReloadOnce, S::showGameUnitedNations),
            built(S::popClearGameCache, &add<popClearGameCache>, &H::popClearGameCacheReloadOnce, S::showGameSettings),
            built(S::popExitGame, &add<popExitGame>, &H::popExitGameReloadOnce, S::showGameStartScreen),
            built(S::popFixGameData, &add<popFixGameData>, &H::popFixGameDataReloadOnce, S::showGameSettings),
            built(S::popLoadGame, &add<popLoadGame>, &H::popLoadGameReloadOnce, S::showGameMainScreen),
            built(S::popMessageSent, &add<popMessageSent>, &H::popMessageSentReloadOnce, S::showGameMultiplayerLobby),
            built(S::popMilitaryAssistance, &add<popMilitaryAssistance>, &H::popMilitaryAssistanceReloadOnce,
                  S::showGameDiplomacy),
            built(S::popMultiplayerCallDraw, &add<popMultiplayerCallDraw>, &H::popMultiplayerCallDrawReloadOnce,
                  S::showGameMultiplayerOnlineGameLobby),
            built(S::popMultiplayerCheckPlayerInfo, &add<popMultiplayerCheckPlayerInfo>,
                  &H::popMultiplayerCheckPlayerInfoReloadOnce, S::showGameMultiplayerOnlinePlayersLobby),
            built(S::popMultiplayerContactAllow, &add<popMultiplayerContactAllow>,
                  &H::popMultiplayerContactAllowReloadOnce, S::menuSelectMultiplayerNotifications),
            built(S::popMultiplayerContinue, &add<popMultiplayerContinue>, &H::popMultiplayerContinueReloadOnce,
                  S::showGameStartScreen),
            built(S::popMultiplayerDeleteWorld, &add<popMultiplayerDeleteWorld>,
                  &H::popMultiplayerDeleteWorldReloadOnce, S::showGameMultiplayerOnlineCountriesSelect),
            built(S::popMultiplayerJoinWorldWithPassword, &add<popMultiplayerJoinWorldWithPassword>,
                  &H::popMultiplayerJoinWorldWithPasswordReloadOnce, S::showGameMultiplayerOnlineWorldsLobby),
            built(S::popMultiplayerLeaveWorld, &add<popMultiplayerLeaveWorld>, &H::popMultiplayerLeaveWorldReloadOnce,
                  S::showGameMultiplayerOnlineCountriesSelect),
            built(S::popMultiplayerSearchByWorldID, &add<popMultiplayerSearchByWorldID>,
                  &H::popMultiplayerSearchByWorldIDReloadOnce, S::showGameMultiplayerOnlineWorldsLobby),
            built(S::popMultiplayerSearchWorldByPlayerID, &add<popMultiplayerSearchWorldByPlayerID>,
                  &H::popMultiplayerSearchWorldByPlayerIDReloadOnce, S::showGameMultiplayerOnlineWorldsLobby),
            built(S::popMultiplayerSetWorldPassword, &add<popMultiplayerSetWorldPassword>,
                  &H::popMultiplayerSetWorldPasswordReloadOnce, S::showGameMultiplayerOnlineCreateWorld),
            built(S::popMultiplayerSurrender, &add<popMultiplayerSurrender>, &H::popMultiplayerSurrenderReloadOnce,
                  S::showGameMultiplayerOnlineGameLobby),
            built(S::popMultiplayerUpdateNickname, &add<popMultiplayerUpdateNickname>,
                  &H::popMultiplayerUpdateNicknameReloadOnce, S::showGameMultiplayerOnlineSettings),
            built(S::popOptionInformation, &add<popOptionInformation>, &H::popOptionInformationReloadOnce,
                  S::showGameMainScreen),
            built(S::popSaveGame, &add<popSaveGame>, &H::popSaveGameReloadOnce, S::showGameMainScreen),
            placeholder(S::popSearchCountry, &add<PlaceholderScreen>, &H::popSearchCountryReloadOnce,
                        S::showGameStartScreen),
            built(S::popSetAllianceName, &add<popSetAllianceName>, &H::popSetAllianceNameReloadOnce,
                  S::showGameAllianceMain),
            built(S::popSetCustomScenarioName, &add<popSetCustomScenarioName>, &H::popSetCustomScenarioNameReloadOnce,
                  S::showGameCustomScenarioMain),
            built(S::popUpdateGame, &add<popUpdateGame>, &H::popUpdateGameReloadOnce, S::showGameStartScreen),
            built(S::showAchievementsScreen, &add<showAchievementsScreen>, &H::showAchievementsScreenReloadOnce,
                  S::showGameStartScreen),
            built(S::showGameAllianceMain, &add<showGameAllianceMain>, &H::showGameAllianceMainReloadOnce,
                  S::showGameCustomScenarioMain),
            built(S::showGameAllianceSelectFlags, &add<showGameAllianceSelectFlags>,
                  &H::showGameAllianceSelectFlagsReloadOnce, S::showGameStartScreen),
            built(S::showGameBuyWeapons, &add<showGameBuyWeapons>, &H::showGameBuyWeaponsReloadOnce, S::menuSelectMain),
            built(S::showGameBuyWeaponsMarket, &add<showGameBuyWeaponsMarket>, &H::showGameBuyWeaponsMarketReloadOnce,
                  S::menuSelectMain),
            built(S::showGameBuyWeaponsSupplier, &add<showGameBuyWeaponsSupplier>,
                  &H::showGameBuyWeaponsSupplierReloadOnce, S::menuSelectMain),
            built(S::showGameCreditScreen, &add<showGameCreditScreen>, nullptr, S::showGameStartScreen),
            built(S::showGameCustomScenarioMain, &add<showGameCustomScenarioMain>,
                  &H::showGameCustomScenarioMainReloadOnce, S::showGameStartScreen),
            built(S::showGameCustomScenarioRelationsMain, &add<showGameCustomScenarioRelationsMain>,
                  &H::showGameCustomScenarioRelationsMainReloadOnce, S::showGameCustomScenarioMain),
            built(S::showGameDiplomacy, &add<showGameDiplomacy>, &H::showGameDiplomacyReloadOnce, S::menuSelectMain),
            built(S::showGameDiplomacyResults, &add<showGameDiplomacyResults>, &H::showGameDiplomacyResultsReloadOnce,
                  S::menuSelectMain),
            built(S::showGameEconomy, &add<showGameEconomy>, &H::showGameEconomyReloadOnce, S::menuSelectMain),
            built(S::showGameEnd, &add<showGameEnd>, &H::showGameEndReloadOnce, S::showGameStartScreen),
            built(S::showGameHighScore, &add<showGameHighScore>, &H::showGameHighScoreReloadOnce,
                  S::showGameStartScreen),
            placeholder(S::showGameInformation, &add<PlaceholderScreen>, &H::showGameInformationReloadOnce,
                        S::showGameStartScreen),
            built(S::showGameMultiplayerCountriesSelect, &add<showGameMultiplayerCountriesSelect>,
                  &H::showGameMultiplayerCountriesSelectReloadOnce, S::showGameStartScreen),
            built(S::showGameMultiplayerLobby, &add<showGameMultiplayerLobby>, &H::showGameMultiplayerLobbyReloadOnce,
                  S::showGameStartScreen),
            built(S::showGameMultiplayerMessages, &add<showGameMultiplayerMessages>,
                  &H::showGameMultiplayerMessagesReloadOnce, S::showGameMultiplayerLobby),
            built(S::showGameMultiplayerOnlineCountriesSelect, &add<showGameMultiplayerOnlineCountriesSelect>,
                  &H::showGameMultiplayerOnlineCountriesSelectReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineCreateWorld, &add<showGameMultiplayerOnlineCreateWorld>,
                  &H::showGameMultiplayerOnlineCreateWorldReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineEndLobby, &add<showGameMultiplayerOnlineEndLobby>,
                  &H::showGameMultiplayerOnlineEndLobbyReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineFriendsLobby, &add<showGameMultiplayerOnlineFriendsLobby>,
                  &H::showGameMultiplayerOnlineFriendsLobbyReloadOnce, S::showGameMultiplayerOnlineSettings),
            built(S::showGameMultiplayerOnlineGameLobby, &add<showGameMultiplayerOnlineGameLobby>,
                  &H::showGameMultiplayerOnlineGameLobbyReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineHistoryLobby, &add<showGameMultiplayerOnlineHistoryLobby>,
                  &H::showGameMultiplayerOnlineHistoryLobbyReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            placeholder(S::showGameMultiplayerOnlineJoinWorld, &add<PlaceholderScreen>,
                        &H::showGameMultiplayerOnlineJoinWorldReloadOnce, S::showGameStartScreen),
            built(S::showGameMultiplayerOnlineMessageSend, &add<showGameMultiplayerOnlineMessageSend>,
                  &H::showGameMultiplayerOnlineMessageSendReloadOnce, S::showGameMultiplayerOnlineMessagesLobby),
            built(S::showGameMultiplayerOnlineMessagesLobby, &add<showGameMultiplayerOnlineMessagesLobby>,
                  &H::showGameMultiplayerOnlineMessagesLobbyReloadOnce, S::showGameMultiplayerOnlineGameLobby),
            built(S::showGameMultiplayerOnlinePlayersLobby, &add<showGameMultiplayerOnlinePlayersLobby>,
                  &H::showGameMultiplayerOnlinePlayersLobbyReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineSettings, &add<showGameMultiplayerOnlineSettings>,
                  &H::showGameMultiplayerOnlineSettingsReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameMultiplayerOnlineWorldsLobby, &add<showGameMultiplayerOnlineWorldsLobby>,
                  &H::showGameMultiplayerOnlineWorldsLobbyReloadOnce, S::showGameStartMultiPlayerOnlineScreen),
            built(S::showGameNewsEconomy, &add<showGameNewsEconomy>, &H::showGameNewsEconomyReloadOnce,
                  S::menuSelectNews),
            built(S::showGameNewsGeneral, &add<showGameNewsGeneral>, &H::showGameNewsGeneralReloadOnce,
                  S::menuSelectNews),
            built(S::showGameNewsRelations, &add<showGameNewsRelations>, &H::showGameNewsRelationsReloadOnce,
                  S::menuSelectNews),
            built(S::showGameNewsSpy, &add<showGameNewsSpy>, &H::showGameNewsSpyReloadOnce, S::menuSelectNews),
            built(S::showGameNewsSpyResults, &add<showGameNewsSpyResults>, &H::showGameNewsSpyResultsReloadOnce,
                  S::showGameNewsSpy),
            built(S::showGameNewsWar, &add<showGameNewsWar>, &H::showGameNewsWarReloadOnce, S::menuSelectNews),
            built(S::showGameNewsWarResults, &add<showGameNewsWarResults>, &H::showGameNewsWarResultsReloadOnce,
                  S::showGameNewsWar),
            built(S::showGameRanksAndPower, &add<showGameRanksAndPower>, &H::showGameRanksAndPowerReloadOnce,
                  S::menuSelectMain),
            built(S::showGameSettings, &add<showGameSettings>, &H::showGameSettingsReloadOnce, S::showGameStartScreen),
            built(S::showGameSpyCenter, &add<showGameSpyCenter>, &H::showGameSpyCenterReloadOnce, S::menuSelectMain),
            built(S::showGameSpyCenterResults, &add<showGameSpyCenterResults>, &H::showGameSpyCenterResultsReloadOnce,
                  S::showGameSpyCenter),
            built(S::showGameStartMultiPlayerOnlineScreen, &add<showGameStartMultiPlayerOnlineScreen>,
                  &H::showGameStartMultiPlayerOnlineReloadOnce, S::showGameStartScreen),
            built(S::showGameStartMultiPlayerScreenNew, &add<showGameStartMultiPlayerScreenNew>,
                  &H::showGameStartMultiPlayerScreenReloadOnce, S::showGameStartScreen),
            built(S::showGameStartNewMultiplayer, &add<showGameStartNewMultiplayer>,
                  &H::showGameStartNewMultiplayerReloadOnce, S::showGameStartScreen),
            built(S::showGameTechnologyScreen, &add<showGameTechnologyScreen>, &H::showGameTechnologyScreenReloadOnce,
                  S::menuSelectMain),
            built(S::showGameUnitedNations, &add<showGameUnitedNations>, &H::showGameUnitedNationsReloadOnce,
                  S::menuSelectMain),
            built(S::showGameUnitedNationsList, &add<showGameUnitedNationsList>,
                  &H::showGameUnitedNationsListReloadOnce, S::showGameUnitedNations),
            built(S::showGameUnitedNationsResolutionView, &add<showGameUnitedNationsResolutionView>,
                  &H::showGameUnitedNationsResolutionViewReloadOnce, S::showGameUnitedNations),
            built(S::showGameUnitedNationsVotes, &add<showGameUnitedNationsVotes>,
                  &H::showGameUnitedNationsVotesReloadOnce, S::showGameUnitedNations),
            built(S::showGameWarRoom, &add<showGameWarRoom>, &H::showGameWarRoomReloadOnce, S::menuSelectMain),
            built(S::showGameWarRoomBorders, &add<showGameWarRoomBorders>, &H::showGameWarRoomBordersReloadOnce,
                  S::showGameWarRoom),
            built(S::showGameWarRoomBordersUAV, &add<showGameWarRoomBordersUAV>,
                  &H::showGameWarRoomBordersUAVReloadOnce, S::showGameSpyCenter),
            built(S::showGameWarRoomGenerals, &add<showGameWarRoomGenerals>, &H::showGameWarRoomGeneralsReloadOnce,
                  S::showGameWarRoom),
            built(S::showGameWarRoomResults, &add<showGameWarRoomResults>, &H::showGameWarRoomResultsReloadOnce,
                  S::showGameWarRoom),
            built(S::showGameWorldMissions, &add<showGameWorldMissions>, &H::showGameWorldMissionsReloadOnce,
                  S::menuSelectMain),
            built(S::showGameWorldStatistics, &add<showGameWorldStatistics>, &H::showGameWorldStatisticsReloadOnce,
                  S::showGameStartNewSinglePlayer),
        }};
        // Names are derived from the ids in one place, so no row can carry a name that disagrees
        // with its id. This has to happen before the table is handed out, because buildGameScene
        // names the objects from objectName and add looks the id up by that name. The loop
        // variable is a reference on purpose: with a copy, the names would be written to a
        // temporary row and the table would keep its empty ones. Two ids must not share a name, or
        // the lookup from name to id could not tell their screens apart.
        for (ScreenRow& row : rows) row.objectName = screenName(row.id);
        // The last point at which a row can be changed. The result becomes the const table, so any
        // further value worked out per row has to be set before this return.
        return rows;
    }();
    // Handed out by reference, which is what allows buildGameScene to take its address for the
    // context. The table lasts until the program's statics are destroyed, so that pointer does not
    // depend on the life of a scene.
    return table;
}

// Pairs the error popup's receive function with errorReturnTo, so that code holding a
// ScreenContext can reach both through the context without including the popup's header. Nothing
// is created here: the popup's object and component come from the popErrorShow row like those of
// other screens. buildGameScene stores the link before it builds the rows, so it is already in the
// context when a screen's build function runs. The link does not depend on any scene's objects,
// and calling this again gives the same pair.
ErrorPopupLink errorPopupLink() { return {&popErrorShow::receive, &errorReturnTo}; }
