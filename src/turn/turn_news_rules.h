#pragma once
// The chance rules of a country's month whose outcome becomes a general news row: what strong
// rebels destroy, the random event of a country without rebels, and the settling of a running
// world mission. The first two are pure functions of their arguments and the generator they are
// given; the month writes their results back. The mission rule works on the handler's mission fields
// and slot X.
#include <array>
#include <cstddef>
#include <cstdint>

class Zimo_Handler;

// Positions in the result of getRandomRebelsAction.
struct RebelsActionResult {
    static constexpr std::size_t newsCode = 0;
    static constexpr std::size_t amount = 1;
    static constexpr std::size_t Rebels = 2;
    static constexpr std::size_t Troops = 3;
    static constexpr std::size_t APCs = 4;
    static constexpr std::size_t Tanks = 5;
    static constexpr std::size_t AntiAir = 6;
    static constexpr std::size_t Artillery = 7;
    static constexpr std::size_t Jets = 8;
    static constexpr std::size_t Helicopters = 9;
    static constexpr std::size_t Ships = 10;
    static constexpr std::size_t Submarines = 11;
    static constexpr std::size_t BallisticMissiles = 12;
    static constexpr std::size_t AntiBallisticMissiles = 13;
    static constexpr std::size_t unused = 14;
    static constexpr std::size_t count = 15;
};

// Positions in the result of getRandomEventAction.
struct RandomEventResult {
    static constexpr std::size_t newsCode = 0;
    static constexpr std::size_t amount = 1;
    static constexpr std::size_t Money = 2;
    static constexpr std::size_t Civilians = 3;
    static constexpr std::size_t Troops = 4;
    static constexpr std::size_t APCs = 5;
    static constexpr std::size_t Tanks = 6;
    static constexpr std::size_t AntiAir = 7;
    static constexpr std::size_t Artillery = 8;
    static constexpr std::size_t Jets = 9;
    static constexpr std::size_t Helicopters = 10;
    static constexpr std::size_t Ships = 11;
    static constexpr std::size_t Submarines = 12;
    static constexpr std::size_t BallisticMissiles = 13;
    static constexpr std::size_t AntiBallisticMissiles = 14;
    static constexpr std::size_t unused = 15;
    static constexpr std::size_t count = 16;
};

// Positions in the result of getMissionResults.
struct MissionResult {
    static constexpr std::size_t newsCode = 0;
    static constexpr std::size_t amount = 1;
    static constexpr std::size_t unused = 2;
    static constexpr std::size_t count = 3;
};

class TurnNewsRules {
public:
    using RebelsAction = std::array<std::int64_t, RebelsActionResult::count>;
    using RandomEvent = std::array<std::int64_t, RandomEventResult::count>;
    using Mission = std::array<int, MissionResult::count>;

    // One random strike of the rebels on a stock (news codes 1063 to 1073); code 0 when nothing
    // happened. Stocks never go below 0.
    static RebelsAction getRandomRebelsAction(RandomSource& random, std::int64_t RebelsX, std::int64_t TroopsX,
                                              int APCsX, int TanksX, int AntiAirX, int ArtilleryX, int JetsX,
                                              int HelicoptersX, int ShipsX, int SubmarinesX, int BallisticMissilesX,
                                              int AntiBallisticMissilesX);

    // The month's random event of a country without rebels: money, troops or units won or lost
    // (news codes 1001 to 1060); code 0 when nothing happened. Gains are exact in 64 bits; the
    // caller saturates them into its 32-bit fields.
    static RandomEvent getRandomEventAction(RandomSource& random, int MoneyX, std::int64_t CiviliansX,
                                            std::int64_t TroopsX, int APCsX, int TanksX, int AntiAirX, int ArtilleryX,
                                            int JetsX, int HelicoptersX, int ShipsX, int SubmarinesX,
                                            int BallisticMissilesX, int AntiBallisticMissilesX);

    // Settles the running world mission of playerID loaded by getWorldMissionsByID: one draw
    // decides, success grants the rewards to slot X, and the mission stops either way (stored).
    // Codes 100000 + k on failure, 200000 + k on success.
    static Mission getMissionResults(Zimo_Handler& h, RandomSource& random, int playerID);
};
