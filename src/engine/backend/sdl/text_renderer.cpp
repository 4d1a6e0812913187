/*
 * Turns a text control into a cached texture and copies that to the window. `draw` resolves the
 * face, picks a pixel size (through `autoSize` if asked), builds a key and gets the block from
 * `block`, which shapes and renders on a miss. Blocks and auto sizes are stamped with `frame_` on
 * each use, and `endFrame` advances that counter and evicts by it, so it has to run once a frame,
 * after drawing. Block references stay valid until then, as nothing else erases blocks.
 */
#include "engine/backend/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine::sdl {

namespace {

// Blocks kept this many frames after they were last drawn, so a screen shown again soon, or a
// text blinking between two values, is not shaped again.
constexpr std::uint64_t kKeepFrames = 300;
constexpr std::size_t kMaxBlocks = 4096;
// Larger blocks are cut off at this many pixels in either direction, not scaled down.
constexpr int kMaxTexturePixels = 8192;

// The result depends on the order of the calls, so swapping two field values, such as width and
// height, normally gives another hash.
std::size_t combine(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Clamped before scaling, so a colour outside 0 to 1 can't wrap around in the byte: 1.2 gives 255,
// 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Makes floats into whole thousandths, so keys compare exactly: 1.25 becomes 1250, and values that
// round to the same thousandth share an entry.
int milli(float v) { return static_cast<int>(std::lround(v * 1000.0f)); }

// Drops stale entries first, then the least recently used until the map is within `cap`. Each
// removal over the cap scans the whole map, which is acceptable only while few are over.
template <class Map>
void evictOlderThan(Map& map, std::uint64_t frame, std::uint64_t keep, std::size_t cap) {
    // With `keep` 300, an entry last used in frame 100 survives frame 400 and goes in a sweep at
    // 401 or later. Adding on the left avoids unsigned underflow in the first frames.
    std::erase_if(map, [&](const auto& entry) { return entry.second.lastUsed + keep < frame; });
    while (map.size() > cap) {
        auto oldest = std::min_element(
            map.begin(), map.end(), [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        map.erase(oldest);
    }
}

}  // namespace

// Stored keys convert to views before hashing, so a lookup by view and the entry it should match
// get the same hash.
std::size_t TextRenderer::BlockKeyHash::operator()(const BlockKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (int v : {k.face, k.pixelSize, k.wrapWidth, k.spacingMilli, k.alignMilli, k.rightToLeft ? 1 : 0})
        h = combine(h, std::hash<int>{}(v));
    return h;
}

std::size_t TextRenderer::SizeKeyHash::operator()(const SizeKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (int v : {k.face, k.minSize, k.maxSize, k.boxWidth, k.boxHeight, k.wrap, k.spacingMilli, k.pixelsPerUnitMilli,
                  k.rightToLeft ? 1 : 0})
        h = combine(h, std::hash<int>{}(v));
    return h;
}

// The result is kept for the renderer's life, so a name that resolved to nothing stays that way
// even if the font could be loaded later.
std::optional<FaceId> TextRenderer::faceForName(std::string_view fontName, Resources& resources) {
    std::string_view name = fontName.empty() ? std::string_view(Resources::kBuiltinFontName) : fontName;
    auto it = namedFaces_.find(name);
    if (it != namedFaces_.end()) return it->second;
    // Remembered either way: a missing font is reported once, not every frame.
    std::optional<FaceId> face = fonts_.faceForAsset(resources.font(std::string(name)).get());
    namedFaces_.emplace(std::string(name), face);
    return face;
}

// Binary search for the largest size between the two bounds whose layout fits the box. It relies
// on a size fitting whenever a larger one does. Each probe is a full layout, hence the cache in
// `sizes_`.
int TextRenderer::autoSize(const Text& text, FaceId face, float boxWidth, float boxHeight, float pixelsPerUnit) {
    int lo = std::min(text.minSize, text.maxSize), hi = std::max(text.minSize, text.maxSize);
    SizeKeyView key{text.text(),
                    face,
                    lo,
                    hi,
                    static_cast<int>(boxWidth),
                    static_cast<int>(boxHeight),
                    text.wrap ? 1 : 0,
                    milli(text.lineSpacing),
                    milli(pixelsPerUnit),
                    text.rightToLeft};
    auto it = sizes_.find(key);
    if (it != sizes_.end()) {
        it->second.lastUsed = frame_;
        return it->second.size;
    }
    float widthPx = boxWidth * pixelsPerUnit, heightPx = boxHeight * pixelsPerUnit;
    auto fits = [&](int size) {
        int px = static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit));
        // Sizes that round to no pixels count as fitting, which steers the search upwards without
        // asking for a font of size 0.
        if (px < 1) return true;
        // A wrap width of 0 would turn wrapping off, so a very narrow box still asks for 1. The
        // half pixel of slack below absorbs rounding in the float box size.
        TextLayout l = shaper_.layout({text.text(), face, px, text.wrap ? std::max(1, static_cast<int>(widthPx)) : 0,
                                       text.lineSpacing, text.rightToLeft});
        // A size that has to cut a word in two does not fit: a smaller one keeps the word whole.
        return !l.cutsAWord && static_cast<float>(l.width) <= widthPx + 0.5f &&
               static_cast<float>(l.height()) <= heightPx + 0.5f;
    };
    // Stays at the lower bound if nothing fits, so the text then overflows. For bounds 10 and 20
    // with 14 the largest that fits, the probes are 15, 12, 13, 14.
    int best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Built from `key`, not from `lo` and `hi`, which the search has moved by now.
    SizeKey owned{std::string(key.text),  key.face,       key.minSize, key.maxSize,
                  key.boxWidth,           key.boxHeight,  key.wrap,    key.spacingMilli,
                  key.pixelsPerUnitMilli, key.rightToLeft};
    sizes_.emplace(std::move(owned), SizeEntry{best, frame_});
    return best;
}

// Metrics are filled in before anything can fail, so a block without a texture can still place a
// caret. Such a block stays cached and is not rendered again while it is in use.
void TextRenderer::render(Block& b, const TextLayout& layout, int pixelSize, float horizontalFraction) {
    ++rendered_;
    b.width = std::min(layout.width, kMaxTexturePixels);
    b.height = std::min(layout.height(), kMaxTexturePixels);
    b.ascent = layout.ascent;
    b.descent = layout.descent;
    b.lineAdvance = layout.lineAdvance;
    b.lineCount = static_cast<int>(layout.lines.size());
    b.firstLineOffset = layout.lines.empty()
                            ? 0
                            : static_cast<int>(std::lround(static_cast<float>(layout.width - layout.lines[0].width) *
                                                           horizontalFraction));
    if (b.width <= 0 || b.height <= 0) return;

    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return;
    // White with no coverage: blending white glyphs onto it keeps the edges white, not grey.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        int baseline = layout.ascent + static_cast<int>(i) * layout.lineAdvance;
        int offset = static_cast<int>(std::lround(static_cast<float>(layout.width - line.width) * horizontalFraction));
        for (const TextRun& run : line.runs) {
            TTF_Font* font = fonts_.font(run.face, pixelSize);
            if (!font || run.utf8.empty()) continue;
            // Set for every run, as neighbouring runs may share a face but differ in script.
            TTF_SetFontScriptName(font, scriptTag(run.script).c_str());
            SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white));
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
            // Each glyph surface has its own baseline at its face's ascent. With a layout ascent
            // of 30 and a face ascent of 24 the run starts 6 pixels down, so mixed faces sit on
            // one baseline.
            SDL_Rect at{offset + run.x, baseline - TTF_FontAscent(font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &at);
        }
    }
    b.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (b.texture) SDL_SetTextureBlendMode(b.texture.get(), SDL_BLENDMODE_BLEND);
}

