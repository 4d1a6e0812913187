// The records the handler adds, replaces and reads back into its staging fields.
#include <algorithm>
#include <charconv>

#include "state/codes/spy_result.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

namespace {

using WM = TblWorldMissions;
using AC = TblAchievements;

// The hot-seat state is one row under this fixed key, which is also the key
// getTblHotSeatPlayersData reads.
constexpr int kHotSeatKey = 1;
// Status both resolution adders give a new row; later values arrive through
// updateUNResolutionData.
constexpr int kOpenStatus = 0;
// A message is stored with this status and gets kMessageRead when updateMultiplayerMessageData
// writes it again.
constexpr int kMessageNew = 0;
constexpr int kMessageRead = 1;
// Starting value of the missionCompleted fields, in a new row as well as in the handler when no
// row is found. Draws begin at 1, so a progress of 1 already reaches the lowest draw, while 0
// would reach none.
constexpr int kMissionProgressStart = 1;

// Index n belongs to mission n + 1 and must line up with missionStatusFields() of the handler,
// because the loops below pair the two tables by index alone.
const std::array<int WM::*, 12> kMissionStatus{&WM::missionStatus1,  &WM::missionStatus2,  &WM::missionStatus3,
                                               &WM::missionStatus4,  &WM::missionStatus5,  &WM::missionStatus6,
                                               &WM::missionStatus7,  &WM::missionStatus8,  &WM::missionStatus9,
                                               &WM::missionStatus10, &WM::missionStatus11, &WM::missionStatus12};
// Same order as kMissionStatus, so one index reaches the status and the progress of the same
// mission.
const std::array<int WM::*, 12> kMissionCompleted{
    &WM::missionCompleted1, &WM::missionCompleted2,  &WM::missionCompleted3,  &WM::missionCompleted4,
    &WM::missionCompleted5, &WM::missionCompleted6,  &WM::missionCompleted7,  &WM::missionCompleted8,
    &WM::missionCompleted9, &WM::missionCompleted10, &WM::missionCompleted11, &WM::missionCompleted12};
// Paired by index with achievementFields(); an entry out of order would save one achievement under
// the number of another.
const std::array<int AC::*, 10> kAchievements{
    &AC::Achievement1, &AC::Achievement2, &AC::Achievement3, &AC::Achievement4, &AC::Achievement5,
    &AC::Achievement6, &AC::Achievement7, &AC::Achievement8, &AC::Achievement9, &AC::Achievement10};

// A decimal integer at the start of the text; 0 when there is none (the data texts are written by
// the game itself, so a malformed one only loses its number).
template <class Int>
Int readInteger(std::string_view text) {
    // Stays 0 unless from_chars succeeds, as it leaves the value alone both when no digits are
    // found and when the number does not fit Int. "3000000000" therefore reads as 0 for a 32-bit
    // int but in full for std::int64_t.
    Int value = 0;
    const char* first = text.data();
    // from_chars accepts a leading minus but no plus, so "+7" would read as 0 without this step.
    // The empty test comes first because front() needs at least one character.
    if (!text.empty() && text.front() == '+') ++first;
    // Reading stops at the first character that is not a digit, so "12abc" gives 12. Leading
    // spaces are not skipped: " 5" gives 0, which is why the caller strips them where they can
    // occur.
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

}  // namespace

// ---- news and power ---------------------------------------------------------------------------------

void Zimo_Handler::addEconomyNews(int EconomyPlayerID, int EconomyType, int EconomyUnitType, int EconomyTotalPrice,
                                  int EconomyUnitsBought, int EconomySupplier) {
    if (EconomyPlayerID <= 0) return;
    // The id is one above the current table count, so a count of 3 gives id 4. The row is stamped
    // with the handler's actualTurnNumber, which therefore has to be current before any news is
    // added.
    db->addEconomyNews(std::make_shared<TblEconomyNews>(db->countEconomyNews() + 1, EconomyPlayerID, EconomyType,
                                                        EconomyUnitType, EconomyTotalPrice, EconomyUnitsBought,
                                                        EconomySupplier, actualTurnNumber));
}

void Zimo_Handler::addSpyNews(int attackerIDX, int defenderIDY, int selectedMissionX, int SpyIndexX,
                              const std::string& SpyData) {
    if (attackerIDX <= 0) return;
    // SpyData is the text that getSpyNewsID later takes apart by item position, so whoever
    // composes it must keep to the layout read there for the same result code.
    db->addSpyNews(std::make_shared<TblSpyNews>(db->countSpyNews() + 1, attackerIDX, defenderIDY, selectedMissionX,
                                                SpyIndexX, SpyData, actualTurnNumber));
}

void Zimo_Handler::addWarNews(int attackerIDX, int defenderIDY, int warTypeX, int warWinX, int warStatusX,
                              LongArray WarData) {
    if (attackerIDX <= 0) return;
    // The move passes on the handle, not the entries. A caller that goes on writing to its array
    // would change the stored news too, and should hand over copy() instead.
    db->addWarNews(std::make_shared<TblWarNews>(db->countWarNews() + 1, attackerIDX, defenderIDY, warTypeX, warWinX,
                                                warStatusX, std::move(WarData), actualTurnNumber));
}

void Zimo_Handler::addDiplomacyNews(int PrimaryRPlayerID, int TargetRPlayerID, int RelationsOP, int RelationsBeforeOP,
                                    IntArray RelationsData) {
    if (PrimaryRPlayerID <= 0) return;
    // RelationsData is also a shared handle, so the entries are not duplicated in this call.
    db->addRelationsNews(std::make_shared<TblRelationsNews>(db->countRelationsNews() + 1, PrimaryRPlayerID,
                                                            TargetRPlayerID, RelationsOP, RelationsBeforeOP,
                                                            std::move(RelationsData), actualTurnNumber));
}

void Zimo_Handler::addGeneralNews(int newsCountryIDRecord, int newsTypeRecord, int newsDataRecord) {
    if (newsCountryIDRecord <= 0) return;
    db->addGeneralNews(std::make_shared<TblGeneralNews>(db->countGeneralNews() + 1, newsCountryIDRecord, newsTypeRecord,
                                                        newsDataRecord, actualTurnNumber));
}

void Zimo_Handler::addPowerData(int PPlayerID, int PLand, std::int64_t PCivilians, std::int64_t PRebels,
                                int PConquered) {
    if (PPlayerID <= 0) return;
    // Unlike the news rows, a power row is given neither an id nor a turn number here; the country
    // id comes first instead.
    db->addPower(std::make_shared<TblPower>(PPlayerID, PLand, PCivilians, PRebels, PConquered));
}

void Zimo_Handler::updateRelationsNewsByID(int rNewsID, int rIDX, int rIDY, int rRelationsOP, int rRelationsBefore,
                                           IntArray rNewsData, int turnNumber) {
    // The replacement row is built from the arguments alone, so the caller has to supply the
    // unchanged values as well. The turn is an argument rather than actualTurnNumber, which lets
    // an entry keep the turn it was first recorded with.
    db->updateRelationsNews(std::make_shared<TblRelationsNews>(rNewsID, rIDX, rIDY, rRelationsOP, rRelationsBefore,
                                                               std::move(rNewsData), turnNumber));
}

// Nothing is reset first: when no row matches, the spy fields keep what an earlier call left in
// them. Fields outside the case that applies are also left alone, so check SpyOPData before
// reading the numbers. With several matching rows the last one wins.
void Zimo_Handler::getSpyNewsID(int SpyID) {
    for (const auto& row : db->getSpyNewsID(SpyID)) {
        PrimarySPlayerID = row->PrimarySPlayerID;
        TargetSPlayerID = row->TargetSPlayerID;
        SpyOP = row->SpyOP;
        SpyOPData = row->SpyOPData;
        SpyArray = row->SpyArray;
        SpyTurnNumber = row->SpyTurnNumber;
        // The lambda owns the split items, so the text is split once per row. A position past the
        // end yields an empty string, which readInteger turns into 0, so a short text loses
        // numbers rather than causing a read out of bounds.
        const auto item = [items = Functions::convertStringToArray2(SpyArray)](std::size_t i) {
            return i < items.size() ? items[i] : std::string();
        };
        switch (SpyOPData) {
            case SpyCode::MilitaryIntelligence:
            case SpyCode::EconomicIntelligence:
            case SpyCode::TechIntelligence:
            case SpyCode::SabotageTechnology:
                // These four results share one layout, of which the items at index 1 and 4 are
                // used. Items 10, 25, 0, 0, 3 give SpyData2 25 and SpyHitTechType 3.
                SpyData2 = readInteger<int>(item(1));
                SpyHitTechType = readInteger<int>(item(4));
                break;
            case SpyCode::EncourageRevolution:
            case SpyCode::EncourageRevolutionFailed:
                // Both outcomes of a revolution use five items in this order: 1200, 30, 5, 400, 50
                // means 1200 troops, 30 APCs and 5 tanks lost, 400 rebels joining and 50 leaving.
                // Troops are parsed as 64-bit, the others as int.
                TroopsLostY = readInteger<std::int64_t>(item(0));
                APCsLostY = readInteger<int>(item(1));
                TanksLostY = readInteger<int>(item(2));
                RebelsJoin = readInteger<int>(item(3));
                RebelsLeaving = readInteger<int>(item(4));
                break;
            default:
                // Here the whole text is a single number that may be quoted. Quotes and spaces
                // must go first, since readInteger would stop at them and return 0; "350" in
                // quotes then reads as 350. The stripping alters the handler's SpyArray, not the
                // stored row.
                std::erase_if(SpyArray, [](char c) { return c == '"' || c == ' '; });
                SpyData2 = readInteger<int>(SpyArray);
                break;
        }
    }
}

// ---- United Nations ---------------------------------------------------------------------------------

void Zimo_Handler::addUNResolutionData() {
    // The sender is the country in slot X, so that slot and targetCountry must be set beforehand.
    // The three zeros are the yes, no and abstain counts of a resolution nobody has voted on yet.
    db->addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
        db->checkUNResolutionsTable() + 1, PlayerIDX, targetCountry, selectedUNType, kOpenStatus, 0, 0, 0,
        resolutionSenderBribe, resolutionSenderBribeCiv, resolutionTargetBribe, resolutionTargetBribeCiv,
        resolutionTurnsLeft));
}

