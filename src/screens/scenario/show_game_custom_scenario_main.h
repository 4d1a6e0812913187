#pragma once
// The custom scenario editor's hub: a summary of the scenario being built (its alliances and
// relation groups), the two editors, saving into a slot and loading from one, and Back to the
// setup of the kind of game. The waiting sound loops while it is shown.
#include "screens/base/screen.h"
#include "screens/scenario/editor_page_args.h"

namespace engine {
class Text;
}

class showGameCustomScenarioMain : public engine::ComponentOf<showGameCustomScenarioMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameCustomScenarioMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    static constexpr ScreenId kId = ScreenId::showGameCustomScenarioMain;
    using Args = EditorPageArgs;
    static void receive(ScreenContext& context, const Args& args);

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

    // The controls.
    void goBackScreen();
    void loadAlliancesMain();
    void loadRelationsMain();
    void saveCustomScenario();
    void loadCustomScenario();

    engine::Text* title = nullptr;
    engine::Text* subTitleTop = nullptr;
    engine::Text* worldAlliances_txt = nullptr;
    engine::Text* worldAlliancesInfo_txt = nullptr;
    engine::Text* worldRelations_txt = nullptr;
    engine::Text* worldRelationsInfo_txt = nullptr;
    engine::Text* saveScenario_txt = nullptr;
    engine::Text* loadScenario_txt = nullptr;
    engine::Text* worldStatusInfo_txt = nullptr;
    engine::Text* worldStatus1_txt = nullptr;
    engine::Text* worldStatus2_txt = nullptr;
    engine::GameObject* ContentUpdate = nullptr;
    engine::GameObject* imageViewTopA = nullptr;
    engine::GameObject* imageViewTopB = nullptr;

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override { takeRefreshRequest(updateData); }
    void goBack() override { goBackScreen(); }

private:
    void showSaveCaption(const LanguageData& texts);

    engine::GameObject* saveButton_ = nullptr;
};
