/*
 * Shows the outcome of a drone reconnaissance, chosen by the code in the handler's UAVResults. The
 * layout builds the parts once, whenShown picks the sound and animation for the code, and refresh
 * switches parts on or off and fills them. Success lists the forces of UAVTarget, failure replaces
 * that list with a second text, and another code leaves both out. Refresh also writes to the
 * shared handler: a failure zeroes three of its fields.
 */
#include "screens/warroom/show_game_war_room_borders_uav.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "state/codes/spy_result.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kCountryHeight = 120.0f, kFlagSide = 100.0f, kResultHeight = 220.0f;
// The bottom room of the scrolled content: after a failure, with no row, and per row shown.
constexpr float kFailedPadding = 1700.0f, kNoRowsPadding = 2000.0f, kRowsPadding = 1700.0f, kPaddingPerRow = 250.0f;

bool isResult(int code) { return code == SpyCode::DroneReconnaissance || code == SpyCode::DroneReconnaissanceFailed; }

// The text shrinks to fit its band, down to half of size but not under the theme's smallest
// readable size: with size 40 the floor is 20, or the readable size if that is larger.
engine::Text& resultText(ScreenKit& kit, engine::GameObject& band, const char* name, int size) {
    engine::Text& text = kit.text(band, name, size);
    text.gameObject().rect().stretch();
    text.alignment = engine::TextAlignment::MiddleCenter;
    text.wrap = true;
    text.autoSize = true;
    text.maxSize = size;
    text.minSize = std::max(size / 2, engine::theme().smallestReadable);
    return text;
}

engine::GameObject& band(engine::GameObject& parent, const char* name, float height) {
    engine::GameObject& b = parent.createChild(name);
    b.rect().sizeDelta.y = height;
    return b;
}

}  // namespace

void showGameWarRoomBordersUAV::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& content = buildViewFrame(kit, "Sprites/drawable-xxxhdpi/icon_spy");
    content.setName("ContentUpdate");

    engine::GameObject& country = band(content, "spyWithUAV1", kCountryHeight);
    spyWithUAV1_ = &country;
    img_country_ = &kit.picture(country, "img_country", "Sprites/drawable-xxxhdpi/flag_unknown");
    img_country_->gameObject().rect().anchorAt({0.0f, 0.5f}, {kFlagSide, kFlagSide}, {th.padding, 0.0f});
    // The pivot on the left edge makes the offset count from there: the flag spans padding to
    // padding + 100, and the name starts one more padding to the right.
    img_country_->gameObject().rect().pivot = {0.0f, 0.5f};
    img_country_->preserveAspect = true;
    txt_country_ = &kit.text(country, "txt_country", th.heading);
    txt_country_->gameObject().rect().stretch(th.padding * 2 + kFlagSide, 0.0f, th.padding, 0.0f);
    txt_country_->alignment = engine::TextAlignment::MiddleLeft;
    txt_country_->autoSize = true;
    txt_country_->maxSize = th.heading;
    txt_country_->minSize = th.small;

    spyTextUAV1_ = &band(content, "spyTextUAV1", kResultHeight);
    spyText1_ = &resultText(kit, *spyTextUAV1_, "spyText1", th.heading);
    spyTextUAV2_ = &band(content, "spyTextUAV2", kResultHeight);
    spyText2_ = &resultText(kit, *spyTextUAV2_, "spyText2", th.body);

    // One spacing is left above and below the player, whose square box is centred in the band.
    animationLL_ = &band(content, "animationLL", GifPlayer::kBoxSize + 2 * th.spacing);
    engine::GameObject& animation = animationLL_->createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer_ = &animation.addComponent<GifPlayer>();
    gifDataContainer_ = &gameObject().addComponent<GifDataContainer>();
    gifDataContainer_->gifDatas = loadShippedSheets(engine().resources(), engine().log());

    Borders_ = &content.createChild("Borders");
    Borders_->addComponent<engine::VerticalLayout>();
    buildRowList(kit, *Borders_);
}

void showGameWarRoomBordersUAV::whenShown() {
    const Zimo_Handler& h = handler();
    startRoutine(SoundManager::PlaySoundThread(Sound::getSpySoundByOP(h.UAVResults), false));
    activateAccessible = screenReaderOn();
    loadGifPath();
    handler().showScreenNumber = ScreenNumber::BorderViews;
}

void showGameWarRoomBordersUAV::loadGifPath() {
    const int results = handler().UAVResults;
    // Without a positive code the player keeps the animation it already has.
    if (results <= 0) return;
    gifPlayer_->gifData = gifDataContainer_->firstContaining(Animations::GetSpyGifByOP_Large(results));
}

void showGameWarRoomBordersUAV::refresh(const LanguageData& texts) {
    refreshHeader(texts, &LanguageData::_spy_center);
    Zimo_Handler& h = handler();
    // Start with the result parts hidden and the list shown, so that parts of an earlier result,
    // or the list hidden by an earlier failure, do not carry over.
    for (engine::GameObject* part : {spyWithUAV1_, spyTextUAV1_, spyTextUAV2_, animationLL_}) part->setActive(false);
    Borders_->setActive(true);

    const int results = h.UAVResults;
    if (isResult(results)) {
        for (engine::GameObject* part : {spyWithUAV1_, spyTextUAV1_, animationLL_}) part->setActive(true);
        img_country_->setSprite(Map::CountryImageSprite(h.UAVTarget));
        txt_country_->setText(shown(Map::CountryText(h.UAVTarget)));
        spyText1_->setText(shown(News::GetSpyText1ByOP(results)));
        if (results == SpyCode::DroneReconnaissanceFailed) {
            spyTextUAV2_->setActive(true);
            spyText2_->setText(shown(News::GetSpyText2ByOP(results, 0, 0, 0, 0, 0, 0, 0)));
        }
    }

    auto& layout = *scrollContent().getComponent<engine::VerticalLayout>();
    if (results == SpyCode::DroneReconnaissanceFailed) {
        // A failure clears these fields, which the success path below requires to be at least 1
        // before it sets the padding.
        h.CIDX = 0;
        h.IPlayerIDX = 0;
        h.RPlayerIDZ = 0;
        removeRows();
        Borders_->setActive(false);
        layout.paddingBottom = kFailedPadding;
        return;
    }
    // Any other code drops the rows but keeps the last bottom padding.
    if (results != SpyCode::DroneReconnaissance) {
        removeRows();
        return;
    }
    const std::size_t rows = rebuildRows(h.UAVTarget);
    // The rows are already rebuilt here; with any of the three below 1 only the padding stays as
    // it was.
    if (h.CIDX < 1 || h.IPlayerIDX < 1 || h.RPlayerIDZ < 1) return;
    // Three rows give 250 * 3 + 1700 = 2450 and one row 1950; an empty list takes the fixed 2000.
    layout.paddingBottom = rows == 0 ? kNoRowsPadding : kPaddingPerRow * static_cast<float>(rows) + kRowsPadding;
}

void showGameWarRoomBordersUAV::goBackToScreen() { open(ScreenId::showGameSpyCenter); }
