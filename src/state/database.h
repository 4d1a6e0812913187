#pragma once
// The record store: the one way into the tables of the state document. It keeps no rows of its
// own; every operation looks up its list in the current document at the moment of the call, so
// after the running game is replaced as a whole every operation works on the new lists.
//
// The rules every table follows: add appends the given row object; update puts the given row in
// the place of the first row with the same key and returns false, changing nothing, when there is
// none; get returns a new list of the stored rows themselves (in table order unless an order is
// named; orders are stable); count and check give numbers of rows; the news, resolution and vote
// "last id" operations give the largest id, 0 for an empty table.
//
// Only the account tables, the sandbox row and the backup copy write the save file themselves;
// their operations return whether the write succeeded.
#include <functional>
#include <memory>

#include "state/game_state.h"
#include "state/records/account_records.h"
#include "state/shared_array.h"
#include "state/table.h"

class SaveManager;
class Zimo_Handler;

class Database {
public:
    // handler: whose custom-game settings a sandbox replace without a row resets.
    Database(SaveManager& saves, Zimo_Handler& handler);

    // A uniform draw from [0, 1) for the random choice among resolutions; replaceable for tests.
    std::function<double()> uniformDraw;

    // A new array of 18 zeros, one entry per country id.
    IntArray getFreshArray() const;

    // Countries.
    void addPlayerData(Row<TblCountry> row);
    bool updatePlayerData(Row<TblCountry> row);
    Table<TblCountry> getPlayerDataID(int PID);
    Table<TblCountry> getPlayingPlayerData(int playerNumber);
    int verifyPlayingGame();  // rows with PlayerID > 0; 0 means no game is stored

    // Relations.
    void addRelationsData(Row<TblRelations> row);
    bool updateRelationsData(Row<TblRelations> RelationsData);
    Table<TblRelations> getRelationsDataID(int PID);
    int checkRelationsTable();

    // Blockade, sea invasions, borders.
    void addBlockadeData(Row<TblBlockade> row);
    bool updateBlockadeData(Row<TblBlockade> BlockadeData);
    Table<TblBlockade> getBlockadeData();
    void addInvadeData(Row<TblSeaInvade> row);
    bool updateInvadeData(Row<TblSeaInvade> InvadeData);
    Table<TblSeaInvade> getInvadeData(int PID);
    void addBorders(Row<TblBorders> row);
    bool updateBorders(Row<TblBorders> borders);
    Table<TblBorders> getBorderDataByPlayerID(int PID);

    // Diplomatic operations and the per-turn markers.
    void addRelationsOP(Row<TblRelationsOP> row);
    bool updateRelationsOP(Row<TblRelationsOP> RelationsOP);
    Table<TblRelationsOP> getRelationsOPID(int PID);
    void addRelationsActions(Row<TblRelationsActions> row);
    bool updateRelationsActions(Row<TblRelationsActions> RelationsActions);
    Table<TblRelationsActions> getRelationsActionsID(int PID);
    void addSpyOP(Row<TblSpyOP> row);
    bool updateSpyOP(Row<TblSpyOP> SpyOP);
    Table<TblSpyOP> getSpyOPID(int PID);
    void addWarOP(Row<TblWarOP> row);
    bool updateWarOP(Row<TblWarOP> WarOP);
    Table<TblWarOP> getWarOPID(int PID);

    // Zombies.
    void addZombiesData(Row<TblZombies> row);
    bool updateZombiesData(Row<TblZombies> Data);
    Table<TblZombies> getZombiesData();
    int checkTblZombies();
    void deleteZombiesData();

    // Economy news.
    void addEconomyNews(Row<TblEconomyNews> row);
    int countEconomyNews();
    Table<TblEconomyNews> getEconomyNews();  // by EconomyPlayerID
    int countEconomyNewsByCountryID(int countryID);
    Table<TblEconomyNews> getEconomyNewsByCountryID(int countryID);

