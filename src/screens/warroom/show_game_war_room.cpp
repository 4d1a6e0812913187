/*
 * Builds the war room once and redraws it from the handler, which holds the window, target, action
 * and number of missiles, so the choices outlast a visit to the menus that set them. whenShown
 * prepares that state and refresh then draws it. A window button changes the state and raises
 * updateWarWindow, and everyFrame answers with a refresh. Send runs carryOutWarOperation, whose
 * outcome leads to the results screen or to a message.
 */
#include "screens/warroom/show_game_war_room.h"

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/war/war.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/menu_select_country.h"
#include "screens/warroom/show_game_war_room_borders.h"
#include "screens/warroom/war_operation.h"
#include "screens/warroom/war_room_forces.h"
#include "screens/warroom/war_room_window.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kHeaderHeight = 180.0f, kPortraitSide = 160.0f;
constexpr float kWindowRowHeight = 120.0f, kChoiceHeight = 110.0f, kChoiceHeadingHeight = 46.0f;
constexpr float kSendHeight = 160.0f, kSideButtonHeight = 130.0f;
// A unit's name takes the taller line: right-to-left scripts need the room to keep their size.
constexpr float kFigureLabelHeight = 55.0f, kFigureNumberHeight = 52.0f, kFigureGap = 4.0f;
// The first half of the forces fills the left panel and the rest the right one, so kForceCount
// must be even. With 11, half would be 5, and index 10 would land at 10 % 5 = 0, on top of the
// right panel's first figure.
constexpr std::size_t kFiguresPerPanel = showGameWarRoom::kForceCount / 2;

const char* const kBordersWindowSprite = "Sprites/drawable-xxxhdpi/war102";
const char* const kAttacksWindowSprite = "Sprites/drawable-xxxhdpi/war103";

// Places a control between two fractions of its row's width, a half spacing from its neighbours.
void between(engine::GameObject& control, float from, float to) {
    // Just the inner edges give way: a control from 0 to 0.5 is inset on its right and one from
    // 0.5 to 1 on its left, which leaves one full spacing between them while the outer edges stay
    // flush.
    const float gap = engine::theme().spacing / 2;
    engine::RectTransform& r = control.rect();
    r.stretch(from > 0.0f ? gap : 0.0f, 0.0f, to < 1.0f ? gap : 0.0f, 0.0f);
    // The anchors are set after stretch, so the fractions stand whatever anchors stretch leaves.
    r.anchorMin = {from, 0.0f};
    r.anchorMax = {to, 1.0f};
}

// A band along the bottom of the parent, its lower edge `fromBottom` above the parent's bottom.
void bottomBand(engine::GameObject& object, float height, float fromBottom) {
    const float padding = engine::theme().padding;
    engine::RectTransform& r = object.rect();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    // With anchors at both sides, the width is relative to the parent: a padding of 20 makes the
    // band 40 narrower, 20 at each end.
    r.sizeDelta = {-2 * padding, height};
    r.anchoredPosition = {0.0f, fromBottom};
}

// Renames a kit button's caption to the screen's field name, so it is found by it.
engine::Text& caption(engine::Button& button, const char* name) {
    // Needs a button that has a label; the pointer is followed unchecked.
    engine::Text& t = *button.label();
    t.gameObject().setName(name);
    return t;
}

// The small heading over a choice button's caption that says what was chosen.
engine::Text& choiceHeading(ScreenKit& kit, engine::Button& button, const char* name) {
    const engine::Theme& th = engine::theme();
    engine::Text& t = kit.text(button.gameObject(), name, th.small);
    t.gameObject().rect().topBand(kChoiceHeadingHeight, 0.0f, th.padding, th.padding);
    fittedText(t, th.small, engine::TextAlignment::MiddleCenter).color = th.accent;
    // The heading lies on the button and would otherwise swallow taps along its top.
    t.raycastTarget = false;
    return t;
}

