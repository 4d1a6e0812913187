/*
 * Shows the achievements explanation, starts the sign-in to the game services and, on request,
 * opens their achievements view and runs an award pass. The steps hand over through flags that
 * everyFrame picks up: the list button raises loadedAchievements, an award raises
 * reportAchievement, and a successful report raises reloadScreen. Service callbacks that need the
 * screen reach it through a weak pointer to alive_, which is dropped when the screen hides.
 */
#include "screens/end/show_achievements_screen.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/end/achievements_award.h"
#include "screens/end/achievements_report.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {
// Room under the explanation for the two buttons.
constexpr int kButtons = 2;
}  // namespace

engine::GameServices& showAchievementsScreen::gameServices() const { return engine().services().gameServices(); }

void showAchievementsScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_achievements1, [this] { goBack(); });
    title_ = &frame.title;
    title_->gameObject().setName("title");

    // Two button heights and three spacings: above, between and below the buttons.
    const float buttonsHeight = kButtons * th.buttonHeight + (kButtons + 1) * th.spacing;
    titleText_ = &kit.text(frame.body, "titleText", th.body);
    titleText_->rect().stretch(th.padding, buttonsHeight + th.padding, th.padding, th.padding);
    titleText_->autoSize = true;
    titleText_->maxSize = th.body;
    titleText_->minSize = th.small;
    titleText_->alignment = engine::TextAlignment::MiddleCenter;

    buttonsShowGO_ = &frame.body.createChild("buttonsShowGO");
    // Pins the block to the bottom edge: with anchorMax.y at 0 the height comes from sizeDelta.y,
    // and the bottom pivot makes it grow upwards from the padding.
    buttonsShowGO_->rect().stretch(th.padding, th.padding, th.padding, 0);
    buttonsShowGO_->rect().anchorMax = {1.0f, 0.0f};
    buttonsShowGO_->rect().sizeDelta.y = buttonsHeight;
    buttonsShowGO_->rect().pivot = {0.5f, 0.0f};
    buttonsShowGO_->rect().anchoredPosition = {0.0f, th.padding};
    // Row 0 starts one spacing below the block's top, row 1 a button height and a spacing further
    // down.
    auto place = [&](engine::GameObject& holder, int fromTop) {
        holder.rect().topBand(th.buttonHeight, th.spacing + fromTop * (th.buttonHeight + th.spacing));
    };
    engine::GameObject& listHolder = buttonsShowGO_->createChild("achievementsList");
    place(listHolder, 0);
    engine::Button& list =
        kit.button(listHolder, "loadAchievements", &LanguageData::_achievements4, [this] { loadAchievements(); });
    list.label()->gameObject().setName("achievements_list_txt");
    engine::GameObject& backHolder = buttonsShowGO_->createChild("backMainGame");
    place(backHolder, 1);
    engine::Button& back = kit.button(backHolder, "goBack", &LanguageData::_BACK, [this] { goBack(); });
    back.label()->gameObject().setName("back_main_game_txt");
}

void showAchievementsScreen::whenShown() {
    // Clears what an earlier showing left, so no old award is reported again. Setting
    // recordAchievement to 0 lets this showing award one achievement; after that, further presses
    // only open the view.
    reportAchievement = false;
    loadedAchievements = false;
    reloadScreen = false;
    reportAchievementNumber = 0;
    handler().recordAchievement = 0;
    // Each showing gets its own token. A callback from an earlier showing finds its token expired
    // and does nothing, even if the screen is open again.
    alive_ = std::make_shared<showAchievementsScreen*>(this);
    std::weak_ptr<showAchievementsScreen*> alive = alive_;
    engine::GameServices& services = gameServices();
    // Set before signIn, so that an answer given at once isn't missed.
    services.setSignInListener([alive](bool signedIn, const std::string& error) {
        if (auto screen = alive.lock()) (*screen)->OnAuthStatusChange(signedIn, error);
    });
    if (services.isAvailable()) services.signIn();
    handler().showScreenNumber = ScreenNumber::Achievements;
    playScreenSound(OtherSound::Achievements, true);
}

void showAchievementsScreen::whenHidden() {
    gameServices().setSignInListener({});
    alive_.reset();
}

void showAchievementsScreen::refresh(const LanguageData& texts) {
    const engine::GameServices& services = gameServices();
    std::string heading = texts._achievements1.InnerText();
    // The name depends on the sign-in state at the moment of the refresh; OnAuthStatusChange
    // itself only logs.
    if (services.isSignedIn()) heading += " - " + services.playerDisplayName();
    title_->setText(shown(heading));
    buttonsShowGO_->setActive(true);
    titleText_->setText(shown(texts._achievements17.InnerText() + "\r\n" + texts._achievements19.InnerText() +
                              "\r\n\r\n" + texts._achievements20.InnerText() + "\r\n" +
                              texts._achievements21.InnerText() + "\r\n" + texts._good_luck.InnerText()));
}

void showAchievementsScreen::loadAchievements() {
    engine::GameServices& services = gameServices();
    if (!services.isSignedIn()) {
        engine().log().debug("Not Authenticated");
        return;
    }
    // The award pass doesn't run in this click but in the next everyFrame. Without a sign-in the
    // flag stays down, so no pass starts.
    loadedAchievements = true;
    engine::DebugLog& log = engine().log();
    // Holds the log and not the screen, since the view may close after the screen is hidden.
    services.showAchievements([&log] { log.debug("Achievements view closed"); });
}

// Each flag is lowered before its work, so one request runs once. The order lets an award be
// reported in the same frame, and a report answered at once also refreshes the screen in that
// frame.
void showAchievementsScreen::everyFrame() {
    if (loadedAchievements) {
        loadedAchievements = false;
        const int awarded = awardAchievements(gameServices().isSignedIn(), handler(), db());
        if (awarded > 0) {
            reportAchievementNumber = awarded;
            reportAchievement = true;
        }
    }
    if (reportAchievement && reportAchievementNumber > 0) {
        reportAchievement = false;
        reportAchievements(reportAchievementNumber);
    }
    if (reloadScreen) {
        reloadScreen = false;
        refreshNow();
    }
}

// The callback only raises reloadScreen and leaves the refresh to everyFrame; if the screen has
// been hidden meanwhile, the answer is just logged.
void showAchievementsScreen::reportAchievements(int achievementDone) {
    std::weak_ptr<showAchievementsScreen*> alive = alive_;
    reportAchievementDone(gameServices(), config(), engine().log(), achievementDone, [alive] {
        if (auto screen = alive.lock()) (*screen)->reloadScreen = true;
    });
}

void showAchievementsScreen::OnAuthStatusChange(bool signedIn, const std::string& error) {
    logSignInChange(engine().log(), signedIn, error, gameServices().playerDisplayName());
}

// Stops the sound begun in whenShown, which whenHidden leaves alone. A verifyPlayingGame result of
// 0 or less leads to the start screen, a positive one to the main game screen.
void showAchievementsScreen::goBack() {
    stopSound();
    open(db().verifyPlayingGame() <= 0 ? ScreenId::showGameStartScreen : ScreenId::showGameMainScreen);
}
