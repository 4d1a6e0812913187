#pragma once
// The look and the waiting of the two pop-ups that take the user out of a world that has not
// started: the question with No and Yes. Yes sends the request and keeps the pop-up open, its
// answers shut, until the reply: then the online hub opens, or the error pop-up shows why not.
// No and Back return to the countries selection.
#include "screens/base/screen.h"
#include "screens/online/world_exit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WorldExitPopup : public Screen {
public:
    WorldExitPopup(ScreenContext& context, ScreenId id, worldexit::Exit exit, ScreenKit::Key title,
                   ScreenKit::Key message)
        : Screen(context, id), exit_(exit), titleKey_(title), messageKey_(message) {}

    // Buttons.
    void clickYes();
    void clickNo();

    bool waitsForReply() const { return waiting_; }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { clickNo(); }
    // The composed title, where the pop-up has one.
    virtual void retitle(const LanguageData&, engine::Text&) {}
    void refresh(const LanguageData& texts) override;

private:
    void answerable(bool answerable);

    worldexit::Exit exit_;
    ScreenKit::Key titleKey_;
    ScreenKit::Key messageKey_;
    engine::Text* title_ = nullptr;
    engine::Button* no_ = nullptr;
    engine::Button* yes_ = nullptr;
    engine::GameObject* close_ = nullptr;
    bool waiting_ = false;
};
