/*
 * Lays out the shared page from the top down and hands back references to the objects it created.
 * buildPage makes the frame, the top band and the scrolled area, whose content is where
 * buildPictures can put its two bands. keptParts then turns both results into pointers a screen
 * can hold between showings. The text functions keep no state: they read the loaded resolution and
 * the given texts at each call.
 */
#include "screens/spy_un/un_screen_parts.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "rules/un/un.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_vote.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace unscreen {

namespace {
// The portrait is centred in the band, which leaves 10 units free above and below it (170 less
// 150, halved). A taller portrait needs a taller band.
constexpr float kTopHeight = 170.0f, kPortraitSide = 150.0f;
constexpr float kPictureSide = 220.0f;
}  // namespace

// The returned Page holds references, not copies, so it is usable only while the screen's objects
// exist.
Page buildPage(ScreenKit& kit, engine::GameObject& screenObject, const char* areaName, std::function<void()> toMenu,
               std::function<void()> toAssembly, bool withListButton) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(screenObject, &LanguageData::_united_nations_1, toAssembly);
    frame.title.gameObject().setName("title");
    fittedText(frame.title, th.title, frame.title.alignment, false);

    engine::GameObject& top = frame.body.createChild("Top");
    top.rect().topBand(kTopHeight, th.spacing, th.padding, th.padding);
    engine::GameObject& leader = top.createChild("imageViewTop");
    // Anchor and pivot both sit at the middle of the left edge, so the portrait touches the band's
    // left side whatever the band's width.
    leader.rect().anchorAt({0.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    leader.rect().pivot = {0.0f, 0.5f};
    engine::Image& icon = leader.addComponent<engine::Image>();
    icon.preserveAspect = true;
    leader.addComponent<engine::Button>().onClick(std::move(toMenu));
    kit.speaks(leader, &LanguageData::_GAMEUPDATE1005);

    // Space kept free on the text's right: none without the list button, so the text runs to the
    // band's edge; 150 plus one spacing with it.
    float right = 0.0f;
    engine::GameObject* listButton = nullptr;
    if (withListButton) {
        engine::GameObject& list = top.createChild("un_list_img");
        list.rect().anchorAt({1.0f, 0.5f}, {kPortraitSide, kPortraitSide});
        list.rect().pivot = {1.0f, 0.5f};
        engine::Image& picture = list.addComponent<engine::Image>();
        picture.setSprite("Sprites/drawable-xxxhdpi/icon_united_nations");
        picture.preserveAspect = true;
        // The last use of toAssembly, so it may be moved here. The frame's Back button was given
        // it earlier; moving it there would leave this button with an empty callback.
        list.addComponent<engine::Button>().onClick(std::move(toAssembly));
        kit.speaks(list, &LanguageData::_BACK);
        right = kPortraitSide + th.spacing;
        listButton = &list;
    }
    engine::Text& text = kit.text(top, "un_commit_text", &LanguageData::_united_nations_33, th.body);
    text.gameObject().rect().stretch(kPortraitSide + th.spacing, 0.0f, right, 0.0f);
    fittedText(text, th.body, engine::TextAlignment::MiddleCenter, true);
    kit.followsDirection(top);

    engine::GameObject& area = frame.body.createChild(areaName);
    // The scrolled area starts below the band's height plus one spacing above and one below it:
    // with a spacing of 10, at 190. It uses the band's own constant, so the two move together.
    area.rect().stretch(0.0f, 0.0f, 0.0f, kTopHeight + 2 * th.spacing);
    engine::kit::ScrollList scroll = kit.scrollList(area, "scrollViewCheck");

    // Row templates stay hidden; lists show copies of them.
    engine::GameObject& templates = screenObject.createChild("RowTemplates");
    templates.rect().stretch();
    templates.setActive(false);
    return {frame.title, leader, icon, text, listButton, scroll.content, templates};
}

Pictures buildPictures(ScreenKit& kit, engine::GameObject& content, engine::GameObject& screenObject,
                       engine::Engine& engine) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = content.createChild("Pictures");
    band.rect().topBand(kPictureSide + th.padding);
    engine::Image& target = kit.picture(band, "unCountryImage", "");
    // Each picture's centre is shifted half a side plus one spacing from the middle. With a
    // spacing of 10 the centres lie at -120 and 120, which leaves a gap of 20 between the
    // pictures.
    target.gameObject().rect().anchorAt({0.5f, 0.5f}, {kPictureSide, kPictureSide},
                                        {-kPictureSide / 2 - th.spacing, 0.0f});
    target.preserveAspect = true;
    // The pictures only show something, so they are kept out of raycasts and don't catch presses.
    target.raycastTarget = false;
    engine::Image& type = kit.picture(band, "unTypeImage", "");
    type.gameObject().rect().anchorAt({0.5f, 0.5f}, {kPictureSide, kPictureSide},
                                      {kPictureSide / 2 + th.spacing, 0.0f});
    type.preserveAspect = true;
    type.raycastTarget = false;
    // The target before the resolution's picture, in reading order.
    kit.followsDirection(band);

    engine::GameObject& animation = content.createChild("Animation");
    animation.rect().topBand(GifPlayer::kBoxSize + th.padding);
    engine::GameObject& player = animation.createChild("gifPlayer");
    player.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    player.addComponent<engine::RawImage>();
    auto& sheets = screenObject.addComponent<GifDataContainer>();
    sheets.gifDatas = loadShippedSheets(engine.resources(), engine.log());
    return {target, type, player.addComponent<GifPlayer>(), sheets};
}

// The values are matched to KeptParts by position. The target and type pictures have the same
// pointer type, so swapping them would still compile and show each in the other's place. The
// pointers own nothing, and listButton stays null when the page was built without that button.
KeptParts keptParts(const Page& page, const Pictures& pictures) {
    return {&page.menuIcon, page.listButton,  &page.content,   &pictures.target,
            &pictures.type, &pictures.player, &pictures.sheets};
}

// unTargetID can hold an ownership code: for a resolution to free a held country, 1005 gives
// country 5, while other types use the number as it is.
int targetCountry(const Zimo_Handler& h) { return un_vote::targetCountryOf(h.resolutionType, h.unTargetID); }

std::string requestLine(const Zimo_Handler& h, const LanguageData& texts) {
    const int target = targetCountry(h);
    // Leaves before CountryText would be asked for the name of country 0.
    if (target == 0) return {};
    return texts._thecountry.InnerText() + " " + Map::CountryText(h.unSenderID) + " " +
           texts._united_nations_50.InnerText() + "\r\n" + UnitedNations::requestTypeText1(h.resolutionType) + " " +
           Map::CountryText(target);
}

std::string countsLine(const LanguageData& texts, int yes, int no, int abstain) {
    return texts._united_nations_55.InnerText() + ": " + std::to_string(yes) + " - " +
           texts._united_nations_56.InnerText() + ": " + std::to_string(no) + " - " +
           texts._united_nations_41.InnerText() + ": " + std::to_string(abstain);
}

// The amount already counts millions and nothing is divided here: 1234 means 1,234 million, not
// 1,234.
std::string moneyText(const LanguageData& texts, int amount) {
    return "$" + Functions::getFormatedAmount(amount) + " " + texts._million.InnerText();
}

}  // namespace unscreen
