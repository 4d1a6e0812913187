#pragma once
// A small persistent key-value store for settings and progress flags.
// A value read with the wrong type (e.g. getInt on a string) gives the default.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    // Ints stored under the key read as floats too.
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    // Makes the changes so far persistent; false when that failed (the values stay in memory).
    virtual bool save() = 0;
};

}  // namespace engine
