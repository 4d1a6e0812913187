#pragma once
// The sprite sheet of every operation and outcome, by name. A screen plays the first sheet of its
// list whose texture name contains the name returned here (GifDataContainer::firstContaining).
#include <cstdint>
#include <string>

class Animations {
public:
    // A United Nations result: 1 won, 2 lost, 3 waiting for the vote; others draw a speech.
    static std::string GetUNGifByOP_Large(std::int32_t nsNews);
    // A spy result code (1 to 41).
    static std::string GetSpyGifByOP_Large(std::int32_t nsNews);
    // A war action code and its outcome (0 failure, 1 or more success, below 0 no outcome).
    static std::string GetWarGifByOP_Large(std::int32_t warOPID, std::int32_t warWin);
    // A diplomatic operation and its two answers.
    static std::string GetDiplomacyOP_Large(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                            std::int32_t opThreatenData);
    // GameEndStatus 1 is a lost game; DifficultyX 8 is the zombies mode.
    static std::string GetEndGameAnim_Large(std::int32_t GameEndStatus, std::int32_t DifficultyX,
                                            std::int32_t TurnPassX, std::int64_t CiviliansX);
    // A resource number 1 to 15; others draw one of the two "not found" sheets.
    static std::string GetResourceGifByOP(std::int32_t selectedResource);
};