TextRenderer::Block& TextRenderer::block(const BlockKeyView& key, float horizontalFraction) {
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        // Uses the rounded spacing from the key, not the text's own value, so the block doesn't
        // depend on which text asked for it first.
        TextLayout layout = shaper_.layout({key.text, key.face, key.pixelSize, key.wrapWidth,
                                            static_cast<float>(key.spacingMilli) / 1000.0f, key.rightToLeft});
        BlockKey owned{std::string(key.text), key.face,       key.pixelSize,  key.wrapWidth,
                       key.spacingMilli,      key.alignMilli, key.rightToLeft};
        it = blocks_.emplace(std::move(owned), Block{}).first;
        render(it->second, layout, key.pixelSize, horizontalFraction);
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextRenderer::draw(const Text& text, const DrawItem& item, const CanvasScaler& canvas, Resources& resources,
                        std::optional<Caret> caret) {
    if (text.text().empty() && !caret) return;
    std::optional<FaceId> face = faceForName(text.font, resources);
    if (!face) return;  // a text without a font shows nothing
    float sx = std::abs(item.transform.scale.x), sy = std::abs(item.transform.scale.y);
    float k = canvas.scale();
    if (sx <= 0.0f || sy <= 0.0f || k <= 0.0f) return;

    // Laid out in pixels of the vertical scale; a different horizontal scale stretches the block.
    float stretch = sx / sy;
    // Divided by the stretch here and multiplied by it again when drawing: a 300 pixel box with
    // stretch 2 is laid out 150 wide.
    float boxWidth = item.rect.width * k / stretch;
    float boxHeight = item.rect.height * k;
    float pixelsPerUnit = sy * k;
    // `autoSize` takes canvas units and multiplies by `pixelsPerUnit` itself, so the pixel sizes
    // are divided by it here.
    int size = text.autoSize ? autoSize(text, *face, boxWidth / pixelsPerUnit, boxHeight / pixelsPerUnit, pixelsPerUnit)
                             : text.fontSize;
    int px = static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit));
    if (px < 1) return;
    float hf = horizontalFraction(text.alignment), vf = verticalFraction(text.alignment);
    BlockKeyView key{text.text(),
                     *face,
                     px,
                     text.wrap ? std::max(1, static_cast<int>(boxWidth)) : 0,
                     milli(text.lineSpacing),
                     milli(hf),
                     text.rightToLeft};
    Block& b = block(key, hf);

    // Lines below the box are dropped when the text truncates; the first line always shows.
    int shownHeight = b.height;
    if (text.verticalOverflow == VerticalOverflow::Truncate && static_cast<float>(b.height) > boxHeight &&
        b.lineCount > 1) {
        // The first line needs ascent plus descent, each further one a line advance. For a box of
        // 100, 30 for the first line and an advance of 25, (100 - 30) / 25 truncates to 2, plus 1
        // is 3 lines, 80 pixels high. The clamp keeps one line when the box is lower than that.
        int fit = static_cast<int>((boxHeight - static_cast<float>(b.ascent + b.descent)) /
                                   static_cast<float>(b.lineAdvance)) +
                  1;
        fit = std::clamp(fit, 1, b.lineCount);
        shownHeight = std::min(b.height, (fit - 1) * b.lineAdvance + b.ascent + b.descent);
    }
    int lineHeight = b.ascent + b.descent;
    // With no lines the block has no metrics, so the caret takes its height from the font, or from
    // the pixel size if there is none. TTF_FontDescent is negative, so subtracting it adds.
    if (b.lineCount == 0) {
        TTF_Font* f = fonts_.font(*face, px);
        lineHeight = f ? TTF_FontAscent(f) - TTF_FontDescent(f) : px;
        shownHeight = lineHeight;
    }

    // Canvas y points up, so `yMax` is the top edge of the box in the window.
    Vec2 topLeft = canvas.canvasToWindow({item.rect.x, item.rect.yMax()});
    float x = (boxWidth - static_cast<float>(b.width)) * hf;
    // A vertical fraction of 1 puts the block at the top of the box, 0 at the bottom.
    float y = (boxHeight - static_cast<float>(shownHeight)) * (1.0f - vf);
    SDL_Color tint{channel(text.color.r), channel(text.color.g), channel(text.color.b), channel(text.color.a)};

    if (b.texture && tint.a > 0) {
        SDL_SetTextureColorMod(b.texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(b.texture.get(), tint.a);
        SDL_Rect src{0, 0, b.width, shownHeight};
        SDL_FRect dst{topLeft.x + x * stretch, topLeft.y + y, static_cast<float>(b.width) * stretch,
                      static_cast<float>(shownHeight)};
        // The sizes above use absolute scales, so the sign only survives as a flip.
        int flip = (item.transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                   (item.transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, b.texture.get(), &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    if (caret) {
        std::string_view shown = text.text();
        // The caret counts code points while `substr` counts bytes: after one two-byte character,
        // index 1 is byte 2.
        std::string prefix(shown.substr(0, utf8::byteOffset(shown, caret->index)));
        // The first line holds the caret; its own alignment offset within the block applies.
        float lineLeft = b.lineCount > 0 ? static_cast<float>(b.firstLineOffset) : 0.0f;
        if (b.lineCount == 0) x = boxWidth * hf;
        float caretX = x + lineLeft + static_cast<float>(shaper_.measure(prefix, *face, px));
        float caretWidth = std::max(1.0f, std::round(2.0f * k));
        SDL_FRect bar{topLeft.x + caretX * stretch, topLeft.y + y, caretWidth, static_cast<float>(lineHeight)};
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, std::max<Uint8>(tint.a, 1));
        SDL_RenderFillRectF(renderer_, &bar);
    }
}

// Sweeps every 60th frame, or at once when there are too many blocks. The size cache alone never
// triggers a sweep.
void TextRenderer::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && blocks_.size() <= kMaxBlocks) return;
    evictOlderThan(blocks_, frame_, kKeepFrames, kMaxBlocks);
    evictOlderThan(sizes_, frame_, kKeepFrames, kMaxBlocks);
}

}  // namespace engine::sdl
