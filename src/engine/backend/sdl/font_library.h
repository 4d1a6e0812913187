#pragma once
// The faces text is drawn with: the font resources of the assets, the system's Noto families
// (found through fontconfig) that stand in for the built-in font and cover the scripts the
// primary face lacks, and each face opened at the pixel sizes in use.
//
// A text is drawn with its primary face where that face has the glyph; any other character takes
// the Noto family of its script, then the fallback chain, then whatever fontconfig finds.
#include <hb.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/resources/font_asset.h"

namespace engine::sdl {

using FaceId = int;

struct FaceSource {
    std::string file;
    int index = 0;       // face within a collection (.ttc)
    std::string family;  // as fontconfig names it; the file name for asset fonts
};

class FontLibrary {
public:
    // The family that stands in for the engine's built-in font.
    static constexpr std::string_view kDefaultFamily = "Noto Sans";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // TrueType rendering is up and the default family was found.
    bool ok() const { return ttf_ && defaultFace_.has_value(); }

    // The face of a font resource: its file, or the default family for the built-in font. None
    // without a resource or when the file is not a font.
    std::optional<FaceId> faceForAsset(const FontAsset* asset);
    std::optional<FaceId> defaultFace() const { return defaultFace_; }

    // The face that draws `cp`: the primary face when it has the glyph, else the fallbacks. The
    // primary face when nothing has it (it then shows its missing-glyph box).
    FaceId faceFor(FaceId primary, char32_t cp, hb_script_t script);
    bool provides(FaceId face, char32_t cp);

    // The face opened at a pixel size (em height); null when it can't be opened.
    TTF_Font* font(FaceId face, int pixelSize);
    const FaceSource& source(FaceId face) const { return faces_.at(static_cast<std::size_t>(face)).source; }
    std::size_t faceCount() const { return faces_.size(); }

    // The installed face of a family, by fontconfig; none when the family is not installed.
    static std::optional<FaceSource> findFamily(std::string_view family);

private:
    struct Face {
        FaceSource source;
        FontHandle probe;  // a small instance for glyph coverage
        std::map<int, FontHandle> sizes;
        std::map<int, std::uint64_t> lastUse;
    };

    std::optional<FaceId> addFace(const FaceSource& source);
    std::optional<FaceId> familyFace(std::string_view family);
    std::optional<FaceId> fontconfigFallback(char32_t cp);
    void evictSizes(Face& face);

    bool ttf_ = false;
    std::vector<Face> faces_;
    std::optional<FaceId> defaultFace_;
    std::map<std::string, std::optional<FaceId>, std::less<>> families_;
    std::map<std::string, std::optional<FaceId>, std::less<>> assetFaces_;
    std::vector<FaceId> chain_;
    std::unordered_map<char32_t, std::optional<FaceId>> lastResort_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine::sdl