// A choice made shows its heading over it; a prompt fills the button alone.
void showChoice(engine::Text& heading, engine::Text& label, const std::string& headingText, bool chosen) {
    const engine::Theme& th = engine::theme();
    heading.gameObject().setActive(chosen);
    heading.setText(headingText);
    // With a choice made, the caption's top edge moves down by the heading's height less one
    // spacing, so the two lines sit close together. Without one, the caption has the full height
    // again, which matters because the same label is reused for both states.
    label.gameObject().rect().stretch(th.padding, th.buttonEdge, th.padding,
                                      chosen ? kChoiceHeadingHeight - th.spacing : 0.0f);
}

engine::GameObject& panel(engine::GameObject& parent, const char* name) {
    engine::GameObject& p = parent.createChild(name);
    p.addComponent<engine::Image>().color = engine::theme().panel;
    return p;
}

}  // namespace

void showGameWarRoom::receive(ScreenContext& /*context*/, const Args& args) {
    // Dropping comes before raising, so a message that carries both flags discards the old
    // requests and still leaves its own resend pending.
    if (args.dropRequests) updateWarWindow = resendAttack = false;
    if (args.resendAttack) resendAttack = true;
}

void showGameWarRoom::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_war_room, [this] { showGameMenu(); });
    title = &frame.title;
    title->gameObject().setName("title");
    fittedText(*title, th.title, title->alignment);

    // The leader portrait (it opens the in-game menu) and the war room's two captions beside it.
    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    // The button goes on the portrait's parent, and that same object later receives the spoken
    // label.
    imageViewTop = menuIcon->gameObject().parent();
    imageViewTop->addComponent<engine::Button>().onClick([this] { showGameMenu(); });
    menuIcon->raycastTarget = true;  // a tap on the portrait reaches the button
    warPeace = &kit.text(header.beside, "warPeace", &LanguageData::_GAMEDETX400, th.heading);
    // The captions share the header's 180: the first takes 0.4 of it, 72, and the second the 108
    // below.
    warPeace->gameObject().rect().topBand(kHeaderHeight * 0.4f);
    fittedText(*warPeace, th.heading, engine::TextAlignment::MiddleCenter).color = th.accent;
    warCommitText = &kit.text(header.beside, "warCommitText", &LanguageData::_GAMEDETX242, th.small);
    warCommitText->gameObject().rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight * 0.4f);
    fittedText(*warCommitText, th.small, engine::TextAlignment::MiddleCenter, true).color = th.textMuted;

    // This running offset places each band below the last. With s for the spacing, the window
    // buttons start at 180 + 2s, the two choices at 300 + 3s and the force area at 520 + 5s. A
    // changed height constant moves everything under it, but a new band needs its own step here.
    float top = th.spacing + kHeaderHeight + th.spacing;
    buildWindowButtons(kit, frame.body, top);
    top += kWindowRowHeight + th.spacing;
    buildChoices(kit, frame.body, top);
    top += 2 * (kChoiceHeight + th.spacing);

    // The force panels, or in the missiles window the missile panel, between the choices and the
    // buttons at the bottom.
    const float bottom = th.spacing + kSendHeight + th.spacing + kSideButtonHeight + th.spacing;
    // The bottom inset mirrors buildBottomButtons: 160 for Send, 130 for the side buttons and
    // three spacings, 290 + 3s in all. If that method's layout changes, this sum has to change
    // with it, or the panels run under the buttons.
    engine::GameObject& area = frame.body.createChild("Forces");
    area.rect().stretch(th.padding, bottom, th.padding, top);
    // Both kinds of panel are built in the same area and overlap; refresh sees to it that just one
    // kind is active.
    buildForcePanels(kit, area);
    buildMissilePanel(kit, area);
    buildBottomButtons(kit, frame.body);
    // With the window buttons and the buttons to the side screens, every row of pieces side by side.
    for (engine::GameObject* piece : {&header.band, &area}) kit.followsDirection(*piece);
}

