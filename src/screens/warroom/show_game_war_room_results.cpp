/*
 * Lays out the battle report page and fills it from the shared handler, where the finished attack
 * left its mission and outcome. buildLayout creates the widgets and keeps pointers to them, so it
 * has to run before whenShown, which rewinds the list and starts sound and animation, and before
 * refresh, which composes the texts. The ways out differ in what they reset: Back and the menu
 * clear the attack's choices through leaveResults, while repeating the rebel attack keeps them and
 * hands the war room a request.
 */
#include "screens/warroom/show_game_war_room_results.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/fitted_text.h"
#include "screens/news/news_page_top.h"
#include "screens/warroom/show_game_war_room.h"
#include "screens/warroom/war_results_texts.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kTopHeight = 200.0f, kPortraitSide = 170.0f;
constexpr float kRepeatBandHeight = 150.0f;

}  // namespace

void showGameWarRoomResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_war_news_title, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("title");
    ExitIcon = &frame.backButton.gameObject();

    // The top: the report's heading and the date beside the player's leader, who leads to the
    // in-game menu.
    const NewsPageTop top = buildNewsPageTop(
        kit, frame.body, kTopHeight, kPortraitSide, [this] { showGameMenu(); }, &LanguageData::_GAMEUPDATE1005);
    imageViewTop = &top.top;
    menuIcon = &top.menuIcon;
    const float besidePortrait = kPortraitSide + th.spacing;
    // Two stacked halves of the top band: the upper cell carries a heading bound to a language
    // text, while the date itself goes into turnDate below it on each refresh.
    gameDate = &warReportCell(kit, top.top, "gameDate", {0.0f, 0.5f}, {1.0f, 1.0f}, th.heading,
                              engine::TextAlignment::MiddleLeft, false);
    kit.bind(*gameDate, &LanguageData::_GAMEDETX400);
    turnDate = &warReportCell(kit, top.top, "turnDate", {0.0f, 0.0f}, {1.0f, 0.5f}, th.body,
                              engine::TextAlignment::MiddleLeft, false);
    for (engine::Text* t : {gameDate, turnDate}) {
        // Both cells give up the portrait's width plus one spacing. With a centred pivot, moving
        // left by half of that keeps the left edge in place and frees the whole strip on the
        // right: with a spacing of 20 the cell is 190 narrower and moves 95.
        t->gameObject().rect().sizeDelta = {-besidePortrait, 0.0f};
        t->gameObject().rect().anchoredPosition = {-besidePortrait * 0.5f, 0.0f};
    }

    engine::GameObject& area = frame.body.createChild("Report");
    area.rect().stretch(0, 0, 0, kTopHeight + 2 * th.spacing);
    auto list = kit.scrollList(area, "scrollViewCheck");
    scrollViewCheck = &list.content;
    view.build(kit, gameObject(), list.content, engine());

    // After an attack on the rebels: the same attack again, at once.
    engine::GameObject& repeat = list.content.createChild("AttackRebels");
    repeat.rect().topBand(kRepeatBandHeight);
    engine::Button& button =
        kit.button(repeat, "attack_rebels_btn", &LanguageData::_GAMEDETX500, [this] { resendAttackOnRebels(); });
    button.gameObject().rect().anchorAt({0.5f, 0.5f}, {1080.0f - 4 * th.padding, th.buttonHeight});
    button.label()->gameObject().setName("attack_rebels_txt");
    fittedText(*button.label(), th.body, engine::TextAlignment::MiddleCenter, true);
    // Holds the band around the button, not the button itself, so that hiding it in refresh takes
    // the whole row away.
    attack_rebels_btn = &repeat;
}

void showGameWarRoomResults::fastScrollUp() { scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f}; }

// Looks the animation up by mission and outcome, taking the first entry that contains the name.
// Both handler fields must still describe the battle being reported.
void showGameWarRoomResults::loadGifPath() {
    const Zimo_Handler& h = handler();
    view.gifPlayer->gifData =
        view.gifDataContainer->firstContaining(Animations::GetWarGifByOP_Large(h.selectedMission, h.WarWin));
}

void showGameWarRoomResults::whenShown() {
    // The list may still stand where the reader left it at an earlier showing.
    fastScrollUp();
    const Zimo_Handler& h = handler();
    startRoutine(SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(h.selectedMission, h.WarWin), false));
    loadGifPath();
    handler().showScreenNumber = ScreenNumber::WarResults;
}

void showGameWarRoomResults::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getZombiesData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    // Has to come before composeWarResults, which reads the same handler.
    prepareWarResults(h);
    attack_rebels_btn->setActive(h.selectedMission == WarAction::RebelsAttack);

    const bool reader = screenReaderOn();
    const WarReport report = composeWarResults(h, reader);
    view.show(report);
    // A report without one of these lines leaves the text kept from an earlier report untouched.
    if (report.missileAttackShown) baliMessage = report.missileAttack;
    if (report.superPowersShown) superpowerMessage = report.superPowers;

    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    turnDate->setText(shown(texts._GAMEDETX345.InnerText() + ": " + Functions::showGameDate(h.TurnPassX, startYear)));
    if (reader) {
        setSpoken(*imageViewTop, shown(texts, &LanguageData::_GAMEUPDATE1005));
        setSpoken(*ExitIcon, shown(texts._BACK.InnerText() + " " + texts._war_room.InnerText()));
    }
}

// Clears the chosen quantity so that the next operation does not start with this attack's number
// of missiles, and stops the sound, which runs as a routine of its own and could otherwise outlast
// the page.
void showGameWarRoomResults::leaveResults() {
    stopSound();
    Zimo_Handler& h = handler();
    h.selectedQuantity = 0;
    h.windowType = WarRoomWindow::Attacks;
}

void showGameWarRoomResults::goBackToScreen() {
    leaveResults();
    open<showGameWarRoom>({.dropRequests = true});
}

void showGameWarRoomResults::showGameMenu() {
    leaveResults();
    // The war room stays hidden: its requests only drop, so that none waits for its next showing.
    showGameWarRoom::updateWarWindow = false;
    showGameWarRoom::resendAttack = false;
    open(ScreenId::menuSelectMain);
}

// Skips leaveResults, so quantity and window stay as they are. The mission is set before opening
// because the war room acts on the handler when it receives the request. No target is needed:
// carrying out a rebel attack puts the player's own country in its place.
void showGameWarRoomResults::resendAttackOnRebels() {
    stopSound();
    handler().selectedMission = WarAction::RebelsAttack;
    open<showGameWarRoom>({.resendAttack = true});
}