void Zimo_Handler::addUNResolutionDataPassTurn() {
    // Sender and target come from unSenderID and unTargetID here, leaving slot X out of it. The
    // type is still selectedUNType, not the resolutionType of a loaded resolution. As
    // getUNResolutionData overwrites the sender, target, bribe and turns-left fields, fill them
    // after any such load.
    db->addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
        db->checkUNResolutionsTable() + 1, unSenderID, unTargetID, selectedUNType, kOpenStatus, 0, 0, 0,
        resolutionSenderBribe, resolutionSenderBribeCiv, resolutionTargetBribe, resolutionTargetBribeCiv,
        resolutionTurnsLeft));
}

void Zimo_Handler::updateUNResolutionData() {
    // Writes the complete set of staging fields, so load the resolution with getUNResolutionData
    // first and then change single fields; anything not loaded would be stored as it happens to
    // stand.
    db->updateUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
        resolutionID, unSenderID, unTargetID, resolutionType, resolutionStatus, resolutionYes, resolutionNo,
        resolutionAbstain, resolutionSenderBribe, resolutionSenderBribeCiv, resolutionTargetBribe,
        resolutionTargetBribeCiv, resolutionTurnsLeft));
}

void Zimo_Handler::getUNResolutionData(int typeCheck, int resolutionIDGet) {
    // Clearing comes before the lookup so that a resolutionID of 0 afterwards tells the caller
    // that nothing was found, instead of showing the previous resolution.
    for (int* f : {&resolutionID, &unSenderID, &unTargetID, &resolutionType, &resolutionStatus, &resolutionYes,
                   &resolutionNo, &resolutionAbstain, &resolutionSenderBribe, &resolutionSenderBribeCiv,
                   &resolutionTargetBribe, &resolutionTargetBribeCiv, &resolutionTurnsLeft})
        *f = 0;
    Table<TblUnitedNationsResolutions> rows;
    // Any typeCheck other than 1 or 2 leaves the list empty, and the fields stay 0.
    if (typeCheck == 2) rows = db->getUNResolutionData(resolutionIDGet);
    if (typeCheck == 1) rows = db->getUNResolutionNumber(PlayerIDX, targetCountry);
    // Each row overwrites the one before, so when a country has several resolutions against the
    // same target the last listed one remains.
    for (const auto& row : rows) {
        resolutionID = row->resolutionID;
        unSenderID = row->senderID;
        unTargetID = row->targetID;
        resolutionType = row->resolutionType;
        resolutionStatus = row->resolutionStatus;
        resolutionYes = row->resolutionYes;
        resolutionNo = row->resolutionNo;
        resolutionAbstain = row->resolutionAbstain;
        resolutionSenderBribe = row->resolutionSenderBribe;
        resolutionSenderBribeCiv = row->resolutionSenderBribeCiv;
        resolutionTargetBribe = row->resolutionTargetBribe;
        resolutionTargetBribeCiv = row->resolutionTargetBribeCiv;
        resolutionTurnsLeft = row->resolutionTurnsLeft;
    }
}

