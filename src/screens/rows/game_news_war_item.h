#pragma once
// A row of the war news page: attacker's and defender's portraits and the war title; the title and
// the report arrow open the war report when the record has battle details.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class Zimo_Handler;

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct GameNewsWarData {
    int WarID;
    int WarType;
    int WarDataDBLength;  // how many values the record's battle data holds
    std::string ImgAttacker;
    std::string ImgDefender;
    std::string TxtWarAction;

    GameNewsWarData(int WarID, int WarType, int WarDataDBLength, std::string ImgAttacker, std::string ImgDefender,
                    std::string TxtWarAction);
};

class GameNewsWarItem : public engine::ComponentOf<GameNewsWarItem> {
public:
    int warID = 0;
    int warType = 0;
    int warDataDBLength = 0;
    engine::Image* imgAttacker = nullptr;
    engine::Image* imgDefender = nullptr;
    engine::Text* txtWarAction = nullptr;

    void UpdateUI(const GameNewsWarData& data);
    // A copy of the template gets slots of its own elements, not the template's.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// The pictures of a war row's two sides: a zombie country in zombies mode shows the zombies'
// picture; an attacker the news keeps hidden (deep-sea, cyber and weather actions, and won stealth
// and commando attacks) shows the unknown leader.
std::string gameNewsWarAttackerPicture(const Zimo_Handler& h, int difficulty, int attacker, int warType, int warWin);
std::string gameNewsWarDefenderPicture(const Zimo_Handler& h, int difficulty, int defender);
// Whether the news keeps an action's attacker hidden.
bool gameNewsWarAttackerHidden(int warType, int warWin);
// Whether the record has battle details, so its row opens the war report.
bool gameNewsWarHasReport(const GameNewsWarData& record);
// Binds the action to both report taps of a filled copy (the title and the arrow).
void onGameNewsWarReportTap(engine::GameObject& copy, const std::function<void()>& action);

void fillGameNewsWarRow(engine::GameObject& copy, const GameNewsWarData& record, const RowFill& how);
