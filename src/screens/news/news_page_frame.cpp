/*
 * Builds the layout the news pages share and keeps pointers to its parts, which the later steps
 * use without checking, so buildFrame has to run first. A page's fill request goes through
 * fillWhenAsked to its own fillList, which can place copies of the hidden templates in the list
 * with spawnRow. After the fill a refresh is asked for. The page passes in whether it has news,
 * and refreshFrame uses that to choose between the list and the no-news view.
 */
#include "screens/news/news_page_frame.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/row_clone.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/news/news_page_top.h"
#include "state/codes/war_action.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// The portrait is centred in this height, so 230 leaves 20 above and below its 190.
constexpr float kHeaderHeight = 230.0f;
constexpr float kPortraitSide = 190.0f;
// Subtitle, one theme spacing and date are stacked inside the header: 100 + 80 of its 230 leaves
// at most 50 for that spacing.
constexpr float kSubtitleHeight = 100.0f;
constexpr float kDateHeight = 80.0f;
constexpr float kNoNewsTitleHeight = 140.0f;

}  // namespace

// The portrait and the title bar's control share one action, showGameMenu. The subtitle key is
// read only when subtitleName is set, so a page without a subtitle can leave both null.
void NewsPageFrame::buildFrame(ScreenKit& kit, const Labels& labels) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), labels.title, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");

    // The top: subtitle and date beside the player's leader, who leads back to the news chooser.
    const NewsPageTop pageTop =
        buildNewsPageTop(kit, frame.body, kHeaderHeight, kPortraitSide, [this] { showGameMenu(); });
    engine::GameObject& top = pageTop.top;
    imageViewTop_ = &top;
    menuIcon_ = &pageTop.menuIcon;

    // Keeps the texts clear of the portrait, which stands at the right edge of the band.
    const float textRight = kPortraitSide + th.spacing;
    if (labels.subtitleName) {
        engine::Text& subtitle = kit.text(top, labels.subtitleName, labels.subtitle, th.heading);
        subtitle.gameObject().rect().topBand(kSubtitleHeight, 0, 0, textRight);
        subtitle.alignment = engine::TextAlignment::MiddleLeft;
        subtitle.autoSize = true;
        subtitle.maxSize = th.heading;
    }
    gameDate_ = &kit.text(top, "gameDate", th.body);
    // The offset comes from the constants and not from the subtitle, so the date stays in the same
    // place on pages without one.
    gameDate_->gameObject().rect().topBand(kDateHeight, kSubtitleHeight + th.spacing, 0, textRight);
    gameDate_->alignment = engine::TextAlignment::MiddleLeft;
    gameDate_->autoSize = true;
    gameDate_->maxSize = th.body;

    // Two spacings, because buildNewsPageTop puts one above the band and the other separates the
    // band from the list. With a spacing of 20 the list starts at 230 + 40 = 270.
    const float belowTop = kHeaderHeight + 2 * th.spacing;
    engine::GameObject& listView = frame.body.createChild(labels.listViewName);
    listView.rect().stretch(0, 0, 0, belowTop);
    listView_ = &listView;
    auto list = kit.scrollList(listView, "scrollViewCheck");
    list.content.setName("Container");
    container_ = &list.content;

    // Takes the same area as the list, so the two must not be shown together; refreshFrame
    // activates one and deactivates the other.
    engine::GameObject& noNews = frame.body.createChild("NoNewsScreen");
    noNews.rect().stretch(0, 0, 0, belowTop);
    noNewsScreen_ = &noNews;
    engine::Text& noNewsTitle = kit.text(noNews, "titleTextNoNews", labels.noNewsTitle, th.heading);
    noNewsTitle.gameObject().rect().topBand(kNoNewsTitleHeight, th.padding, th.padding, th.padding);
    noNewsTitle.alignment = engine::TextAlignment::MiddleCenter;
    noNewsTitle.autoSize = true;
    noNewsTitle.maxSize = th.heading;
    engine::GameObject& animation = noNews.createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer_ = &animation.addComponent<GifPlayer>();

    gifDataContainer_ = &gameObject().addComponent<GifDataContainer>();
    // Loaded while the frame is built, so the sheets are there when showNoNewsAnimation searches
    // them at show time.
    gifDataContainer_->gifDatas = loadShippedSheets(engine().resources(), engine().log());

    // Row templates stay hidden; the list shows copies of them.
    templates_ = &gameObject().createChild("RowTemplates");
    templates_->rect().stretch();
    templates_->setActive(false);
}