void Zimo_Handler::addUNVoteData(int resolutionIDGet, int countryIDGet, int voteTypeGet, int bribeVoteGet,
                                 int bribeGetFromCountryID) {
    // Votes are numbered from the last vote id, not from a count as the news rows are: after id 7
    // comes 8.
    db->addUNVoteData(std::make_shared<TblUnitedNationsVotes>(db->getLastVotedID() + 1, resolutionIDGet, countryIDGet,
                                                              voteTypeGet, bribeVoteGet, bribeGetFromCountryID));
}

void Zimo_Handler::getUNVoteData(int resolutionIDGet, int countryIDGet) {
    // A voteID still 0 after the call means that the country has no vote on this resolution.
    voteID = vResolutionID = vCountryID = voteType = vBribeGot = vBribeGotFromCountryID = 0;
    for (const auto& row : db->getUNVoteData(resolutionIDGet, countryIDGet)) {
        voteID = row->voteID;
        vResolutionID = row->resolutionID;
        vCountryID = row->countryID;
        voteType = row->voteType;
        vBribeGot = row->bribeGot;
        vBribeGotFromCountryID = row->bribeFromCountryID;
    }
}

// ---- hot seat ------------------------------------------------------------------------------------------

void Zimo_Handler::updateHotSeatPlayersDataDone() {
    // Arguments go by position: key, game-wide values, then country, status and score for seats 1
    // to 8. The seat values are ints, so a swapped pair would compile and be saved under the wrong
    // meaning. The row is written whole, which is why the seat fields must be loaded before a
    // single one is changed.
    db->updateHotSeatPlayersData(std::make_shared<TblHotSeatPlayers>(
        kHotSeatKey, playersPlaying, playerTurn, gameTurnNumber, gameTurnTime, gamePlayTime, countrySelect1,
        playerStatus1, playerScore1, countrySelect2, playerStatus2, playerScore2, countrySelect3, playerStatus3,
        playerScore3, countrySelect4, playerStatus4, playerScore4, countrySelect5, playerStatus5, playerScore5,
        countrySelect6, playerStatus6, playerScore6, countrySelect7, playerStatus7, playerScore7, countrySelect8,
        playerStatus8, playerScore8));
}

