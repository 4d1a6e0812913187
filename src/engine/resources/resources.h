#pragma once
// The game's resources by the names its scenes use, found in the assets folder:
//   sprite("Sprites/drawable-xxxhdpi/NAME") -> sprites/NAME.png
//   sound("NAME") or sound("NAME.ogg")      -> sounds/NAME.ogg   ("" and "-1" mean no sound)
//   text("languages/english.xml")           -> text/languages/english.xml
//   font("Fonts/NAME")                      -> fonts/NAME.ttf    ("Arial.ttf" is the built-in font)
// A resource that is missing, malformed or named unsafely gives null and one warning in the log;
// nothing here throws. Found sprites, sounds and fonts are cached by name. Not thread-safe.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/font_asset.h"
#include "engine/resources/sound_clip.h"
#include "engine/resources/texture.h"
#include "engine/services/debug_log.h"

namespace engine {

class Resources {
public:
    Resources(std::filesystem::path assetsRoot, DebugLog& log);

    std::shared_ptr<const Texture> sprite(std::string_view resourceName);
    std::shared_ptr<const SoundClip> sound(std::string_view name);
    std::optional<std::string> text(std::string_view name);
    std::shared_ptr<const FontAsset> font(std::string_view name);

    const std::filesystem::path& assetsRoot() const { return root_; }

    static constexpr std::string_view kBuiltinFontName = "Arial.ttf";

private:
    // The file for a name relative to the assets root, or nullopt (logged) when it isn't safe.
    std::optional<std::filesystem::path> locate(std::string_view kind, std::string_view requested,
                                                const std::string& relative);
    void reportMissing(std::string_view kind, std::string_view requested, const std::filesystem::path& file);

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    DebugLog& log_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> sounds_;
    std::map<std::string, std::shared_ptr<const FontAsset>, std::less<>> fonts_;
};

// Where the assets are: $KESTRION_ASSETS when set; else the installed share/kestrion/assets
// beside the executable's folder; else an "assets" folder one or two levels above the executable's
// folder; else the source tree's assets folder.
std::filesystem::path defaultAssetsRoot();

// defaultAssetsRoot() with its inputs given, for tests.
std::filesystem::path chooseAssetsRoot(const std::optional<std::string>& environmentValue,
                                       const std::filesystem::path& executable,
                                       const std::filesystem::path& sourceAssets);

}  // namespace engine
