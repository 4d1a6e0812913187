#pragma once
// A row of the open worlds: the world's settings, its number and option marks, and the join or
// continue button.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
}  // namespace engine

struct GameOnlineMultiplayerWorldData {
    int WorldID;
    int WorldAIAggressiveness;
    int WorldTurnTime;
    int WorldScenario;  // below 1: none
    int WorldWinConditions;
    int WorldPassword;  // above 0: the world asks for a password
    int WorldRemoveWMD;
    int WorldRemoveUnitedNations;
    int PlayerPlayingInTheWorld;
    int PlayersTotalCheck;
    int PlayersJoinedCheck;
    int GameStartedCheck;

    GameOnlineMultiplayerWorldData(int WorldID, int WorldAIAggressiveness, int WorldTurnTime, int WorldScenario,
                                   int WorldWinConditions, int WorldPassword, int WorldRemoveWMD,
                                   int WorldRemoveUnitedNations, int PlayerPlayingInTheWorld, int PlayersTotalCheck,
                                   int PlayersJoinedCheck, int GameStartedCheck);
};

class GameOnlineMultiplayerWorldItem : public engine::ComponentOf<GameOnlineMultiplayerWorldItem> {
public:
    int worldID = 0;
    int worldAIAggressiveness = 0;
    int worldTurnTime = 0;
    int worldScenario = 0;
    int worldWinConditions = 0;
    int worldPassword = 0;
    int worldRemoveWMD = 0;
    int worldRemoveUnitedNations = 0;
    int playerPlayingInTheWorld = 0;
    int playersTotalCheck = 0;
    int playersJoinedCheck = 0;
    int gameStartedCheck = 0;

    void UpdateUI(const GameOnlineMultiplayerWorldData& data);

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// The names of a world's settings, as the online lists name them, and the status of the request
// for the worlds the player can continue (the handler's worldContinuePlayStatus).
struct OnlineWorldNames {
    std::string aggressiveness;
    std::string turnTime;
    std::string scenario;
    std::string winConditions;  // the short form
    int continuePlayStatus = 0;
};

// What the join button offers: to continue a world the player plays in, to join one with a free
// seat, or nothing in a full world.
enum class WorldJoin { Play, Join, Full };
WorldJoin gameOnlineMultiplayerWorldJoin(const GameOnlineMultiplayerWorldData& record, int continuePlayStatus);

void fillGameOnlineMultiplayerWorldRow(engine::GameObject& copy, const GameOnlineMultiplayerWorldData& record,
                                       const RowFill& how, const OnlineWorldNames& names);