void Zimo_Handler::addMultiplayerMessageData() {
    db->addHotSeatMessagesData(std::make_shared<TblHotSeatMessages>(db->countHotSeatMessagesTable() + 1, mSenderID,
                                                                    mReceiverID, mMessage, mCountry, kMessageNew));
}

void Zimo_Handler::updateMultiplayerMessageData() {
    // Marks a message as read by building its row anew from the staging fields, so mID, both
    // player ids, the text and the country must be those of the message being read.
    db->updateHotSeatMessagesData(
        std::make_shared<TblHotSeatMessages>(mID, mSenderID, mReceiverID, mMessage, mCountry, kMessageRead));
}

// ---- account tables ------------------------------------------------------------------------------------

bool Zimo_Handler::addHighScoreData(int countryID, int landMass, int CountryOwned, int Difficulty, int TurnPass,
                                    int Score) {
    // TurnPass is the caller's figure; actualTurnNumber plays no part in a score row.
    return db->addHighScore(std::make_shared<TblHighScore>(db->countHighScore() + 1, countryID, landMass, CountryOwned,
                                                           Difficulty, TurnPass, Score));
}

bool Zimo_Handler::addAchievementsTbl(int userID) {
    auto row = std::make_shared<TblAchievements>();
    // Only the user is filled in; the achievements keep the values a default-constructed row has.
    row->AUser = userID;
    return db->addAchievementsData(row);
}

