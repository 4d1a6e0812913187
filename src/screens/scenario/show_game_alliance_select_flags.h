#pragma once
// The flag picker of the scenario editor: the 17 countries as flags, of which it offers those the
// context allows; a pick becomes an alliance member, a group's target or a group member.
#include <array>

#include "screens/base/screen.h"
#include "screens/scenario/editor_page_args.h"
#include "state/countries.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameAllianceSelectFlags : public engine::ComponentOf<showGameAllianceSelectFlags, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameAllianceSelectFlags(ScreenContext& context, ScreenId id) : ComponentOf(context, id) { updateData = false; }

    static constexpr ScreenId kId = ScreenId::showGameAllianceSelectFlags;
    using Args = EditorPageArgs;
    static void receive(ScreenContext& context, const Args& args);

    // A rebuild request: raised at every showing and by whoever returns here; the next frame
    // turns it into one refresh.
    static inline bool updateData = false;

    // Bound to each flag, with the flag's country.
    void flagSelection(int flagNumber);
    void goBackScreen();

protected:
    void buildLayout(ScreenKit& kit) override;
    bool refreshesWhenShown() const override { return false; }
    void whenShown() override { updateData = true; }
    void refresh(const LanguageData& texts) override;
    void everyFrame() override { takeRefreshRequest(updateData); }
    void onEscape() override { goBackScreen(); }

private:
    template <class T>
    using ByCountry = countries::ByCountry<T>;

    // The offered flags packed into the grid in country order, mirrored for right-to-left.
    void placeFlags(bool rightToLeft);
    // Opens the editor or screen a pick or Back leads to, with its rebuild requested.
    void returnTo(ScreenId target);

    engine::Text* title = nullptr;
    engine::Text* subTitleTop = nullptr;
    engine::GameObject* imageViewTop = nullptr;
    // Per country (entry 0 unused): the name part and its label, the picture part and its control.
    ByCountry<engine::GameObject*> flagText{};
    ByCountry<engine::Text*> flagTxt{};
    ByCountry<engine::GameObject*> flagImage{};
    ByCountry<engine::Button*> flagSelection_{};
};
