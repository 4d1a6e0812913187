/*
 * Fills one reusable card from two codes in the handler, optionInformationScreen (the caller) and
 * optionInformationType (the option). buildLayout creates the widgets and stores the sizes that
 * fitMessage needs; refresh looks the card up, writes its texts and decides whether Select is
 * shown. Select and Close then branch on the same caller code: selectOptionButton hands the option
 * to the screen that acts on it, while callerScreen names the screen to return to. Both codes must
 * therefore stay unchanged in the handler while the card is open.
 */
#include "screens/popups/pop_option_information.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8.h"
#include "screens/diplomacy/menu_select_diplomacy_action.h"
#include "screens/shared/help_cards.h"
#include "screens/start/menu_select_scenario.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// Ends in a slash because refresh appends the card's picture name directly to it.
constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";

constexpr float kPanelWidth = 960.0f, kPanelHeight = 1640.0f, kTitleHeight = 150.0f, kPictureSide = 320.0f;
// The price the United Nations screen shows for a resolution chosen from its card.
constexpr int kResolutionPrice = 100;

// Spans a fraction of the row's width and its full height. The negative size trims the inset from
// both sides: from 0 to 0.5 in a row 900 wide with an inset of 10 gives 450 - 20 = 430.
void placeButton(engine::Button& button, float from, float to, float inset) {
    engine::RectTransform& r = button.gameObject().rect();
    r.anchorMin = {from, 0.0f};
    r.anchorMax = {to, 1.0f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-2.0f * inset, 0.0f};
    r.anchoredPosition = {0.0f, 0.0f};
}

}  // namespace