bool Zimo_Handler::updateAchievementsInformation() {
    auto row = std::make_shared<TblAchievements>();
    row->AUser = AUser;
    // Copies by index, handler achievement n + 1 into row achievement n + 1. The row is
    // dereferenced first because shared_ptr has no ->* operator.
    for (std::size_t n = 0; n < kAchievements.size(); ++n) (*row).*kAchievements[n] = this->*achievementFields()[n];
    return db->updateAchievementsData(row);
}

void Zimo_Handler::getAchievementsInformation() {
    // Reset first, so an AUser of 0 afterwards means there was no row. Calling
    // updateAchievementsInformation in that state would pass on a row for user 0.
    AUser = 0;
    for (auto f : achievementFields()) this->*f = 0;
    for (const auto& row : db->getAchievementsData()) {
        AUser = row->AUser;
        for (std::size_t n = 0; n < kAchievements.size(); ++n) this->*achievementFields()[n] = (*row).*kAchievements[n];
    }
}

// ---- world missions ------------------------------------------------------------------------------------

void Zimo_Handler::addWorldMissions(int userID) {
    auto row = std::make_shared<TblWorldMissions>();
    row->playerID = userID;
    // Progress is set explicitly so that a new row reads the same as the fallback in
    // getWorldMissionsByID; status and selection stay at the row's defaults.
    for (auto f : kMissionCompleted) (*row).*f = kMissionProgressStart;
    db->addWorldMissionsData(row);
}

void Zimo_Handler::updateWorldMissions() {
    auto row = std::make_shared<TblWorldMissions>();
    // The key is missionPlayerID from the last load, not an argument, so getWorldMissionsByID has
    // to have found the player's row before changes are stored.
    row->playerID = missionPlayerID;
    row->missionSelected = missionSelected;
    // 12 is the length of the mission tables in this file and of the handler's two field tables;
    // adding a mission means extending all four and both loops.
    for (std::size_t n = 0; n < 12; ++n) {
        (*row).*kMissionStatus[n] = this->*missionStatusFields()[n];
        (*row).*kMissionCompleted[n] = this->*missionCompletedFields()[n];
    }
    db->updateWorldMissionsData(row);
}

void Zimo_Handler::getWorldMissionsByID(int playerID) {
    missionPlayerID = 0;
    missionSelected = 0;
    for (auto f : missionStatusFields()) this->*f = 0;
    // Progress falls back to 1 rather than 0, unlike the fields above, so a player without a row
    // shows the same progress as one whose row was just added. Use missionPlayerID, which stays 0,
    // to tell the two apart.
    for (auto f : missionCompletedFields()) this->*f = kMissionProgressStart;
    for (const auto& row : db->getWorldMissionsByID(playerID)) {
        missionPlayerID = row->playerID;
        missionSelected = row->missionSelected;
        for (std::size_t n = 0; n < 12; ++n) {
            this->*missionStatusFields()[n] = (*row).*kMissionStatus[n];
            this->*missionCompletedFields()[n] = (*row).*kMissionCompleted[n];
        }
    }
}
