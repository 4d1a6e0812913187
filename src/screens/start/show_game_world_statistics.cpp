/*
 * Fills a scrolling list with one row per country record and empties it again on hiding.
 * buildLayout makes the list and a row template; whenShown scrolls to the top, notes the screen
 * reader's state and has UpdatePanel copy the template for each record.
 */
#include "screens/start/show_game_world_statistics.h"

#include "engine/core/game_object.h"
#include "engine/ui/kit.h"
#include "screens/start/world_statistics.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

void showGameWorldStatistics::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_worldmp, [this] { goBackScreen(); });
    engine::kit::ScrollList list = kit.scrollList(frame.body, "WorldMilitaryPowerList");
    Container = &list.content;
    scrollViewCheck = &list.content;
    // The leading :: is needed because the member of the same name hides the row type here.
    WorldMilitaryPowerItem = &::WorldMilitaryPowerItem::buildTemplate(kit, gameObject());
}

void showGameWorldStatistics::whenShown() {
    fastScrollUp();
    // Must be set before UpdatePanel, since SpawnDataPrefab passes it to each row as it is filled.
    activateAccessible = screenReaderOn();
    UpdatePanel();
}

void showGameWorldStatistics::UpdatePanel() {
    DataList = worldMilitaryPowerRecords();
    for (const WorldMilitaryPowerData& data : DataList) SpawnDataPrefab(data);
}

engine::GameObject& showGameWorldStatistics::SpawnDataPrefab(const WorldMilitaryPowerData& data) {
    engine::GameObject& copy = kit().cloneRow(*WorldMilitaryPowerItem, *Container);
    fillWorldMilitaryPowerRow(copy, data, RowFill{.accessible = activateAccessible});
    return copy;
}

// The base has already removed the row copies.
void showGameWorldStatistics::whenHidden() { DataList.clear(); }

void showGameWorldStatistics::goBackScreen() {
    // Any kind other than hot seat returns to the single-player setup.
    open(handler().typeOfGamePlaying == KindOfGame::HotSeat ? ScreenId::showGameMultiplayerCountriesSelect
                                                            : ScreenId::showGameStartNewSinglePlayer);
}

void showGameWorldStatistics::fastScrollUp() { scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f}; }
