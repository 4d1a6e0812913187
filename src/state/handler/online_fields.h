#pragma once
// Online play: request results, world and seat profiles, list buffers, search values,
// end-of-game values, device and account values.
#include <cstdint>
#include <string>

#include "state/reply_unused.h"
#include "state/shared_array.h"

struct OnlineFields {
    // Request results: 0 while waiting.
    int createWorldStatus = 0, getGameDataStatus = 0, updateGameDataStatus = 0, multiplayerCheckStatus = 0,
        gameVersionStatus = 0, worldSearchStatus = 0;
    int worldContinuePlayStatus = 0, worldsHistoryStatus = 0, playersListStatus = 0, createGameStatus = 0;
    int checkGameStatus = 0;
    // Beside each status: why the request's last reply went unused; its starter clears it.
    ReplyUnused gameVersionUnused = ReplyUnused::none, multiplayerCheckUnused = ReplyUnused::none;
    // The player's profile, world membership, friendship and message requests.
    int updateNicknameStatus = 0, updateContactAllowStatus1 = 0, updateContactAllowStatus2 = 0, deleteWorldStatus = 0,
        worldLeaveStatus = 0, worldKickStatus = 0;
    int friendsSendInviteStatus = 0, friendsApprovedStatus = 0, friendsRemoveStatus = 0, messageSendStatus = 0;
    ReplyUnused updateNicknameUnused = ReplyUnused::none, updateContactAllowUnused1 = ReplyUnused::none,
                updateContactAllowUnused2 = ReplyUnused::none, deleteWorldUnused = ReplyUnused::none;
    ReplyUnused worldLeaveUnused = ReplyUnused::none, worldKickUnused = ReplyUnused::none,
                friendsSendInviteUnused = ReplyUnused::none, friendsApprovedUnused = ReplyUnused::none;
    ReplyUnused friendsRemoveUnused = ReplyUnused::none, messageSendUnused = ReplyUnused::none;
    // The world requests, the lists and the game exchange.
    int worldJoinStatus = 0, worldReloadStatus = 0, worldSelectCountryStatus = 0, worldRepairDuplicatesStatus = 0;
    int friendsListStatus = 0, messagesListStatus = 0, updatePlayerStatus = 0;
    ReplyUnused createWorldUnused = ReplyUnused::none, worldJoinUnused = ReplyUnused::none,
                worldReloadUnused = ReplyUnused::none, worldSelectCountryUnused = ReplyUnused::none;
    ReplyUnused worldRepairDuplicatesUnused = ReplyUnused::none, worldSearchUnused = ReplyUnused::none,
                worldContinuePlayUnused = ReplyUnused::none, friendsListUnused = ReplyUnused::none;
    ReplyUnused playersListUnused = ReplyUnused::none, messagesListUnused = ReplyUnused::none,
                worldsHistoryUnused = ReplyUnused::none, checkGameUnused = ReplyUnused::none;
    ReplyUnused createGameUnused = ReplyUnused::none, getGameDataUnused = ReplyUnused::none,
                updateGameDataUnused = ReplyUnused::none, updatePlayerStatusUnused = ReplyUnused::none;
    // Set by an accepted nickname change or contact step 1: the screen that asked refreshes.
    bool updateNicknameScreen = false, updateContactAllowScreen = false;
    // Since the online settings last opened the notifications menu: the contact addresses sent, and
    // whether the confirmation was asked for again (or the profile reloaded).
    int timesAllowedToSendServer = 0;
    bool resendVerificationEmail = false;
    // The seat being removed, the chosen friend row, and a message's sender and receiver.
    int selectedPlayerKick = 0, selectedFriendID = 0, selectedSenderID = 0, selectedReceiverID = 0;
    // The steps of registering a new online game with the server, advanced by the loading screen;
    // the lobby sends the game state when it opens with sendGameDataToServer set.
    bool createGameStep1 = false, createGameStep2 = false, createGameStep3 = false, createGameStep4 = false;
    bool sendGameDataToServer = false;
    // Set when a request fails to connect, and by the seat loader before the seat on turn is known.
    bool serverCallErrorCheck = false, checkForGameVersion = false, updateSearchDefaultScreen = false,
         updateSearchByScenarioScreen = false, updateSearchByHumansScreen = false, continueToPlay = false;
    bool continueTheGame = false, loadEndData = false;
    // The worlds lobby's one-frame triggers between its rows, its password pop-up and its frame (a
    // join, with or without the typed password), and the two typed-number searches waiting for their
    // own reply.
    bool enterWorldWithOutPassword = false, enterWorldWithPassword = false;
    bool updateSearchWorldIDScreen = false, updateSearchPlayerIDScreen = false;
    // The player's own profile as the connect reply gives it (the player card has fields of its own),
    // and the server's two figures.
    int playerWins = 0, playerLosts = 0, playerDraws = 0, playerScore = 0, playerRank = 0, playerInLobby = 0;
    int playerContactAllow = 0, playerNumFriends = 0, playerReputation = 0;
    std::string nickname, contactOption;
    // World profile.
    int worldID = 0, creatorUID = 0, worldAIAggressiveness = 0, worldTurnTime = 0, worldScenario = 0,
        worldWinConditions = 0;
    int worldRemoveWMD = 0, worldRemoveUnitedNations = 0, worldPassword = 0, playersTotal = 0, gameStarted = 0,
        worldWinner = 0;
    int worldTime = 0, lastEnterPlayer = 0, lastEnterTime = 0, totalSkips = 0, totalMessagesShow = 0;
    // Seat profiles, seats 1 to 8.
    int playerID1 = 0, playerID2 = 0, playerID3 = 0, playerID4 = 0, playerID5 = 0, playerID6 = 0;
    int playerID7 = 0, playerID8 = 0, playerWins1 = 0, playerWins2 = 0, playerWins3 = 0, playerWins4 = 0;
    int playerWins5 = 0, playerWins6 = 0, playerWins7 = 0, playerWins8 = 0, playerLosts1 = 0, playerLosts2 = 0;
    int playerLosts3 = 0, playerLosts4 = 0, playerLosts5 = 0, playerLosts6 = 0, playerLosts7 = 0, playerLosts8 = 0;
    int playerDraws1 = 0, playerDraws2 = 0, playerDraws3 = 0, playerDraws4 = 0, playerDraws5 = 0, playerDraws6 = 0;
    int playerDraws7 = 0, playerDraws8 = 0, playerRank1 = 0, playerRank2 = 0, playerRank3 = 0, playerRank4 = 0;
    int playerRank5 = 0, playerRank6 = 0, playerRank7 = 0, playerRank8 = 0, playerInLobby1 = 0, playerInLobby2 = 0;
    int playerInLobby3 = 0, playerInLobby4 = 0, playerInLobby5 = 0, playerInLobby6 = 0, playerInLobby7 = 0,
        playerInLobby8 = 0;
    int playerContactAllow1 = 0, playerContactAllow2 = 0, playerContactAllow3 = 0, playerContactAllow4 = 0,
        playerContactAllow5 = 0, playerContactAllow6 = 0;
    int playerContactAllow7 = 0, playerContactAllow8 = 0, playerNumFriends1 = 0, playerNumFriends2 = 0,
        playerNumFriends3 = 0, playerNumFriends4 = 0;
    int playerNumFriends5 = 0, playerNumFriends6 = 0, playerNumFriends7 = 0, playerNumFriends8 = 0,
        playerAreFriends1 = 0, playerAreFriends2 = 0;
    int playerAreFriends3 = 0, playerAreFriends4 = 0, playerAreFriends5 = 0, playerAreFriends6 = 0,
        playerAreFriends7 = 0, playerAreFriends8 = 0;
    int playerLanguage1 = 0, playerLanguage2 = 0, playerLanguage3 = 0, playerLanguage4 = 0, playerLanguage5 = 0,
        playerLanguage6 = 0;
    int playerLanguage7 = 0, playerLanguage8 = 0, playerFromCountry1 = 0, playerFromCountry2 = 0,
        playerFromCountry3 = 0, playerFromCountry4 = 0;
    int playerFromCountry5 = 0, playerFromCountry6 = 0, playerFromCountry7 = 0, playerFromCountry8 = 0,
        playerReputation1 = 0, playerReputation2 = 0;
    int playerReputation3 = 0, playerReputation4 = 0, playerReputation5 = 0, playerReputation6 = 0,
        playerReputation7 = 0, playerReputation8 = 0;
    int playerSkipCheck1 = 0, playerSkipCheck2 = 0, playerSkipCheck3 = 0, playerSkipCheck4 = 0, playerSkipCheck5 = 0,
        playerSkipCheck6 = 0;
    int playerSkipCheck7 = 0, playerSkipCheck8 = 0, playerSkips1 = 0, playerSkips2 = 0, playerSkips3 = 0,
        playerSkips4 = 0;
    int playerSkips5 = 0, playerSkips6 = 0, playerSkips7 = 0, playerSkips8 = 0;
    std::string nickname1, nickname2, nickname3, nickname4, nickname5, nickname6;
    std::string nickname7, nickname8, playerContactOption1, playerContactOption2, playerContactOption3,
        playerContactOption4;
    std::string playerContactOption5, playerContactOption6, playerContactOption7, playerContactOption8;
    // End of game, seats 1 to 8.
    int playerLand1 = 0, playerLand2 = 0, playerLand3 = 0, playerLand4 = 0, playerLand5 = 0, playerLand6 = 0;
    int playerLand7 = 0, playerLand8 = 0, playerConquests1 = 0, playerConquests2 = 0, playerConquests3 = 0,
        playerConquests4 = 0;
    int playerConquests5 = 0, playerConquests6 = 0, playerConquests7 = 0, playerConquests8 = 0, playerFinalScore1 = 0,
        playerFinalScore2 = 0;
    int playerFinalScore3 = 0, playerFinalScore4 = 0, playerFinalScore5 = 0, playerFinalScore6 = 0,
        playerFinalScore7 = 0, playerFinalScore8 = 0;
    std::int64_t playerCivilians1 = 0, playerCivilians2 = 0, playerCivilians3 = 0, playerCivilians4 = 0,
                 playerCivilians5 = 0, playerCivilians6 = 0;
    std::int64_t playerCivilians7 = 0, playerCivilians8 = 0;
    // The canned message of an online message being written (0 none chosen), the countries of its
    // sender and receiver, and the message chosen in a world's messages list.
    int selectedMessage = 0, mCountrySelectSender = 0, mCountrySelectReceiver = 0, selectedMessageID = 0;
    // List buffers.
    IntArray worldIDX, friendIDX, mSenderIDX, playerIDX;
    // Search and paging.
    int totalPlayersInGame = 0, totalActiveGames = 0, cPage = 0, filterOption = 0, reloadWorldCount = 0,
        selectedWorldID = 0;
    int selectedPlayerID = 0, selectedPlayerStatus = 0, conquestCountry = 0, selectedTurnTime = 0,
        selectedWinConditions = 0, searchOption = 0;
    int searchWorldID = 0, searchPlayerID = 0, searchNumPlayers = 0, searchScenario = 0, searchTurnTime = 0,
        searchWinCondition = 0;
    std::string enterWorldPassword;
    // The password pop-up of the create-world form has finished; the turn-time and win-condition
    // menus wait for the world search they started.
    bool updateWorldPasswordScreen = false, updateSearchByTurnTimeScreen = false,
         updateSearchByWinConditionsScreen = false;
    // Game state texts (gameData sits with the state-store fields).
    std::string onlineGameData, encryptedGameData;
    // Device and account.
    std::string deviceUniqueID, cSecretKey, countryCode, gameVersion, externalUserID;
    int externalType = 0;
};
