#pragma once
// Preferences held in memory as a JSON object; save() keeps nothing. The base of the file-backed
// store, and the fallback when there is no data folder.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/services/preferences.h"

namespace engine {

class MemoryPreferences : public Preferences {
public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(nlohmann::ordered_json values);

    int getInt(std::string_view key, int defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setFloat(std::string_view key, float value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    bool save() override { return true; }

    const nlohmann::ordered_json& values() const { return values_; }

protected:
    // Whether anything changed since the last markSaved().
    bool changed() const { return changed_; }
    void markSaved() { changed_ = false; }

private:
    const nlohmann::ordered_json* find(std::string_view key) const;
    void set(std::string_view key, nlohmann::ordered_json value);

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool changed_ = false;
};

}  // namespace engine
