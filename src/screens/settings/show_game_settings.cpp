/*
 * Builds the settings list once, then brings it up to date at each refresh from the saved
 * settings, the configuration, the database and the application's window state. buildLayout keeps
 * pointers to the groups, marks and labels that change later, and refresh uses them unchecked, so
 * the layout must come first. A switch press, by button or by key, runs one handler that changes
 * the stored state and then asks for a refresh, which redraws the marks and, while the screen
 * reader is on, the spoken texts. The other entries open a screen, an external link or change the
 * window mode.
 */
#include "screens/settings/show_game_settings.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/settings/player_settings_switches.h"
#include "screens/settings/screen_reader_switch.h"
#include "state/codes/kind_of_game.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

// Room at the end of a switch for its on or off mark.
constexpr float kMarkWidth = 220.0f;
// The fixed words the window-mode entry shows until the next refresh.
constexpr const char* kWindowedWords = "Windowed Screen";
constexpr const char* kFullScreenWords = "Full Screen";
// Zimo_Handler::showScreenNumber while the settings are shown.

std::string text(const LanguageText& key) { return key.InnerText(); }

// An entry of the list: a group of one button's height, the button filling it.
engine::GameObject& group(engine::GameObject& list, const char* name) {
    // Entries are hidden and shown through this group, which takes the button inside along with
    // it.
    engine::GameObject& g = list.createChild(name);
    g.rect().sizeDelta.y = engine::theme().buttonHeight;
    return g;
}

engine::Button& entry(ScreenKit& kit, engine::GameObject& parent, const char* name, const char* label,
                      ScreenKit::Key key, std::function<void()> action) {
    engine::Button& b = kit.button(parent, name, key, std::move(action));
    b.gameObject().rect().stretch();
    // The label object gets a name of its own, apart from the button's, so the two can be told
    // apart in the object tree.
    b.label()->gameObject().setName(label);
    return b;
}

// The on or off mark inside a switch, at its end.
engine::GameObject& mark(ScreenKit& kit, engine::GameObject& button, const std::string& name, ScreenKit::Key key,
                         engine::Color color) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& panel = button.createChild(name + "Panel");
    // Pinned to the right edge over the button's full height; placeSwitch later moves the
    // horizontal anchors and pivot when the direction changes.
    panel.rect().anchorMin = {1.0f, 0.0f};
    panel.rect().anchorMax = {1.0f, 1.0f};
    panel.rect().pivot = {1.0f, 0.5f};
    // With a padding of 10 the panel is 210 wide and 20 shorter than the button. The shift of 5
    // from the edge then leaves 5 free on each side of the 220 wide strip.
    panel.rect().sizeDelta = {kMarkWidth - th.padding, -2 * th.padding};
    panel.rect().anchoredPosition = {-th.padding / 2, th.buttonEdge / 2};
    panel.addComponent<engine::Image>().color = color;
    engine::Text& t = kit.text(panel, name + "_txt", key, th.body);
    t.gameObject().rect().stretch();
    t.alignment = engine::TextAlignment::MiddleCenter;
    t.autoSize = true;
    t.minSize = th.smallestReadable;
    t.maxSize = th.body;
    return panel;
}

}  // namespace

// Both marks are built in the same place, and showSwitch leaves one of them active. The handler
// comes as a member pointer, so the button runs the same method that everyFrame calls for the key.
showGameSettings::Switch showGameSettings::addSwitch(ScreenKit& kit, engine::GameObject& list, const char* name,
                                                     const char* label, ScreenKit::Key key, const char* panels,
                                                     void (showGameSettings::*pressed)()) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& g = group(list, name);
    // The group is created under the button's name and renamed here, so group and button do not
    // share one name.
    g.setName(std::string(name) + "GO");
    Switch s;
    s.button = &entry(kit, g, name, label, key, [this, pressed] { (this->*pressed)(); });
    // The label ends where the strip for the mark begins, so a long text cannot run under it.
    s.button->label()->gameObject().rect().stretch(th.padding, th.buttonEdge, kMarkWidth, 0.0f);
    // The prefix "sound" gives a panel named "soundONPanel" holding a text named "soundON_txt".
    s.onPanel = &mark(kit, s.button->gameObject(), std::string(panels) + "ON", &LanguageData::_on, th.accent);
    s.offPanel = &mark(kit, s.button->gameObject(), std::string(panels) + "OFF", &LanguageData::_off, th.disabled);
    return s;
}

