/*
 * Shows the world missions with their cost, chance, description and a start control. The entries
 * are built once and their changing parts kept in missions_; a refresh reloads the missions into
 * the handler and rewrites those parts. A tap on a start control tries to start that mission: a
 * refusal opens an error message, while a success raises updateScreen, and the next frame
 * refreshes the whole page. Mission numbers start at 1 and link the entry, its texts, its state
 * and its control.
 */
#include "screens/news/show_game_world_missions.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/news.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/title_bar_icon.h"
#include "screens/news/world_mission_texts.h"
#include "screens/news/world_missions.h"
#include "state/codes/error_return_code.h"
#include "state/codes/general_news.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";

// The help card that explains the world missions.
constexpr int kMissionsHelpScreen = 9, kMissionsHelpType = 0;

constexpr float kSubTitleHeight = 130.0f, kHeadingsHeight = 60.0f, kHeaderIconSide = 110.0f;
// An entry is laid out from its top edge down. With a spacing of 10 the title covers 10 to 120,
// the values 130 to 300, and the information 320 to 530, which leaves 10 below it.
constexpr float kEntryHeight = 540.0f, kIconSide = 110.0f, kTitleHeight = 110.0f;
constexpr float kValuesTop = 130.0f, kValuesHeight = 170.0f, kInfoTop = 320.0f;
constexpr float kDotSide = 56.0f;

// Columns of an entry's values, as fractions of its width; the headings take the same.
constexpr float kCostTo = 0.42f, kChanceTo = 0.64f, kStartFrom = 0.66f;

// How the start control shows each state: its label's key (none: the placeholder), its dot and
// the tint of its backdrop.
struct StartLook {
    ScreenKit::Key label;
    const char* dot;
    engine::Color tint;
};
// The looks are static because the function returns a reference, which must stay valid after the
// call.
const StartLook& startLook(MissionControl control) {
    static const StartLook running{&LanguageData::_GAMEUPDATE1186, "icon_greendot_btn",
                                   engine::Color::rgb8(0, 104, 53)};
    static const StartLook unavailable{nullptr, "icon_reddot_btn", engine::Color::rgb8(130, 0, 40)};
    static const StartLook available{&LanguageData::_select, "icon_orangedot", engine::Color::rgb8(0, 104, 53)};
    switch (control) {
        case MissionControl::Running: return running;
        case MissionControl::Unavailable: return unavailable;
        // Available leaves the switch for the return below it, which also gives a result for a
        // value outside the named cases.
        case MissionControl::Available: break;
    }
    return available;
}

// Puts an object between two fractions of its parent's width, at a distance below the parent's top
// edge. For example, from 0 to 0.42 with an inset of 12 in a parent 1000 wide gives a width of 420
// - 24 = 396, from 12 to 408. The top is negated because positions grow upwards.
void place(engine::GameObject& o, float from, float to, float top, float height, float inset) {
    engine::RectTransform& r = o.rect();
    r.anchorMin = {from, 1.0f};
    r.anchorMax = {to, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.sizeDelta = {-2.0f * inset, height};
    r.anchoredPosition = {0.0f, -top};
}

std::string suffix(int k) { return std::to_string(k); }

}  // namespace

void showGameWorldMissions::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1031, [this] { showGameMenu(); });
    imageViewHelp = &titleBarIconButton(kit, frame, "imageViewHelp", &LanguageData::_GAMEDETX51,
                                        std::string(kSprites) + "icon_question", [this] { openOptionInformation(); })
                         .gameObject();

    const auto left = engine::TextAlignment::MiddleLeft;
    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kSubTitleHeight, th.spacing, th.padding, th.padding);
    engine::Image& top = kit.picture(header, "imageViewTop", std::string(kSprites) + "icon_missions");
    top.gameObject().rect().anchorAt({0.0f, 0.5f}, {kHeaderIconSide, kHeaderIconSide});
    top.gameObject().rect().pivot = {0.0f, 0.5f};
    imageViewTop = &top.gameObject();
    kit.speaks(*imageViewTop, &LanguageData::_GAMEUPDATE1005);
    engine::Text& subTitle = kit.text(header, "subTitle", &LanguageData::_GAMEUPDATE1048, th.small);
    subTitle.gameObject().rect().stretch(kHeaderIconSide + th.padding, 0.0f, 0.0f, 0.0f);
    fittedText(subTitle, th.small, left, true);

    engine::GameObject& headings = frame.body.createChild("Headings");
    headings.rect().topBand(kHeadingsHeight, kSubTitleHeight + 2 * th.spacing, 2 * th.padding, 2 * th.padding);
    auto headingText = [&](const char* name, ScreenKit::Key key, float from, float to) {
        engine::Text& t = kit.text(headings, name, key, th.small);
        place(t.gameObject(), from, to, 0.0f, kHeadingsHeight, 0.0f);
        // fittedText returns the text it was given, so the colour is set on the same object.
        fittedText(t, th.small, left, false).color = th.textMuted;
    };
    headingText("costText", &LanguageData::_GAMEUPDATE1447, 0.0f, kCostTo);
    headingText("chanceText", &LanguageData::_GAMEUPDATE1448, kCostTo, kChanceTo);
    headingText("informationText", &LanguageData::_GAMEUPDATE1420, kStartFrom, 1.0f);

    engine::GameObject& listArea = frame.body.createChild("Missions");
    // With a spacing of 10 the header ends at 140, the headings cover 150 to 210, and the list
    // starts at 220.
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kSubTitleHeight + kHeadingsHeight + 3 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "MissionList");
    scrollViewCheck = &list.content;
    // Both ends are included, and refresh walks the same range: a mission added at either end
    // needs a slot in missions_ as well.
    for (int k = WorldMission::Quantum; k <= WorldMission::Machines; ++k) buildMission(kit, list.content, k);
    // The rows too, every object of each one.
    for (engine::GameObject* piece : {&header, &headings, &list.content}) kit.followsDirection(*piece);
}