void NewsPageFrame::showGameMenu() { open(ScreenId::menuSelectNews); }

void NewsPageFrame::playPageSound(const std::string& fileName, bool looping) {
    startRoutine(SoundManager::PlaySoundThread(fileName, looping));
}

// Replaces whatever sheet the player held; the search covers only the sheets loaded by buildFrame.
void NewsPageFrame::showNoNewsAnimation(std::string_view animationName) {
    gifPlayer_->gifData = gifDataContainer_->firstContaining(animationName);
}

void NewsPageFrame::playNoNews() {
    // What the war tables give for "no news": the sound of code 1000 and the sheet of code 200.
    constexpr int kNoOutcome = 0;
    playPageSound(Sound::GetWarSoundByOP(WarAction::kNoNewsSound, kNoOutcome), true);
    showNoNewsAnimation(Animations::GetWarGifByOP_Large(WarAction::kNoNewsSheet, kNoOutcome));
}

// Call it after buildFrame, since it measures the top and moves both views that buildFrame placed.
// Doing so replaces their earlier offset, so a page with a band needs no other adjustment.
engine::GameObject& NewsPageFrame::buildFilterBand(ScreenKit& kit, const char* bandName,
                                                   const std::vector<FilterControl>& controls) {
    constexpr float kBandHeight = 120.0f;
    const engine::Theme& th = engine::theme();
    // The band becomes a sibling of the top, so positions read from the top hold for the band as
    // well.
    engine::GameObject& body = *imageViewTop_->parent();
    // Positions below the upper edge are negative, hence the sign change. With a spacing of 20
    // this is 20 + 230 + 20 = 270, the same offset buildFrame gave the list.
    const float belowTop = -imageViewTop_->rect().anchoredPosition.y + imageViewTop_->rect().sizeDelta.y + th.spacing;
    engine::GameObject& band = body.createChild(bandName);
    band.rect().topBand(kBandHeight, belowTop, th.padding, th.padding);
    const float share = 1.0f / static_cast<float>(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        engine::Button& button = kit.button(band, controls[i].name, controls[i].caption, controls[i].action);
        engine::RectTransform& r = button.gameObject().rect();
        // Neighbours each give up half a spacing, which adds up to one full gap between them,
        // while the first and last control stay flush with the band's ends.
        r.stretch(i == 0 ? 0.0f : th.spacing * 0.5f, 0, i + 1 == controls.size() ? 0.0f : th.spacing * 0.5f, 0);
        // The anchors divide the band evenly: of three controls, the second runs from 1/3 to 2/3
        // of the width.
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
    }
    const float belowBand = belowTop + kBandHeight + th.spacing;
    listView_->rect().stretch(0, 0, 0, belowBand);
    noNewsScreen_->rect().stretch(0, 0, 0, belowBand);
    return band;
}

// updateData is the page's own flag, passed by reference so that it can be cleared here. Without
// news the request is left up, and is served on the first frame that has some.
void NewsPageFrame::fillWhenAsked(bool& updateData, bool hasNews) {
    if (!hasNews || !updateData) return;
    // Cleared before the fill, so the list is filled once per request and a request raised during
    // fillList survives to the next frame.
    updateData = false;
    fillList();
    refreshNow();
}

void NewsPageFrame::refreshFrame(const LanguageData& texts, bool hasNews) {
    Zimo_Handler& h = handler();
    // Has to come before the lines below: the portrait and the date read PlayerIDX and TurnPassX
    // from the handler, whose country data may be that of another country.
    h.getPlayingCountryData();
    menuIcon_->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    gameDate_->setText(shown(texts._GAMEDETX345.InnerText() + ": " + Functions::showGameDate(h.TurnPassX, startYear)));
    if (screenReaderOn()) setSpoken(*imageViewTop_, shown(texts._select.InnerText() + " " + texts._news.InnerText()));
    listView_->setActive(hasNews);
    noNewsScreen_->setActive(!hasNews);
}

engine::GameObject& NewsPageFrame::spawnRow(const engine::GameObject& rowTemplate) {
    return engine::cloneRow(rowTemplate, *container_);
}

// fillWhenAsked doesn't empty the list before filling it, so a page that fills again has to call
// this first or the old rows stay beside the new ones.
void NewsPageFrame::removeRows() { engine::clearRows(*container_); }
