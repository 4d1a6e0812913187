#pragma once
// Draws Text controls. Each distinct text block (string, face, pixel size, wrap width, spacing,
// alignment, direction) is shaped and rendered once into a white texture and reused every frame while it
// is drawn; colour changes only tint the texture. Blocks not drawn for a while are dropped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/core/canvas.h"
#include "engine/core/draw_list.h"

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
        bool rightToLeft;
    };
    // A key looked up without copying the text: every drawn text looks its block up every frame.
    struct BlockKeyView {
        std::string_view text;
        FaceId face;
        int pixelSize;
        int wrapWidth;
        int spacingMilli;
        int alignMilli;
        bool rightToLeft;
        BlockKeyView(std::string_view t, FaceId f, int px, int wrap, int spacing, int align, bool rtl)
            : text(t), face(f), pixelSize(px), wrapWidth(wrap), spacingMilli(spacing), alignMilli(align),
              rightToLeft(rtl) {}
        BlockKeyView(const BlockKey& k)  // implicit: stored keys hash and compare as views
            : BlockKeyView(k.text, k.face, k.pixelSize, k.wrapWidth, k.spacingMilli, k.alignMilli, k.rightToLeft) {}
        friend bool operator==(const BlockKeyView&, const BlockKeyView&) = default;
    };
    struct BlockKeyHash {
        using is_transparent = void;
        std::size_t operator()(const BlockKeyView& k) const;
    };
    struct BlockKeyEqual {
        using is_transparent = void;
        bool operator()(const BlockKeyView& a, const BlockKeyView& b) const { return a == b; }
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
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
        bool rightToLeft;
    };
    struct SizeKeyView {
        std::string_view text;
        FaceId face;
        int minSize, maxSize;
        int boxWidth, boxHeight;
        int wrap, spacingMilli, pixelsPerUnitMilli;
        bool rightToLeft;
        SizeKeyView(std::string_view t, FaceId f, int lo, int hi, int w, int h, int wr, int spacing, int ppu, bool rtl)
            : text(t), face(f), minSize(lo), maxSize(hi), boxWidth(w), boxHeight(h), wrap(wr), spacingMilli(spacing),
              pixelsPerUnitMilli(ppu), rightToLeft(rtl) {}
        SizeKeyView(const SizeKey& k)  // implicit: stored keys hash and compare as views
            : SizeKeyView(k.text, k.face, k.minSize, k.maxSize, k.boxWidth, k.boxHeight, k.wrap, k.spacingMilli,
                          k.pixelsPerUnitMilli, k.rightToLeft) {}
        friend bool operator==(const SizeKeyView&, const SizeKeyView&) = default;
    };
    struct SizeKeyHash {
        using is_transparent = void;
        std::size_t operator()(const SizeKeyView& k) const;
    };
    struct SizeKeyEqual {
        using is_transparent = void;
        bool operator()(const SizeKeyView& a, const SizeKeyView& b) const { return a == b; }
    };
    struct SizeEntry {
        int size = 0;
        std::uint64_t lastUsed = 0;
    };

    Block& block(const BlockKeyView& key, float horizontalFraction);
    void render(Block& block, const TextLayout& layout, int pixelSize, float horizontalFraction);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextShaper shaper_;
    std::unordered_map<BlockKey, Block, BlockKeyHash, BlockKeyEqual> blocks_;
    std::unordered_map<SizeKey, SizeEntry, SizeKeyHash, SizeKeyEqual> sizes_;
    std::unordered_map<std::string, std::optional<FaceId>, NameHash, std::equal_to<>> namedFaces_;
    std::uint64_t frame_ = 0;
    std::uint64_t rendered_ = 0;
};

}  // namespace engine::sdl
