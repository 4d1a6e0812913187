/*
 * Builds a row for each war action and, at every refresh, shows the ones that the country's state
 * allows. A tap goes to openOptionInformation, which opens the help card while game help is on and
 * otherwise passes the code to selectedWarAction, which stores it and opens the war room. These
 * two methods hand over to each other under opposite values of the same setting, so a call changes
 * sides at most once.
 */
#include "screens/warroom/menu_select_war_action.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/shared/help_cards.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kRowHeight = 130.0f, kIconSide = 104.0f;
constexpr const char* kSpriteFolder = "Sprites/drawable-xxxhdpi/";

// A row's icon is the picture of its action's help card.
std::string iconOf(int code) {
    const HelpCard* card = findHelpCard(HelpCaller::WarActions, code);
    // An action without a help card gets an empty path instead of a null dereference.
    return card != nullptr ? kSpriteFolder + std::string(card->picture) : std::string();
}

}  // namespace

void menuSelectWarAction::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_select, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");

    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    std::size_t i = 0;
    for (const WarActionMenuRow& action : warActionMenuRows()) {
        const std::string code = std::to_string(action.code);
        // The outer object carries the height and is what refresh shows or hides; the button
        // inside merely fills it.
        engine::GameObject& row = list.content.createChild("activedMission" + code);
        row.rect().sizeDelta.y = kRowHeight;
        engine::Button& button = composedButton(
            row, "selectedMissionIcon" + code, [this](int c) { openOptionInformation(c); }, action.code);
        button.gameObject().rect().stretch();
        engine::Image& icon = kit.picture(button.gameObject(), "Icon", iconOf(action.code));
        icon.gameObject().rect().anchorAt({0.0f, 0.5f}, {kIconSide, kIconSide}, {th.padding, 0.0f});
        icon.gameObject().rect().pivot = {0.0f, 0.5f};
        icon.preserveAspect = true;
        // Without this the icon would take taps meant for the row's button.
        icon.raycastTarget = false;
        engine::Text& label = *button.label();
        label.gameObject().setName("selectedMission" + code);
        // The left inset is the icon's 104 plus a padding on either side of it, so the label
        // starts clear of the picture.
        label.gameObject().rect().stretch(kIconSide + 2 * th.padding, th.spacing, th.padding, th.spacing);
        label.alignment = engine::TextAlignment::MiddleLeft;
        label.wrap = true;
        label.autoSize = true;
        label.maxSize = th.button;
        label.minSize = engine::theme().smallestReadable;
        // The address of the table's row is kept, so the table must outlive the screen. rows_ is
        // sized by kWarActionMenuRows, which has to match the number of rows the loop visits.
        rows_[i++] = {&action, &row, &button.gameObject(), &label};
    }
}

void menuSelectWarAction::readPlayingCountry() {
    Zimo_Handler& h = handler();
    // The country's own record comes first, because the next loads are made for PlayerIDX.
    h.getPlayingCountryData();
    h.getSandboxInformation();
    h.getSeaInvadeDataX(h.PlayerIDX);
    h.getPlayerRelationDataX(h.PlayerIDX);
    // One snapshot is taken for the whole refresh, so all rows are judged by the same figures. It
    // is built after the loads because the sea-invasion entry is worked out from the handler's
    // rows.
    reading_ = {.windowType = h.windowType,
                .TechEnergyX = h.TechEnergyX,
                .TechSeaInvasionOptionX = h.TechSeaInvasionOptionX,
                .TechChemicalWarHeadX = h.TechChemicalWarHeadX,
                .TechBiologicalWarHeadX = h.TechBiologicalWarHeadX,
                .TechNuclearWarHeadX = h.TechNuclearWarHeadX,
                .custom8 = h.custom8,
                .seaInvadedAtWar = Map::CountriesAtWarWithSeaInvasionX(h)};
}

void menuSelectWarAction::refresh(const LanguageData& texts) {
    readPlayingCountry();
    const bool speaks = screenReaderOn();
    for (const Row& row : rows_) {
        row.selectedMission->setText(shown(warActionLabel(*row.action, texts)));
        if (speaks) setSpoken(*row.selectedMissionIcon, shown(warActionSpokenLabel(*row.action, texts)));
        // Rows are hidden rather than destroyed, so one can return at a later refresh.
        row.activedMission->setActive(warActionOffered(*row.action, reading_));
    }
}

void menuSelectWarAction::selectedWarAction(int selectedMission) {
    // The setting is tested here as well, so a direct call can't pass over the help card.
    if (settings().gameHelp) {
        openOptionInformation(selectedMission);
        return;
    }
    // Stored before the war room opens, since its refresh reads the action from the handler.
    handler().selectedMission = selectedMission;
    open(ScreenId::showGameWarRoom, {.stopSound = false});
}

void menuSelectWarAction::openOptionInformation(int optionCheck) {
    stopSound();
    if (!settings().gameHelp) {
        selectedWarAction(optionCheck);
        return;
    }
    Zimo_Handler& h = handler();
    // The card is identified by both values, the action's code and the caller, so both are set
    // before the screen opens.
    h.optionInformationType = optionCheck;
    h.optionInformationScreen = HelpCaller::WarActions;
    open(ScreenId::popOptionInformation, {.stopSound = false});
}

void menuSelectWarAction::goBackToScreen() { open(ScreenId::showGameWarRoom); }
