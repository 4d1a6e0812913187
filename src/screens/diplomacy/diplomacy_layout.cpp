/*
 * Builds the animation area of a diplomacy screen: a band at the top of the parent with a square
 * player in its middle, and the loaded sheets in a container on the screen object. The caller gets
 * references to both components, which the scene objects own.
 */
#include "screens/diplomacy/diplomacy_layout.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/theme.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"

namespace diplomacylayout {

Animation animationBand(engine::GameObject& parent, engine::GameObject& screenObject, engine::Engine& engine) {
    constexpr float kMargin = 40.0f;
    engine::GameObject& band = parent.createChild("Animation");
    // The margin leaves 20 free above and below the player.
    band.rect().topBand(GifPlayer::kBoxSize + kMargin);
    engine::GameObject& player = band.createChild("gifPlayer");
    player.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    player.addComponent<engine::RawImage>();
    auto& sheets = screenObject.addComponent<GifDataContainer>();
    sheets.gifDatas = loadShippedSheets(engine.resources(), engine.log());
    return {player.addComponent<GifPlayer>(), sheets};
}

}  // namespace diplomacylayout
