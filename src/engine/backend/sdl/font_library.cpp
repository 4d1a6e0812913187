/*
 * Resolves each character to a font face, and each face and pixel size to an open SDL_ttf font.
 * The constructor starts SDL_ttf and fontconfig, then settles the default face and the fallback
 * chain that later lookups read. Faces enter through addFace, whose index into faces_ is the
 * FaceId, so faces_ only grows until destruction. Lookups by family, asset file and code point are
 * cached, misses included, so a font installed while the program runs can go unnoticed. font()
 * opens sizes on demand and evictSizes drops the least recently used.
 */
#include "engine/backend/sdl/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine::sdl {

namespace {

// The fallback chain: the scripts of the game's languages that the default family lacks.
constexpr std::array kChainFamilies{
    std::string_view{"Noto Sans"},
    std::string_view{"Noto Sans Arabic"},
    std::string_view{"Noto Sans Hebrew"},
    std::string_view{"Noto Sans Thai"},
    std::string_view{"Noto Sans Devanagari"},
    std::string_view{"Noto Sans Bengali"},
    std::string_view{"Noto Sans Georgian"},
    std::string_view{"Noto Sans CJK SC"},
    std::string_view{"Noto Sans CJK KR"},
    std::string_view{"Noto Sans CJK TC"},
};

// The family tried first for a character of a script, before the chain.
std::string_view familyOfScript(hb_script_t script) {
    // Han characters have one script value for Simplified and Traditional alike, so they try the
    // SC face first; the TC face comes later, through the chain, for glyphs the earlier faces
    // lack.
    switch (script) {
        case HB_SCRIPT_ARABIC: return "Noto Sans Arabic";
        case HB_SCRIPT_HEBREW: return "Noto Sans Hebrew";
        case HB_SCRIPT_THAI: return "Noto Sans Thai";
        case HB_SCRIPT_DEVANAGARI: return "Noto Sans Devanagari";
        case HB_SCRIPT_BENGALI: return "Noto Sans Bengali";
        case HB_SCRIPT_GEORGIAN: return "Noto Sans Georgian";
        case HB_SCRIPT_HANGUL: return "Noto Sans CJK KR";
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_BOPOMOFO: return "Noto Sans CJK SC";
        default: return {};
    }
}

bool sameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Instances of a face kept open per size; the map draws labels at many zoom steps.
constexpr std::size_t kSizesPerFace = 12;
constexpr int kProbeSize = 16;
constexpr int kMaxPixelSize = 512;

// The strings belong to the pattern, so they are copied into the FaceSource before the caller
// destroys it. A missing family name is tolerated, a missing file is not.
std::optional<FaceSource> sourceOf(FcPattern* match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcChar8* family = nullptr;
    FcPatternGetString(match, FC_FAMILY, 0, &family);
    // fontconfig keeps a variable font's named instance in the upper 16 bits of the index; the
    // mask leaves the face number within the file, so 0x20001 opens face 1.
    return FaceSource{reinterpret_cast<const char*>(file), index & 0xFFFF,
                      family ? reinterpret_cast<const char*>(family) : ""};
}

}  // namespace

FontLibrary::FontLibrary() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) return;
    FcInit();
    defaultFace_ = familyFace(kDefaultFamily);
    if (!defaultFace_) {
        // Any sans-serif face keeps the game readable where the Noto families are missing.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            if (auto source = sourceOf(match)) defaultFace_ = addFace(*source);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // The order here is the priority in faceFor. Families that are not installed are left out, so
    // the chain can be empty.
    for (std::string_view family : kChainFamilies)
        if (auto face = familyFace(family)) chain_.push_back(*face);
}

FontLibrary::~FontLibrary() {
    // The open fonts must go before TTF_Quit shuts down the library they use; the member's own
    // destruction would come only after this body.
    faces_.clear();
    if (ttf_) {
        TTF_Quit();
        FcFini();  // fontconfig's configuration and cache go with the last user
    }
}

std::optional<FaceSource> FontLibrary::findFamily(std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    // fontconfig always finds something; only the family asked for counts.
    bool found = false;
    FcChar8* value = nullptr;
    // A font can list several family names, such as localised ones, so each value is compared, not
    // just the first.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (sameFamily(reinterpret_cast<const char*>(value), family)) found = true;
    std::optional<FaceSource> source = found ? sourceOf(match) : std::nullopt;
    if (source) source->family = name;
    FcPatternDestroy(match);
    return source;
}