void showGameSettings::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::kit::ScreenFrame frame = kit.frame(gameObject(), &LanguageData::_sandbox_1, [this] { goBack(); });
    frame.title.gameObject().setName("settings_top_txt");
    engine::kit::ScrollList scroll = kit.scrollList(frame.body, "Settings");
    engine::GameObject& list = scroll.content;

    sound_ = addSwitch(kit, list, "SoundButtonPressed", "sound_txt", &LanguageData::_sound, "sound",
                       &showGameSettings::SoundButtonPressed);
    information_ = addSwitch(kit, list, "InformationButtonPressed", "information_txt", &LanguageData::_GAMEUPDATE1405,
                             "information", &showGameSettings::InformationButtonPressed);
    audioDescription_ =
        addSwitch(kit, list, "AudioDescriptionButtonPressed", "AudioDescription_txt", &LanguageData::_new_update39,
                  "audioDescription", &showGameSettings::AudioDescriptionButtonPressed);

    CenterLLGO = &group(list, "CenterLLGO");
    entry(kit, *CenterLLGO, "loadMenuPopupLanguage", "Language_txt", &LanguageData::_leader_language,
          [this] { loadMenuPopupLanguage(); });

    ScreenSizeGO = &group(list, "ScreenSizeGO");
    ScreenSize_button = &entry(kit, *ScreenSizeGO, "selectScreenSize", "ScreenSize_txt", &LanguageData::_GAMEUPDATE1407,
                               [this] { selectScreenSize(); });
    // Kept because two places write it: refresh in the current language, and selectScreenSize
    // right after the mode changes.
    ScreenSize_txt = ScreenSize_button->label();

    KeyboardGO = &group(list, "KeyboardGO");
    entry(kit, *KeyboardGO, "showKeyboardKeys", "Keyboard_txt", &LanguageData::_GAMEUPDATE1408,
          [this] { showKeyboardKeys(); });

    GameTutorialGO = &group(list, "GameTutorialGO");
    entry(kit, *GameTutorialGO, "OpenGameTutorial", "GameTutorial_txt", &LanguageData::_tutorial,
          [this] { OpenGameTutorial(); });

    FixGameDataLL = &group(list, "FixGameDataLL");
    entry(kit, *FixGameDataLL, "loadFixGameData", "FixGameData_txt", &LanguageData::_fix_game_data1,
          [this] { loadFixGameData(); });

    // A local is enough here, as no later step hides this entry or changes its text.
    engine::GameObject& cache = group(list, "ClearGameCacheGO");
    entry(kit, cache, "loadPopupClearGameCache", "ClearGameCache_txt", &LanguageData::_clear_game_cache1,
          [this] { loadPopupClearGameCache(); });

    // The account number: a plain line, spoken as it reads.
    PlayerIDGO = &group(list, "PlayerIDGO");
    // A separate object around the text: refreshSpoken attaches the spoken version to it, not to
    // the text itself.
    PlayerID_game_settings = &PlayerIDGO->createChild("PlayerID_game_settings");
    PlayerID_game_settings->rect().stretch();
    // Made without a language key, since refresh composes the line from a translated word and the
    // number.
    PlayerID_txt = &kit.text(*PlayerID_game_settings, "PlayerID_txt", th.body);
    PlayerID_txt->gameObject().rect().stretch(th.padding, 0.0f, th.padding, 0.0f);
    PlayerID_txt->alignment = engine::TextAlignment::MiddleCenter;
    PlayerID_txt->autoSize = true;
    PlayerID_txt->minSize = th.smallestReadable;
    PlayerID_txt->maxSize = th.body;
    PlayerID_txt->color = th.textMuted;

    buildOtherGames(kit, list);

    engine::GameObject& back = group(list, "BackMainGO");
    BackMain_button = &entry(kit, back, "loadGameStartScreen", "BackMain_txt", &LanguageData::_BACK,
                             [this] { loadGameStartScreen(); });
}

