#pragma once
// A row of the finished worlds: the world's settings, its number and option marks, and the
// player's result with its picture; the row opens the world.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct GameOnlineMultiplayerHistoryData {
    int WorldID;
    std::string WorldAIAggressiveness;
    std::string WorldTurnTime;
    std::string WorldScenario;
    std::string WorldWinConditions;
    int WorldRemoveWMD;
    int WorldRemoveUnitedNations;
    std::string PlayersTotal;
    std::string WorldStatus;
    std::string WorldLastTurnNum;
    std::string ImgWorldStatus;

    GameOnlineMultiplayerHistoryData(int WorldID, std::string WorldAIAggressiveness, std::string WorldTurnTime,
                                     std::string WorldScenario, std::string WorldWinConditions, int WorldRemoveWMD,
                                     int WorldRemoveUnitedNations, std::string PlayersTotal, std::string WorldStatus,
                                     std::string WorldLastTurnNum, std::string ImgWorldStatus);
};

class GameOnlineMultiplayerHistoryItem : public engine::ComponentOf<GameOnlineMultiplayerHistoryItem> {
public:
    int worldID = 0;
    engine::Text* worldAIAggressiveness = nullptr;
    engine::Text* worldTurnTime = nullptr;
    engine::Text* worldScenario = nullptr;
    engine::Text* worldWinConditions = nullptr;
    int worldRemoveWMD = 0;
    int worldRemoveUnitedNations = 0;
    engine::Text* playersTotal = nullptr;
    engine::Text* worldStatus = nullptr;
    engine::Text* worldLastTurnNum = nullptr;
    engine::Image* imgWorldStatus = nullptr;

    void UpdateUI(const GameOnlineMultiplayerHistoryData& data);
    // Binds the slots to this row's own elements, the template's and every copy's alike.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// The three parts of a row that pick its world, which the screen wires.
namespace GameOnlineMultiplayerHistoryTaps {
inline constexpr std::string_view row = "0/0";
inline constexpr std::string_view status = "0/8/0";
inline constexpr std::string_view statusImage = "0/8/1/0";
}  // namespace GameOnlineMultiplayerHistoryTaps

void fillGameOnlineMultiplayerHistoryRow(engine::GameObject& copy, const GameOnlineMultiplayerHistoryData& record,
                                         const RowFill& how);
