#include "screens/end/show_game_end.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/application.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/end/end_outcome.h"
#include "screens/end/end_texts.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kLost = 1;

constexpr float kAnimationHeight = GifPlayer::kBoxSize + 40.0f;
constexpr float kSubTitleHeight = 100.0f, kOutcomeHeight = 300.0f, kScoreHeight = 300.0f;

}  // namespace

void showGameEnd::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title shows the date reached: the refresh composes it.
    auto frame = kit.frame(gameObject(), &LanguageData::app_name, [this] { backToMain(); });
    frame.title.gameObject().setName("Title");
    Title = &frame.title;
    Title->autoSize = true;
    Title->maxSize = th.title;
    Title->minSize = th.small;

    // The new-game button along the bottom, the outcome scrolling above it.
    const float buttonArea = th.buttonHeight + 2 * th.padding;
    engine::Button& newGame =
        kit.button(frame.body, "backToMain", &LanguageData::_CHOOSECOUNTY4, [this] { backToMain(); });
    newGame.gameObject().rect().anchorAt({0.5f, 0.0f}, {1080.0f - 2 * th.padding, th.buttonHeight}, {0.0f, th.padding});
    newGame.gameObject().rect().pivot = {0.5f, 0.0f};
    NewGame_txt = newGame.label();
    NewGame_txt->gameObject().setName("NewGame_txt");

    engine::GameObject& area = frame.body.createChild("EndView");
    area.rect().stretch(0.0f, buttonArea, 0.0f, 0.0f);
    engine::kit::ScrollList list = kit.scrollList(area, "scrollView");

    engine::GameObject& animation = list.content.createChild("Animation");
    animation.rect().topBand(kAnimationHeight);
    engine::GameObject& player = animation.createChild("gifPlayer");
    player.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    player.addComponent<engine::RawImage>();
    gifPlayer = &player.addComponent<GifPlayer>();
    gifDataContainer = &gameObject().addComponent<GifDataContainer>();
    gifDataContainer->gifDatas = loadShippedSheets(engine().resources(), engine().log());

    const auto centre = engine::TextAlignment::MiddleCenter;
    subTitle = &kit.text(list.content, "subTitle", &LanguageData::_GAMEDETX400, th.heading);
    subTitle->gameObject().rect().topBand(kSubTitleHeight);
    fittedText(*subTitle, th.heading, centre, true).color = th.accent;
    endText1 = &kit.text(list.content, "endText1", th.body);
    endText1->gameObject().rect().topBand(kOutcomeHeight);
    fittedText(*endText1, th.body, centre, true);
    endText2 = &kit.text(list.content, "endText2", th.body);
    endText2->gameObject().rect().topBand(kScoreHeight);
    fittedText(*endText2, th.body, centre, true);

    otherGames_.build(list.content, [this](int game) { MoreGames(game); });
}

void showGameEnd::whenShown() {
    const Zimo_Handler& h = handler();
    playScreenSound(h.GameEndStatus == kLost ? OtherSound::GameLost : OtherSound::GameWin, false);
    gifPlayer->gifData = gifDataContainer->firstContaining(
        Animations::GetEndGameAnim_Large(h.GameEndStatus, h.DifficultyX, h.TurnPassX, h.CiviliansX));
    otherGames_.show(config());
    handler().showScreenNumber = ScreenNumber::GameEnd;
}

void showGameEnd::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    Title->setText(shown(endTitle(texts, h.TurnPassX, startYear)));
    const EndFigures figures = conquestFigures(h, h.GameEndStatus, h.PlayerIDX);
    recordHighScore(h, figures);
    endText1->setText(shown(endOutcomeText(texts, h, figures)));
    endText2->setText(shown(endScoreText(texts, h, figures)));
}

void showGameEnd::backToMain() { open(ScreenId::showGameStartScreen); }

void showGameEnd::MoreGames(int GameID) {
    const std::string link = otherGameLink(config(), GameID);
    if (!link.empty()) engine().services().application().openExternalLink(link);
}
