#pragma once
// The new-game builder behind the loading screen. On activation it reloads the custom-game
// settings, sets the difficulty band of the starting relations and the turn scratch, then builds
// the new game's tables over two frames while the shown progress rises to exactly
// Constants::startNewGameMaxProgressBar; the loading screen's own bar shows that value and the
// screen waits for it.
#include "engine/core/component.h"
#include "engine/core/routine.h"

class RandomSource;
class Zimo_Handler;

class StartNewGame : public engine::ComponentOf<StartNewGame> {
public:
    // The value the loading screen's bar shows, 0 to Constants::startNewGameMaxProgressBar.
    static int shownProgress;
    static int progressBar;
    static int difficultySelectedMax, difficultySelectedMin;
    // The kind of game being built (1 single player, 2 hot seat, 3 online) and the seats' countries.
    static int typeOfGamePlaying;
    static int countrySelect1, countrySelect2, countrySelect3, countrySelect4, countrySelect5, countrySelect6,
        countrySelect7, countrySelect8;
    // The seat found by the last checkIfHumanPlayer.
    static int humanStatus;
    // A preset zombie country; there is none, so it stays 0.
    static int selectedZombieCountryID;

    StartNewGame() = default;
    // Given before the component is attached, so an active object builds on its first enable.
    explicit StartNewGame(Zimo_Handler& builtOn) : handler(&builtOn) {}

    // The scene's handler the game is built on; without one nothing is built.
    Zimo_Handler* handler = nullptr;

    void onEnable() override;

    // The two frames of the build: the first only shows the bar moving, the second builds.
    engine::Routine loadFirstGameData();

    // The activation's preparation without the bar: h's custom-game settings, the difficulty
    // band, h's turn scratch, progress 0, and fresh scratch in every world holder.
    static void prepareBuild(Zimo_Handler& h);
    // Everything the second frame builds into h's store, raising progressBar by 354 in all.
    static void buildTables(Zimo_Handler& h, RandomSource& random);

    // The min and max starting level of the pairs that follow the difficulty (aggressiveness
    // counts only for the custom game, difficulty 7).
    static void setDifficultyBand(int selectedDifficultyDone, int aggressiveness);
    // The IsPlayer of a new country record: 1 the single player's country, n the first seat n that
    // holds it, 999 the preset zombie country, else 0.
    static int checkIfHumanPlayer(int selectedCountryDone, int countryID);
    // Seat n (1 to 8) of the builder.
    static int& countrySelect(int seat);

private:
    static void show(int value);
};