    // Relations news. "Between" a and b: actor a and target b, or actor b and target a.
    void addRelationsNews(Row<TblRelationsNews> row);
    bool updateRelationsNews(Row<TblRelationsNews> news);
    int countRelationsNews();
    int checkRelationsNews(int MainCountryID, int SelectCountry);
    int checkRelationsNewsByCountryID(int SelectCountry);  // actor or target
    int checkPlayerRelationsNews(int countryID);           // target
    Table<TblRelationsNews> getRelationsNews();            // by PrimaryRPlayerID
    Table<TblRelationsNews> getRelationsNewsID(int NID);
    Table<TblRelationsNews> getRelationsNewsByCountryID(int SelectCountry);

    // Spy news.
    void addSpyNews(Row<TblSpyNews> row);
    int countSpyNews();
    int checkSpyNews(int SelectCountryID);  // target
    Table<TblSpyNews> getSpyNews(int PID);  // target
    Table<TblSpyNews> getSpyNewsID(int NID);
    int checkSpyNewsAction(int MainCountryID, int SelectCountry);
    void deleteAfterSpyInvestigation(int NID);

    // War news. WarType 100 is a total war.
    void addWarNews(Row<TblWarNews> row);
    int countWarNews();
    int countTotalWarNews(int PrimaryWPlayerID, int TargetWPlayerID);  // either direction
    int countAttackNews(int PrimaryWPlayerID, int TargetWPlayerID);    // that direction only
    int countWarNewsPlayer(int countryID);                             // defender
    int countTotalWars();
    Table<TblWarNews> getWarNews();  // by PrimaryWPlayerID
    Table<TblWarNews> getWarNewsID(int NID);

    // General news and the power ranking.
    void addGeneralNews(Row<TblGeneralNews> row);
    int countGeneralNews();
    int checkGeneralNews(int SelectCountryID);
    Table<TblGeneralNews> getGeneralNewsID(int SelectCountryID);
    void addPower(Row<TblPower> row);
    Table<TblPower> getPowerList();  // largest PLand first

    // United Nations. A resolution is in force while its status is 1.
    void addUNResolutionData(Row<TblUnitedNationsResolutions> row);
    bool updateUNResolutionData(Row<TblUnitedNationsResolutions> Data);
    Table<TblUnitedNationsResolutions> getUNResolutionData(int resolutionID);
    Table<TblUnitedNationsResolutions> getAllUNResolutionsData();
    int checkUNResolutionsTable();  // last id
    int checkUNResolutionID(int resolutionID);
    int checkUNResolutionsIfVote();  // resolutions without any yes, no or abstain
    int checkSentUNResolutions(int countryID);
    int checkTargetUNResolutions(int countryID);
    int checkIfTargetHaveUNResolution(int countryID, int resolutionType);
    int checkByUNResolutionType(int resolutionType);
    int getRandomTargetCountryByUNResolutionType(int resolutionType);
    Table<TblUnitedNationsResolutions> getUNResolutionNumber(int senderID, int targetID);
    void addUNVoteData(Row<TblUnitedNationsVotes> row);
    Table<TblUnitedNationsVotes> getUNVoteData(int resolutionID, int countryID);
    Table<TblUnitedNationsVotes> getUNVotingData(int resolutionID);  // yes, then no, then abstain
    int getLastVotedID();
    int checkVotedID(int voteID);
    int checkIfVotedToRequest(int resolutionID, int countryID);
    void deleteRequestFromUN(int resolutionID);  // the resolution and every vote on it
    void deleteAllFromUN();

    // Losers, regions, world missions.
    void addLoserData(Row<TblLosers> row);
    Table<TblLosers> getLosersData();
    int checkIfHaveLosers();
    int checkIfLoserInDB(int LoserID);
    void deleteLoserData(int LoserID);
    void addRegionData(Row<TblRegion> row);
    int countRegionCountries(int regionID, int countryID);
    int checkRegionCountries(int regionID);
    int checkRegionCountriesAdded();
    Table<TblRegion> getRegionData(int regionID);  // by countryID
    void addWorldMissionsData(Row<TblWorldMissions> row);
    bool updateWorldMissionsData(Row<TblWorldMissions> row);
    Table<TblWorldMissions> getWorldMissionsByID(int PID);
    int verifyIfAddedWorldMissions();

