#pragma once
// The zombie row of a new game and, in the zombies mode, the zombie country's wars.
class RandomSource;
class Zimo_Handler;

class StartNewGameZombies {
public:
    // In the zombies mode (difficulty 8) picks the zombie country (the preset, else a draw of
    // 1-17), moved off the humans' countries by fresh draws, and puts every country at war with
    // it. Writes the single zombie row either way (all 0 outside the zombies mode). Returns 10.
    static int createZombies(Zimo_Handler& h, RandomSource& random, int selectedDifficulty, int selectedZombieCountryID,
                             int typeOfGamePlaying, int countrySelect1, int countrySelect2, int countrySelect3,
                             int countrySelect4, int countrySelect5, int countrySelect6, int countrySelect7,
                             int countrySelect8, int selectedCountryDone);
};