void showGameWarRoom::buildWindowButtons(ScreenKit& kit, engine::GameObject& body, float top) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = body.createChild("Windows");
    row.rect().topBand(kWindowRowHeight, top, th.padding, th.padding);

    engine::Button& borders =
        kit.button(row, "showWarRoomWindowTypeA", &LanguageData::_GAMEDETX323, [this] { showWarRoomWindowTypeA(); });
    // Kept apart from the caption because the screen reader's label goes on the button, not on its
    // text.
    bordersWindowButton_ = &borders.gameObject();
    between(borders.gameObject(), 0.0f, 0.5f);
    // The window's picture at the start of the button, its label in the rest.
    const float iconSide = kWindowRowHeight - 2 * th.spacing;
    borders_window_icon = &kit.picture(borders.gameObject(), "borders_window_icon", kBordersWindowSprite);
    borders_window_icon->gameObject().rect().anchorAt({0.0f, 0.5f}, {iconSide, iconSide}, {th.spacing, 0.0f});
    borders_window_icon->gameObject().rect().pivot = {0.0f, 0.5f};
    borders_window_icon->raycastTarget = false;
    borders_window_txt = &caption(borders, "borders_window_txt");
    // The icon's side is the row height less two spacings, so this left inset comes to exactly
    // kWindowRowHeight, 120: the icon with one spacing on each side.
    borders_window_txt->gameObject().rect().stretch(iconSide + 2 * th.spacing, th.buttonEdge, th.spacing, 0.0f);

    engine::Button& missiles = kit.button(row, "showWarRoomWindowTypeB", &LanguageData::_game_instructions289,
                                          [this] { showWarRoomWindowTypeB(); });
    between(missiles.gameObject(), 0.5f, 1.0f);
    ballistic_window_txt = &caption(missiles, "ballistic_window_txt");
    kit.followsDirection(row);
}

// The two buttons take the 2 * (kChoiceHeight + spacing) that buildLayout adds to its offset after
// this call. The captions set here are first values; refreshChoices rewrites them from the
// handler.
void showGameWarRoom::buildChoices(ScreenKit& kit, engine::GameObject& body, float top) {
    const engine::Theme& th = engine::theme();
    select_target_btn =
        &kit.button(body, "select_target_btn", &LanguageData::_GAMEDETX209, [this] { showSelectCountryMenu(); });
    select_target_btn->gameObject().rect().topBand(kChoiceHeight, top, th.padding, th.padding);
    select_target_btn_txt = &caption(*select_target_btn, "select_target_btn_txt");
    targetHeading_ = &choiceHeading(kit, *select_target_btn, "targetHeading");

    select_warop_btn =
        &kit.button(body, "select_warop_btn", &LanguageData::_war_type, [this] { showSelectWarActionMenu(); });
    select_warop_btn->gameObject().rect().topBand(kChoiceHeight, top + kChoiceHeight + th.spacing, th.padding,
                                                  th.padding);
    select_warop_btn_txt = &caption(*select_warop_btn, "select_warop_btn_txt");
    actionHeading_ = &choiceHeading(kit, *select_warop_btn, "actionHeading");
}

void showGameWarRoom::buildForcePanels(ScreenKit& kit, engine::GameObject& area) {
    const engine::Theme& th = engine::theme();
    army_status1 = &panel(area, "army_status1");
    between(*army_status1, 0.0f, 0.5f);
    army_status2 = &panel(area, "army_status2");
    between(*army_status2, 0.5f, 1.0f);
    // Each figure: its unit on one line, the count under it.
    const float figureHeight = kFigureLabelHeight + kFigureNumberHeight;
    // A figure is 55 + 52 = 107 high and gaps are 4, so places in a panel start at 4, 115, 226 and
    // so on. The modulo restarts the count at 0 for the right panel.
    for (std::size_t i = 0; i < kForceCount; ++i) {
        const WarRoomForce& f = warRoomForces()[i];
        engine::GameObject& panelObject = i < kFiguresPerPanel ? *army_status1 : *army_status2;
        const std::size_t place = i % kFiguresPerPanel;
        const float figureTop = kFigureGap + (figureHeight + kFigureGap) * static_cast<float>(place);
        engine::Text& unit = kit.text(panelObject, f.labelName, f.unit, th.small);
        unit.gameObject().rect().topBand(kFigureLabelHeight, figureTop, th.spacing, th.spacing);
        fittedText(unit, th.small, engine::TextAlignment::MiddleCenter).color = th.textMuted;
        engine::Text& number = kit.text(panelObject, f.name, th.heading);
        number.gameObject().rect().topBand(kFigureNumberHeight, figureTop + kFigureLabelHeight, th.spacing, th.spacing);
        fittedText(number, th.heading, engine::TextAlignment::MiddleCenter).color = th.accent;
        // Only the count is kept, under the same index as in warRoomForces(), which is how
        // refreshForces finds the force that belongs to it.
        forceTexts_[i] = &number;
    }
}

