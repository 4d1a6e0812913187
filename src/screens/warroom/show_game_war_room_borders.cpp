/*
 * Shows the player's own country in the shared border-forces view, rebuilding the rows from
 * PlayerIDX on each refresh and carrying the return window to the war room in the handler's
 * windowType.
 */
#include "screens/warroom/show_game_war_room_borders.h"

#include "engine/core/game_object.h"
#include "news/sound.h"
#include "screens/warroom/war_room_window.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

void showGameWarRoomBorders::receive(ScreenContext& context, const Args& args) {
    // A false request leaves an earlier raised flag standing, and a true one needs the screen's
    // component to exist already.
    if (args.refreshAgain) context.object(kId)->getComponent<showGameWarRoomBorders>()->reloadScreen = true;
}

void showGameWarRoomBorders::buildLayout(ScreenKit& kit) {
    buildRowList(kit, buildViewFrame(kit, "Sprites/drawable-xxxhdpi/icon_war"));
}

void showGameWarRoomBorders::whenShown() {
    playScreenSound(OtherSound::WarRoom, true);
    activateAccessible = screenReaderOn();
    handler().showScreenNumber = ScreenNumber::BorderViews;
}

void showGameWarRoomBorders::refresh(const LanguageData& texts) {
    refreshHeader(texts, &LanguageData::_war_room);
    rebuildRows(handler().PlayerIDX);
}

void showGameWarRoomBorders::goBackToScreen() {
    handler().windowType = WarRoomWindow::BorderForces;
    open(ScreenId::showGameWarRoom);
}

void showGameWarRoomBorders::onEscape() { open(ScreenId::showGameWarRoom); }