void showGameWorldMissions::buildMission(ScreenKit& kit, engine::GameObject& list, int k) {
    const engine::Theme& th = engine::theme();
    // Missions count from 1 and slots from 0, so mission 1 uses slot 0.
    Mission& m = missions_[static_cast<std::size_t>(k - 1)];
    engine::GameObject& entry = list.createChild("mission" + suffix(k));
    entry.rect().topBand(kEntryHeight);
    // The row colours count from 0 while k counts from 1: mission 1 is row 0 and takes the even
    // colour, mission 2 is row 1 and takes the odd one.
    entry.addComponent<engine::Image>().color = k % 2 == 0 ? th.listRowOdd : th.listRowEven;

    // The entry uses the picture of the news item that reports this mission as completed.
    const std::string icon = News::generalNewsImageName(GeneralNewsCode::missionCompleted(k));
    engine::Image& picture = kit.picture(entry, "missionIcon" + suffix(k), icon);
    picture.gameObject().rect().anchorAt({0.0f, 1.0f}, {kIconSide, kIconSide}, {th.padding, -th.spacing});
    picture.gameObject().rect().pivot = {0.0f, 1.0f};
    picture.raycastTarget = false;

    const auto left = engine::TextAlignment::MiddleLeft;
    const auto upperLeft = engine::TextAlignment::UpperLeft;
    m.missionTitle = &kit.text(entry, "missionTitle" + suffix(k), worldMissionTexts(k).title, th.heading);
    engine::RectTransform& title = m.missionTitle->gameObject().rect();
    title.topBand(kTitleHeight, th.spacing, kIconSide + 2 * th.padding, th.padding);
    fittedText(*m.missionTitle, th.heading, left, false).color = th.accent;

    m.missionCostTxt = &kit.text(entry, "missionCostTxt" + suffix(k), th.small);
    place(m.missionCostTxt->gameObject(), 0.0f, kCostTo, kValuesTop, kValuesHeight, th.padding);
    fittedText(*m.missionCostTxt, th.small, upperLeft, false);
    m.missionChanceTxt = &kit.text(entry, "missionChanceTxt" + suffix(k), th.small);
    place(m.missionChanceTxt->gameObject(), kCostTo, kChanceTo, kValuesTop, kValuesHeight, th.padding * 0.5f);
    fittedText(*m.missionChanceTxt, th.small, upperLeft, true);

    // The start control over its tinted backdrop, with its status dot.
    engine::Image& backdrop = kit.picture(entry, "missionStartBtn" + suffix(k), "");
    backdrop.preserveAspect = false;
    // Leaves the taps to the button, which is placed on exactly the same area.
    backdrop.raycastTarget = false;
    place(backdrop.gameObject(), kStartFrom, 1.0f, kValuesTop, th.buttonHeight, th.padding * 0.5f);
    m.missionStartBtn = &backdrop;
    // The last argument, k, is what the handler receives as its mission number.
    engine::Button& start = kit.button(
        entry, "missionStart" + suffix(k), &LanguageData::_select, [this](int mission) { selectMission(mission); }, k);
    place(start.gameObject(), kStartFrom, 1.0f, kValuesTop, th.buttonHeight, th.padding * 0.5f);
    // The backdrop carries the colour; the control only takes the taps and darkens while pressed.
    start.normalColor = engine::Color::clear();
    // Clear as well, so that a disabled control still shows the backdrop's tint, which tells its
    // state.
    start.disabledColor = engine::Color::clear();
    start.pressedColor = engine::Color::rgb8(0, 0, 0, 80);
    start.gameObject().getComponent<engine::Image>()->color = engine::Color::clear();
    m.missionStart = &start;
    m.missionStartTxt = start.label();
    m.missionStartTxt->gameObject().setName("missionStartTxt" + suffix(k));
    // The label starts to the right of the dot. With a spacing of 10 the dot covers 10 to 66 and
    // the label starts at 76.
    m.missionStartTxt->gameObject().rect().stretch(kDotSide + 2 * th.spacing, 0.0f, th.spacing, 0.0f);
    fittedText(*m.missionStartTxt, th.button, engine::TextAlignment::MiddleCenter, false);
    engine::Image& dot = kit.picture(start.gameObject(), "missionStartIcon" + suffix(k), "");
    dot.gameObject().rect().anchorAt({0.0f, 0.5f}, {kDotSide, kDotSide}, {th.spacing, 0.0f});
    dot.gameObject().rect().pivot = {0.0f, 0.5f};
    dot.raycastTarget = false;
    m.missionStartIcon = &dot;

    m.missionInfoTxt = &kit.text(entry, "missionInfoTxt" + suffix(k), th.small);
    place(m.missionInfoTxt->gameObject(), 0.0f, 1.0f, kInfoTop, kEntryHeight - kInfoTop - th.spacing, th.padding);
    fittedText(*m.missionInfoTxt, th.small, upperLeft, true).color = th.textMuted;
}

