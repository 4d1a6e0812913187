/*
 * Offers the bribe rates as a menu and moves on to the screen that the chosen rate calls for. The
 * rates and the outcome of a choice come from unbribe; this screen adds only captions and
 * navigation. buildLayout stores a button number with its label, and refresh and the press handler
 * both use that number.
 */
#include "screens/spy_un/menu_united_nations_bribe_civ.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_bribe.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

void menuUnitedNationsBribeCiv::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_united_nations_47, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    // Buttons count from 1 up to and including the number of rates, and the number, not the
    // amount, is what a press passes on. rateOfButton turns it into money for the caption.
    for (int button = 1; button <= static_cast<int>(unbribe::kRates.size()); ++button) {
        engine::Button& item = composedMenuItem(
            list, "selectUNBribeCiv" + std::to_string(button), [this](int b) { selectUNBribeCiv(b); }, button);
        fittedText(*item.label(), th.button, engine::TextAlignment::MiddleCenter, true);
        choices_.push_back({button, item.label()});
    }
}

void menuUnitedNationsBribeCiv::refresh(const LanguageData& texts) {
    handler().getPlayingCountryData();
    // A rate is money like a pool, "$23 million"; what it is paid per stands once, in the title.
    const bool speaks = screenReaderOn();
    for (const Choice& c : choices_) {
        const std::string caption =
            "$" + Functions::getFormatedAmount(unbribe::rateOfButton(c.button)) + " " + texts._million.InnerText();
        c.caption->setText(shown(caption));
        if (speaks)
            setSpoken(*c.caption->gameObject().parent(), shown(texts._united_nations_47.InnerText() + ": " + caption));
    }
}

void menuUnitedNationsBribeCiv::selectUNBribeCiv(int selectedBribeCiv) {
    // chooseRate works on the handler first, and its result alone decides whether the resolution
    // screen or the vote comes next.
    switch (unbribe::chooseRate(handler(), selectedBribeCiv)) {
        case unbribe::RateEnd::UnitedNations: open(ScreenId::showGameUnitedNations, {.stopSound = false}); return;
        case unbribe::RateEnd::Votes: open(ScreenId::showGameUnitedNationsVotes, {.stopSound = false}); return;
    }
}

void menuUnitedNationsBribeCiv::goBackToScreen() { open(ScreenId::showGameUnitedNations); }