void showGameWarRoom::buildMissilePanel(ScreenKit& kit, engine::GameObject& area) {
    const engine::Theme& th = engine::theme();
    secondaryOption = &panel(area, "secondaryOption");
    secondaryOption->rect().stretch();
    // The missile's picture, the missiles held and the number to launch, in the panel's middle.
    constexpr float iconSide = 200.0f, heldHeight = kFigureNumberHeight + 20.0f;
    // Offsets from the group's top: the held line starts at 200 + s, is 72 high, and the button
    // follows at 272 + 2s. With the button's 110 the group is 382 + 2s high, the sum used for
    // sizeDelta below.
    const float heldTop = iconSide + th.spacing, buttonTop = heldTop + heldHeight + th.spacing;
    engine::GameObject& group = secondaryOption->createChild("MissileChoice");
    engine::RectTransform& g = group.rect();
    // Both anchors lie on the panel's middle line, so the group keeps its height and stays there
    // when the panel grows or shrinks.
    g.anchorMin = {0.0f, 0.5f};
    g.anchorMax = {1.0f, 0.5f};
    g.sizeDelta = {-2 * th.padding, buttonTop + kChoiceHeight};

    engine::Image& icon = kit.picture(group, "missilesIcon", "Sprites/drawable-xxxhdpi/u_ballistic");
    icon.gameObject().rect().anchorAt({0.5f, 1.0f}, {iconSide, iconSide});
    icon.gameObject().rect().pivot = {0.5f, 1.0f};
    icon.raycastTarget = false;
    missilesHeld_ = &kit.text(group, "missilesHeld", th.heading);
    missilesHeld_->gameObject().rect().topBand(heldHeight, heldTop);
    fittedText(*missilesHeld_, th.heading, engine::TextAlignment::MiddleCenter).color = th.accent;
    select_quantity_btn =
        &kit.button(group, "select_quantity_btn", &LanguageData::_GAMEDETX699, [this] { showQuantityBallistic(); });
    select_quantity_btn->gameObject().rect().topBand(kChoiceHeight, buttonTop);
    select_quantity_btn_txt = &caption(*select_quantity_btn, "select_quantity_btn_txt");
    quantityHeading_ = &choiceHeading(kit, *select_quantity_btn, "quantityHeading");
}

void showGameWarRoom::buildBottomButtons(ScreenKit& kit, engine::GameObject& body) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = body.createChild("SideScreens");
    // Measured from the bottom: one spacing, Send, and another spacing. Send itself is placed one
    // spacing up, so the two bands can't overlap.
    bottomBand(row, kSideButtonHeight, th.spacing + kSendHeight + th.spacing);
    // A holder of its own around the button; refresh switches the holder, not the button.
    GeneralsWindow = &row.createChild("GeneralsWindow");
    between(*GeneralsWindow, 0.0f, 0.5f);
    engine::Button& generals = kit.button(*GeneralsWindow, "showGeneralsScreen", &LanguageData::_GAMEUPDATE1009,
                                          [this] { showGeneralsScreen(); });
    generals.gameObject().rect().stretch();
    generals_window_txt = &caption(generals, "generals_window_txt");
    engine::Button& borders =
        kit.button(row, "GoBorderWindow", &LanguageData::_borders, [this] { showWarRoomBroders(); });
    GoBorderWindow = &borders.gameObject();
    between(*GoBorderWindow, 0.5f, 1.0f);
    kit.followsDirection(row);

    send_warop_btn = &kit.button(body, "send_warop_btn", &LanguageData::_send_mission, [this] { sendWarOperation(); });
    bottomBand(send_warop_btn->gameObject(), kSendHeight, th.spacing);
    // Relies on the kit giving its buttons an Image component, since the result is used without a
    // null check.
    send_warop_btn->gameObject().getComponent<engine::Image>()->color = th.danger;
    send_warop_btn_txt = &caption(*send_warop_btn, "send_warop_btn_txt");
}

