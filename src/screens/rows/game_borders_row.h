#pragma once
// The border forces row of the war room's border lists: a neighbour's flag and name and the five
// kinds of forces the viewed country keeps on that border.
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

struct GameBordersData {
    GameBordersData(std::string CountryFlag, std::string CountryName, int numTroops, int numAPCs, int numTanks,
                    int numArtillery, int numRobots);

    std::string CountryFlag;  // picture resource name
    std::string CountryName;
    int numTroops;
    int numAPCs;
    int numTanks;
    int numArtillery;
    int numRobots;
};

class GameBordersItem : public engine::ComponentOf<GameBordersItem> {
public:
    engine::Image* countryFlag = nullptr;
    engine::Text* countryName = nullptr;
    engine::Text* Troops = nullptr;
    engine::Text* APCs = nullptr;
    engine::Text* Tanks = nullptr;
    engine::Text* Artillery = nullptr;
    engine::Text* Robots = nullptr;

    void UpdateUI(const GameBordersData& record);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();

    // A copy binds its slots to its own elements.
    void onCreate() override;

private:
    void bindSlots();
};

void fillGameBordersRow(engine::GameObject& copy, const GameBordersData& record, const RowFill& how);
