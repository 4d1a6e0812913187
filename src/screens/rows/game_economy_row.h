#pragma once
// The trade list's row: a partner's portrait and name, the trade level and the trade balance.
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

struct GameEconomyData {
    GameEconomyData(std::string CountryFlag, std::string CountryName, std::string CountryTradeStatus,
                    std::string CountryTradeBalance);

    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    std::string CountryTradeStatus;
    std::string CountryTradeBalance;
};

class GameEconomyItem : public engine::ComponentOf<GameEconomyItem> {
public:
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* countryTradeStatus = nullptr;
    engine::Text* countryTradeBalance = nullptr;

    void UpdateUI(const GameEconomyData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

void fillGameEconomyRow(engine::GameObject& copy, const GameEconomyData& record, const RowFill& how);
