/*
 * Shows the spy missions as a scrolled menu and turns a press into a help card, a chosen mission
 * or an error pop-up. buildLayout makes the buttons once and keeps handles to them in entries_;
 * refresh then rewrites labels, spoken texts, marks and tints from the handler's current state. A
 * press enters through openOptionInformation, which goes on to selectSpyMission when game help is
 * off. The choice travels to the spy centre in the handler's selectedMission.
 */
#include "screens/spy_un/menu_select_spy_mission.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "rules/spy/spy.h"
#include "screens/base/composed_button.h"
#include "screens/rows/buy_list_parts.h"
#include "screens/shared/help_cards.h"
#include "screens/spy_un/line_start_icon.h"
#include "screens/spy_un/spy_mission_entries.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"

namespace {

// A mission's label takes two lines in the longer languages.
constexpr float kEntryHeight = 150.0f, kMarkSide = 48.0f;
// The pop-up's message that the money is short.

}  // namespace

void menuSelectSpyMission::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_choose_mission, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");

    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    // The loop variable must stay a reference: entries_ keeps its address, and the address of a
    // copy would dangle after the pass.
    for (const SpyMissionEntry& mission : kSpyMissionEntries) {
        const std::string k = std::to_string(mission.mission);
        engine::Button& button = composedMenuItem(
            list, "selectedMissionIcon" + k, [this](int code) { openOptionInformation(code); }, mission.mission);
        button.gameObject().rect().sizeDelta.y = kEntryHeight;
        engine::Text& label = *button.label();
        label.gameObject().setName("selectedMission" + k);
        label.wrap = true;
        label.autoSize = true;
        label.maxSize = th.button;
        label.minSize = engine::theme().smallestReadable;

        engine::Image& mark =
            kit.picture(button.gameObject(), "activedMission" + k, "Sprites/drawable-xxxhdpi/icon_greendot");
        mark.preserveAspect = true;
        // The mark lies on top of the button, so it lets presses through to it.
        mark.raycastTarget = false;
        entries_.push_back({&mission, &button, &label, &mark.gameObject()});
    }
    // refresh moves the marks only when the direction changes, so they need this first placing,
    // which agrees with the initial rightToLeft_.
    placeMarks(false);
}

void menuSelectSpyMission::placeMarks(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
    for (const Entry& e : entries_)
        placeAtLineStart(*e.activedMission, e.selectedMission->gameObject(), kMarkSide, engine::theme().buttonEdge,
                         rightToLeft);
}

void menuSelectSpyMission::whenShown() { clearErrorCodes(); }

void menuSelectSpyMission::firstShowing() {
    Zimo_Handler& h = handler();
    h.selectedMission = 0;
    h.UAVResults = 0;
    h.UAVTarget = 0;
}

void menuSelectSpyMission::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const bool speaks = screenReaderOn();
    // The two flags have opposite senses, so equal values mean the marks stand on the wrong side:
    // rightToLeft_ false with isFontLTR false is a right-to-left language with its marks still on
    // the left.
    if (rightToLeft_ == h.isFontLTR) placeMarks(!h.isFontLTR);
    for (const Entry& e : entries_) {
        if (speaks)
            setSpoken(e.selectedMissionIcon->gameObject(),
                      shown(Spy::CheckSpyMissionText(e.mission->mission) + " " + texts._GAMEDETX51.InnerText()));
        e.selectedMission->setText(shown(spyMissionLabel(*e.mission)));
        const bool marked = spyMissionMarked(*e.mission, h);
        e.activedMission->setActive(marked);
        // An unmarked mission stays in the list but can't be chosen.
        gamerows::tintBuyButton(*e.selectedMissionIcon, marked);
    }
}

void menuSelectSpyMission::openOptionInformation(int optionCheck) {
    stopSound();
    if (!settings().gameHelp) {
        selectSpyMission(optionCheck);
        return;
    }
    Zimo_Handler& h = handler();
    h.optionInformationType = optionCheck;
    h.optionInformationScreen = HelpCaller::SpyMissions;
    // The sound was already stopped at the top of this method, so the pop-up is told not to do it
    // again.
    open(ScreenId::popOptionInformation, {.stopSound = false});
}

// This method and openOptionInformation hand over to each other on opposite values of the same
// setting, so a call from either side ends after one hop. With help on, a direct call also gets
// the card and stores no choice.
void menuSelectSpyMission::selectSpyMission(int selectedMission) {
    if (settings().gameHelp) {
        openOptionInformation(selectedMission);
        return;
    }
    Zimo_Handler& h = handler();
    h.selectedMission = selectedMission;
    const int price = Spy::missionPrice(selectedMission);
    // Money equal to the price is enough: a price of 30 passes with 30 and fails with 29. A price
    // of 0 doesn't count as free and ends at the error pop-up.
    if (price != 0 && price <= h.MoneyX && h.MoneyX > 0) {
        open(ScreenId::showGameSpyCenter);
        return;
    }
    showErrorMessage({ErrorMessageCode::NotEnoughMoney, ErrorReturnCode::SpyCenter});
}

void menuSelectSpyMission::goBackToScreen() {
    stopSound();
    open(ScreenId::showGameSpyCenter, {.stopSound = false});
}
