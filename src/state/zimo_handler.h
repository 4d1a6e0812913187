#pragma once
// The game's central handler: the working state screens and rules share. Rules, the turn engine
// and screens load a record into a working slot here, change the slot, and store a new record
// back; the handler also carries what screens hand to one another, one refresh flag per screen,
// the staging fields of the records it adds and the results of server requests.
//
// One plain class with public fields; the field groups are the structs of state/handler/*.h it
// derives from, so code that needs only a group can take that group. It is a component of the
// game scene (the scene's first handler registers as its handler) and can also be constructed on
// its own, as the tests do.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "state/handler/country_slot_fields.h"
#include "state/handler/online_card_fields.h"
#include "state/handler/online_fields.h"
#include "state/handler/online_game_fields.h"
#include "state/handler/online_list_fields.h"
#include "state/handler/online_world_fields.h"
#include "state/handler/operation_slot_fields.h"
#include "state/handler/refresh_flags.h"
#include "state/handler/relation_slot_fields.h"
#include "state/handler/rule_scratch_fields.h"
#include "state/handler/scenario_editor_fields.h"
#include "state/handler/screen_fields.h"
#include "state/handler/seat_fields.h"
#include "state/handler/staging_fields.h"
#include "state/player_data_slots.h"
#include "state/records/account_records.h"
#include "state/records/country_records.h"
#include "state/records/sandbox_record.h"
#include "state/reply_unused.h"
#include "state/shared_array.h"

class Database;
class ServerRequests;
// Localisation
class Language;
namespace engine {
class GameObject;
struct FontAsset;
}  // namespace engine

