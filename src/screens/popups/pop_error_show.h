#pragma once
// The one pop-up through which every screen reports a refused action, a failed request or a
// notice. The sender opens it with the message code and the return code
// (`showErrorMessage({message, returnTo})`), which sets the pop-up's refresh flag, shows it and
// hides the sender; Close opens the screen of the return code, Escape the main screen (or, for an
// online screen's return code, that screen, as Close does).
#include "screens/base/error_popup_link.h"
#include "screens/base/screen.h"
#include "screens/popups/error_messages.h"

namespace engine {
class Text;
}

class popErrorShow : public engine::ComponentOf<popErrorShow, Screen> {
public:
    popErrorShow(ScreenContext& context, ScreenId id);

    static constexpr ScreenId kId = ScreenId::popErrorShow;
    // What a sender gives: the message and the screen Close opens.
    using Args = ErrorPopupArgs;
    // Writes a sender's codes where the pop-up reads them.
    static void receive(ScreenContext& context, const Args& args);
    // Both codes back to none, as a sender does each time it is shown.
    static void clearCodes();

    // The message code (0: none), cleared once its text is shown; and the return code, kept
    // until a sender overwrites it or Escape clears it.
    static inline int generalErrorShow = 0;
    static inline int redirectToScreen = 0;

    // Close: opens the screen of the return code, the current sound playing on.
    void redirectTo();

protected:
    void buildLayout(ScreenKit& kit) override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void onEscape() override;

private:
    engine::Text* popupText = nullptr;
};
