#pragma once
// A row of the relations news page: the acting and the target country's portraits (each narrows
// the list to its country), the sentence with its answer line, and the answer button.
#include <cstdint>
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

struct GameNewsRelationsData {
    int RelationsID;
    std::string ImgP;
    std::string ImgT;
    std::string TxtRelations;
    int PrimaryPlayerID;
    int TargetPlayerID;
    int OpCeaseFireData;  // the proposal code; 2 to 99 can still be answered

    GameNewsRelationsData(int RelationsID, std::string ImgP, std::string ImgT, std::string TxtRelations,
                          int PrimaryPlayerID, int TargetPlayerID, int OpCeaseFireData);
};

class GameNewsRelationsItem : public engine::ComponentOf<GameNewsRelationsItem> {
public:
    int relationsID = 0;
    engine::Image* imgP = nullptr;
    engine::Image* imgT = nullptr;
    engine::Text* txtRelations = nullptr;
    int primaryPlayerID = 0;
    int targetPlayerID = 0;
    int opCeaseFireData = 0;

    // Where the page wires a copy: the two portraits, the sentence and the answer button.
    static constexpr std::string_view kPrimaryPath = "0/0", kTargetPath = "0/1", kTextPath = "0/2/0",
                                      kAnswerPath = "0/3";

    void UpdateUI(const GameNewsRelationsData& data);
    // A copy of the template gets slots of its own elements, not the template's.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// An open proposal to the player that the player can still answer: aimed at the player's country,
// a proposal code 2 to 99, marked answerable by the page, and the player's country has civilians.
bool gameNewsRelationsAnswerable(const GameNewsRelationsData& record, int playerCountry, bool markedAnswerable,
                                 std::int64_t playerCivilians);

// `answerable` as gameNewsRelationsAnswerable() gives it: only then is the answer button shown.
void fillGameNewsRelationsRow(engine::GameObject& copy, const GameNewsRelationsData& record, const RowFill& how,
                              bool answerable);
