#pragma once
// A row of the spy news page: the mission's picture and its name and outcome; the sentence and
// the row's report arrow open the spy report.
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

struct GameNewsSpyData {
    int SpyID;
    std::string ImgSM;  // the mission's picture
    std::string TxtSpyMission;

    GameNewsSpyData(int SpyID, std::string ImgSM, std::string TxtSpyMission);
};

class GameNewsSpyItem : public engine::ComponentOf<GameNewsSpyItem> {
public:
    int spyID = 0;
    engine::Image* imgSM = nullptr;
    engine::Text* txtSpyMission = nullptr;

    void UpdateUI(const GameNewsSpyData& data);
    // A copy of the template gets slots of its own elements, not the template's.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// Shows the record in a copy of the template; with the screen reader on the report arrow, which
// has no caption, reads the row's line.
void fillGameNewsSpyRow(engine::GameObject& copy, const GameNewsSpyData& record, const RowFill& how);
