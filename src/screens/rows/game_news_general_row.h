#pragma once
// The row of one general news item of the player's country: the item's picture and its sentence.
//
// Row: 0 the row's background, 1/0/1 the sentence (1/0/0 a margin beside it), 2/0 the picture.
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

struct GameNewsGeneralData {
    std::string ImgType;  // the picture of the news type, by resource name
    std::string TxtNews;  // " " and the sentence, ready to show

    GameNewsGeneralData(std::string ImgType, std::string TxtNews)
        : ImgType(std::move(ImgType)), TxtNews(std::move(TxtNews)) {}
};

class GameNewsGeneralItem : public engine::ComponentOf<GameNewsGeneralItem> {
public:
    engine::Image* imgType = nullptr;
    engine::Text* txtNews = nullptr;

    void UpdateUI(const GameNewsGeneralData& data) const;
    // A copy of the template gets slots of its own elements, not the template's.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// Shows the record in a copy of the template; the sentence's lines are drawn closer together in
// the right-to-left languages, whose shaped lines come out in reverse order.
void fillGameNewsGeneralRow(engine::GameObject& row, const GameNewsGeneralData& data, const RowFill& how);
