#pragma once
// Plays a sprite sheet on its object's raw image: every cell in turn, row by row, each shown for
// frameLength seconds, passes repeated for as long as the player is active. Without a sheet it
// looks for one once per frame. Sized to fit a 400 x 400 box with the frame's aspect.
//
// A pass waits at least one frame even when the sheet yields no cell (rows or columns below 1, or
// every cell skipped), so such a sheet can't hold up the main thread.
#include "engine/core/component.h"
#include "engine/ui/raw_image.h"
#include "news/gif_data.h"

class GifPlayer : public engine::ComponentOf<GifPlayer> {
public:
    static constexpr float kBoxSize = 400.0f;

    // The sheet to play; null for none. Screens may change it at any time: a new sheet takes
    // effect at the next cell, none ends the pass and leaves the last frame on screen.
    const GifData* gifData = nullptr;
    // Taken from the player's own object on each activation.
    engine::RawImage* rawImage = nullptr;
    float frameLength = 0.15f;  // seconds per frame

    void onEnable() override;
    // Clears the image: no texture, the whole texture rectangle.
    void onDisable() override;

    engine::Routine DoAnimateGif();

private:
    void showCell(int x, int y, engine::RectTransform* transform);
};
