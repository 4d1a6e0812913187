/*
 * Builds the start screen in code and keeps it in step with the save data, the settings and the
 * language. buildLayout creates the objects and stores the pointers that the other methods use
 * without a check, so it has to run before them. refresh writes the version and decides which
 * optional entries show; whenShown records the showing and raises the notice about an unreadable
 * save. firstShowing starts the run and may lead straight on to the language picker. Entries that
 * lead to another screen go through open(), while outside pages go through the application
 * service.
 */
#include "screens/start/show_game_start_screen.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/services/screen_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/counted_back.h"
#include "screens/base/entry_column.h"
#include "screens/settings/screen_reader_switch.h"
#include "screens/start/start_screen_showing.h"
#include "state/codes/kind_of_game.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

constexpr float kHeaderHeight = 520.0f;
constexpr float kEntriesGap = 50.0f;
constexpr float kTitleSize = 96.0f;
constexpr float kFlagWidth = 96.0f, kFlagHeight = 72.0f, kFlagGap = 12.0f;
// Seventeen flags at nine to a row give one row of nine and one of eight.
constexpr int kFlagsPerRow = 9;
constexpr float kLinksFromBottom = 90.0f;
constexpr float kReaderSwitchWidth = 340.0f, kReaderSwitchHeight = 96.0f;
constexpr const char* kSpriteFolder = "Sprites/drawable-xxxhdpi/";

// The notice has no text of its own in the language tables; it is shown in English.
constexpr const char* kNoticeTitle = "Your saved game could not be read";
constexpr const char* kNoticeStartedAfresh = "The game started afresh with a new save.";
constexpr const char* kNoticeKeptAs = "The old file was kept as:";
constexpr const char* kNoticeNotMoved =
    "The old file could not be moved aside, so nothing will be saved over it until the game restarts.";
constexpr const char* kNoticeClose = "Close";

engine::Image& fill(engine::GameObject& o, engine::Color color) {
    engine::Image& image = o.addComponent<engine::Image>();
    image.color = color;
    return image;
}

}  // namespace

void showGameStartScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = gameObject();
    engine::GameObject& background = root.createChild("Background");
    background.rect().stretch();
    fill(background, th.background);

    buildHeader(kit, root);

    // The entries begin 520 + 50 = 570 units from the top, just clear of the header.
    engine::GameObject& column = entryColumn(root, kHeaderHeight + kEntriesGap);
    entryButton(kit, column, "loadStartSinglePlayerScreen", "singlePlayerTxt", &LanguageData::_MULTIPL1,
                [this] { loadStartSinglePlayerScreen(); });
    multiplayer_button = &entryButton(kit, column, "multiplayer_button", "multiPlayerTxt", &LanguageData::_MULTIPL2,
                                      [this] { loadStartMultiPlayerScreen(); });
    entryButton(kit, column, "loadMenuPopupLanguage", "languageTxt", &LanguageData::_leader_language,
                [this] { loadMenuPopupLanguage(); });
    entryButton(kit, column, "loadSettingScreen", "settingsTxt", &LanguageData::_sandbox_1,
                [this] { loadSettingScreen(); });
    entryButton(kit, column, "loadCreditsScreen", "creditsTxt", &LanguageData::_credits,
                [this] { loadCreditsScreen(); });
    heldEntryButton(kit, column, "InformationGo", "Information", &LanguageData::_information,
                    [this] { loadGameInformationScreen(); });
    heldEntryButton(kit, column, "exitGameGo", "ExitGame", &LanguageData::_MULTIPL92, [this] { exitGame(); });
    // The two held entries are looked up by name, so these strings must equal the ones passed to
    // heldEntryButton above. refresh switches both objects on and off through these pointers.
    InformationGo = column.find("InformationGo");
    exitGameGo = column.find("exitGameGo");

    links_.build(kit, root, kLinksFromBottom, [this](SocialLink link) { openLink(link); });

    // The version sits small in the lower right corner, as it is: never mirrored.
    engine::GameObject& version = root.createChild("versionTxt");
    // Anchor and pivot are both the lower right corner, so the offset is the gap to the screen's
    // edges: padding from the right, spacing from the bottom.
    version.rect().anchorAt({1.0f, 0.0f}, {420.0f, 60.0f}, {-th.padding, th.spacing});
    version.rect().pivot = {1.0f, 0.0f};
    versionTxt = &version.addComponent<engine::Text>();
    versionTxt->fontSize = th.small;
    versionTxt->color = th.textMuted;
    versionTxt->alignment = engine::TextAlignment::LowerRight;
    versionTxt->wrap = false;

    buildUnreadableSaveNotice(root);
}

