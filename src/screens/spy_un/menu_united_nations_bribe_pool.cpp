/*
 * Offers the sizes of the bribe pool and acts on the answer unbribe::choosePool gives for the
 * pressed one. The menu is built once from kPoolChoices, while refresh writes the captions in the
 * current language. Depending on the answer, a press leads to an error pop-up, to the choice of
 * rate or back to the United Nations screen.
 */
#include "screens/spy_un/menu_united_nations_bribe_pool.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_bribe.h"
#include "screens/spy_un/un_request.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

void menuUnitedNationsBribePool::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_united_nations_32, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int value : unbribe::kPoolChoices) {
        // The pool value itself names the button and goes to the handler, with no index in
        // between, so values in kPoolChoices must differ for the names to be unique.
        engine::Button& button = composedMenuItem(
            list, "selectUNBribePool" + std::to_string(value), [this](int v) { selectUNBribePool(v); }, value);
        fittedText(*button.label(), th.button, engine::TextAlignment::MiddleCenter, true);
        choices_.push_back({value, button.label()});
    }
}

void menuUnitedNationsBribePool::whenShown() { clearErrorCodes(); }

void menuUnitedNationsBribePool::refresh(const LanguageData& texts) {
    handler().getPlayingCountryData();
    const std::string forBribes = " " + texts._million.InnerText() + " " + texts._united_nations_29.InnerText();
    const bool speaks = screenReaderOn();
    for (const Choice& c : choices_) {
        std::string caption;
        // Two of the choices are markers, not amounts, and must be caught before the formatting,
        // or they would be shown as sums of money. Other values become "$", the amount and the
        // shared ending, which brings its own leading space.
        if (c.value == unbribe::kNoPool)
            caption = texts._none.InnerText();
        else if (c.value == unbribe::kAllMoney)
            caption = texts._united_nations_36.InnerText();
        else
            caption = "$" + Functions::getFormatedAmount(c.value) + forBribes;
        c.caption->setText(shown(caption));
        // The spoken text goes on the label's parent, the button, and equals the caption, which
        // already says what the money is for.
        if (speaks) setSpoken(*c.caption->gameObject().parent(), shown(caption));
    }
}

void menuUnitedNationsBribePool::selectUNBribePool(int selectedBribePool) {
    switch (unbribe::choosePool(handler(), selectedBribePool)) {
        case unbribe::PoolEnd::Refused:
            // The return code names this screen's step, BribePool, so the pop-up can tell this
            // refusal from other cases of short money.
            showErrorMessage({ErrorMessageCode::NotEnoughMoney, ErrorReturnCode::BribePool}, {.stopSound = false});
            return;
        case unbribe::PoolEnd::ChooseRate: open(ScreenId::menuUnitedNationsBribeCiv, {.stopSound = false}); return;
        case unbribe::PoolEnd::Done: open(ScreenId::showGameUnitedNations, {.stopSound = false}); return;
    }
}

void menuUnitedNationsBribePool::goBackToScreen() { open(ScreenId::showGameUnitedNations); }
