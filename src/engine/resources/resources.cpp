/*
 * Turns the names used by scenes into files under the assets root and hands out shared
 * descriptions of them, not decoded images or audio. A request for a sprite, sound or font file
 * looks in its cache, builds a relative path, has locate check it, tests the file and only then
 * stores the result. Text takes the same path but is read again on each call. Failures are not
 * stored, so a repeated request goes back to the disk. The two functions at the end choose the
 * root folder.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/resources/png_size.h"
#include "engine/resources/resource_name.h"
#include "engine/services/small_file.h"

namespace engine {

namespace {

constexpr std::string_view kSpritePrefix = "Sprites/drawable-xxxhdpi/";
constexpr std::string_view kFontPrefix = "Fonts/";

// The result is a view into name, so it is valid only as long as name's characters are.
std::string_view withoutPrefix(std::string_view name, std::string_view prefix) {
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// Lets callers give a name with or without its suffix: "click" and "click.ogg" both become
// "click.ogg".
std::string withSuffix(std::string_view name, std::string_view suffix) {
    std::string result(name);
    if (!name.ends_with(suffix)) result += suffix;
    return result;
}

// The error_code overload does not throw on a failed query; the file then counts as not regular.
bool isRegularFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// A missing or too short file yields fewer than four bytes and so fails the gcount test.
bool startsWithOggMagic(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, sizeof magic);
    return in.gcount() == 4 && std::string_view(magic, 4) == "OggS";
}

std::filesystem::path canonicalFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    // With an empty canonical root, staysInside refuses every path, so nothing is loaded from
    // disk.
    if (ec) return {};
    // Drops a trailing separator, which would count as an extra empty element when paths are
    // compared: "/g/assets/" becomes "/g/assets".
    if (!canonical.has_filename()) canonical = canonical.parent_path();
    return canonical;
}

// Null means not cached, which is unambiguous because only non-null pointers are stored. The maps'
// std::less<> lets find take the string_view without building a std::string.
template <typename Map>
typename Map::mapped_type cached(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

// canonicalFolder reads root_, not the moved-from parameter, so root_ must stay declared before
// canonicalRoot_. The canonical root is worked out once, here.
Resources::Resources(std::filesystem::path assetsRoot, DebugLog& log)
    : root_(std::move(assetsRoot)), canonicalRoot_(canonicalFolder(root_)), log_(log) {}

std::optional<std::filesystem::path> Resources::locate(std::string_view kind, std::string_view requested,
                                                       const std::string& relative) {
    // Both forms are checked because adding a suffix can create a new "..": the sound "a." passes
    // by itself, but "sounds/a..ogg" is refused.
    if (!isSafeResourceName(requested) || !isSafeResourceName(relative)) {
        log_.warning("rejected " + std::string(kind) + " name '" + printableName(requested) +
                     "': it would lead outside the assets folder");
        return std::nullopt;
    }
    std::filesystem::path file = root_ / relative;
    // A clean spelling can still lead out through a symlink, so the resolved path is checked as
    // well. The file need not exist yet; the callers test that.
    if (!staysInside(file, canonicalRoot_)) {
        log_.warning("rejected " + std::string(kind) + " '" + printableName(requested) +
                     "': its file lies outside the assets folder");
        return std::nullopt;
    }
    return file;
}

void Resources::reportMissing(std::string_view kind, std::string_view requested, const std::filesystem::path& file) {
    log_.warning("missing " + std::string(kind) + " '" + printableName(requested) + "' (" + file.string() + ")");
}

std::shared_ptr<const Texture> Resources::sprite(std::string_view resourceName) {
    // The key is the name as requested, so the same image asked for with and without the prefix
    // takes two entries.
    if (auto found = cached(sprites_, resourceName)) return found;
    std::string relative = "sprites/" + withSuffix(withoutPrefix(resourceName, kSpritePrefix), ".png");
    auto file = locate("sprite", resourceName, relative);
    if (!file) return nullptr;
    // Reading the size doubles as the test of the file: one that is absent, unreadable or not a
    // PNG is reported as missing.
    auto size = pngSize(*file);
    if (!size) {
        reportMissing("sprite", resourceName, *file);
        return nullptr;
    }
    auto texture =
        std::make_shared<const Texture>(Texture{std::string(resourceName), *file, size->width, size->height});
    sprites_.emplace(std::string(resourceName), texture);
    return texture;
}

std::shared_ptr<const SoundClip> Resources::sound(std::string_view name) {
    // Returns before locate, which would log a warning for the empty name.
    if (name.empty() || name == "-1") return nullptr;
    if (auto found = cached(sounds_, name)) return found;
    auto file = locate("sound", name, "sounds/" + withSuffix(name, ".ogg"));
    if (!file) return nullptr;
    if (!isRegularFile(*file) || !startsWithOggMagic(*file)) {
        reportMissing("sound", name, *file);
        return nullptr;
    }
    auto clip = std::make_shared<const SoundClip>(SoundClip{std::string(name), *file});
    sounds_.emplace(std::string(name), clip);
    return clip;
}

std::optional<std::string> Resources::text(std::string_view name) {
    auto file = locate("text", name, "text/" + std::string(name));
    if (!file) return std::nullopt;
    // Starts as an error so that a path that is no regular file, for which nothing is read, ends
    // in the missing branch below.
    std::error_code ec = std::make_error_code(std::errc::no_such_file_or_directory);
    std::string contents;
    if (isRegularFile(*file)) contents = readSmallFile(*file, ec);
    if (ec) {
        reportMissing("text", name, *file);
        return std::nullopt;
    }
    return contents;
}

std::shared_ptr<const FontAsset> Resources::font(std::string_view name) {
    if (auto found = cached(fonts_, name)) return found;
    std::shared_ptr<const FontAsset> font;
    // The built-in font is settled before any path is built, so it works even without an assets
    // folder.
    if (name == kBuiltinFontName) {
        font = std::make_shared<const FontAsset>(FontAsset{std::string(name), {}, true});
    } else {
        auto file = locate("font", name, "fonts/" + withSuffix(withoutPrefix(name, kFontPrefix), ".ttf"));
        if (!file) return nullptr;
        if (!isRegularFile(*file)) {
            reportMissing("font", name, *file);
            return nullptr;
        }
        font = std::make_shared<const FontAsset>(FontAsset{std::string(name), *file, false});
    }
    fonts_.emplace(std::string(name), font);
    return font;
}

std::filesystem::path chooseAssetsRoot(const std::optional<std::string>& environmentValue,
                                       const std::filesystem::path& executable,
                                       const std::filesystem::path& sourceAssets) {
    // A set variable wins outright, without a check that the folder exists; an empty one counts as
    // unset.
    if (environmentValue && !environmentValue->empty()) return *environmentValue;
    if (!executable.empty()) {
        std::filesystem::path folder = executable.parent_path();
        // Installed (bin/kestrion beside share/kestrion/assets), then a build or unpacked tree.
        for (const auto& candidate : {folder / ".." / "share" / "kestrion" / "assets", folder / ".." / "assets",
                                      folder / ".." / ".." / "assets"}) {
            std::error_code ec;
            // For /opt/k/bin/game the first candidate is /opt/k/bin/../share/kestrion/assets,
            // returned as /opt/k/share/kestrion/assets.
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
        }
    }
    return sourceAssets;
}

std::filesystem::path defaultAssetsRoot() {
    std::optional<std::string> environmentValue;
    if (const char* value = std::getenv("KESTRION_ASSETS")) environmentValue = value;
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where /proc/self/exe can't be read, an empty path makes chooseAssetsRoot skip the folders
    // around the executable.
    if (ec) executable.clear();
    return chooseAssetsRoot(environmentValue, executable, KESTRION_SOURCE_ASSETS);
}

}  // namespace engine
