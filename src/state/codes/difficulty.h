#pragma once
// The difficulty of a game (Difficulty, DifficultyX): five levels of the computer countries'
// strength, and three kinds of game that the rules of several layers tell apart by it.
namespace Difficulty {
enum : int {
    Easy = 1,
    Normal = 2,
    Hard = 3,
    VeryHard = 4,
    Impossible = 5,
    RiskMode = 6,    // every country starts equal
    CustomGame = 7,  // the sandbox game
    Zombies = 8,
};
}  // namespace Difficulty

// The computer countries' aggressiveness chosen for a custom game or an online world.
namespace Aggressiveness {
enum : int {
    Easy = 1,
    Normal = 2,
    Hard = 3,
    VeryHard = 4,
    Impossible = 5,
    Warlike = 6,
};
}  // namespace Aggressiveness
