#pragma once
// Runtime permissions the platform may ask the player for (e.g. notifications).
#include <functional>
#include <string>

namespace engine {

class Permissions {
public:
    using Answer = std::function<void(bool granted)>;

    virtual ~Permissions() = default;

    virtual bool has(const std::string& name) const = 0;
    // Asks for the permission; answer is called exactly once, possibly later.
    virtual void request(const std::string& name, Answer answer) = 0;
};

}  // namespace engine
