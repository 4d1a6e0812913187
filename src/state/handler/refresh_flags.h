/*
 * Holds one-shot refresh requests as plain booleans, with no logic of their own. Control passes
 * through a flag in a fixed order: raised by the opener, found raised by the screen's refresh,
 * then lowered, so a later refresh does nothing until the next opening. Every flag starts false,
 * so a refresh that runs before its opener has raised the flag changes no text. The flags are
 * independent of one another: raising one does not make another screen refresh.
 */
#pragma once
// One refresh flag per screen: the opener sets it before it shows the screen; the screen's
// text refresh acts only while it is set, and clears it. menuSelectLanguageReloadOnce and
// showGameStartScreenReloadOnce sit with the localisation fields of zimo_handler.h.

struct RefreshFlags {
    // Each name carries its own "= false" because an initialiser covers only the name it follows.
    // A flag added to the list without one would start with an indeterminate value in a
    // default-initialised object.
    bool menuKeyboardReloadOnce = false, menuBuyWeaponsFromSupplierReloadOnce = false,
         menuSelectAIAggressivenessReloadOnce = false, menuSelectBudgetDefenseReloadOnce = false,
         menuSelectBudgetDiplomacyReloadOnce = false, menuSelectBudgetEconomyReloadOnce = false;
    bool menuSelectBudgetSpyReloadOnce = false, menuSelectBudgetTechnologyReloadOnce = false,
         menuSelectCountryReloadOnce = false, menuSelectDifficultyReloadOnce = false,
         menuSelectDiplomacyActionReloadOnce = false, menuSelectDiplomacyNewsReloadOnce = false;
    bool menuSelectHumanSelectionReloadOnce = false, menuSelectMainReloadOnce = false, menuSelectNewsReloadOnce = false,
         menuSelectQuantityBallisticReloadOnce = false, menuSelectRegionScreenReloadOnce = false,
         menuSelectScenarioReloadOnce = false;
    bool menuSelectSpyMissionReloadOnce = false, menuSelectTranslatedMessageReloadOnce = false,
         menuSelectUNActionReloadOnce = false, menuSelectUnlimitedMoneyReloadOnce = false,
         menuSelectImproveRelationsReloadOnce = false, menuSelectWarActionReloadOnce = false;
    // The two bribe menus have separate flags, so opening the BribeCiv one does not ask the
    // BribePool one to refresh.
    bool menuTechnologyQuantityBuyReloadOnce = false, menuUnitedNationsBribeCivReloadOnce = false,
         menuUnitedNationsBribePoolReloadOnce = false, popClearGameCacheReloadOnce = false,
         popEnterGameMessageReloadOnce = false, popErrorShowReloadOnce = false;
    bool popExitGameReloadOnce = false, popFixGameDataReloadOnce = false, popLoadGameReloadOnce = false,
         popMessageSentReloadOnce = false, popMultiplayerContinueReloadOnce = false,
         popSinglePlayerContinueReloadOnce = false;
    bool popSaveGameReloadOnce = false, popSearchCountryReloadOnce = false, popUpdateGameReloadOnce = false,
         showAchievementsScreenReloadOnce = false, showGameBuyWeaponsReloadOnce = false,
         showGameBuyWeaponsMarketReloadOnce = false;
    // showGameBuyWeaponsSupplierReloadOnce is distinct from menuBuyWeaponsFromSupplierReloadOnce
    // above. Raising the wrong one still compiles, and the screen then opens without its text
    // refresh.
    bool showGameBuyWeaponsSupplierReloadOnce = false, showGameDiplomacyReloadOnce = false,
         showGameDiplomacyResultsReloadOnce = false, showGameEconomyReloadOnce = false, showGameEndReloadOnce = false,
         showGameHighScoreReloadOnce = false;
    // The Multiplayer flags here have close namesakes with "Online" in the name further down, such
    // as showGameMultiplayerOnlineCountriesSelectReloadOnce. The two sets are separate fields, so
    // an opener must raise the one its own screen tests.
    bool showGameInformationReloadOnce = false, showGameLoadingReloadOnce = false, showGameMainScreenReloadOnce = false,
         showGameMultiplayerCountriesSelectReloadOnce = false, showGameMultiplayerLobbyReloadOnce = false,
         showGameMultiplayerMessagesReloadOnce = false;
    // Spy and war news each have two flags, one plain and one with "Results". Clearing one leaves
    // the other as it was.
    bool showGameNewsEconomyReloadOnce = false, showGameNewsGeneralReloadOnce = false,
         showGameNewsRelationsReloadOnce = false, showGameNewsSpyReloadOnce = false,
         showGameNewsSpyResultsReloadOnce = false, showGameNewsWarReloadOnce = false;
    bool showGameNewsWarResultsReloadOnce = false, showGamePassTurnReloadOnce = false,
         showGameRanksAndPowerReloadOnce = false, showGameSettingsReloadOnce = false,
         showGameSpyCenterReloadOnce = false, showGameSpyCenterResultsReloadOnce = false;
    // The spelling varies between "MultiPlayer" and "Multiplayer", even within this declaration,
    // so a search for these flags should ignore case.
    bool showGameStartMultiPlayerScreenReloadOnce = false, showGameStartNewLoadingReloadOnce = false,
         showGameStartNewMultiplayerReloadOnce = false, showGameStartNewSinglePlayerReloadOnce = false,
         showGameStartSinglePlayerScreenReloadOnce = false, showGameTechnologyScreenReloadOnce = false;
    bool showGameUnitedNationsReloadOnce = false, showGameUnitedNationsListReloadOnce = false,
         showGameUnitedNationsResolutionViewReloadOnce = false, showGameUnitedNationsVotesReloadOnce = false,
         showGameWarRoomReloadOnce = false, showGameWarRoomBordersReloadOnce = false;
    // Up to showGameWarRoomResultsReloadOnce the menu flags come first, then the pop flags, then
    // the show flags. From popOptionInformationReloadOnce on the prefixes mix, so look through
    // both parts before adding a name.
    bool showGameWarRoomGeneralsReloadOnce = false, showGameWarRoomBordersUAVReloadOnce = false,
         showGameWarRoomResultsReloadOnce = false, popOptionInformationReloadOnce = false,
         popMilitaryAssistanceReloadOnce = false, menuSelectAllowWMDReloadOnce = false;
    bool menuSelectAllowUnitedNationsReloadOnce = false, menuSelectDiplomacyMainReloadOnce = false,
         showGameWorldStatisticsReloadOnce = false, showGameStartMultiPlayerOnlineReloadOnce = false,
         showGameMultiplayerOnlineSettingsReloadOnce = false, popMultiplayerUpdateNicknameReloadOnce = false;
    bool popMultiplayerContactAllowReloadOnce = false, menuSelectMultiplayerTurnTimeReloadOnce = false,
         showGameMultiplayerOnlineCreateWorldReloadOnce = false, menuSelectMultiplayerWinConditionsReloadOnce = false,
         popMultiplayerSetWorldPasswordReloadOnce = false, showGameMultiplayerOnlineCountriesSelectReloadOnce = false;
    // popMultiplayerSearchByWorldIDReloadOnce and popMultiplayerSearchWorldByPlayerIDReloadOnce
    // differ only in the middle of the name and belong to two different pop-ups.
    bool popMultiplayerDeleteWorldReloadOnce = false, showGameMultiplayerOnlineWorldsLobbyReloadOnce = false,
         showGameMultiplayerOnlineJoinWorldReloadOnce = false,
         menuSelectMultiplayerSearchWorldsOptionsReloadOnce = false, popMultiplayerSearchByWorldIDReloadOnce = false,
         popMultiplayerSearchWorldByPlayerIDReloadOnce = false;
    bool popMultiplayerJoinWorldWithPasswordReloadOnce = false, popMultiplayerLeaveWorldReloadOnce = false,
         popMultiplayerCheckPlayerInfoReloadOnce = false, showGameMultiplayerOnlineFriendsLobbyReloadOnce = false,
         menuSelectMultiplayerFriendsOptionsReloadOnce = false, menuSelectMultiplayerFriendsFiltersReloadOnce = false;
    bool menuSelectMultiplayerNotificationsReloadOnce = false, showGameMultiplayerOnlineGameLobbyReloadOnce = false,
         menuSelectMultiplayerMessagesFiltersReloadOnce = false,
         showGameMultiplayerOnlineMessagesLobbyReloadOnce = false,
         showGameMultiplayerOnlineMessageSendReloadOnce = false, popMultiplayerCallDrawReloadOnce = false;
    bool showGameMultiplayerOnlineEndLobbyReloadOnce = false, popMultiplayerSurrenderReloadOnce = false,
         showGameMultiplayerOnlineHistoryLobbyReloadOnce = false,
         showGameMultiplayerOnlinePlayersLobbyReloadOnce = false, menuSelectMultiplayerPlayersFiltersReloadOnce = false,
         showGameWorldMissionsReloadOnce = false;
    bool showGameAllianceSelectFlagsReloadOnce = false, showGameAllianceMainReloadOnce = false,
         menuSelectAlliancesNumberReloadOnce = false, popSetAllianceNameReloadOnce = false,
         menuSelectAllianceTypeReloadOnce = false, showGameCustomScenarioMainReloadOnce = false;
    // In menuSelectCustomScenarioLoadReloadOnce the screen's name ends at "Load", and "ReloadOnce"
    // is the suffix that every flag here shares. The Save menu's flag is built the same way.
    bool showGameCustomScenarioRelationsMainReloadOnce = false,
         menuSelectCustomScenarioRelationsNumberReloadOnce = false,
         menuSelectCustomScenarioRelationsTypeReloadOnce = false, menuSelectCustomScenarioSaveReloadOnce = false,
         menuSelectCustomScenarioLoadReloadOnce = false, popSetCustomScenarioNameReloadOnce = false;
};
