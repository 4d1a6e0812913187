#include "screens/ingame/menu_choice.h"

#include "engine/core/game_object.h"
#include "screens/base/screen_context.h"
#include "screens/diplomacy/show_game_economy.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_relations.h"

namespace {

template <class T>
void clearRunRegion(const ScreenContext& context, ScreenId id) {
    engine::GameObject* o = context.object(id);
    if (T* s = o ? o->getComponent<T>() : nullptr) s->runRegion = false;
}

}  // namespace

void resetRegionFilter(const ScreenContext& context, RegionFilterReset reset) {
    switch (reset) {
        case RegionFilterReset::Economy: clearRunRegion<showGameEconomy>(context, ScreenId::showGameEconomy); break;
        case RegionFilterReset::NewsEconomy:
            clearRunRegion<showGameNewsEconomy>(context, ScreenId::showGameNewsEconomy);
            break;
        case RegionFilterReset::NewsRelations:
            clearRunRegion<showGameNewsRelations>(context, ScreenId::showGameNewsRelations);
            break;
        case RegionFilterReset::None: break;
    }
}
