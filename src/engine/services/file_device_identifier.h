#pragma once
// A random 128-bit id (32 lowercase hex digits) made on the first run and kept in a file of the
// data folder (device-id). A file that doesn't hold a well-formed id is replaced by a new one.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"
#include "engine/services/device_identifier.h"

namespace engine {

class FileDeviceIdentifier : public DeviceIdentifier {
public:
    // Reads or makes the id now. When it can't be kept (e.g. an empty path), the id lasts this run.
    FileDeviceIdentifier(const std::filesystem::path& file, DebugLog& log);

    std::string id() const override { return id_; }

    static constexpr const char* kFileName = "device-id";

private:
    std::string id_;
};

bool isWellFormedDeviceId(std::string_view id);
std::string makeRandomDeviceId();

}  // namespace engine
