// The end screen's texts: reason of a defeat, difficulty name, rank title.
#include <array>

#include "state/codes/relation_entry.h"
#include "text/key_text.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

using keytext::Key;

std::string keyText(Key key) { return keytext::finish(keytext::text(key)); }

// Rank titles of a lost game by score: lower bound of each band and its key.
struct ScoreBand {
    int from;
    Key key;
};
// Bands must stay in ascending order, because the lookup keeps the last one whose lower bound the
// score reaches: 3000 passes 0, 1000 and 2500 and so gets _GAMEDETX461.
const std::array<ScoreBand, 6>& lostScoreBands() {
    static const std::array<ScoreBand, 6> bands{{{0, &LanguageData::_GAMEDETX459},
                                                 {1000, &LanguageData::_GAMEDETX460},
                                                 {2500, &LanguageData::_GAMEDETX461},
                                                 {5000, &LanguageData::_GAMEDETX462},
                                                 {7500, &LanguageData::_GAMEDETX463},
                                                 {10000, &LanguageData::_GAMEDETX464}}};
    return bands;
}

// The rungs walked for any other outcome: a rung holds when fewer countries are owned than its
// bound, or in a won game when the score lies in its band.
struct Rung {
    int ownedBelow;
    int scoreFrom;
    int scoreTo;  // inclusive
    Key key;
};
// The largest 32-bit int, so the inclusive test of the last band has no upper end.
constexpr int kNoUpperScore = 2147483647;
// Rungs are tried in order and the first match wins, so the bounds must keep rising. The score
// bands join without gaps from 0, so a won game with a score of 0 or more finds a rung.
const std::array<Rung, 9>& rungs() {
    static const std::array<Rung, 9> list{{{2, 0, 999, &LanguageData::_GAMEDETX460},
                                           {3, 1000, 2499, &LanguageData::_GAMEDETX461},
                                           {4, 2500, 4999, &LanguageData::_GAMEDETX462},
                                           {5, 5000, 7499, &LanguageData::_GAMEDETX463},
                                           {6, 7500, 9999, &LanguageData::_GAMEDETX464},
                                           {7, 10000, 14999, &LanguageData::_GAMEDETX465},
                                           {8, 15000, 19999, &LanguageData::_GAMEDETX466},
                                           {11, 20000, 24999, &LanguageData::_GAMEDETX467},
                                           {16, 25000, kNoUpperScore, &LanguageData::_GAMEDETX468}}};
    return list;
}

constexpr int kLostGame = 1;
constexpr int kWonGame = 2;

}  // namespace

std::string Player::LostReasons(int Ownership) {
    // Codes below LeaderAssassinated are taken as owner codes, and ownerOf gives the country the
    // text names; the switch therefore sees only LeaderAssassinated and higher codes.
    if (Ownership < RelationEntry::LeaderAssassinated)
        return keytext::finish(keytext::compose(
            {&LanguageData::_lost_condition1, " ", Map::CountryText(RelationEntry::ownerOf(Ownership))}));
    switch (Ownership) {
        case RelationEntry::LeaderAssassinated: return keyText(&LanguageData::_game_restart3);
        case RelationEntry::NoCiviliansLeft: return keyText(&LanguageData::_GAMEDETX449);
        case RelationEntry::WoundUp: return keyText(&LanguageData::_GAMEDETX472);
        default: return {};
    }
}

std::string Player::GameDifficulty(int Difficulty) {
    static const std::array<Key, 8> keys{&LanguageData::_difficulty_easy,
                                         &LanguageData::_difficulty_normal,
                                         &LanguageData::_difficulty_hard,
                                         &LanguageData::_difficulty_very_hard,
                                         &LanguageData::_difficulty_impossible,
                                         &LanguageData::_GAMEDETX725,
                                         &LanguageData::_sandbox_3,
                                         &LanguageData::_new_update26};
    // Difficulties count from 1 and the table from 0, so this check keeps the index within 0 to 7:
    // 8 reads the last key, 0 and 9 give an empty text.
    if (Difficulty < 1 || Difficulty > 8) return {};
    return keyText(keys[static_cast<std::size_t>(Difficulty - 1)]);
}

std::string Player::GameScoreText(int Score, int GameEndStatus, int CountryOwned) {
    // A lost game with a negative score goes on to the rungs, where only the number of owned
    // countries can match.
    if (GameEndStatus == kLostGame && Score >= 0) {
        Key key = lostScoreBands().front().key;
        for (const ScoreBand& band : lostScoreBands())
            if (Score >= band.from) key = band.key;
        return keyText(key);
    }
    for (const Rung& rung : rungs()) {
        const bool inBand = GameEndStatus == kWonGame && Score >= rung.scoreFrom && Score <= rung.scoreTo;
        // Either test is enough, so few countries hold back a high score: a won game with 12000
        // points and 4 countries stops at the rung bounded by 5, while with 20 countries it
        // reaches the band 10000 to 14999.
        if (CountryOwned < rung.ownedBelow || inBand) return keyText(rung.key);
    }
    // Reached with 16 or more countries owned and no matching score band: the game is not won, or
    // the score is negative.
    return keyText(&LanguageData::_GAMEDETX460);
}
