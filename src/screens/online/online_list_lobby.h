#pragma once
// The look of the paged online lists of messages and friends: a subtitle with the filter and the
// total, the filter and reload buttons, the rows, an empty view with its animation, and the
// previous-page and next-page buttons along the bottom; and how the list's state shows in it.
#include <functional>
#include <string>
#include <vector>

#include "news/gif_data.h"
#include "screens/base/screen_kit.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine
class GifPlayer;

struct ListLobbyActions {
    std::function<void()> back;
    // The filter button bears its operation's name.
    std::string filterName;
    std::function<void()> filter;
    std::function<void()> reload;
    std::function<void()> previous;
    std::function<void()> next;
};

struct ListLobbyLayout {
    engine::Text* subTitle = nullptr;
    engine::Text* emptyTitle = nullptr;
    engine::GameObject* listView = nullptr;
    engine::GameObject* emptyView = nullptr;
    engine::GameObject* container = nullptr;  // the rows' parent ("Container")
    engine::GameObject* filterButton = nullptr;
    engine::GameObject* reloadButton = nullptr;
    engine::GameObject* previousPage = nullptr;
    engine::GameObject* nextPage = nullptr;
    GifPlayer* gifPlayer = nullptr;
    GifDataContainer* sheets = nullptr;
};

// Builds the lobby on the screen's object, its title bound to `title`, the empty list's animation
// looked up in `sheets`; the screen builds its row template into listView.
ListLobbyLayout listLobbyLayout(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                ListLobbyActions actions, std::vector<GifData> sheets);

// The paging buttons for `total` rows on `page`, the list or the empty view, both button pairs in
// the reading order of the language.
void showListState(const ListLobbyLayout& layout, int total, int page, bool rightToLeft);

// An empty list's animation, chosen from the shipped sheets.
void showEmptyListAnimation(const ListLobbyLayout& layout);
