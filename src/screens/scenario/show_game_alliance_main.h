#pragma once
// The alliances editor: how many alliances the scenario has and, for each, its name, type and
// member countries, rebuilt from the scenario's working fields at every refresh.
#include <array>

#include "screens/base/screen.h"
#include "screens/scenario/alliance_row.h"
#include "screens/scenario/editor_page_args.h"

namespace engine {
class GameObject;
class Text;
class VerticalLayout;
}  // namespace engine

class showGameAllianceMain : public engine::ComponentOf<showGameAllianceMain, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameAllianceMain(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    static constexpr ScreenId kId = ScreenId::showGameAllianceMain;
    using Args = EditorPageArgs;
    static void receive(ScreenContext& context, const Args& args);

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

    // Back: the editor hub.
    void goBackScreen();
    // The editor's help card, which returns here.
    void showInformation();
    void selectAllianceNumber();
    void setAllianceName(int allianceNumber);
    void setAllianceType(int allianceNumber);
    // The flag picker for one more member, unless the alliance is full.
    void addCountryToAlliance(int allianceNumber);
    // Empties slot `flagNumber` of the alliance; the next frame shows it.
    void removeCountryFromAlliance(int allianceNumber, int flagNumber);

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void everyFrame() override { takeRefreshRequest(updateData); }
    void goBack() override { goBackScreen(); }

private:
    void buildHeader(ScreenKit& kit, engine::GameObject& content);
    // The picture at the start of the line, for the language's direction.
    void placeHeader(bool rightToLeft);
    void showRow(const AllianceRow& row, int alliance, const LanguageData& texts);

    engine::Text* title = nullptr;
    engine::Text* subTitleTop = nullptr;
    engine::Text* alliancesNumber_txt = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    engine::GameObject* imageInfoTop = nullptr;
    engine::GameObject* numberControl_ = nullptr;
    engine::GameObject* ContentUpdate = nullptr;
    engine::VerticalLayout* contentLayout_ = nullptr;
    std::array<AllianceRow, kScenarioAlliances> rows_{};
};
