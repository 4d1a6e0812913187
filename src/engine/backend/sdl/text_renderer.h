#pragma once
// Draws Text controls. Each distinct text block (string, face, pixel size, wrap width, spacing,
// alignment) is shaped and rendered once into a white texture and reused every frame while it
// is drawn; colour changes only tint the texture. Blocks not drawn for a while are dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/core/canvas.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Resources;
class Text;
}  // namespace engine

namespace engine::sdl {

// A caret to draw in a text: after `index` code points of the shown text.
struct Caret {
    std::size_t index = 0;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts), shaper_(fonts) {}

    // Draws the text of the item (clip already set). A caret is drawn on the first line.
    void draw(const Text& text, const DrawItem& item, const CanvasScaler& canvas, Resources& resources,
              std::optional<Caret> caret = std::nullopt);
    // Called once per frame after drawing: forgets blocks that are no longer drawn.
    void endFrame();

    // The face a Text.font name resolves to ("" is the built-in font); none when missing.
    std::optional<FaceId> faceForName(std::string_view fontName, Resources& resources);
    // The font size an auto-sized text takes in a box of the given size (canvas units).
    int autoSize(const Text& text, FaceId face, float boxWidth, float boxHeight, float pixelsPerUnit);

    TextShaper& shaper() { return shaper_; }
    std::size_t cachedBlocks() const { return blocks_.size(); }
    std::uint64_t blocksRendered() const { return rendered_; }

private:
    struct BlockKey {
        std::string text;
        FaceId face;
        int pixelSize;
        int wrapWidth;
        int spacingMilli;
        int alignMilli;
        friend bool operator==(const BlockKey&, const BlockKey&) = default;
    };
    struct BlockKeyHash {
        std::size_t operator()(const BlockKey& k) const;
    };
    struct Block {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        int ascent = 0;
        int descent = 0;
        int lineAdvance = 0;
        int lineCount = 0;
        int firstLineOffset = 0;  // x of the first line inside the block
        std::uint64_t lastUsed = 0;
    };
    struct SizeKey {
        std::string text;
        FaceId face;
        int minSize, maxSize;
        int boxWidth, boxHeight;
        int wrap, spacingMilli, pixelsPerUnitMilli;
        friend bool operator==(const SizeKey&, const SizeKey&) = default;
    };
    struct SizeKeyHash {
        std::size_t operator()(const SizeKey& k) const;
    };
    struct SizeEntry {
        int size = 0;
        std::uint64_t lastUsed = 0;
    };

    Block& block(const BlockKey& key, float horizontalFraction);
    void render(Block& block, const TextLayout& layout, int pixelSize, float horizontalFraction);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextShaper shaper_;
    std::unordered_map<BlockKey, Block, BlockKeyHash> blocks_;
    std::unordered_map<SizeKey, SizeEntry, SizeKeyHash> sizes_;
    std::unordered_map<std::string, std::optional<FaceId>> namedFaces_;
    std::uint64_t frame_ = 0;
    std::uint64_t rendered_ = 0;
};

}  // namespace engine::sdl
