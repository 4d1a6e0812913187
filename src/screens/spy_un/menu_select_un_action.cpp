/*
 * Lists the types of United Nations resolution with their common price and records the one the
 * player picks. buildLayout creates the rows from kResolutionTypeRows, and refresh supplies their
 * wording and the icons' positions, so a row is complete only after a refresh. A press reaches
 * selectUNAction, which opens the help card, refuses for lack of money or returns to the United
 * Nations screen. The pick is passed on in the handler's selectedUNType, which whenShown sets back
 * to 0.
 */
#include "screens/spy_un/menu_select_un_action.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "rules/un/un.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/shared/help_cards.h"
#include "screens/spy_un/un_request.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/un_resolution.h"
#include "state/constants.h"
#include "state/functions.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"

namespace {

constexpr float kRowHeight = 180.0f, kIconSide = 130.0f, kPad = 16.0f;

// The icon leads the row: on its left, or on its right in a right-to-left language.
void placeIcon(engine::Image& icon, engine::Text& label) {
    const bool rightToLeft = label.rightToLeft;
    const float side = rightToLeft ? 1.0f : 0.0f;
    // The offset runs to the icon's centre: 16 + 130 / 2 = 81, so the icon covers 16 to 146 from
    // the leading edge. The text begins at 130 + 2 * 16 = 162, one pad further on. In a
    // right-to-left language the same distances count from the right.
    const float offset = kPad + kIconSide / 2;
    icon.gameObject().rect().anchorAt({side, 0.5f}, {kIconSide, kIconSide}, {rightToLeft ? -offset : offset, 0.0f});
    const float lead = kIconSide + 2 * kPad;
    label.gameObject().rect().stretch(rightToLeft ? kPad : lead, kPad, rightToLeft ? lead : kPad, kPad);
}

}  // namespace

void menuSelectUNAction::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_united_nations_34, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");

    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (const ResolutionTypeRow& type : kResolutionTypeRows) {
        const std::string n = std::to_string(type.type);
        // The row is an object of its own with the button stretched over it, so the height set on
        // the row also sizes the button.
        engine::GameObject& row = list.content.createChild("activedUNType" + n);
        row.rect().sizeDelta.y = kRowHeight;
        engine::Button& button = composedButton(
            row, "selectedUNTypeIcon" + n, [this](int t) { openOptionInformation(t); }, type.type);
        button.gameObject().rect().stretch();
        engine::Image& icon = kit.picture(button.gameObject(), "icon", UnitedNations::requestTypeImage(type.type));
        // The icon sits on the button and would otherwise take presses meant for it.
        icon.raycastTarget = false;
        engine::Text& label = *button.label();
        label.gameObject().setName("selectedUNType" + n);
        fittedText(label, th.button, engine::TextAlignment::MiddleLeft, true);
        rows_.push_back({type.type, &row, &button.gameObject(), &label, &icon});
    }
}

void menuSelectUNAction::whenShown() {
    clearErrorCodes();
    // A type chosen earlier is dropped, even when the player leaves by Back.
    handler().selectedUNType = 0;
}

void menuSelectUNAction::refresh(const LanguageData& texts) {
    const bool speaks = screenReaderOn();
    // The filing price doesn't depend on the type, so its text is made once and appended to each
    // name.
    const std::string price =
        " - $" + Functions::getFormatedAmount(Constants::sendingRequestPrice) + " " + texts._million.InnerText();
    for (const Row& r : rows_) {
        const std::string name = UnitedNations::requestTypeText1(r.type);
        if (speaks) setSpoken(*r.selectedUNTypeIcon, shown(name + " " + texts._GAMEDETX51.InnerText()));
        r.selectedUNType->setText(shown(name + price));
        // The direction is read from the label itself, so the icon is placed anew on each refresh,
        // after the label has its text; a change of language then moves it to the other side.
        placeIcon(*r.icon, *r.selectedUNType);
        r.activedUNType->setActive(true);
    }
}

void menuSelectUNAction::selectUNAction(int selectedUNType) {
    Zimo_Handler& h = handler();
    // With help on, the type goes only into the help card's fields; selectedUNType stays as it was
    // and the money isn't looked at.
    if (settings().gameHelp) {
        stopSound();
        h.optionInformationType = selectedUNType;
        h.optionInformationScreen = HelpCaller::UnitedNations;
        open(ScreenId::popOptionInformation, {.stopSound = false});
        return;
    }
    // Stored before the money check, so the type is set on the refusal path as well, until
    // whenShown clears it. Money equal to the price is accepted; the second half of the test
    // refuses an empty or negative balance whatever the price.
    h.selectedUNType = selectedUNType;
    // The money slot X holds as the United Nations screen loaded it; the request checks it again.
    if (h.MoneyX < Constants::sendingRequestPrice || h.MoneyX <= 0) {
        showErrorMessage({ErrorMessageCode::NotEnoughMoney, ErrorReturnCode::UnitedNationsAction},
                         {.stopSound = false});
        return;
    }
    open(ScreenId::showGameUnitedNations, {.stopSound = false});
}

void menuSelectUNAction::goBackToScreen() { open(ScreenId::showGameUnitedNations); }
