#pragma once
// A device id fixed by the test.
#include <string>

#include "engine/services/device_identifier.h"

namespace engine::testing {

class FakeDeviceIdentifier : public DeviceIdentifier {
public:
    std::string id() const override { return fixedId; }

    std::string fixedId = "0123456789abcdef0123456789abcdef";
};

}  // namespace engine::testing
