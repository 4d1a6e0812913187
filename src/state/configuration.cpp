/*
 * Builds the settings in two layers, the shipped JSON object first and an optional override on
 * top, and answers typed lookups from the merged result. Both layers pass through parseObject,
 * which drops entries that can't be used, so values_ holds just strings, integers and booleans.
 * The shipped layer has to come first, because applyOverride compares types with what is already
 * in values_, and setShipped throws away whatever was there. text, integer and flag share lookup,
 * which notes the keys it has complained about in reported_; the find methods read values_
 * directly and leave reported_ alone.
 */
#include "state/configuration.h"

#include <system_error>
#include <utility>

#include "engine/services/bounded_json.h"
#include "engine/services/small_file.h"
#include "state/config_keys.h"

using nlohmann::json;

namespace {

bool isScalarSetting(const json& value) { return value.is_string() || value.is_number_integer() || value.is_boolean(); }

bool sameKind(const json& a, const json& b) {
    // The JSON library stores 5 as unsigned and -5 as signed, two different type() values, so
    // without this line an override of -5 for a shipped 5 would count as a wrong type.
    if (a.is_number_integer() && b.is_number_integer()) return true;
    return a.type() == b.type();
}

// The range an integer setting must lie in, when it has one.
const ConfigKeys::IntegerRange* rangeOf(std::string_view key) {
    for (const auto& range : ConfigKeys::kIntegerRanges)
        if (range.key == key) return &range;
    return nullptr;
}

// Whether value is an integer outside the range its key has (a value of another type is left to
// the type checks).
bool outOfRange(const std::string& key, const json& value) {
    const ConfigKeys::IntegerRange* range = rangeOf(key);
    if (range == nullptr || !value.is_number_integer()) return false;
    // A reader gives a number from 0 up as unsigned, which may lie beyond the 64-bit signed range.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(range->most)) return true;
    // The order of the two checks matters: read as signed, 18446744073709551615 would become -1
    // and pass a range that starts at -10, so the unsigned comparison comes first.
    const auto n = value.get<std::int64_t>();
    return n < range->least || n > range->most;
}

bool isText(const json& v) { return v.is_string(); }
bool isInteger(const json& v) { return v.is_number_integer(); }
bool isFlag(const json& v) { return v.is_boolean(); }

}  // namespace

Configuration Configuration::load(engine::Resources& resources, const std::filesystem::path& dataFolder,
                                  engine::DebugLog& log) {
    Configuration config(log);
    if (auto shipped = resources.text(kResourceName)) {
        config.setShipped(*shipped, kResourceName);
    } else {
        log.error("configuration: the shipped settings are missing; every setting is unset");
    }
    // Runs even when the shipped settings are missing; the override's keys are then all unknown
    // ones, kept with a warning each.
    if (!dataFolder.empty()) config.applyOverrideFile(dataFolder / std::string(kOverrideFileName));
    return config;
}

Configuration Configuration::loadFile(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder,
                                      engine::DebugLog& log) {
    Configuration config(log);
    std::error_code ec;
    std::string shipped = engine::readSmallFile(shippedFile, ec, engine::JsonReadLimits().maxBytes);
    if (ec) {
        log.error("configuration: can't read " + shippedFile.string() + " (" + ec.message() +
                  "); every setting is unset");
    } else {
        config.setShipped(shipped, shippedFile.string());
    }
    if (!dataFolder.empty()) config.applyOverrideFile(dataFolder / std::string(kOverrideFileName));
    return config;
}

