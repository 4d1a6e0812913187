// The news and online rows lie inside a list as wide as the canvas: every part of a template
// inside its row, and the row across the list; and every text of theirs follows the language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/game_news_economy_item.h"
#include "screens/rows/game_news_relations_item.h"
#include "screens/rows/game_news_spy_item.h"
#include "screens/rows/game_news_war_item.h"
#include "screens/rows/online/game_online_multiplayer_friends_item.h"
#include "screens/rows/online/game_online_multiplayer_history_item.h"
#include "screens/rows/online/game_online_multiplayer_messages_item.h"
#include "screens/rows/online/game_online_multiplayer_players_item.h"
#include "screens/rows/online/game_online_multiplayer_world_item.h"
#include "support/test_driver.h"
#include "text/text_localization.h"

namespace {

using Build = engine::GameObject& (*)(ScreenKit&, engine::GameObject&);

// Builds each listed news and online row template in a stretched list and checks its geometry and
// its texts. The rectangle test here is applied by expectInside down the whole tree of a row,
// while expectLocalized walks the same tree looking for texts without a TextLocalization.
// Templates are reached through a table of function pointers, so another row type needs one more
// entry.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Tolerates rounding on each edge: in a row ending at 100, a part ending at 100.4 passes and
    // one ending at 100.6 does not.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Descendants are compared with the row itself, not with their parent, so a deeply nested part
// that sticks out of the row is reported by its own path.
void expectInside(const engine::GameObject& part, const engine::Rect& row) {
    EXPECT_TRUE(inside(part.worldRect(), row)) << part.path();
    for (std::size_t i = 0; i < part.childCount(); ++i) expectInside(*part.child(i), row);
}

// Its language's font, alignment and direction, as every text of a screen.
void expectLocalized(const engine::GameObject& part) {
    // Objects without a Text need nothing themselves, but their children are still visited.
    if (part.getComponent<engine::Text>()) {
        EXPECT_NE(part.getComponent<TextLocalization>(), nullptr) << part.path();
    }
    for (std::size_t i = 0; i < part.childCount(); ++i) expectLocalized(*part.child(i));
}

TEST(NewsAndOnlineRows, EveryPartLiesInsideItsRowAcrossTheList) {
    engine::testing::TestDriver driver;
    engine::GameObject* list = nullptr;
    driver.loadScene([&](engine::Scene& scene) {
        list = &scene.root().createChild("Container");
        // Stretched before a template is built, so the rows are measured against the full width of
        // the list's parent.
        list->rect().stretch();
    });
    const std::vector<std::pair<const char*, Build>> templates{
        {"GameNewsEconomyItem", &GameNewsEconomyItem::buildTemplate},
        {"GameNewsRelationsItem", &GameNewsRelationsItem::buildTemplate},
        {"GameNewsSpyItem", &GameNewsSpyItem::buildTemplate},
        {"GameNewsWarItem", &GameNewsWarItem::buildTemplate},
        {"GameOnlineMultiplayerFriendsItem", &GameOnlineMultiplayerFriendsItem::buildTemplate},
        {"GameOnlineMultiplayerHistoryItem", &GameOnlineMultiplayerHistoryItem::buildTemplate},
        {"GameOnlineMultiplayerMessagesItem", &GameOnlineMultiplayerMessagesItem::buildTemplate},
        {"GameOnlineMultiplayerPlayersItem", &GameOnlineMultiplayerPlayersItem::buildTemplate},
        {"GameOnlineMultiplayerWorldItem", &GameOnlineMultiplayerWorldItem::buildTemplate}};
    for (const auto& [name, build] : templates) {
        SCOPED_TRACE(name);
        ScreenKit kit;
        engine::GameObject& row = build(kit, *list);
        const engine::Rect rowRect = row.worldRect();
        EXPECT_FLOAT_EQ(rowRect.width, list->worldRect().width);
        // A collapsed row could still hold collapsed parts, so the inside check alone would not
        // notice a height of zero.
        EXPECT_GT(rowRect.height, 0.0f);
        // Starts at the children because the row is its own boundary; the localization check below
        // starts at the row, so a Text on the row itself counts too.
        for (std::size_t i = 0; i < row.childCount(); ++i) expectInside(*row.child(i), rowRect);
        expectLocalized(row);
    }
}

}  // namespace