void showGameWarRoom::whenShown() {
    Zimo_Handler& h = handler();
    // The first showing of a run starts on attacks without a number of missiles or a pending
    // request, before its refresh, so its first look is of that window.
    if (!started_) {
        // Set once and not cleared here, so later showings keep the window, the number of missiles
        // and a pending resend.
        started_ = true;
        h.windowType = WarRoomWindow::Attacks;
        h.selectedQuantity = 0;
        updateWarWindow = false;
        resendAttack = false;
    }
    // Done at every showing, not just the first, so codes and results left by an earlier operation
    // don't carry over into the next one.
    clearErrorCodes();
    h.UAVResults = 0;
    playScreenSound(OtherSound::WarRoom, true);
    h.showScreenNumber = ScreenNumber::WarRoom;
    // Set again each time, because the picker's context is shared state that another screen may
    // have changed meanwhile.
    h.selectScreenForCountryID = PickerContext::WarRoom;
}

void showGameWarRoom::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Comes before everything else here: the portrait, the force counts and the missiles held are
    // read from the X values it loads.
    h.getPlayingCountryData();
    const bool spoken = screenReaderOn();

    GeneralsWindow->setActive(true);
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    ballistic_window_txt->setText(shown(texts, &LanguageData::_game_instructions289));
    generals_window_txt->setText(shown(texts, &LanguageData::_GAMEUPDATE1009));
    for (engine::Button* b : {select_warop_btn, select_target_btn, select_quantity_btn, send_warop_btn})
        b->setInteractable(true);
    refreshChoices(texts, spoken);
    refreshForces(texts, spoken);

    // One test drives all three panels in opposite senses, so the missile panel and the force
    // panels are never active together. The border forces window shows the same force panels as
    // the attacks window.
    const bool missiles = h.windowType == WarRoomWindow::BallisticMissiles;
    secondaryOption->setActive(missiles);
    army_status1->setActive(!missiles);
    army_status2->setActive(!missiles);

    if (spoken) {
        setSpoken(*imageViewTop, shown(texts, &LanguageData::_GAMEUPDATE1005));
        setSpoken(*GoBorderWindow, shown(texts, &LanguageData::_borders));
    }
}