void popOptionInformation::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = gameObject().createChild("Popup");
    root.rect().stretch();
    root.addComponent<engine::Image>().color = th.dim;
    engine::GameObject& panel = root.createChild("Panel");
    panel.rect().anchorAt({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
    panel.addComponent<engine::Image>().color = th.panel;

    // The title is the card's own, set by each refresh that finds a card.
    popTitle = &kit.text(panel, "popTitle", th.heading);
    popTitle->gameObject().rect().topBand(kTitleHeight, th.padding, th.padding, th.padding);
    popTitle->alignment = engine::TextAlignment::MiddleCenter;
    popTitle->wrap = true;
    // Long titles shrink between the two sizes below instead of outgrowing the fixed title band.
    popTitle->autoSize = true;
    popTitle->maxSize = th.heading;
    popTitle->minSize = th.small * 3 / 4;

    menuIcon = &kit.picture(panel, "menuIcon", "");
    menuIcon->gameObject().rect().anchorAt({0.5f, 1.0f}, {kPictureSide, kPictureSide},
                                           {0.0f, -(kTitleHeight + 2 * th.padding)});
    // With the pivot on the top edge, the offset above is the distance from the panel's top to the
    // picture's top: the title band plus the padding over and under it.
    menuIcon->gameObject().rect().pivot = {0.5f, 1.0f};
    menuIcon->preserveAspect = true;
    menuIcon->raycastTarget = false;

    // Title and picture, with one padding above the title, one between the two and one below the
    // picture. A change to either height moves the message along with it.
    const float messageTop = kTitleHeight + kPictureSide + 3 * th.padding;
    const float messageBottom = th.buttonHeight + 2 * th.padding;
    engine::GameObject& messageArea = panel.createChild("Message");
    messageArea.rect().stretch(th.padding, messageBottom, th.padding, messageTop);
    engine::kit::ScrollList list = kit.scrollList(messageArea, "scrollViewCheck");
    scrollViewCheck = &list.content;
    popMessage = &kit.text(list.content, "popMessage", th.body);
    popMessage->wrap = true;
    popMessage->autoSize = true;
    popMessage->maxSize = th.body;
    popMessage->minSize = th.small * 3 / 4;
    popMessage->alignment = engine::TextAlignment::UpperLeft;
    // Two of the four paddings are the message area's side margins; the other two are held back
    // inside the list, so the line estimate errs on the narrow side.
    messageWidth_ = kPanelWidth - 4 * th.padding;
    viewportHeight_ = kPanelHeight - messageTop - messageBottom - 2 * th.padding;
    // A starting height only; fitMessage replaces it once a card has text.
    popMessage->gameObject().rect().sizeDelta.y = viewportHeight_;

    engine::GameObject& buttons = panel.createChild("Buttons");
    buttons.rect().anchorMin = {0.0f, 0.0f};
    buttons.rect().anchorMax = {1.0f, 0.0f};
    buttons.rect().pivot = {0.5f, 0.0f};
    buttons.rect().sizeDelta = {-2 * th.padding, th.buttonHeight};
    buttons.rect().anchoredPosition = {0.0f, th.padding};
    select_btn_option_information =
        &kit.button(buttons, "select_btn_option_information", &LanguageData::_select, [this] { selectOptionButton(); });
    select_btn_option_information->label()->gameObject().setName("select_txt");
    placeButton(*select_btn_option_information, 0.0f, 0.5f, th.spacing);
    ExitIcon = &kit.button(buttons, "ExitIcon", &LanguageData::_close, [this] { goBackButton(); });
    ExitIcon->label()->gameObject().setName("closeButton");
    kit.speaks(ExitIcon->gameObject(), &LanguageData::_BACK);
}

// Without this, a new card would open at the position to which the previous one was scrolled.
void popOptionInformation::whenShown() { fastScrollUp(); }

void popOptionInformation::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    // A pair without a card keeps what the last card showed.
    if (const HelpCard* card = findHelpCard(h.optionInformationScreen, h.optionInformationType)) {
        // Title and message are both composed with the name of the country in DCountryID.
        const std::string country = Map::CountryText(h.DCountryID);
        popTitle->setText(shown(composeCardText(card->title, texts, country)));
        menuIcon->setSprite(std::string(kSprites) + std::string(card->picture));
        popMessage->setText(shown(composeCardText(card->message, texts, country)));
        // Has to follow setText, since it measures the text the widget now holds.
        fitMessage();
    }
    // Decided outside the card lookup, so the buttons follow the current codes even when the pair
    // has no card.
    const bool selects = helpCardSelects(h.optionInformationScreen, h.optionInformationType);
    select_btn_option_information->gameObject().setActive(selects);
    // Alone, Close sits in the middle of the row.
    if (selects)
        placeButton(*ExitIcon, 0.5f, 1.0f, engine::theme().spacing);
    else
        placeButton(*ExitIcon, 0.25f, 0.75f, engine::theme().spacing);
}

void popOptionInformation::fitMessage() {
    // A generous estimate of the wrapped lines: glyphs about 0.55 of the size wide, lines 1.3 high;
    // the text still shrinks if it runs over.
    const float size = static_cast<float>(popMessage->maxSize);
    // At size 40 a glyph counts as 22 wide, so a width of 880 holds 40 glyphs. The floor of 1
    // keeps the division below from meeting a zero or tiny value.
    const float perLine = std::max(1.0f, messageWidth_ / (0.55f * size));
    float lines = 0.0f;
    const std::string& text = popMessage->text();
    std::size_t start = 0;
    // The comparison includes text.size() so that an empty text, or the empty line after a final
    // line break, is still counted: "a\n" gives two lines.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Counts code points, not bytes; otherwise accented or non-Latin text would be taken for
        // two or more times its length.
        const auto glyphs = static_cast<float>(engine::utf8::codePointCount(text.substr(start, end - start)));
        // A paragraph of 95 glyphs at 40 per line takes 3 lines; a blank one still takes 1.
        lines += std::max(1.0f, std::ceil(glyphs / perLine));
        start = end + 1;
    }
    // A short message keeps the full viewport height. At size 40, 50 lines need 50 * 1.3 * 40 =
    // 2600, and the list scrolls.
    popMessage->gameObject().rect().sizeDelta.y = std::max(viewportHeight_, lines * 1.3f * size);
}

