#pragma once
// The high-score list's row: the country played, its land and conquests, the difficulty, the
// date reached and the score.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct GameHighScoreData {
    GameHighScoreData(std::string CountryFlag, std::string CountryName, int CountryLand, int CountryTotalConquest,
                      std::string CountryDifficulty, std::string CountryDate, int CountryScore);

    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    int CountryLand;
    int CountryTotalConquest;
    std::string CountryDifficulty;
    std::string CountryDate;
    int CountryScore;
};

class GameHighScoreItem : public engine::ComponentOf<GameHighScoreItem> {
public:
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* countryLand = nullptr;
    engine::Text* countryTotalConquest = nullptr;
    engine::Text* countryDifficulty = nullptr;
    engine::Text* countryDate = nullptr;
    engine::Text* countryScore = nullptr;

    void UpdateUI(const GameHighScoreData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

void fillGameHighScoreRow(engine::GameObject& copy, const GameHighScoreData& record, const RowFill& how);