void showGameWarRoom::refreshChoices(const LanguageData& texts, bool spoken) {
    const Zimo_Handler& h = handler();
    // Gives the bare words. Sentences are joined from such pieces first and passed through shown
    // once as a whole, so that any direction handling sees the complete line and not fragments.
    const auto text = [&texts](ScreenKit::Key key) { return (texts.*key).InnerText(); };
    const bool attacks = h.windowType == WarRoomWindow::Attacks;

    // The window button for border forces leads to them from attacks, back to attacks otherwise.
    borders_window_txt->setText(shown(text(attacks ? &LanguageData::_GAMEDETX323 : &LanguageData::_attack_window)));
    borders_window_icon->setSprite(attacks ? kBordersWindowSprite : kAttacksWindowSprite);

    // Country ids start at 1 and 0 means no target, so the name is looked up only for a real id.
    const bool targeted = h.targetCountry >= 1;
    const std::string target = targeted ? Map::CountryText(h.targetCountry) : std::string();
    select_target_btn_txt->setText(shown(targeted ? target : text(&LanguageData::_GAMEDETX209)));

    const bool counted = h.selectedQuantity >= 1;
    const std::string quantity = Functions::getFormatedAmount(h.selectedQuantity);
    select_quantity_btn_txt->setText(
        shown(counted ? quantity : text(&LanguageData::_select) + " " + text(&LanguageData::_GAMEDETX699)));

    // The starting values are those of the attacks window; the branches below replace all three
    // keys together for the other two windows, so title, prompt and Send agree.
    ScreenKit::Key titleKey = &LanguageData::_war_room, actionKey = &LanguageData::_war_type,
                   sendKey = &LanguageData::_send_mission;
    if (h.windowType == WarRoomWindow::BallisticMissiles) {
        titleKey = &LanguageData::_game_instructions289;
        actionKey = &LanguageData::_attack_results7;
        sendKey = &LanguageData::_launch_missiles;
    } else if (h.windowType == WarRoomWindow::BorderForces) {
        titleKey = &LanguageData::_GAMEDETX287;
        actionKey = &LanguageData::_GAMEDETX323;
        sendKey = &LanguageData::_GAMEDETX323;
    }
    title->setText(shown(text(titleKey)));
    send_warop_btn_txt->setText(shown(text(sendKey)));
    // The warhead is a choice of its own, not a "Select …" prompt.
    const std::string prompt = h.windowType == WarRoomWindow::BallisticMissiles
                                   ? text(actionKey)
                                   : text(&LanguageData::_select) + " " + text(actionKey);
    // As with the target, 0 means nothing chosen, and the operation's name is asked for only when
    // there is one.
    const bool chosen = h.selectedMission > 0;
    const std::string action = chosen ? War::warOperationType(h.selectedMission) : std::string();
    select_warop_btn_txt->setText(shown(chosen ? action : prompt));
    // Under the screen reader the captions say it themselves.
    showChoice(*targetHeading_, *select_target_btn_txt, shown(text(&LanguageData::_target_country)),
               targeted && !spoken);
    // The heading reuses the prompt's key, so a chosen action stands under the same word that
    // asked for it, which differs by window.
    showChoice(*actionHeading_, *select_warop_btn_txt, shown(text(actionKey)), chosen && !spoken);
    showChoice(*quantityHeading_, *select_quantity_btn_txt, shown(text(&LanguageData::_GAMEDETX699)),
               counted && !spoken);
    missilesHeld_->setText(
        shown(text(&LanguageData::_GAMEDETX62) + ": " + Functions::getFormatedAmount(h.BallisticMissilesX)));

    // From here on, the captions written above are replaced by longer ones for the screen reader,
    // so this part has to stay last.
    if (!spoken) return;
    const std::string bordersSpoken = text(&LanguageData::_new_update23) + " " +
                                      text(attacks ? &LanguageData::_GAMEDETX323 : &LanguageData::_attack_window);
    const std::string targetSpoken =
        targeted ? text(&LanguageData::_target_country) + " " + target : text(&LanguageData::_GAMEDETX208);
    const std::string quantitySpoken =
        counted ? quantity + " " + text(&LanguageData::_ballistic) + " " + text(&LanguageData::_GAMEDETX700)
                : text(&LanguageData::_select) + " " + text(&LanguageData::_ballistic) + " " +
                      text(&LanguageData::_GAMEDETX699) + " " + text(&LanguageData::_GAMEDETX700);
    // Here "Select" is spoken in the missiles window too, although the visible prompt leaves it
    // out there.
    const std::string actionSpoken = chosen ? text(&LanguageData::_mission_type) + " " + action
                                            : text(&LanguageData::_select) + " " + text(actionKey);
    // words is a reference, not a copy, so the strings must be named locals that live until the
    // loop ends; a temporary placed in the table would dangle.
    const struct {
        engine::Text* text;
        engine::GameObject* control;
        const std::string& words;
    } speaking[] = {
        {borders_window_txt, bordersWindowButton_, bordersSpoken},
        {select_target_btn_txt, &select_target_btn->gameObject(), targetSpoken},
        {select_quantity_btn_txt, &select_quantity_btn->gameObject(), quantitySpoken},
        {select_warop_btn_txt, &select_warop_btn->gameObject(), actionSpoken},
    };
    for (const auto& s : speaking) {
        s.text->setText(shown(s.words));
        // Caption and control get the same words, so what is seen matches what is read out.
        setSpoken(*s.control, shown(s.words));
    }
}