void showGameSettings::buildOtherGames(ScreenKit& kit, engine::GameObject& list) {
    const engine::Theme& th = engine::theme();
    MoreGamesGO = &list.createChild("MoreGamesGO");
    // Room for two rows: the title above and one line of buttons below, however many games are
    // linked.
    MoreGamesGO->rect().sizeDelta.y = th.rowHeight + th.buttonHeight;
    engine::Text& title = kit.text(*MoreGamesGO, "MoreGames_txt", &LanguageData::_exstrascreen2, th.body);
    // Anchored to the top edge at full width, so the title stays clear of the buttons, which
    // refreshOtherGames anchors to the bottom.
    title.gameObject().rect().anchorMin = {0.0f, 1.0f};
    title.gameObject().rect().anchorMax = {1.0f, 1.0f};
    title.gameObject().rect().pivot = {0.5f, 1.0f};
    title.gameObject().rect().sizeDelta = {0.0f, th.rowHeight};
    title.alignment = engine::TextAlignment::MiddleCenter;
    title.autoSize = true;
    title.minSize = th.smallestReadable;
    title.maxSize = th.body;
    // The buttons share the row below the title; refreshOtherGames places the configured ones.
    for (int game = 1; game <= kOtherGames; ++game) {
        // The game number travels with the button and comes back as the argument of MoreGames, so
        // one handler serves them all.
        engine::Button& b = kit.button(
            *MoreGamesGO, "MoreGames" + std::to_string(game), &LanguageData::_exstrascreen2,
            [this](int id) { MoreGames(id); }, game);
        // Games count from 1 and the array from 0: game 1 is kept in slot 0.
        moreGames_[static_cast<std::size_t>(game - 1)] = &b;
    }
}

void showGameSettings::whenShown() { handler().showScreenNumber = ScreenNumber::Settings; }

void showGameSettings::refresh(const LanguageData& texts) {
    // This belongs to refresh, not to whenShown, so in an online game it also runs on the refresh
    // after a switch press.
    if (handler().typeOfGamePlaying == KindOfGame::Online) db().emptyPlayersData();
    // The list is mirrored only for a right-to-left language with the reader off; with the reader
    // on, the marks stay at the right. Switching the reader can therefore move them, which is why
    // they are placed anew at each refresh.
    const bool rightToLeft = !handler().isFontLTR && !Language::screenReaderOn();
    for (const Switch* control : {&sound_, &information_, &audioDescription_}) placeSwitch(*control, rightToLeft);
    // The marks are read back from the stored state, so they are right even if a value was changed
    // elsewhere.
    showSwitch(sound_, settings().sound);
    showSwitch(information_, settings().gameHelp);
    showSwitch(audioDescription_, screenReaderOn());

    PlayerID_txt->setText(shown(text(texts._MULTIPL190) + ": " + std::to_string(handler().uID)));
    // Asked of the application each time instead of remembered, so the entry follows the real
    // window state.
    const bool fullScreen = engine().services().application().isFullScreen();
    ScreenSize_txt->setText(shown(texts, fullScreen ? &LanguageData::_GAMEUPDATE1406 : &LanguageData::_GAMEUPDATE1407));
    // Has to come after the two texts above are set, because refreshSpoken reads the number line
    // and the window-mode line back from their labels.
    if (screenReaderOn()) refreshSpoken(texts);

    FixGameDataLL->setActive(offersGameRepair(db()));
    // Without a configured video there is nothing to open, so the entry is hidden.
    GameTutorialGO->setActive(!config().text(ConfigKeys::tutorialVideo).empty());
    PlayerIDGO->setActive(true);
    CenterLLGO->setActive(true);
    // The window mode is the desktop's own; the keyboard help stays closed (see the header).
    ScreenSizeGO->setActive(true);
    KeyboardGO->setActive(false);
    refreshOtherGames(texts);
}

