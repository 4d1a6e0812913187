/*
 * Composes the title of the delete question from two language texts, space between.
 */
#include "screens/online/pop_multiplayer_delete_world.h"

#include "engine/ui/text.h"

void popMultiplayerDeleteWorld::retitle(const LanguageData& texts, engine::Text& title) {
    title.setText(shown(texts._GAMEUPDATE1311.InnerText() + " " + texts._GAMEUPDATE1307.InnerText()));
}
