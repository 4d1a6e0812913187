#pragma once
// The relation groups editor: how many groups the scenario has and, for each, its target, its
// type and its members, rebuilt from the scenario's working fields at every refresh.
#include <array>

#include "screens/base/screen.h"
#include "screens/scenario/editor_page_args.h"
#include "screens/scenario/relations_group_row.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameCustomScenarioRelationsMain : public engine::ComponentOf<showGameCustomScenarioRelationsMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameCustomScenarioRelationsMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
    }

    static constexpr ScreenId kId = ScreenId::showGameCustomScenarioRelationsMain;
    using Args = EditorPageArgs;
    static void receive(ScreenContext& context, const Args& args);

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

    void goBackScreen();
    void showInformation();
    void selectRelationsNumber();
    void setRelationsType(int relationsNumber);
    void targetCountry(int relationsNumber);
    void addCountryToRelations(int relationsNumber);
    void removeCountryFromRelations(int group, int flagNumber);

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
    void goBack() override { goBackScreen(); }

private:
    void buildHeader(ScreenKit& kit, engine::GameObject& sheet);
    void refreshGroup(const LanguageData& texts, int group);
    // What the flag picker works for, written whether or not it opens.
    void aimPicker(int typeFlagSelect, int group);

    engine::Text* title = nullptr;
    engine::Text* subTitleTop = nullptr;
    engine::Button* relationsNumberButton_ = nullptr;  // selectRelationsNumber
    engine::Text* relationsNumber_txt = nullptr;
    engine::Text* relationsNumberInfo_txt = nullptr;
    engine::Text* relationsUpdate_txt = nullptr;
    engine::Text* relationsUpdateInfo_txt = nullptr;
    engine::GameObject* ContentUpdate = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::Image* leaderPicture_ = nullptr;
    engine::GameObject* imageInfoTop = nullptr;
    std::array<RelationsGroupRow, kScenarioGroups> rows_{};
    bool mirrored_ = false;  // laid out right to left
};