std::optional<FaceId> FontLibrary::addFace(const FaceSource& source) {
    // The same file and index give the same id: when two families resolve to one file, they share
    // its probe and open sizes, and the first source stays.
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].source.file == source.file && faces_[i].source.index == source.index)
            return static_cast<FaceId>(i);
    FontHandle probe(TTF_OpenFontIndex(source.file.c_str(), kProbeSize, source.index));
    if (!probe) return std::nullopt;  // not a font
    Face face;
    face.source = source;
    face.probe = std::move(probe);
    faces_.push_back(std::move(face));
    return static_cast<FaceId>(faces_.size() - 1);
}

std::optional<FaceId> FontLibrary::familyFace(std::string_view family) {
    if (family.empty() || !ttf_) return std::nullopt;
    auto it = families_.find(family);
    if (it != families_.end()) return it->second;
    std::optional<FaceId> face;
    if (auto source = findFamily(family)) face = addFace(*source);
    // A miss is stored as an empty optional, so a missing family costs one fontconfig search, not
    // one per character.
    families_.emplace(std::string(family), face);
    return face;
}

std::optional<FaceId> FontLibrary::faceForAsset(const FontAsset* asset) {
    if (!asset || !ttf_) return std::nullopt;
    if (asset->builtin) return defaultFace_;
    auto it = assetFaces_.find(asset->file.native());
    if (it != assetFaces_.end()) return it->second;
    std::string stem = asset->file.stem().string();
    std::optional<FaceId> face = addFace(FaceSource{asset->file.string(), 0, stem});
    assetFaces_.emplace(asset->file.native(), face);
    return face;
}

bool FontLibrary::provides(FaceId face, char32_t cp) {
    auto i = static_cast<std::size_t>(face);
    return i < faces_.size() && TTF_GlyphIsProvided32(faces_[i].probe.get(), static_cast<Uint32>(cp)) != 0;
}

FaceId FontLibrary::faceFor(FaceId primary, char32_t cp, hb_script_t script) {
    if (provides(primary, cp)) return primary;
    // A script without a family of its own gives an empty name, which familyFace answers with
    // none, so the search goes on to the chain.
    if (auto preferred = familyFace(familyOfScript(script)); preferred && provides(*preferred, cp)) return *preferred;
    for (FaceId f : chain_)
        if (provides(f, cp)) return f;
    if (auto found = fontconfigFallback(cp)) return *found;
    return primary;
}

std::optional<FaceId> FontLibrary::fontconfigFallback(char32_t cp) {
    auto it = lastResort_.find(cp);
    if (it != lastResort_.end()) return it->second;
    std::optional<FaceId> face;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, static_cast<FcChar32>(cp));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcCharSet* has = nullptr;
        // The match is the closest font, not necessarily one that has the character, so its
        // charset is checked before the face is added.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, cp))
            if (auto source = sourceOf(match)) face = addFace(*source);
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    // The charset above is fontconfig's record; the opened probe has the last word, and a face it
    // rejects is cached as a miss.
    if (face && !provides(*face, cp)) face.reset();
    lastResort_.emplace(cp, face);
    return face;
}

TTF_Font* FontLibrary::font(FaceId faceId, int pixelSize) {
    auto i = static_cast<std::size_t>(faceId);
    if (i >= faces_.size() || pixelSize <= 0) return nullptr;
    // Sizes above the cap share one entry: 600 and 900 both use the 512 instance.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    Face& face = faces_[i];
    // Stamped before the lookup, so a size opened now is the newest and evictSizes can't drop the
    // font about to be returned.
    face.lastUse[pixelSize] = ++uses_;
    auto it = face.sizes.find(pixelSize);
    if (it != face.sizes.end()) return it->second.get();
    FontHandle opened(TTF_OpenFontIndex(face.source.file.c_str(), pixelSize, face.source.index));
    if (!opened) return nullptr;
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    TTF_SetFontDirection(opened.get(), TTF_DIRECTION_LTR);
    TTF_Font* raw = opened.get();
    face.sizes.emplace(pixelSize, std::move(opened));
    evictSizes(face);
    return raw;
}

void FontLibrary::evictSizes(Face& face) {
    // With 12 sizes open, a 13th drops the one with the lowest stamp. A pointer font() gave out
    // earlier for that size must not be used afterwards, so callers should ask again rather than
    // keep it.
    while (face.sizes.size() > kSizesPerFace) {
        auto oldest = std::min_element(face.lastUse.begin(), face.lastUse.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        face.sizes.erase(oldest->first);
        face.lastUse.erase(oldest);
    }
}

}  // namespace engine::sdl
