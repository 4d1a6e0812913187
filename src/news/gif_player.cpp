/*
 * Runs a coroutine that steps through the cells of the current sheet and shows each by moving the
 * image's texture rectangle. Activation finds the image before starting the routine, which looks
 * up the transform just once, at its start.
 */
#include "news/gif_player.h"

#include "engine/core/game_object.h"

void GifPlayer::onEnable() {
    rawImage = gameObject().getComponent<engine::RawImage>();
    startRoutine(DoAnimateGif());
}

void GifPlayer::onDisable() {
    if (!rawImage) return;
    rawImage->setTexture(nullptr);
    rawImage->uvRect = engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

engine::Routine GifPlayer::DoAnimateGif() {
    engine::RectTransform* transform = rawImage ? &rawImage->gameObject().rect() : nullptr;
    for (;;) {
        if (!gifData) {
            co_await engine::NextFrame{};
            continue;
        }
        // One pass; the grid is read afresh at every cell, as the sheet may be replaced meanwhile.
        bool shownAny = false;
        bool passOver = false;
        // gifData is tested again in both loop conditions because a screen may set it to null
        // during the wait.
        for (int y = 0; !passOver && gifData && y < gifData->rows; ++y) {
            for (int x = 0; gifData && x < gifData->columns; ++x) {
                // Subtracted rather than added: a sheet of any skipLast must not overflow.
                if (y + 1 == gifData->rows && gifData->columns - x == gifData->skipLast) {
                    passOver = true;
                    break;
                }
                showCell(x, y, transform);
                shownAny = true;
                co_await engine::WaitSeconds{frameLength};
            }
        }
        if (!shownAny) co_await engine::NextFrame{};
    }
}

// The caller guarantees a sheet with at least one column and row, which the divisions need.
void GifPlayer::showCell(int x, int y, engine::RectTransform* transform) {
    if (!rawImage) return;
    const GifData& sheet = *gifData;
    const float columns = static_cast<float>(sheet.columns);
    const float rows = static_cast<float>(sheet.rows);
    rawImage->setTexture(sheet.texture);

    // Read after setTexture, so that the size belongs to the new sheet. A 1600 x 900 texture in 4
    // x 3 cells has 400 x 300 frames and fills 400 x 300 of the box.
    const engine::Vec2 textureSize = rawImage->textureSize();
    const float frameWidth = textureSize.x / columns;
    const float frameHeight = textureSize.y / rows;
    if (transform) {
        if (frameWidth == frameHeight)
            transform->sizeDelta = {kBoxSize, kBoxSize};
        else if (frameWidth > frameHeight)
            transform->sizeDelta = {kBoxSize, kBoxSize * frameHeight / frameWidth};
        else
            transform->sizeDelta = {kBoxSize * frameWidth / frameHeight, kBoxSize};
    }
    // Rows count from the top but the rectangle from the bottom: row 0 of 3 starts at 1 - 1/3.
    rawImage->uvRect = engine::Rect{static_cast<float>(x) / columns, 1.0f - static_cast<float>(y + 1) / rows,
                                    1.0f / columns, 1.0f / rows};
}