void showGameWorldMissions::whenShown() {
    fastScrollUp();
    playScreenSound(OtherSound::Factories, true);
    // Has the next frame refresh the page, so the entries show the current state of the missions.
    updateScreen = true;
}

void showGameWorldMissions::refresh(const LanguageData& texts) {
    // The missions are reloaded before the entries are filled, since fillMission reads their state
    // from the handler. This makes a refresh enough to show a mission just started.
    loadWorldMissions(handler(), db());
    const bool reader = screenReaderOn();
    for (int k = WorldMission::Quantum; k <= WorldMission::Machines; ++k) fillMission(texts, k, reader);
}

void showGameWorldMissions::fillMission(const LanguageData& texts, int k, bool screenReader) {
    Mission& m = missions_[static_cast<std::size_t>(k - 1)];
    m.missionCostTxt->setText(shown(missionCostText(texts, k, screenReader)));
    m.missionChanceTxt->setText(shown(missionChanceText(texts, k, handler().missionCompleted(k), screenReader)));
    m.missionInfoTxt->setText(shown(missionInformationText(texts, k, screenReader)));

    const MissionControl control = missionControl(handler(), k);
    const StartLook& look = startLook(control);
    // Running and Available have a label key and show its text in the current language.
    // Unavailable has none: it shows the dashes, or an empty label when the screen reader is on.
    std::string label;
    if (look.label)
        label = shown(texts, look.label);
    else  // only this placeholder is shown as it stands; the screen reader says nothing for it
        label = screenReader ? "" : " --- ";
    m.missionStartIcon->setSprite(std::string(kSprites) + look.dot);
    m.missionStartBtn->color = look.tint;
    // Only an available mission can be tapped; a running or unavailable one keeps its dot and tint
    // but does not respond.
    m.missionStart->setInteractable(control == MissionControl::Available);
    m.missionStartTxt->setText(label);
    // The control speaks which mission it starts, and its state where it has one.
    if (screenReader) {
        // worldMissionTexts gives a pointer to a member of the language data, so the title is read
        // from the texts passed in.
        const std::string title = (texts.*worldMissionTexts(k).title).InnerText();
        // An available mission speaks its title followed by the label. An unavailable one has an
        // empty label here, so it speaks the title alone, without a trailing space.
        setSpoken(m.missionStart->gameObject(), label.empty() ? shown(title) : shown(title + " " + label));
    }
}

void showGameWorldMissions::everyFrame() {
    if (!updateScreen) return;
    // Taken down before the refresh, so one request leads to one refresh.
    updateScreen = false;
    refreshNow();
}

void showGameWorldMissions::selectMission(int k) {
    stopSound();
    // Zero means the mission was started. Another value is the code of the refusal, which goes to
    // the error message, and the page is then not asked to refresh.
    if (const int refusal = startWorldMission(handler(), db(), k); refusal != 0) {
        showRefusal(refusal);
        return;
    }
    // The refresh waits for the next frame, which reloads all the missions and not just this one.
    updateScreen = true;
}

// The message code is paired with WorldMissions, which marks this page as its source.
void showGameWorldMissions::showRefusal(int message) { showErrorMessage({message, ErrorReturnCode::WorldMissions}); }

void showGameWorldMissions::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameWorldMissions::openOptionInformation() {
    // Both fields are set before the card is opened, so they already hold the right help text's
    // choice when it appears.
    handler().optionInformationScreen = kMissionsHelpScreen;
    handler().optionInformationType = kMissionsHelpType;
    open(ScreenId::popOptionInformation);
}

// Puts the list content back at its starting position, so a new showing does not keep the earlier
// scroll. It needs the content made in buildLayout.
void showGameWorldMissions::fastScrollUp() { scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f}; }
