#pragma once
// The diplomacy list's row: a country's portrait and name, the name of the viewed country's
// relation level with it, and the action button.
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

struct GameDiplomacyData {
    GameDiplomacyData(int CountryID, std::string CountryFlag, std::string CountryName,
                      std::string CountryRelationsStatus);

    int CountryID;
    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    std::string CountryRelationsStatus;
};

class GameDiplomacyItem : public engine::ComponentOf<GameDiplomacyItem> {
public:
    int countryID = 0;
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* countryRelationsStatus = nullptr;

    void UpdateUI(const GameDiplomacyData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

// The tap areas, each carrying the record's CountryID when the screen wires it.
namespace GameDiplomacyTaps {
inline constexpr std::string_view portrait = "0/0/0";
inline constexpr std::string_view relation = "1/0/1";
inline constexpr std::string_view action = "2/0";
}  // namespace GameDiplomacyTaps

void fillGameDiplomacyRow(engine::GameObject& copy, const GameDiplomacyData& record, const RowFill& how);
// A screen that leaves the action button unwired shows the red dot in its place.
void showGameDiplomacyActionUnwired(engine::GameObject& copy);
