#pragma once
// The settings screen's game-data repair. Its refresh repairs the running game once per showing
// (see game_data_repair.h) while it shows the waiting message, and the main screen follows on
// the next frame. Without a game it repairs nothing and waits for its close button or Back, which
// lead to the settings screen.
#include "screens/base/screen.h"

namespace engine {
class Text;
}

class popFixGameData : public engine::ComponentOf<popFixGameData, Screen> {
public:
    // Its static is run state: a new scene starts without it.
    popFixGameData(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateRelationsV = false; }

    // The relation pass's mark: it changed the row of the country it is working on.
    static inline bool updateRelationsV = false;

    // Blockades lifted and the pairs of relation levels matched.
    void UpdateAllRelations();
    // Every country's border flags rebuilt.
    void PassTurnFixBordersDone();

    // Buttons.
    void goBackButton();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void whenHidden() override;

private:
    engine::Text* popMessage_ = nullptr;
    bool repaired_ = false;
};
