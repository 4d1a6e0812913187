#pragma once
// An identifier of this installation, stable across runs; it names no person or hardware.
#include <string>

namespace engine {

class DeviceIdentifier {
public:
    virtual ~DeviceIdentifier() = default;
    virtual std::string id() const = 0;
};

}  // namespace engine
