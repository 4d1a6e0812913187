/*
 * Maps a filter reset to the list screen concerned and sends that screen a request to apply its
 * region again.
 */
#include "screens/ingame/menu_choice.h"

#include "engine/core/game_object.h"
#include "screens/base/screen_context.h"
#include "screens/diplomacy/show_game_economy.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_relations.h"

namespace {

// T must offer a static kId and a receive that takes applyRegion.
template <class T>
void applyRegionAgain(ScreenContext& context) {
    // A scene built without the list has no filter to reset.
    engine::GameObject* o = context.object(T::kId);
    // Both checks count: the object may exist without the list component on it, and then the
    // request is dropped silently.
    if (o != nullptr && o->getComponent<T>() != nullptr) T::receive(context, {.applyRegion = true});
}

}  // namespace

void resetRegionFilter(ScreenContext& context, RegionFilterReset reset) {
    switch (reset) {
        case RegionFilterReset::Economy: applyRegionAgain<showGameEconomy>(context); break;
        case RegionFilterReset::NewsEconomy: applyRegionAgain<showGameNewsEconomy>(context); break;
        case RegionFilterReset::NewsRelations: applyRegionAgain<showGameNewsRelations>(context); break;
        case RegionFilterReset::None: break;
    }
}