void showGameStartScreen::buildHeader(ScreenKit& kit, engine::GameObject& root) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& header = root.createChild("Header");
    header.rect().topBand(kHeaderHeight);
    fill(header, th.titleBar);

    engine::GameObject& accent = header.createChild("Accent");
    accent.rect().anchorMin = {0.0f, 0.0f};
    accent.rect().anchorMax = {1.0f, 0.0f};
    accent.rect().pivot = {0.5f, 0.0f};
    accent.rect().sizeDelta = {0.0f, 8.0f};
    fill(accent, th.accent);

    engine::Text& title = kit.text(header, "gameTitle", &LanguageData::app_name, static_cast<int>(kTitleSize));
    title.gameObject().rect().topBand(220.0f, 70.0f, th.padding, th.padding);
    title.alignment = engine::TextAlignment::MiddleCenter;
    title.color = th.accent;
    // The title shrinks to fit its band, from 96 down to the theme's heading size, since the
    // name's length can differ between languages.
    title.autoSize = true;
    title.minSize = th.heading;
    title.maxSize = static_cast<int>(kTitleSize);

    // The seventeen countries of the map, in two rows beneath the name.
    engine::GameObject& flags = header.createChild("Flags");
    // Two rows of 72 and a gap of 12 make a band 156 high. It starts at 320, under the title's
    // band (70 to 290), and ends at 476, inside the header's 520.
    flags.rect().topBand(2 * kFlagHeight + kFlagGap, 320.0f);
    int index = 0;
    for (int id : countries::all()) {
        const int row = index / kFlagsPerRow;
        // Each row is centred by its own number of flags. Index 0 is column 0 of nine, so x = (0 -
        // 4) * 108 = -432; index 9 is column 0 of eight, so x = (0 - 3.5) * 108 = -378 and y =
        // -(84 + 36) = -120. The sums hold for two rows only: a nineteenth country would need a
        // third row, which would run past the bottom of the header.
        const int inRow = row == 0 ? kFlagsPerRow : countries::kCountryCount - kFlagsPerRow;
        const int column = index % kFlagsPerRow;
        const float x = (column - (inRow - 1) * 0.5f) * (kFlagWidth + kFlagGap);
        const float y = -(row * (kFlagHeight + kFlagGap) + kFlagHeight * 0.5f);
        engine::Image& flag =
            kit.picture(flags, "flag" + std::to_string(id), kSpriteFolder + std::string(countries::of(id).flag));
        flag.gameObject().rect().anchorAt({0.5f, 1.0f}, {kFlagWidth, kFlagHeight}, {x, y});
        // Counts places, not country identifiers, so a gap in the identifiers leaves no gap among
        // the flags.
        ++index;
    }

    engine::Button& reader = kit.button(root, "AudioDescriptionButtonPressed", &LanguageData::_new_update39,
                                        [this] { AudioDescriptionButtonPressed(); });
    // A child of the root, not of the header, pinned by its own upper right corner to the
    // screen's, one spacing in from both edges.
    reader.gameObject().rect().anchorAt({1.0f, 1.0f}, {kReaderSwitchWidth, kReaderSwitchHeight},
                                        {-th.spacing, -th.spacing});
    reader.gameObject().rect().pivot = {1.0f, 1.0f};
    reader.normalColor = th.panel;
    reader.label()->maxSize = th.small;
    reader.label()->minSize = 20;
}

