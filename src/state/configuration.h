#pragma once
// The game's configuration: links, the game server's address, cipher settings, the server access
// code, advert and achievement ids and the start year of the game date (names in config_keys.h).
//
// The values ship in assets/text/config/kestrion.json, read through the resources as
// "config/kestrion.json": one JSON object whose keys are dotted names ("links.portal") with a
// text, integer or true/false value each. A file of the same name in the data folder
// (kestrion.json) overrides it key by key: every key it holds replaces the shipped value, the rest
// stay. An override key the shipped file doesn't know is kept and warned about; one whose type
// differs from the shipped value's is refused. An integer outside the range its key has
// (ConfigKeys::kIntegerRanges) is passed over and warned about, so an override keeps the shipped
// value.
//
// Values are never written to the log: several are secrets shared with the game server. A lookup
// of a missing key logs one error naming the key and answers an empty value.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/services/debug_log.h"

class Configuration {
public:
    static constexpr std::string_view kResourceName = "config/kestrion.json";
    static constexpr std::string_view kOverrideFileName = "kestrion.json";

    // Empty: every lookup is missing. The log must outlive the configuration.
    explicit Configuration(engine::DebugLog& log) : log_(&log) {}

    // The shipped file through the resources, then the override in dataFolder (none when empty).
    static Configuration load(engine::Resources& resources, const std::filesystem::path& dataFolder,
                              engine::DebugLog& log);
    // The same with the shipped file read from a path.
    static Configuration loadFile(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder,
                                  engine::DebugLog& log);

    // Replaces every value by those of jsonText; false (logged, values kept) when it isn't one
    // JSON object. origin names the source in log lines.
    bool setShipped(std::string_view jsonText, std::string_view origin);
    // Applies jsonText over the values, key by key; false (logged, nothing applied) when it isn't
    // one JSON object.
    bool applyOverride(std::string_view jsonText, std::string_view origin);
    // Reads and applies the override file; a missing file is no override and true.
    bool applyOverrideFile(const std::filesystem::path& file);

    bool has(std::string_view key) const { return values_.contains(key); }

    // Typed lookups; missing or of another type: logged once per key, "" / 0 / false.
    std::string text(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    bool flag(std::string_view key) const;

    // The same without logging, for values that may be absent.
    std::optional<std::string> findText(std::string_view key) const;
    std::optional<std::int64_t> findInteger(std::string_view key) const;

private:
    const nlohmann::json* lookup(std::string_view key, std::string_view wanted,
                                 bool (*isType)(const nlohmann::json&)) const;
    std::optional<nlohmann::json> parseObject(std::string_view jsonText, std::string_view origin) const;

    engine::DebugLog* log_;
    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> reported_;
};
