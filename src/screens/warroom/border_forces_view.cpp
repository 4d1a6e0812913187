/*
 * Builds the header, the portrait and the scrolled list once, then refills them from the handler
 * at each refresh. buildViewFrame has to run first, because it sets the pointers that
 * buildRowList, refreshHeader and rebuildRows follow without a null check. buildRowList then
 * settles which object is the container, and rebuildRows clones the row template into it once per
 * record.
 */
#include "screens/warroom/border_forces_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "screens/base/screen_row.h"
#include "screens/warroom/border_forces_records.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kHeaderHeight = 170.0f, kPortraitSide = 150.0f;

}  // namespace

engine::GameObject& BorderForcesView::buildViewFrame(ScreenKit& kit, const char* backIcon) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_borders, [this] { goBack(); });
    frame.title.gameObject().setName("title");
    imageBackAB_ = &frame.backButton.gameObject();
    // The Back control shows the picture of the hub it leads to instead of its arrow.
    if (engine::GameObject* arrow = imageBackAB_->findDeep("Label")) arrow->setActive(false);
    engine::Image& imageBack = kit.picture(*imageBackAB_, "imageBack", backIcon);
    imageBack.gameObject().rect().stretch(th.spacing, th.spacing, th.spacing, th.spacing);
    imageBack.preserveAspect = true;
    // The picture lies over the whole Back button, so it must not catch the tap meant for the
    // button beneath.
    imageBack.raycastTarget = false;

    engine::GameObject& top = frame.body.createChild("imageViewTop");
    imageViewTop_ = &top;
    top.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    engine::GameObject& portrait = top.createChild("menuIcon");
    portrait.rect().anchorAt({1.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    // Anchor and pivot share the right middle, which keeps the portrait flush with the header's
    // right edge at any width.
    portrait.rect().pivot = {1.0f, 0.5f};
    menuIcon_ = &portrait.addComponent<engine::Image>();
    menuIcon_->preserveAspect = true;
    portrait.addComponent<engine::Button>().onClick([this] { showGameMenu(); });
    kit.speaks(portrait, &LanguageData::_GAMEDETX51);
    engine::Text& warPeace = kit.text(top, "warPeace", &LanguageData::_GAMEDETX400, th.heading);
    // The right inset is the portrait's side plus a padding, so a long line wraps or shrinks
    // before it runs under the portrait.
    warPeace.gameObject().rect().stretch(0.0f, 0.0f, kPortraitSide + th.padding, 0.0f);
    warPeace.alignment = engine::TextAlignment::MiddleLeft;
    warPeace.autoSize = true;
    warPeace.maxSize = th.heading;
    warPeace.minSize = th.small;
    warPeace.wrap = true;

    engine::GameObject& listArea = frame.body.createChild("scrollViewCheck");
    // The header starts one spacing down and is kHeaderHeight tall; the second spacing is the gap
    // between it and the list.
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "ScrollList");
    scrollContent_ = &list.content;
    GameBordersItem_ = &GameBordersItem::buildTemplate(kit, gameObject());
    return list.content;
}

void BorderForcesView::buildRowList(ScreenKit& /*kit*/, engine::GameObject& parent) {
    // If the screen places its rows straight in the scroll content, the content itself becomes
    // Container. Otherwise a child group is made, which needs a layout of its own.
    if (&parent == scrollContent_) {
        scrollContent_->setName("Container");
        Container_ = scrollContent_;
        return;
    }
    engine::GameObject& rows = parent.createChild("Container");
    // Spaced as the rows of a list filling the scroll view are.
    rows.addComponent<engine::VerticalLayout>().spacing = engine::theme().spacing;
    Container_ = &rows;
}

void BorderForcesView::refreshHeader(const LanguageData& texts, ScreenKit::Key backTo) {
    Zimo_Handler& h = handler();
    // Loaded before the portrait is set, since PlayerIDX decides which leader is shown.
    h.getPlayingCountryData();
    menuIcon_->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    if (!screenReaderOn()) return;
    setSpoken(*imageViewTop_, shown(texts, &LanguageData::_GAMEUPDATE1005));
    setSpoken(*imageBackAB_, shown(texts._BACK.InnerText() + " " + (texts.*backTo).InnerText()));
}

std::size_t BorderForcesView::rebuildRows(int pid) {
    // The old rows go before the load is tried, so the early return for a failed load leaves an
    // empty list.
    removeRows();
    if (!loadBorderForcesOf(handler(), pid)) return 0;
    DataList = borderForcesRecords(handler());
    for (const GameBordersData& record : DataList)
        fillGameBordersRow(kit().cloneRow(*GameBordersItem_, *Container_), record,
                           RowFill{.accessible = activateAccessible});
    return DataList.size();
}

void BorderForcesView::removeRows() {
    // Clones and records are dropped together, so DataList never describes rows that are gone.
    kit().destroyClones();
    DataList.clear();
}

void BorderForcesView::everyFrame() { takeRefreshRequest(reloadScreen); }

void BorderForcesView::showGameMenu() { open(ScreenId::menuSelectMain); }