void showGameWarRoom::refreshForces(const LanguageData& texts, bool spoken) {
    const Zimo_Handler& h = handler();
    for (std::size_t i = 0; i < kForceCount; ++i) {
        const WarRoomForce& f = warRoomForces()[i];
        const std::int64_t count = f.count(h);
        // Troops are counted in 64 bits; the other counts format the same way.
        const std::string number = Functions::getFormatedAmountLong(count);
        // The panel already shows the unit above the count, so the bare number is enough. Under
        // the screen reader the unit is put in front of it, since the number is then read on its
        // own.
        forceTexts_[i]->setText(spoken ? shown((texts.*f.unit).InnerText() + " " + number) : number);
    }
}

void showGameWarRoom::everyFrame() {
    if (updateWarWindow) {
        // The flag is cleared before the work, so a request raised during the refresh is kept for
        // the next frame instead of being lost. The resend below follows the same rule.
        updateWarWindow = false;
        refreshNow();
    }
    // Comes after the refresh, so if both requests are pending the screen is redrawn first and the
    // operation sent second, in the same frame.
    if (resendAttack) {
        resendAttack = false;
        sendWarOperation();
    }
}

void showGameWarRoom::sendWarOperation() {
    Zimo_Handler& h = handler();
    // The attempt is handed over whole; this method only decides how to present its outcome, so
    // Send stays pressable even with no target or action chosen.
    const WarOperationOutcome outcome = carryOutWarOperation(h, LandMassX, LandMassY);
    if (outcome.end == WarOperationEnd::Results) {
        open(ScreenId::showGameWarRoomResults);
        return;
    }
    // A move of forces is reported over its own sound, which plays on under the report.
    if (outcome.loopMoveSound)
        startRoutine(SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(h.selectedMission, 0), true));
    // The sound and this option hang on the same flag: the routine is started first and the
    // message must then not stop it. For other messages the current sound is stopped.
    showErrorMessage({outcome.message, outcome.returnScreen}, {.stopSound = !outcome.loopMoveSound});
}

void showGameWarRoom::showGameMenu() { open(ScreenId::menuSelectMain); }

// Asks the picker to rebuild its list, as the borders screen is asked to refresh again when it is
// opened below.
void showGameWarRoom::showSelectCountryMenu() { open<menuSelectCountry>({.reloadList = true}); }

void showGameWarRoom::showSelectWarActionMenu() { open(ScreenId::menuSelectWarAction); }

void showGameWarRoom::showQuantityBallistic() { open(ScreenId::menuSelectQuantityBallistic); }

void showGameWarRoom::showWarRoomBroders() { open<showGameWarRoomBorders>({.refreshAgain = true}); }

void showGameWarRoom::showGeneralsScreen() { open(ScreenId::showGameWarRoomGenerals); }

void showGameWarRoom::showWarRoomWindowTypeA() { toggleWindow(WarRoomWindow::BorderForces); }

void showGameWarRoom::showWarRoomWindowTypeB() { toggleWindow(WarRoomWindow::BallisticMissiles); }

// Switches between attacks and one other window. The caller's window counts only when leaving
// attacks; from either of the others, both buttons lead back to attacks.
void showGameWarRoom::toggleWindow(int window) {
    // A new window starts without an action or a target; the number of missiles stays.
    Zimo_Handler& h = handler();
    // Cleared because the code chosen in one window need not be an action of the next.
    h.selectedMission = 0;
    h.targetCountry = 0;
    // From attacks, the missiles button gives the missiles window. Pressing the borders button
    // there gives attacks, not border forces; a second press is needed to reach those.
    h.windowType = h.windowType == WarRoomWindow::Attacks ? window : WarRoomWindow::Attacks;
    // The redraw is left to everyFrame, so the button's handler ends before its captions and
    // panels change.
    updateWarWindow = true;
}
