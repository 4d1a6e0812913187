#include "engine/services/file_device_identifier.h"

#include <cstdint>
#include <random>

#include "engine/services/small_file.h"

namespace engine {

bool isWellFormedDeviceId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}

std::string makeRandomDeviceId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    id.reserve(32);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = device();
        for (int nibble = 0; nibble < 8; ++nibble) {
            id.push_back(kDigits[bits & 0xF]);
            bits >>= 4;
        }
    }
    return id;
}

FileDeviceIdentifier::FileDeviceIdentifier(const std::filesystem::path& file, DebugLog& log) {
    std::error_code ec;
    std::string stored = file.empty() ? std::string() : readSmallFile(file, ec);
    if (!stored.empty() && stored.back() == '\n') stored.pop_back();
    if (!file.empty() && !ec && isWellFormedDeviceId(stored)) {
        id_ = stored;
        return;
    }
    bool missing = file.empty() || ec == std::errc::no_such_file_or_directory;
    if (!missing) log.warning("the device id file is unreadable or malformed, making a new id");

    id_ = makeRandomDeviceId();
    if (file.empty()) {
        log.warning("no data folder, the device id lasts this run only");
        return;
    }
    if (!writeFileAtomically(file, id_ + "\n", ec)) {
        log.warning("can't keep the device id (" + ec.message() + "), it lasts this run only");
    }
}

}  // namespace engine
