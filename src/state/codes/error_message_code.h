#pragma once
// The error pop-up's message codes: every message a screen reports through the pop-up, by name.
// A sender writes one of these; the pop-up's message table (screens/popups/error_messages.cpp)
// composes its text. Names follow what the message says.

namespace ErrorMessageCode {
enum : int {
    None = 0,
    // The diplomacy menu's refusals.
    NotEnoughMoneyForAction = 1,
    PackageStillOut = 2,
    TooFewForPackage = 3,
    TooFewToRebuild = 4,
    HelpAlreadyAsked = 5,
    NotEnoughMoney = 6,
    // The country picker found no country for the operation.
    NoPickerTarget = 7,
    NoRebelsTarget = 8,
    NoBorderTarget = 9,
    NoWarTarget = 10,
    NotInMultiplayerGame = 11,
    // The new-game setups.
    ChooseDifficulty = 12,  // no difficulty, or a custom game without the aggressiveness
    ChooseCountry = 13,
    BudgetNotWhole = 14,          // the five budget shares are not all chosen or do not add up to 100
    NotEnoughMoneyForUnits = 15,  // with how many units the money buys
    NoMission = 16,
    NoTarget = 17,
    AlreadyActedOnTarget = 18,  // this turn
    ChoosePlayers = 19,         // no player count, or one the computer countries cannot fill
    // The hot-seat messages.
    MessageNeedsCountry = 20,
    NoMessageSelected = 21,
    EmptyInbox = 22,
    NoWarAction = 23,
    // The least forces of the war room's actions.
    TroopsToBorder = 24,
    JetsBombMilitary = 25,
    JetsBombIndustry = 26,
    JetsBombCivilians = 27,
    JetsBombWarheads = 28,
    ArtilleryBarrage = 29,
    HelicoptersSeekAndDestroy = 30,
    ShipsNavalAttack = 31,
    TroopsDeepSea = 32,
    JetsBlackjack = 33,
    TroopsRebelsAttack = 34,
    NoRebels = 35,
    SubmarinesStealth = 36,
    FleetSeaPowerBattle = 37,
    TroopsCommando = 38,
    // The war room's technologies and levels.
    NoBallisticTechnology = 39,
    MissileQuantity = 40,
    ChemicalTechnology = 41,
    BiologicalTechnology = 42,
    NuclearTechnology = 43,
    SeaInvasionTechnology = 44,
    EnergyLevel = 45,
    CheckingData = 46,  // sent by no screen
    // The war room's relations, borders and routes.
    HostileRelationNeeded = 47,
    CommonBorderInvasion = 48,
    SeaInvasionNotNow = 49,
    AlreadyInvading = 50,
    NoSeaRoute = 51,
    NoLandBorder = 52,
    NoAirRoute = 53,
    EmptyBorder = 54,
    // The war room's reports of moved forces.
    ForcesSent = 55,
    SeaInvasionStopped = 56,
    ForcesBackFromEveryBorder = 57,
    ForcesBack = 58,
    SeaInvasionBegun = 59,
    // The United Nations.
    NoResolutionType = 60,
    OwnResolutionOpen = 61,
    TargetAlreadyNamed = 62,
    NoResolution = 63,  // the vote screen was opened without a resolution
    AlreadyVoted = 64,  // or the resolution is decided
    VoteInProgress = 65,
    // Sent by no screen.
    SignInFailedA = 66,
    SignInFailedB = 67,
    ConnectionFailure = 68,
    // The target's protections.
    TargetBlackout = 74,
    TargetGasMasks = 75,
    TargetNuclearShelters = 76,
    TargetUzbekGuards = 77,
    TargetSafeBank = 78,
    DronesSwarm = 79,
    // Military aid above the holding, one per unit kind in the order of the aid pop-up.
    AidStockApcs = 80,
    AidStockTanks = 81,
    AidStockArtillery = 82,
    AidStockAntiAir = 83,
    AidStockHelicopters = 84,
    AidStockJets = 85,
    AidStockShips = 86,
    AidStockSubmarines = 87,
    WebViewMissing = 88,
    // The online world form.
    ChooseAggressiveness = 89,
    ChooseTurnTime = 90,
    ChooseWinConditions = 91,
    ChooseWeapons = 92,
    ChooseUnitedNations = 93,
    TooManyWorlds = 94,
    WorldNotCreated = 95,
    // The online server's refusals.
    WorldNotFound = 96,
    OnlyCreatorDeletes = 97,
    ActionNotAllowed = 98,
    // An unusable reply or game state, and a refusal without a message of its own.
    UnusableReply = 99,
    WorldFull = 100,
    WrongPassword = 101,
    GameAlreadyStarted = 102,
    AlreadyJoined = 103,
    WorldGone = 104,
    CannotLeaveWorld = 105,
    NoEmailAddress = 106,
    EmailAwaitingConfirmation = 107,
    MessageLimitReached = 108,
    NoFinishedGame = 109,
    // The world missions.
    NotEnoughResources = 110,
    MissionRunning = 111,
    NoUAVs = 112,
    // The scenario editor's: a saved slot that cannot be read back, and a save that stored nothing.
    ScenarioUnreadable = 113,
    ScenarioNotSaved = 114,
    // Saves that fail, and saving that works again after them (the save notices of the screen base).
    SaveFailing = 115,
    SaveWorksAgain = 116,
};
}  // namespace ErrorMessageCode
