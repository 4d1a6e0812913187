#pragma once
// Every resolution before the United Nations, whoever proposed it: its state, target, type, the
// counts and, once the player voted, the player's vote and the outcome. A row's button leads to
// the result, to the counter-bribe when the player is the target and hasn't answered, or else to
// the vote.
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/united_nation_request_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameUnitedNationsList : public engine::ComponentOf<showGameUnitedNationsList, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    showGameUnitedNationsList(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    // Set at every showing; the next frame rebuilds the rows.
    static inline bool updateData = false;

    std::vector<UnitedNationRequestData> DataList;

    void rebuildRows();
    // A row's button.
    void selectVoteOrResults(int requestID);
    void showGameMenu();
    void showUnitedNations();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override { showUnitedNations(); }
    void goBack() override { showUnitedNations(); }

private:
    engine::Text* title = nullptr;
    engine::Text* un_commit_text = nullptr;
    engine::Image* menuIcon = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* Container = nullptr;
    engine::GameObject* UnitedNationRequestItem_ = nullptr;
};