class Zimo_Handler : public engine::ComponentOf<Zimo_Handler>,
                     public CountrySlotFields,
                     public OnlineCardFields,
                     public OnlineFields,
                     public OnlineGameFields,
                     public OnlineListFields,
                     public OnlineWorldFields,
                     public OperationSlotFields,
                     public RefreshFlags,
                     public RelationSlotFields,
                     public RuleScratchFields,
                     public ScenarioEditorFields,
                     public ScreenFields,
                     public SeatFields,
                     public StagingFields {
public:
    // Localisation: the language manager, the start screen it shows, the font and writing
    // direction of the current language, and the refresh flags of the screens it relabels.
    Language* language = nullptr;
    engine::GameObject* showGameStartScreen = nullptr;
    std::shared_ptr<const engine::FontAsset> defaultFont;  // empty: the font resource was unusable
    bool isFontLTR = true;
    bool menuSelectLanguageReloadOnce = false;
    bool showGameStartScreenReloadOnce = false;
    // End of localisation.

    // The record store the handler's adders and loaders go through.
    Database* db = nullptr;
    // The game server's requests; null runs none.
    ServerRequests* server = nullptr;

    // The game state as JSON: hand-over point with the server client in both directions.
    std::string gameData;
    // The account's server id; 0 while the player has none.
    int uID = 0;

    // Custom-scenario slots 1 to 10, mirroring the account's custom-scenario row.
    int customScenariouID = 0;
    int customScenarioSaveSet1 = 0, customScenarioSaveSet2 = 0, customScenarioSaveSet3 = 0, customScenarioSaveSet4 = 0,
        customScenarioSaveSet5 = 0, customScenarioSaveSet6 = 0, customScenarioSaveSet7 = 0, customScenarioSaveSet8 = 0,
        customScenarioSaveSet9 = 0, customScenarioSaveSet10 = 0;
    std::string customScenarioSaveName1, customScenarioSaveName2, customScenarioSaveName3, customScenarioSaveName4,
        customScenarioSaveName5, customScenarioSaveName6, customScenarioSaveName7, customScenarioSaveName8,
        customScenarioSaveName9, customScenarioSaveName10;
    std::string customScenarioSaveData1, customScenarioSaveData2, customScenarioSaveData3, customScenarioSaveData4,
        customScenarioSaveData5, customScenarioSaveData6, customScenarioSaveData7, customScenarioSaveData8,
        customScenarioSaveData9, customScenarioSaveData10;

    // Custom-game settings (0 = nothing chosen): custom1 aggressiveness, custom2 to custom6
    // budget shares, custom7 unlimited money (1 every country, 2 only the countries people play),
    // custom8 mass-destruction weapons and custom9 the United Nations (1 kept, 2 removed),
    // custom10 to custom15 carried along; gameScenario 0 none, 100 the player's custom scenario.
    int custom1 = 0, custom2 = 0, custom3 = 0, custom4 = 0, custom5 = 0, custom6 = 0, custom7 = 0, custom8 = 0,
        custom9 = 0, custom10 = 0, custom11 = 0, custom12 = 0, custom13 = 0, custom14 = 0, custom15 = 0;
    int gameScenario = 0;
    // Key and array of the sandbox row last read (the row's own array).
    int sandBoxID = 0;
    IntArray sandBoxData;

    // Custom-scenario slots (account table; each store writes the save file).
    void emptyCustomScenarioData();
    void addCustomScenarioRow();
    // Stores the slots under the current uID; false when there was no row to replace or the save
    // failed.
    bool updateCustomScenarioInformation();
    void getCustomScenarioInformation();

    // Custom-game settings (the sandbox row, key 1).
    void getSandboxInformation();
    void addSandBoxInformation();
    bool updateSandBoxInformation();
    // A new sandbox row, key 1, of custom1 to custom15 and gameScenario.
    std::shared_ptr<TblSandbox> sandboxRowFromSettings() const;

    // Slot n (1 to 10) of the custom-scenario copy, and custom1 to custom15, in order.
    struct CustomScenarioSlot {
        int Zimo_Handler::*saveSet;
        std::string Zimo_Handler::*saveName;
        std::string Zimo_Handler::*saveData;
        int TblCustomScenario::*rowSaveSet;
        std::string TblCustomScenario::*rowSaveName;
        std::string TblCustomScenario::*rowSaveData;
    };
    static const std::array<CustomScenarioSlot, 10>& customScenarioSlots();
    static const std::array<int Zimo_Handler::*, 15>& customSettings();

    // --- identity and lifetime ----------------------------------------------------------------
    // The handler the scene registered (its first), null outside a scene. Only for checking that
    // registration: code that works on the game takes its handler as an argument.
    static const Zimo_Handler* sceneHandler();
    // Keys the server client reads from the JSON replies.
    static const std::string TAG_SUCCESS;
    static const std::string TAG_USER;
    static const std::string TAG_TOTALWORLDS;
    static const std::string TAG_WORLDSDATA;
    static int CurrentSelectedCountry;
    static int CurrentDifficulty;

    // Made in one file: with some fifteen hundred fields, every file that makes or copies a handler
    // would otherwise compile its own copy of these.
    Zimo_Handler();
    Zimo_Handler(const Zimo_Handler&);
    ~Zimo_Handler() override;
    // A second handler in the scene logs a warning and leaves Instance alone.
    void onCreate() override;
    void onEnable() override;

    // --- server requests of a new online game ---------------------------------------------------
    // Each clears serverCallErrorCheck and starts its request; the reply sets checkGameStatus,
    // createGameStatus or getGameDataStatus. The game data request replaces the running game
    // only with a fetched state that has read in full.
    void PostGameMultiplayerCheckGame();
    void PostGameMultiplayerCreateGame();
    void PostGameMultiplayerGetGameData();
    // The version check (clears checkForGameVersion too; reply: gameVersionStatus, gameVersion,
    // countryCode) and the connect request (reply: multiplayerCheckStatus, the profile, uID).
    // Each clears serverCallErrorCheck and its request's reason for an unused reply.
    void GetGameVersionData();
    void PostGameMultiplayerConnect();
    // The nickname change (updateNicknameStatus; accepted: updateNicknameScreen) and the two
    // contact permission steps (updateContactAllowStatus1, accepted: playerContactAllow 7 and
    // updateContactAllowScreen; updateContactAllowStatus2).
    void PostGameMultiplayerUpdateNickname();
    void PostGameMultiplayerNotificationsContactAllowStep1();
    void PostGameMultiplayerNotificationsContactAllowStep2();
    // Delete, leave and kick send worldID, the current world (kick also selectedPlayerKick);
    // replies: deleteWorldStatus, worldLeaveStatus, worldKickStatus.
    void PostGameMultiplayerDeleteWorld();
    void PostGameMultiplayerWorldLeave();
    void PostGameMultiplayerWorldKick();
    // The invitation goes to selectedPlayerID, approval and removal to selectedFriendID; replies:
    // friendsSendInviteStatus, friendsApprovedStatus, friendsRemoveStatus.
    void PostGameMultiplayerFriendsSendInvite();
    void PostGameMultiplayerFriendApproved();
    void PostGameMultiplayerFriendRemove();
    // Sends the canned message selectedMessage of selectedWorldID; reply: messageSendStatus.
    void PostGameMultiplayerMessageSend();
    // The world requests: create (createWorldStatus), join (worldJoinStatus), reload
    // (worldReloadStatus), select country (worldSelectCountryStatus) and the duplicate repair
    // (worldRepairDuplicatesStatus).
    void PostGameMultiplayerCreateWorld();
    void PostGameMultiplayerJoinWorld();
    void PostGameMultiplayerReloadWorld();
    void PostGameMultiplayerWorldSelectCountry();
    void PostGameMultiplayerWorldRepairDuplicates();
    // The lists: world search (worldSearchStatus), the player's own worlds
    // (worldContinuePlayStatus), friends (friendsListStatus), players (playersListStatus), a
    // world's messages (messagesListStatus) and the worlds history (worldsHistoryStatus).
    void PostGameMultiplayerSearchWorld();
    void PostGameMultiplayerContinuePlayWorlds();
    void PostGameMultiplayerFriendsList();
    void PostGameMultiplayerPlayersList();
    void PostGameMultiplayerMessagesList();
    void PostGameMultiplayerWorldsHistory();
    // The game state upload after a turn (updateGameDataStatus) and a seat's result
    // (updatePlayerStatus).
    void PostGameMultiplayerUpdateGameData();
    void PostGameMultiplayerUpdatePlayerStatus();

    // --- country slots X, Y, T --------------------------------------------------------------------
    // Clears the slot, then loads the country row PID into it; X and Y also set their power.
    void getPlayingCountryDataX(int PID);
    void getPlayingCountryDataY(int PID);
    void getPlayingCountryDataT(int PID);
    // Loads the country of the seat on turn into slot X.
    void getPlayingCountryData();
    // Stores the slot as a new row with a new 65-entry vector; nothing for a key of 0 or less.
    void updatePlayerCountryDataX();
    void updatePlayerCountryDataY();
    void updatePlayerCountryDataT();
    // Copies the hot-seat row (key 1) into the seat fields; without it they keep their values.
    void getTblHotSeatPlayersData();

    // --- relation slots X, Y, YY, Z, ZZ, T, L ---------------------------------------------------------
    void getPlayerRelationDataX(int PID);
    void getPlayerRelationDataY(int PID);
    void getPlayerRelationDataYY(int PID);
    void getPlayerRelationDataZ(int PID);
    void getPlayerRelationDataZZ(int PID);
    void getPlayerRelationDataT(int PID);
    void getPlayerRelationDataL(int PID);
    // Key and row array of slot T only; relationsIDT is left alone.
    void getPlayerRelationDataTTT(int PID);
    // typeUpdate 1 stores a copy of the working copy; any other value the row's own array.
    void updatePlayerDiplomacyX(int typeUpdate);
    void updatePlayerDiplomacyY(int typeUpdate);
    void updatePlayerDiplomacyZ(int typeUpdate);
    void updatePlayerDiplomacyT(int checkType);
    // Store a copy of the working copy.
    void updatePlayerDiplomacyYY();
    void updatePlayerDiplomacyZZ();
    void updatePlayerDiplomacyL();
    // Store the row's own array under the slot's key, unchecked: only after a load of the slot.
    void updatePlayerDiplomacyX();
    void updatePlayerDiplomacyY();
    void updateScenarioData(int targetCountryID, int newOwnerID);
    // Relations of the third countries with a freed country become 7.
    void giveIndependence(int ownerCountry, int targetCountryID);

    // --- operation slots ----------------------------------------------------------------------------
    // Reads DifficultyX: the zombie marks are copied only in the zombies mode.
    void getZombiesData();
    void addZombiesData();
    void updateZombiesData();
    void getWarOPData(int PID);
    void updateWarOPData();
    void getBlockadeData();
    void getBlockadeDataOpen();
    void updateBlockadeData();
    void updateBlockadeDataX();
    void getSeaInvadeDataX(int PID);
    void getSeaInvadeDataY(int PID);
    void updateSeaInvadeDataX();
    void updateSeaInvadeDataY();
    void updateSeaInvadeDataBFX();
    void getBordersData(int PID);
    void getBordersDataY(int PID);
    void getBordersDataForChecking(int PID);
    void updateBordersDataX();
    void updateBordersDataAfterWar(int countryIDXX, IntArray BorderDataUpdatedXX);
    void getPlayerRelationsOPX(int OPID);
    void getPlayerRelationsOPY(int OPID);
    void updatePlayerOpDataX();
    void getPlayerRelationsActions(int OPID);
    void updatePlayerRelationsActionsData();
    void getSpyOPData(int PID);
    void updateSpyOPData();

    // --- record adders, replacers and getters -------------------------------------------------------
    // The news adders and addPowerData add nothing for a first argument of 0 or less.
    void addEconomyNews(int EconomyPlayerID, int EconomyType, int EconomyUnitType, int EconomyTotalPrice,
                        int EconomyUnitsBought, int EconomySupplier);
    void addSpyNews(int attackerIDX, int defenderIDY, int selectedMissionX, int SpyIndexX, const std::string& SpyData);
    // Keeps the caller's array in the record (no copy).
    void addWarNews(int attackerIDX, int defenderIDY, int warTypeX, int warWinX, int warStatusX, LongArray WarData);
    void addDiplomacyNews(int PrimaryRPlayerID, int TargetRPlayerID, int RelationsOP, int RelationsBeforeOP,
                          IntArray RelationsData);
    void addGeneralNews(int newsCountryIDRecord, int newsTypeRecord, int newsDataRecord);
    void addPowerData(int PPlayerID, int PLand, std::int64_t PCivilians, std::int64_t PRebels, int PConquered);
    void addUNResolutionData();
    void addUNResolutionDataPassTurn();
    void addUNVoteData(int resolutionIDGet, int countryIDGet, int voteTypeGet, int bribeVoteGet,
                       int bribeGetFromCountryID);
    void addMultiplayerMessageData();
    // The account tables write the save file; false when that failed.
    bool addHighScoreData(int countryID, int landMass, int CountryOwned, int Difficulty, int TurnPass, int Score);
    bool addAchievementsTbl(int userID);
    void addWorldMissions(int userID);

    void updateRelationsNewsByID(int rNewsID, int rIDX, int rIDY, int rRelationsOP, int rRelationsBefore,
                                 IntArray rNewsData, int turnNumber);
    void updateUNResolutionData();
    void updateHotSeatPlayersDataDone();
    void updateMultiplayerMessageData();
    bool updateAchievementsInformation();
    void updateWorldMissions();

    // typeCheck 2: the resolution resolutionIDGet; 1: those of PlayerIDX against targetCountry.
    void getUNResolutionData(int typeCheck, int resolutionIDGet);
    void getUNVoteData(int resolutionIDGet, int countryIDGet);
    void getSpyNewsID(int SpyID);
    void getAchievementsInformation();
    void getWorldMissionsByID(int playerID);

    // --- numbered families, walked in loops (n counts from 1) -------------------------------------------
    int& countrySelect(int seat);
    int& playerStatus(int seat);
    int& playerScoreOfSeat(int seat);
    int& achievement(int n);
    int& missionStatus(int n);
    int& missionCompleted(int n);
    int& customBackup(int n);

    // Member tables behind the slots and families, for code that walks them.
    struct StatisticField {
        int Zimo_Handler::*asInt = nullptr;  // exactly one of the two is set
        std::int64_t Zimo_Handler::*asLong = nullptr;
    };
    struct CountrySlot {
        int Zimo_Handler::*PlayerID;
        int Zimo_Handler::*Difficulty;
        int Zimo_Handler::*Land;
        int Zimo_Handler::*Rank;
        int Zimo_Handler::*Score;
        int Zimo_Handler::*PositionAndStatus;
        int Zimo_Handler::*IsPlayer;
        LongArray Zimo_Handler::*PlayerData;
        std::array<StatisticField, kPlayerDataStatistics> statistics;  // by PlayerDataSlot
    };
    static const CountrySlot& countrySlotX();
    static const CountrySlot& countrySlotY();
    static const CountrySlot& countrySlotT();
    // The statistic of a slot, widened to 64 bits / set with a 32-bit field taking the low 32 bits.
    std::int64_t statistic(const CountrySlot& slot, PlayerDataSlot which) const;
    void setStatistic(const CountrySlot& slot, PlayerDataSlot which, std::int64_t value);
    // Military power of a loaded slot.
    std::int64_t powerOf(const CountrySlot& slot) const;

    struct RelationSlot {
        int Zimo_Handler::*RPlayerID;
        IntArray Zimo_Handler::*relationsID;
        IntArray Zimo_Handler::*relationsData;
    };
    static const RelationSlot& relationSlotX();
    static const RelationSlot& relationSlotY();
    static const RelationSlot& relationSlotYY();
    static const RelationSlot& relationSlotZ();
    static const RelationSlot& relationSlotZZ();
    static const RelationSlot& relationSlotT();
    static const RelationSlot& relationSlotL();

    static const std::array<int Zimo_Handler::*, 8>& countrySelectFields();
    static const std::array<int Zimo_Handler::*, 8>& playerStatusFields();
    static const std::array<int Zimo_Handler::*, 8>& playerScoreFields();
    static const std::array<int Zimo_Handler::*, 10>& achievementFields();
    static const std::array<int Zimo_Handler::*, 12>& missionStatusFields();
    static const std::array<int Zimo_Handler::*, 12>& missionCompletedFields();
    static const std::array<int Zimo_Handler::*, 15>& customBackupFields();

private:
    // Set and cleared only by the handler's own scene life (creation, activation, destruction).
    static Zimo_Handler* Instance;

    bool loadCountrySlot(const CountrySlot& slot, int PID);  // false: no row
    void clearCountrySlot(const CountrySlot& slot);
    void fillCountrySlot(const CountrySlot& slot, const TblCountry& row);
    void storeCountrySlot(const CountrySlot& slot);
    void loadRelationSlot(const RelationSlot& slot, int PID);
    void storeRelationSlotCopy(const RelationSlot& slot);
    void storeRelationSlotRowArray(const RelationSlot& slot);
};