std::optional<json> Configuration::parseObject(std::string_view jsonText, std::string_view origin) const {
    // The limits are checked on the raw text, before the parser does any work on it.
    if (auto exceeded = engine::jsonLimitExceeded(jsonText)) {
        log_->error("configuration: " + std::string(origin) + " is refused (" + *exceeded + ")");
        return std::nullopt;
    }
    std::string error;
    std::optional<json> read = engine::parseBoundedJson(jsonText, error);
    // The parser's own messages quote the text around the fault, which may be a secret.
    if (!read) {
        log_->error("configuration: " + std::string(origin) + " is not valid JSON; it is ignored");
        return std::nullopt;
    }
    json& parsed = *read;
    if (!parsed.is_object()) {
        log_->error("configuration: " + std::string(origin) + " is not a JSON object; it is ignored");
        return std::nullopt;
    }
    // erase hands back the iterator after the removed entry, so only the branch that keeps an
    // entry advances it. A bad entry costs itself and not the rest of the object.
    for (auto it = parsed.begin(); it != parsed.end();) {
        if (!isScalarSetting(it.value())) {
            log_->warning("configuration: " + std::string(origin) + ": \"" + it.key() +
                          "\" is not a text, integer or true/false; it is ignored");
            it = parsed.erase(it);
        } else if (outOfRange(it.key(), it.value())) {
            // rangeOf can't answer null here, since outOfRange is true only for a key that has a
            // range.
            const ConfigKeys::IntegerRange& range = *rangeOf(it.key());
            log_->warning("configuration: " + std::string(origin) + ": \"" + it.key() + "\" is not " +
                          std::to_string(range.least) + " to " + std::to_string(range.most) + "; it is ignored");
            it = parsed.erase(it);
        } else {
            ++it;
        }
    }
    return read;
}

bool Configuration::setShipped(std::string_view jsonText, std::string_view origin) {
    auto parsed = parseObject(jsonText, origin);
    if (!parsed) return false;
    values_ = std::move(*parsed);
    // A lookup that failed before may succeed with the new values, and one that still fails gets a
    // fresh log line.
    reported_.clear();
    return true;
}

bool Configuration::applyOverride(std::string_view jsonText, std::string_view origin) {
    auto parsed = parseObject(jsonText, origin);
    if (!parsed) return false;
    for (auto& [key, value] : parsed->items()) {
        // A key kept from an earlier override counts as current too, so a second override is
        // type-checked against the first one's value.
        auto current = values_.find(key);
        if (current == values_.end()) {
            log_->warning("configuration: " + std::string(origin) + " sets \"" + key +
                          "\", which the game doesn't ship; kept");
        } else if (!sameKind(*current, value)) {
            log_->warning("configuration: " + std::string(origin) + ": \"" + key +
                          "\" has the wrong type; the shipped value stays");
            continue;
        }
        values_[key] = value;
    }
    reported_.clear();
    return true;
}

bool Configuration::applyOverrideFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::string text = engine::readSmallFile(file, ec, engine::JsonReadLimits().maxBytes);
    // Tested before the general failure, because having no override file is an ordinary case that
    // must neither log nor count as a failure.
    if (ec == std::errc::no_such_file_or_directory) return true;
    if (ec) {
        log_->error("configuration: can't read " + file.string() + " (" + ec.message() + "); it is ignored");
        return false;
    }
    bool applied = applyOverride(text, file.string());
    if (applied) log_->info("configuration: applied the overrides of " + file.string());
    return applied;
}

const json* Configuration::lookup(std::string_view key, std::string_view wanted, bool (*isType)(const json&)) const {
    auto it = values_.find(key);
    // The pointer leads into values_, so it holds only until the values next change; the typed
    // lookups copy the value out at once.
    if (it != values_.end() && isType(*it)) return &*it;
    if (!reported_.contains(key)) {
        // Noted by key alone: a key asked for first as a text and later as an integer is logged
        // for the first failure only. reported_ is mutable so that const lookups can add to it.
        reported_.emplace(key);
        if (it == values_.end()) {
            log_->error("configuration: missing setting \"" + std::string(key) + "\"");
        } else {
            log_->error("configuration: setting \"" + std::string(key) + "\" is not " + std::string(wanted));
        }
    }
    return nullptr;
}

std::string Configuration::text(std::string_view key) const {
    const auto* v = lookup(key, "a text", isText);
    return v ? v->get<std::string>() : std::string();
}

std::int64_t Configuration::integer(std::string_view key) const {
    const auto* v = lookup(key, "an integer", isInteger);
    // A missing key and a stored 0 look the same to the caller; findInteger tells them apart.
    return v ? v->get<std::int64_t>() : 0;
}

bool Configuration::flag(std::string_view key) const {
    const auto* v = lookup(key, "true or false", isFlag);
    return v ? v->get<bool>() : false;
}

std::optional<std::string> Configuration::findText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::int64_t> Configuration::findInteger(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}