// Carries the option over in one of two ways: some callers have it written to the handler before
// the target opens, others have the menu's own method called after it opens. Keep that order
// within each case.
void popOptionInformation::selectOptionButton() {
    Zimo_Handler& h = handler();
    const int option = h.optionInformationType;
    const Opening keepSound{.stopSound = false};
    switch (h.optionInformationScreen) {
        case HelpCaller::SpyMissions:
            h.selectedMission = option;
            open(ScreenId::showGameSpyCenter, keepSound);
            return;
        case HelpCaller::UnitedNations:
            h.selectedUNType = option;
            h.totalPrice = kResolutionPrice;
            h.selectedUNTypeOP = true;
            open(ScreenId::showGameUnitedNations, keepSound);
            return;
        case HelpCaller::WarActions:
            h.selectedMission = option;
            // An extra flag for this one action; the other war actions leave stopSeaInvasion as it
            // was.
            if (option == WarAction::StopSeaInvasion) h.stopSeaInvasion = 1;
            open(ScreenId::showGameWarRoom, keepSound);
            return;
        case HelpCaller::Diplomacy:
            // The menu performs the action as if chosen there with the help setting off.
            open(ScreenId::menuSelectDiplomacyAction, keepSound);
            screen<menuSelectDiplomacyAction>(ScreenId::menuSelectDiplomacyAction).selectedRelations(option);
            return;
        case HelpCaller::ScenarioEditors:
            // For the two editors Select just reopens the editor and the option goes unused; only
            // the scenario menu receives it.
            if (h.redirectInformation == HelpRedirect::AllianceEditor) {
                open(ScreenId::showGameAllianceMain, keepSound);
            } else if (h.redirectInformation == HelpRedirect::RelationsEditor) {
                open(ScreenId::showGameCustomScenarioRelationsMain, keepSound);
            } else {
                open(ScreenId::menuSelectScenario, keepSound);
                screen<menuSelectScenario>(ScreenId::menuSelectScenario).selectedScenario(option);
            }
            return;
        // Callers without a case above, such as the online screens and world missions, would end
        // up here; helpCardSelects decides whether Select is offered at all.
        default: open(ScreenId::showGameMainScreen, keepSound); return;
    }
}

// Shared by Close and Escape. ScenarioEditors stands for three screens, which redirectInformation
// tells apart. A new caller needs a case here, or leaving its card leads to the main screen.
ScreenId popOptionInformation::callerScreen() const {
    switch (handler().optionInformationScreen) {
        case HelpCaller::SpyMissions: return ScreenId::menuSelectSpyMission;
        case HelpCaller::UnitedNations: return ScreenId::menuSelectUNAction;
        case HelpCaller::WarActions: return ScreenId::menuSelectWarAction;
        case HelpCaller::Diplomacy: return ScreenId::menuSelectDiplomacyAction;
        case HelpCaller::ScenarioEditors:
            switch (handler().redirectInformation) {
                case HelpRedirect::AllianceEditor: return ScreenId::showGameAllianceMain;
                case HelpRedirect::RelationsEditor: return ScreenId::showGameCustomScenarioRelationsMain;
                default: return ScreenId::menuSelectScenario;
            }
        case HelpCaller::CreateOnlineWorld: return ScreenId::showGameMultiplayerOnlineCreateWorld;
        case HelpCaller::OnlineProfile: return ScreenId::popMultiplayerCheckPlayerInfo;
        case HelpCaller::OnlineNotifications: return ScreenId::menuSelectMultiplayerNotifications;
        case HelpCaller::WorldMissions: return ScreenId::showGameWorldMissions;
        default: return ScreenId::showGameMainScreen;
    }
}

void popOptionInformation::goBackButton() { open(callerScreen(), {.stopSound = false}); }

void popOptionInformation::onEscape() { open(callerScreen()); }

void popOptionInformation::fastScrollUp() { scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f}; }