// Builds the notice hidden, with an empty message. showUnreadableSaveNotice fills in the message
// and activates it, and closing only hides it, so the same objects serve again.
void showGameStartScreen::buildUnreadableSaveNotice(engine::GameObject& root) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& notice = root.createChild("UnreadableSaveNotice");
    notice.rect().stretch();
    fill(notice, th.dim);  // takes every click that misses the panel

    engine::GameObject& panel = notice.createChild("Panel");
    panel.rect().anchorAt({0.5f, 0.5f}, {920.0f, 760.0f});
    fill(panel, th.panel);

    engine::Text& title = engine::kit::label(panel, "noticeTitle", kNoticeTitle, th.heading);
    title.gameObject().rect().topBand(140.0f, th.padding, th.padding, th.padding);
    title.alignment = engine::TextAlignment::MiddleCenter;
    title.color = th.accent;
    title.autoSize = true;
    title.minSize = th.small;
    title.maxSize = th.heading;

    noticeMessage_ = &engine::kit::label(panel, "noticeMessage", "", th.body);
    // The insets keep the message clear of its neighbours: the button's height with padding above
    // and below it at the bottom, and the title's 140 with the same padding at the top.
    noticeMessage_->gameObject().rect().stretch(th.padding, th.buttonHeight + 2 * th.padding, th.padding,
                                                140.0f + 2 * th.padding);
    noticeMessage_->alignment = engine::TextAlignment::MiddleCenter;
    noticeMessage_->autoSize = true;
    noticeMessage_->minSize = 24;
    noticeMessage_->maxSize = th.body;

    engine::Button& close = engine::kit::button(panel, "closeUnreadableSaveNotice", kNoticeClose);
    close.gameObject().rect().anchorAt({0.5f, 0.0f}, {480.0f, th.buttonHeight}, {0.0f, th.padding});
    close.gameObject().rect().pivot = {0.5f, 0.0f};
    // The button comes from the engine's kit with a fixed English caption, not from the language
    // tables, so its screen-reader label is given here by hand with the same words.
    close.gameObject().addComponent<engine::ScreenReaderLabel>(kNoticeClose);
    close.onClick([this] { closeUnreadableSaveNotice(); });

    notice.setActive(false);
    notice_ = &notice;
}

// --- showing ----------------------------------------------------------------------------------

void showGameStartScreen::whenShown() {
    // Records the showing first, because its result decides whether the waiting sound plays. A
    // player who is not returning gets no sound from here; firstShowing plays the entering sound
    // on the first run.
    const bool returning = recordStartScreenShowing(handler(), saves(), db(),
                                                    Functions::AndroidIdRetriever(engine().services().deviceId()));
    if (returning) playScreenSound(OtherSound::Waiting1, true);
    showUnreadableSaveNotice();
}

void showGameStartScreen::refresh(const LanguageData& /*texts*/) {
    versionTxt->setText("Ver: " + std::string(Constants::GameVersionNum));
    multiplayer_button->gameObject().setActive(true);
    // The links depend on the login count. The instructions entry needs that too, and also a page
    // for the current language, so it can stay hidden while the links show.
    const bool linksDue = showsLinks(settings().login);
    links_.show(config(), linksDue);
    InformationGo->setActive(linksDue && hasInstructionsPage(config(), settings().langID));
    // The exit entry is kept hidden on this screen; the exit question is reached through onEscape.
    exitGameGo->setActive(false);
}

void showGameStartScreen::firstShowing() {
    reloadScreen = false;
    reloadScreenAgain = false;
    handler().showGameStartScreenReloadOnce = true;
    startRunAtStartScreen(handler(), saves(), screenReaderOn());
    // Comes before the early return, so new and returning players alike go through the permission
    // request.
    startRoutine(Functions::AskForPermissions(engine().services().permissions()));
    if (isReturningPlayer(settings().login)) return;
    // The first run starts with the choice of language.
    playScreenSound(OtherSound::GameEnter, true);
    // open() stops the sound unless told otherwise, which would cut off the entering sound started
    // just above.
    open(ScreenId::menuSelectLanguage, {.stopSound = false});
}

