#pragma once
// Staging fields of the record adders and getters.
#include <string>

struct StagingFields {
    // United Nations resolution.
    int resolutionID = 0, unSenderID = 0, unTargetID = 0, resolutionType = 0, resolutionStatus = 0, resolutionYes = 0;
    int resolutionNo = 0, resolutionAbstain = 0, resolutionSenderBribe = 0, resolutionSenderBribeCiv = 0,
        resolutionTargetBribe = 0, resolutionTargetBribeCiv = 0;
    int resolutionTurnsLeft = 0, selectedUNType = 0, targetCountry = 0;
    // United Nations vote.
    int voteID = 0, vResolutionID = 0, vCountryID = 0, voteType = 0, vBribeGot = 0, vBribeGotFromCountryID = 0;
    // Spy news read back.
    int PrimarySPlayerID = 0, TargetSPlayerID = 0, SpyOP = 0, SpyOPData = 0, SpyTurnNumber = 0, SpyData2 = 0;
    int SpyHitTechType = 0;
    std::string SpyArray;
    // The spy news row last listed, and the spy report's investigation: made (1) and found the sender (1).
    int SpyID = 0, investigateSpyActivated = 0, investigateSpySuccess = 0;
    // Messages between seats.
    int mID = 0, mSenderID = 0, mReceiverID = 0, mMessage = 0, mCountry = 0;
    // The hot-seat messages screen: its mode (1 read, 2 write), the seat a reply answers, the
    // country of the seat on turn and the receiver its title names.
    int messageTypeX = 0, checkPlayerID = 0, playingCountryID = 0, receiverIDX = 0;
    // Achievements: the owner and ten earned flags.
    int AUser = 0, achievement1 = 0, achievement2 = 0, achievement3 = 0, achievement4 = 0, achievement5 = 0;
    int achievement6 = 0, achievement7 = 0, achievement8 = 0, achievement9 = 0, achievement10 = 0;
    // World missions: the status and the progress of each of the twelve.
    int missionPlayerID = 0, missionSelected = 0, missionStatus1 = 0, missionStatus2 = 0, missionStatus3 = 0,
        missionStatus4 = 0;
    int missionStatus5 = 0, missionStatus6 = 0, missionStatus7 = 0, missionStatus8 = 0, missionStatus9 = 0,
        missionStatus10 = 0;
    int missionStatus11 = 0, missionStatus12 = 0, missionCompleted1 = 0, missionCompleted2 = 0, missionCompleted3 = 0,
        missionCompleted4 = 0;
    int missionCompleted5 = 0, missionCompleted6 = 0, missionCompleted7 = 0, missionCompleted8 = 0,
        missionCompleted9 = 0, missionCompleted10 = 0;
    int missionCompleted11 = 0, missionCompleted12 = 0;
    // The copy of the custom-game settings the save and load dialogs keep.
    int customBackup1 = 0, customBackup2 = 0, customBackup3 = 0, customBackup4 = 0, customBackup5 = 0,
        customBackup6 = 0;
    int customBackup7 = 0, customBackup8 = 0, customBackup9 = 0, customBackup10 = 0, customBackup11 = 0,
        customBackup12 = 0;
    int customBackup13 = 0, customBackup14 = 0, customBackup15 = 0;
};
