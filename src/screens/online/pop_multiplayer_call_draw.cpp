/*
 * Fills the draw report through gamelobby::prepareDrawReport for the base pop-up and joins two
 * language texts into the question shown.
 */
#include "screens/online/pop_multiplayer_call_draw.h"

#include "engine/ui/text.h"
#include "screens/online/draw_and_surrender.h"

bool popMultiplayerCallDraw::prepareReport() {
    gamelobby::prepareDrawReport(handler());
    return true;
}

void popMultiplayerCallDraw::refresh(const LanguageData& texts) {
    message_->setText(shown(texts._GAMEUPDATE1393.InnerText() + " " + texts._GAMEUPDATE1394.InnerText()));
}