// Gives the controls a spoken text that includes their state, which the eye takes from the
// coloured mark. Called only while the reader is on.
void showGameSettings::refreshSpoken(const LanguageData& texts) {
    const std::string on = text(texts._on);
    const std::string off = text(texts._off);
    setSpoken(sound_.button->gameObject(), shown(text(texts._sound) + " " + (settings().sound ? on : off)));
    setSpoken(information_.button->gameObject(),
              shown(text(texts._GAMEUPDATE1405) + " " + (settings().gameHelp ? on : off)));
    // No test is needed for the state: this method runs only with the reader on, so the answer is
    // "on".
    setSpoken(audioDescription_.button->gameObject(), shown(text(texts._new_update39) + ": " + on));
    setSpoken(*PlayerID_game_settings, PlayerID_txt->text());
    setSpoken(BackMain_button->gameObject(), shown(text(texts._BACK) + " " + text(texts._game_instructions54)));
    setSpoken(ScreenSize_button->gameObject(), ScreenSize_txt->text());
}

// Works in two passes: the first counts the linked games to find the width of a button, the second
// places them side by side. A game without a store page is hidden and leaves no gap.
void showGameSettings::refreshOtherGames(const LanguageData& texts) {
    const engine::Theme& th = engine::theme();
    int shownGames = 0;
    for (int game = 1; game <= kOtherGames; ++game)
        if (!config().text(ConfigKeys::otherGameStorePage(game)).empty()) ++shownGames;
    MoreGamesGO->setActive(shownGames > 0);
    // Also keeps the division below from dividing by zero.
    if (shownGames == 0) return;
    // With two linked games the width is 0.5: the first button spans 0 to 0.5 of the row and the
    // second 0.5 to 1.
    const float width = 1.0f / static_cast<float>(shownGames);
    int place = 0;
    for (int game = 1; game <= kOtherGames; ++game) {
        engine::Button& b = *moreGames_[static_cast<std::size_t>(game - 1)];
        const bool linked = !config().text(ConfigKeys::otherGameStorePage(game)).empty();
        b.gameObject().setActive(linked);
        // place is not advanced for a hidden button, so the next linked game takes its spot.
        if (!linked) continue;
        engine::RectTransform& r = b.gameObject().rect();
        r.anchorMin = {width * static_cast<float>(place), 0.0f};
        r.anchorMax = {width * static_cast<float>(place + 1), 0.0f};
        r.pivot = {0.5f, 0.0f};
        // The negative width makes the button narrower than its share by one spacing. As the pivot
        // is in the middle, half is lost on each side, and neighbours end up a full spacing apart.
        r.sizeDelta = {-th.spacing, th.buttonHeight};
        r.anchoredPosition = {0.0f, 0.0f};
        // Uses the game's own number, not its place in the row: if game 1 has no link, game 2
        // stands first but is still captioned 2.
        const std::string caption = shown(text(texts._exstrascreen2) + " " + std::to_string(game));
        b.label()->setText(caption);
        if (screenReaderOn()) setSpoken(b.gameObject(), caption);
        ++place;
    }
}