    // Turn resets, emptying a game, the backup copy.
    void readyPassTurn();
    void readyPassTurnMultiplayer1();
    void readyPassTurnMultiplayer2(int turnNumber);
    void readyPassTurnMultiplayer3();
    void emptyPlayersData();
    // The tables emptied as above, with the game they held kept until another game takes its
    // place, and that game back (see SaveManager::setGameAside).
    void setGameAside();
    bool restoreGameSetAside();
    void emptySavedData();
    bool copyDataToBackupTables();
    bool loadDataFromBackupTables();  // false when there is no backup or the save failed
    int verifyIfHaveBackup();

    // Account tables: every add, replace and empty saves, except cleanCustomScenarioTable.
    bool addHighScore(Row<TblHighScore> row);
    int countHighScore();
    int CheckRecordedHighScore(int countryID, int totalLand, int ownedCountries, int totalTurns, int Score);
    Table<TblHighScore> getHighScores();  // highest HSID first
    bool emptyHighScoreTable();
    bool addAchievementsData(Row<TblAchievements> row);
    bool updateAchievementsData(Row<TblAchievements> AchievementsData);
    Table<TblAchievements> getAchievementsData();
    int checkAchievementsTable();
    bool addCustomScenarioData(Row<TblCustomScenario> row);
    // The account's one row is replaced whatever User it was stored under.
    bool updateCustomScenarioData(Row<TblCustomScenario> CustomScenarioData);
    Table<TblCustomScenario> getCustomScenarioData();
    int checkCustomScenarioTable();
    void cleanCustomScenarioTable();

    // Hot-seat tables.
    void addHotSeatPlayersData(Row<TblHotSeatPlayers> row);
    bool updateHotSeatPlayersData(Row<TblHotSeatPlayers> Data);
    Table<TblHotSeatPlayers> getHotSeatPlayersData();
    int checkHotSeatPlayersTable();
    void addHotSeatMessagesData(Row<TblHotSeatMessages> row);
    bool updateHotSeatMessagesData(Row<TblHotSeatMessages> Data);
    Table<TblHotSeatMessages> getHotSeatMessagesData(int countryID);  // highest hotMessageID first
    int checkHotSeatMessagesTable(int countryID);
    int countHotSeatMessagesTable();

    // Online caches.
    void addMultiplayerWorldsData(Row<TblMultiplayerWorlds> row);
    Table<TblMultiplayerWorlds> getLobbyWorldsList();  // highest worldID first
    void deleteWorldsLobbyList();
    void addMultiplayerFriendsData(Row<TblMultiplayerFriends> row);
    Table<TblMultiplayerFriends> getMultiplayerFriendsData();
    void deleteMultiplayerFriends();
    void addMultiplayerMessagesData(Row<TblMultiplayerMessages> row);
    bool updateMultiplayerMessagesData(Row<TblMultiplayerMessages> Data);
    Table<TblMultiplayerMessages> getMultiplayerMessagesData();
    void deleteMultiplayerMessages();
    void addMultiplayerHistoryData(Row<TblMultiplayerHistory> row);
    Table<TblMultiplayerHistory> getMultiplayerHistoryData();
    Table<TblMultiplayerHistory> getMultiplayerHistoryWorldID(int worldID);
    void deleteMultiplayerHistory();
    void addMultiplayerPlayersListData(Row<TblMultiplayerPlayersList> row);
    Table<TblMultiplayerPlayersList> getMultiplayerPlayersData();
    Table<TblMultiplayerPlayersList> getMultiplayerPlayerDataByID(int pid);
    void deleteMultiplayerPlayers();

    // The custom-game settings row. A replace with no row to replace resets the handler's
    // settings and leaves one row holding them; either way the file is written.
    void addSandBoxData(Row<TblSandbox> row);
    bool updateSandBoxData(Row<TblSandbox> row);
    Table<TblSandbox> getSandboxData();
    int checkForSandbox();
    void deleteSandbox();

private:
    GameStateData& game();
    SaveManager& saves_;
    Zimo_Handler& handler_;
};
