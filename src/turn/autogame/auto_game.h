#pragma once
// A whole game played by the computer, without screens or saves: the new-game builder, then the
// pass-turn routine on a headless engine, one world turn per pass, each followed by what the first
// screen after a turn (the economy news page) does to the world: the border repair. Used by the
// autogame tool, the soak test and the turn benchmarks.
//
// The routine's preparation makes the country of the seat that just passed human (vPlayerID).
// To let the computer play every country, the harness sets vPlayerID to 0 between the
// preparation's frame and the world turn's frame; country 0 is no real country, so every
// country 1 to 17 is then played by the computer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Database;
class Zimo_Handler;

struct AutoGameSettings {
    std::uint32_t seed = 1;
    int difficulty = 2;  // 1 to 8
    int scenario = 0;    // 0 none, else a scenario number
    int country = 1;     // the country the builder seats; the computer plays it too
};

class AutoGame {
public:
    // Builds the new game in a save manager on dataFolder (which must exist; nothing is saved).
    AutoGame(const AutoGameSettings& settings, const std::filesystem::path& dataFolder);
    ~AutoGame();
    AutoGame(const AutoGame&) = delete;
    AutoGame& operator=(const AutoGame&) = delete;

    // One pass of the turn: the world turn for all seventeen countries. False when the routine
    // did not reach its end value within a few frames (a fault of the turn engine).
    bool passTurn();

    // The progress value the last pass ended with (1460 when it completed).
    int lastProgress() const;
    // Turns passed so far.
    int turnsPassed() const { return turns_; }

    // One line about the world now: turn, countries alive, pairs at war (of countries still in the
    // game), money, troops, news.
    std::string summaryLine() const;
    // SHA-256 of the game state's JSON form, as 64 hexadecimal digits.
    std::string stateHash() const;

    Zimo_Handler& handler();
    Database& db();

private:
    struct World;
    std::unique_ptr<World> world_;
    int turns_ = 0;
};