// The mark sits at the end of its switch: on the left in a right-to-left language.
void showGameSettings::placeSwitch(const Switch& control, bool rightToLeft) {
    const engine::Theme& th = engine::theme();
    const float end = rightToLeft ? 0.0f : 1.0f;
    for (engine::GameObject* panel : {control.onPanel, control.offPanel}) {
        engine::RectTransform& r = panel->rect();
        // Anchors and pivot move together, so the panel keeps its width and its outer side stays
        // against the chosen edge.
        r.anchorMin.x = r.anchorMax.x = r.pivot.x = end;
        // The sign follows the edge, so the shift points into the button on both sides.
        r.anchoredPosition.x = rightToLeft ? th.padding / 2 : -th.padding / 2;
    }
    // The label gives up kMarkWidth on the side of the mark and only the padding on the other.
    // Right to left, that is 220 on the left.
    const float left = rightToLeft ? kMarkWidth : th.padding;
    const float right = rightToLeft ? th.padding : kMarkWidth;
    control.button->label()->gameObject().rect().stretch(left, th.buttonEdge, right, 0.0f);
}

// Sets both panels in one go, so exactly one of the two is active afterwards.
void showGameSettings::showSwitch(const Switch& control, bool on) {
    control.onPanel->setActive(on);
    control.offPanel->setActive(!on);
}

void showGameSettings::everyFrame() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown(engine::Key::S)) SoundButtonPressed();
    // The two keys share one condition, so pressing both in the same frame switches the reader
    // once, not on and off again.
    if (input.getKeyDown(engine::Key::A) || input.getKeyDown(engine::Key::F1)) AudioDescriptionButtonPressed();
    if (input.getKeyDown(engine::Key::H)) InformationButtonPressed();
}

void showGameSettings::askForRefresh() { refreshNow(); }

void showGameSettings::SoundButtonPressed() {
    // The setting is flipped and saved first, and the mark takes the value that was returned; the
    // refresh then updates the spoken text too.
    showSwitch(sound_, switchSound(saves()));
    askForRefresh();
}

void showGameSettings::InformationButtonPressed() {
    showSwitch(information_, switchGameHelp(saves()));
    askForRefresh();
}

void showGameSettings::AudioDescriptionButtonPressed() {
    // No mark is set here: the refresh that follows reads the reader's state, sets the mark and
    // places the switches for the new reading direction.
    switchScreenReader(engine().services().screenReader(), handler(), language());
    askForRefresh();
}

void showGameSettings::loadMenuPopupLanguage() { open(ScreenId::menuSelectLanguage); }

void showGameSettings::OpenGameTutorial() {
    // Read again at the press and checked for empty, so the handler does not depend on the entry
    // having been hidden.
    const std::string link = config().text(ConfigKeys::tutorialVideo);
    if (!link.empty()) engine().services().application().openExternalLink(link);
}

void showGameSettings::loadFixGameData() { open(ScreenId::popFixGameData); }

void showGameSettings::loadPopupClearGameCache() { open(ScreenId::popClearGameCache); }

void showGameSettings::selectScreenSize() {
    stopSound();
    engine::ApplicationService& application = engine().services().application();
    // Taken before the change, since it decides both the new mode and the words shown: leaving
    // full screen gives "Windowed Screen".
    const bool toWindow = application.isFullScreen();
    application.setFullScreen(!toWindow);
    ScreenSize_txt->setText(toWindow ? kWindowedWords : kFullScreenWords);
}

void showGameSettings::showKeyboardKeys() { open(ScreenId::menuKeyboard); }

// Takes the same way out as the back control of the frame.
void showGameSettings::loadGameStartScreen() { goBack(); }

void showGameSettings::MoreGames(int GameID) {
    // Numbers outside 1 to kOtherGames end here, before the sound is stopped or a configuration
    // key is formed from them.
    if (GameID < 1 || GameID > kOtherGames) return;
    stopSound();
    const std::string link = config().text(ConfigKeys::otherGameStorePage(GameID));
    if (!link.empty()) engine().services().application().openExternalLink(link);
}
