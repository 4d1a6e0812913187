#pragma once
// A row of the economy news page: who bought, the kind of purchase and the news sentence.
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

struct GameNewsEconomyData {
    std::string CountryFlag;  // the buyer's leader portrait
    std::string CountryName;
    std::string TypeNews;  // the picture of the kind of purchase
    std::string TxtNews;

    GameNewsEconomyData(std::string CountryFlag, std::string CountryName, std::string TypeNews, std::string TxtNews);
};

class GameNewsEconomyItem : public engine::ComponentOf<GameNewsEconomyItem> {
public:
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Image* typeNews = nullptr;
    engine::Text* txtNews = nullptr;

    void UpdateUI(const GameNewsEconomyData& data);
    // A copy of the template gets slots of its own elements, not the template's.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

void fillGameNewsEconomyRow(engine::GameObject& copy, const GameNewsEconomyData& record, const RowFill& how);
