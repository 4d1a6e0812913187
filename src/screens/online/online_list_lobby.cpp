/*
 * Builds the common page of an online list and switches its parts as the list changes.
 * listLobbyLayout stacks the subtitle, the tool buttons and the list from the top down, fixes the
 * page buttons at the bottom, and returns pointers to the objects that change later. showListState
 * works on those pointers: it orders both button pairs, decides which page buttons show and swaps
 * the rows for the empty view. The pointers start as null, so the layout must be built before
 * either show function is called.
 */
#include "screens/online/online_list_lobby.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "screens/base/fitted_text.h"
#include "screens/online/online_list_pages.h"
#include "state/codes/war_action.h"

namespace {

using L = LanguageData;

constexpr float kSubtitleHeight = 100.0f;

engine::GameObject& halfButton(ScreenKit& kit, engine::GameObject& band, std::string name, ScreenKit::Key caption,
                               std::function<void()> action) {
    engine::Button& b = kit.button(band, std::move(name), caption, std::move(action));
    // The caption comes from the language's texts and can vary in length, so it is fitted into the
    // half-width button.
    fittedText(*b.label(), engine::theme().button, engine::TextAlignment::MiddleCenter);
    return b.gameObject();
}

// Each button takes half the band, the first on the leading side.
void placePair(engine::GameObject& first, engine::GameObject& second, bool rightToLeft) {
    const engine::Theme& th = engine::theme();
    constexpr float half = 0.5f;
    auto place = [&](engine::GameObject& button, bool right) {
        engine::RectTransform& r = button.rect();
        // Stretching first gives the button the whole band; moving one anchor to the middle then
        // leaves it a single half.
        r.stretch();
        if (right)
            r.anchorMin = {half, 0.0f};
        else
            r.anchorMax = {half, 1.0f};
        // With a centred pivot and a spacing of 16, each button gets 8 narrower and moves 4
        // outwards. Its outer edge stays on the band's edge and its inner edge ends 8 from the
        // middle, so the gap between the two is 16.
        r.sizeDelta = {-th.spacing * half, 0.0f};
        r.anchoredPosition = {(right ? th.spacing : -th.spacing) / 4, 0.0f};
    };
    // Right to left puts the first button in the right half; the second takes the opposite half.
    place(first, rightToLeft);
    place(second, !rightToLeft);
}

}  // namespace

ListLobbyLayout listLobbyLayout(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                ListLobbyActions actions, std::vector<GifData> sheets) {
    const engine::Theme& th = engine::theme();
    ListLobbyLayout layout;
    // actions is held by value, so its callbacks can be moved out one at a time; each must be used
    // just once.
    auto frame = kit.frame(screen, title, std::move(actions.back));
    frame.title.gameObject().setName("title");
    fittedText(frame.title, th.title, frame.title.alignment);

    layout.subTitle = &kit.text(frame.body, "subTitle", th.body);
    layout.subTitle->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*layout.subTitle, th.body, engine::TextAlignment::MiddleCenter).color = th.textMuted;
    // The running distance from the body's upper edge: the tools band starts here and then moves
    // it on by its height and a spacing.
    float top = kSubtitleHeight + th.padding + th.spacing;

    engine::GameObject& tools = frame.body.createChild("ListTools");
    tools.rect().topBand(th.buttonHeight, top, th.padding, th.padding);
    layout.filterButton =
        &halfButton(kit, tools, std::move(actions.filterName), &L::_MULTIPL200, std::move(actions.filter));
    layout.reloadButton = &halfButton(kit, tools, "reloadScreen", &L::_MULTIPL173, std::move(actions.reload));
    top += th.buttonHeight + th.spacing;

    // Keeps the rows and the empty view clear of the page buttons, which take their height with a
    // padding below and above.
    const float bottom = th.buttonHeight + 2 * th.padding;
    layout.listView = &frame.body.createChild("listView");
    layout.listView->rect().stretch(0, bottom, 0, top);
    engine::kit::ScrollList list = kit.scrollList(*layout.listView, "scrollViewCheck");
    list.content.setName("Container");
    layout.container = &list.content;

    layout.emptyView = &frame.body.createChild("emptyView");
    // The same rectangle as listView, which works because showListState activates just one of the
    // two.
    layout.emptyView->rect().stretch(0, bottom, 0, top);
    layout.emptyTitle = &kit.text(*layout.emptyView, "emptyTitle", th.heading);
    layout.emptyTitle->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*layout.emptyTitle, th.heading, engine::TextAlignment::MiddleCenter);
    engine::GameObject& animation = layout.emptyView->createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    layout.gifPlayer = &animation.addComponent<GifPlayer>();
    // The sheets sit on the screen's object and not in the empty view, so hiding that view does
    // not deactivate them.
    layout.sheets = &screen.addComponent<GifDataContainer>();
    layout.sheets->gifDatas = std::move(sheets);

    engine::GameObject& pages = frame.body.createChild("Pages");
    engine::RectTransform& r = pages.rect();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    r.sizeDelta = {-2 * th.padding, th.buttonHeight};
    r.anchoredPosition = {0.0f, th.padding};
    layout.previousPage = &halfButton(kit, pages, "goBackward", &L::_GAMEUPDATE1350, std::move(actions.previous));
    layout.nextPage = &halfButton(kit, pages, "goForward", &L::_MULTIPL219, std::move(actions.next));
    // Until it is called again, the lobby stands as an empty first page in left-to-right order.
    // The button pairs get their halves from this call.
    showListState(layout, 0, 1, false);
    return layout;
}

void showListState(const ListLobbyLayout& layout, int total, int page, bool rightToLeft) {
    placePair(*layout.filterButton, *layout.reloadButton, rightToLeft);
    placePair(*layout.previousPage, *layout.nextPage, rightToLeft);
    layout.previousPage->setActive(showsPreviousListPage(page));
    layout.nextPage->setActive(showsNextListPage(total, page));
    // The two conditions are opposites, so exactly one view is active; a negative total counts as
    // empty.
    layout.listView->setActive(total > 0);
    layout.emptyView->setActive(total <= 0);
}

void showEmptyListAnimation(const ListLobbyLayout& layout) {
    // The lookup runs over the sheets that listLobbyLayout stored on the screen's object.
    layout.gifPlayer->gifData = layout.sheets->firstContaining(war_action_detail::kNoSheet);
}
