/*
 * Shows the full report of the war news item whose id is in the handler's newID. On showing, the
 * item is read into the handler's war result fields, and the sound and animation are chosen from
 * them. A refresh composes a WarReport from the same fields and hands it to the view, so the
 * handler is the shared state between the two steps.
 */
#include "screens/news/show_game_news_war_results.h"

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
#include "screens/news/news_page_top.h"
#include "screens/news/show_game_news_war.h"
#include "screens/news/war_news_loader.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kTopHeight = 200.0f, kPortraitSide = 170.0f;

}  // namespace

void showGameNewsWarResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_war_news_title, [this] { backToWarNews(); });
    frame.title.gameObject().setName("title");
    ExitIcon_ = &frame.backButton.gameObject();

    // The top: the date beside the player's leader, who leads to the news chooser.
    const NewsPageTop pageTop =
        buildNewsPageTop(kit, frame.body, kTopHeight, kPortraitSide, [this] { showGameMenu(); });
    engine::GameObject& top = pageTop.top;
    imageViewTop_ = &top;
    menuIcon_ = &pageTop.menuIcon;
    gameDate_ = &warReportCell(kit, top, "gameDate", {0.0f, 0.0f}, {1.0f, 1.0f}, th.body,
                               engine::TextAlignment::MiddleLeft, false);
    // The date leaves room for the portrait on its right. With a spacing of 10 the cell is 180
    // narrower and moves 90 to the left, so a cell pivoted at its centre keeps its left edge and
    // gives up all 180 on the right.
    gameDate_->gameObject().rect().sizeDelta = {-(kPortraitSide + th.spacing), 0.0f};
    gameDate_->gameObject().rect().anchoredPosition = {-(kPortraitSide + th.spacing) * 0.5f, 0.0f};

    engine::GameObject& area = frame.body.createChild("Report");
    area.rect().stretch(0, 0, 0, kTopHeight + 2 * th.spacing);
    auto list = kit.scrollList(area, "scrollViewCheck");
    view_.build(kit, gameObject(), list.content, engine());
}

void showGameNewsWarResults::whenShown() {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getZombiesData();
    // Clearing first matters when no item has this id: the loop below then runs zero times, and
    // the report shows cleared fields instead of those of the item read before.
    clearWarResults(h);
    const auto& page = screen<showGameNewsWar>(ScreenId::showGameNewsWar);
    for (const Row<TblWarNews>& item : db().getWarNewsID(h.newID)) page.loadWarNewsRow(*item);
    // Needs WarType and WarWin from the item just read, as does the animation below.
    startRoutine(SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(h.WarType, h.WarWin), false));
    view_.gifPlayer->gifData =
        view_.gifDataContainer->firstContaining(Animations::GetWarGifByOP_Large(h.WarType, h.WarWin));
    h.showScreenNumber = ScreenNumber::WarReport;
}

void showGameNewsWarResults::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    menuIcon_->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    // Must precede composeWarReport, which reads the same handler.
    takeRebelsAsDefender(h);
    const bool reader = screenReaderOn();
    const WarReport report = composeWarReport(h, reader);
    view_.show(report);
    // Holds the missile text only when the report shows it, and is emptied otherwise, so no text
    // from an earlier report remains.
    baliMessage = report.missileAttackShown ? report.missileAttack : "";
    superpowerMessage = report.superPowers;
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    gameDate_->setText(shown(texts._GAMEDETX345.InnerText() + ": " + Functions::showGameDate(h.TurnPassX, startYear)));
    if (reader) {
        setSpoken(*ExitIcon_, shown(texts._BACK.InnerText() + " " + texts._war_news_title.InnerText()));
        setSpoken(*imageViewTop_, shown(texts._select.InnerText() + " " + texts._news.InnerText()));
    }
}

void showGameNewsWarResults::showGameMenu() { open(ScreenId::menuSelectNews); }