void showGameStartScreen::everyFrame() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown(engine::Key::A) || input.getKeyDown(engine::Key::F1)) AudioDescriptionButtonPressed();
    // Back from the language picker: every screen refreshes twice in this frame.
    if (reloadScreen) {
        reloadScreen = false;
        reloadScreenAgain = true;
        refreshAgain();
    }
    // Runs in the same frame, as the block above has just set this flag. With reloadScreen set
    // there are two refreshes and both flags end false; with only reloadScreenAgain set there is
    // one.
    if (reloadScreenAgain) {
        reloadScreenAgain = false;
        refreshAgain();
    }
}

void showGameStartScreen::refreshAgain() { refreshNow(); }

// The first Back press does nothing; the second asks whether to leave.
void showGameStartScreen::onEscape() {
    // While the notice is up, Back only closes it. The return comes before countedBackActs, so
    // this press does not count towards leaving the game.
    if (notice_->activeSelf()) {
        closeUnreadableSaveNotice();
        return;
    }
    if (countedBackActs(handler(), kStartScreenBackPresses)) exitGame();
}

// --- the unreadable save ----------------------------------------------------------------------

void showGameStartScreen::showUnreadableSaveNotice() {
    const auto& found = saves().unreadableSaveNotice();
    // Nothing to report, or the notice is already up: the text on screen stays as it is.
    if (!found || notice_->activeSelf()) return;
    std::string message = kNoticeStartedAfresh;
    // An empty path means the old file could not be moved aside. Otherwise only the file name is
    // shown, without its folders: "saves/old.db" would read "old.db".
    if (found->keptAs.empty())
        message += std::string("\n") + kNoticeNotMoved;
    else
        message += std::string("\n") + kNoticeKeptAs + "\n" + found->keptAs.filename().string();
    noticeMessage_->setText(message);
    notice_->setActive(true);
}

void showGameStartScreen::closeUnreadableSaveNotice() {
    // whenShown asks the save manager again at each showing, so hiding the panel is not enough:
    // the save manager has to be told that the notice was dismissed.
    saves().dismissUnreadableSaveNotice();
    notice_->setActive(false);
}

// --- buttons ----------------------------------------------------------------------------------

void showGameStartScreen::loadStartSinglePlayerScreen() {
    // Has to be set on the way in: the world statistics choose the screen they go back to from
    // this field.
    handler().typeOfGamePlaying = KindOfGame::SinglePlayer;
    open(ScreenId::showGameStartSinglePlayerScreen);
}

void showGameStartScreen::loadStartMultiPlayerScreen() { open(ScreenId::showGameStartMultiPlayerScreenNew); }

void showGameStartScreen::loadSettingScreen() { open(ScreenId::showGameSettings); }

void showGameStartScreen::loadMenuPopupLanguage() { open(ScreenId::menuSelectLanguage); }

void showGameStartScreen::loadCreditsScreen() { open(ScreenId::showGameCreditScreen, {.setFlag = false}); }

void showGameStartScreen::loadGameInformationScreen() {
    // No screen is opened here, so the sound that open() would have stopped is stopped by hand.
    stopSound();
    Functions::openGameInformation(engine().services().application(), config(), settings().langID);
}

void showGameStartScreen::exitGame() { open(ScreenId::popExitGame); }

// The one way out to the social pages, shared by the link panel's callback and the five named
// methods below.
void showGameStartScreen::openLink(SocialLink link) {
    stopSound();
    openSocialLink(engine().services().application(), engine().time(), config(), link);
}

void showGameStartScreen::openFacebookURL() { openLink(SocialLink::Facebook); }
void showGameStartScreen::openInstegramURL() { openLink(SocialLink::Instegram); }
void showGameStartScreen::openTwitterURL() { openLink(SocialLink::Twitter); }
void showGameStartScreen::openYoutubeURL() { openLink(SocialLink::YouTube); }
void showGameStartScreen::openTikTokURL() { openLink(SocialLink::TikTok); }

void showGameStartScreen::AudioDescriptionButtonPressed() {
    switchScreenReader(engine().services().screenReader(), handler(), language());
    // Passes the language already in use, so the choice stays as it was while its texts are
    // applied again after the switch.
    ChangeLanguage(language().getLanguageText());
}
