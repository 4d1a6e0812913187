/*
 * Offers the actions possible toward the country in DCountryID and carries out the chosen one. The
 * layout makes one row for each entry of the action table; showing the screen loads both
 * countries' relations into a reading, and refresh uses that reading to label the rows and hide
 * those not allowed. A click goes through the help card or straight to the action, whose outcome
 * picks the next screen. The reading must be taken before refresh and before an action is
 * performed, since both use it.
 */
#include "screens/diplomacy/menu_select_diplomacy_action.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/shared/help_cards.h"
#include "state/codes/error_return_code.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"

namespace {

constexpr float kHeaderHeight = 150.0f, kPortraitSide = 140.0f;
// An entry's height grows with the lines of its label: the name, then its second line and its
// price line where it has them.
// The Arabic face's lines are taller, so a long label may also shrink below the theme's small size.
constexpr float kLineHeight = 66.0f, kEntryMargin = 60.0f;

// Counts the label's lines for the row height: an entry with a second line and a price has 3, one
// with neither has 1. A price of 0 or less takes no line.
int linesOf(const DiplomaticActionEntry& e) {
    return 1 + (e.secondLine != nullptr ? 1 : 0) + (e.priceShown > 0 ? 1 : 0);
}

}  // namespace

// Builds rows for the whole action table, whatever the target is, so later showings only switch
// rows on and off.
void menuSelectDiplomacyAction::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_relations, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");

    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    menuIcon = &kit.picture(header, "menuIcon", "");
    menuIcon->gameObject().rect().anchorAt({0.5f, 0.5f}, {kPortraitSide, kPortraitSide});
    menuIcon->raycastTarget = false;

    engine::GameObject& listArea = frame.body.createChild("Actions");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + 2 * th.spacing);
    engine::kit::MenuList list = kit.menu(listArea, "scrollViewCheck");
    for (const DiplomaticActionEntry& action : diplomaticActionEntries()) {
        const std::string suffix(action.suffix);
        engine::GameObject& row = list.content.createChild("relationsActive" + suffix);
        // Three lines need 3 * 66 + 60 = 258 units, and the theme's button height is the least a
        // row gets.
        row.rect().sizeDelta.y =
            std::max(th.buttonHeight, kLineHeight * static_cast<float>(linesOf(action)) + kEntryMargin);
        // The button passes its entry's code to the click handler, so a row's position has no
        // bearing on which action it starts.
        engine::Button& button = composedButton(
            row, "OptionIcon" + suffix, [this](int code) { openOptionInformation(code); }, action.code);
        button.gameObject().rect().stretch();
        engine::Text& label = *button.label();
        label.gameObject().setName("relationsSelected" + suffix);
        label.wrap = true;
        label.minSize = engine::theme().smallestReadable;
        // The entry keeps the address of the table's element, so the action table must live as
        // long as this screen.
        entries_.push_back({&action, &row, &button.gameObject(), &label});
    }
}

// Clears what an earlier action left behind, then takes the reading for the current target.
void menuSelectDiplomacyAction::whenShown() {
    Zimo_Handler& h = handler();
    clearErrorCodes();
    resetParameters();
    h.getZombiesData();
    // The zombie data has to be loaded before this check. For a zombie country the reading keeps
    // its earlier values, which refresh does not use in that case.
    isZombie = Map::checkZombie(h, h.DCountryID) != 0;
    if (isZombie) return;
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    DiplomacyMenuReading& r = values_.reading;
    // Counted after the player's row is in relation slot X; the target's count further down
    // likewise waits for its row in slot Y.
    r.CountriesAtWarX = Map::CountriesAtWarX(h);
    r.relationsStatus = world::entry(h.relationsIDX, h.DCountryID);
    h.getPlayerRelationDataY(h.DCountryID);
    r.CountriesAtWarY = Map::CountriesAtWarY(h);
    r.PlayerIDX = h.PlayerIDX;
    r.MoneyX = h.MoneyX;
    r.TroopsX = h.TroopsX;
    r.APCsX = h.APCsX;
}

void menuSelectDiplomacyAction::refresh(const LanguageData& texts) {
    const bool speaks = screenReaderOn();
    for (const Entry& e : entries_) {
        // The spoken text is set before the zombie check, and only while the screen reader is on.
        if (speaks)
            setSpoken(*e.OptionIcon, shown(texts, e.action->key) + " " + shown(texts, &LanguageData::_GAMEDETX51));
    }
    if (isZombie) {
        // Hiding the rows is what keeps actions from being chosen against a zombie country.
        for (const Entry& e : entries_) e.relationsActive->setActive(false);
        menuTitle->setText(shown(texts._GAMEDETX286.InnerText() + " " + texts._new_update38.InnerText()));
        menuIcon->setSprite("Sprites/drawable-xxxhdpi/leader_zombies");
        return;
    }
    const int t = handler().DCountryID;
    menuTitle->setText(shown(texts._relations.InnerText() + " " + Map::CountryText(t)));
    menuIcon->setSprite(Map::CountryLeaderImageSprite(t));
    const DiplomacyMenuReading& r = values_.reading;
    for (const Entry& e : entries_) {
        // The label is made again on each refresh because it depends on the language and on the
        // player's money at the time of the reading.
        e.relationsSelected->setText(shown(diplomaticActionLabel(*e.action, texts, r.MoneyX)));
        e.relationsActive->setActive(diplomaticActionOffered(e.action->code, r));
    }
}

// With game help on, the action is not performed here: its code is left in the handler together
// with the calling screen, and the help card opens.
void menuSelectDiplomacyAction::openOptionInformation(int optionCheck) {
    stopSound();
    if (!settings().gameHelp) {
        selectedRelations(optionCheck);
        return;
    }
    Zimo_Handler& h = handler();
    h.optionInformationType = optionCheck;
    h.optionInformationScreen = HelpCaller::Diplomacy;
    // The sound was already stopped at the top, so the screen change is told not to do it.
    open(ScreenId::popOptionInformation, {.stopSound = false});
}

// Performs the action and then goes where its outcome says. The stored reading is passed along, so
// the action works with the values the menu was drawn from.
void menuSelectDiplomacyAction::selectedRelations(int relationsSelected) {
    const DiplomaticActionOutcome outcome = performDiplomaticAction(handler(), values_, relationsSelected);
    switch (outcome.end) {
        case DiplomaticActionEnd::DiplomacyList: open<showGameDiplomacy>({.rebuild = true}); return;
        case DiplomaticActionEnd::MilitaryAid: open(ScreenId::popMilitaryAssistance); return;
        // A refusal shows its message without this function opening another screen.
        case DiplomaticActionEnd::Refused:
            showErrorMessage({outcome.message, ErrorReturnCode::DiplomacyAction});
            return;
        case DiplomaticActionEnd::Result:
            // The result screen reads what the action left in the handler; the sound plays on.
            open<showGameDiplomacyResults>({.newResult = true}, {.stopSound = false});
            return;
        case DiplomaticActionEnd::Nothing: return;
    }
}

// Sets the choice, both relation values and the aid level to 0, so that a new visit to the menu
// does not start with those of the last one.
void menuSelectDiplomacyAction::resetParameters() {
    Zimo_Handler& h = handler();
    h.relationsSelected = 0;
    h.RPlayerIDX = 0;
    h.RPlayerIDY = 0;
    h.selectedOption = 0;
    h.sendAidLevel = 0;
}

void menuSelectDiplomacyAction::goBackToScreen() {
    stopSound();
    open(ScreenId::showGameDiplomacy, {.stopSound = false});
}
