/*
 * Builds the player's id from eight fingerprint parts.
 */
#include "net/web_player_id.h"

#include "net/mcrypt.h"

namespace Functions {

std::string getWebUniquePlayerID(const DeviceFingerprint& f) {
    // Another order or separator gives another text to encipher, and so another id.
    const std::string joined = f.deviceName + ", " + f.deviceModel + ", " + f.deviceType + ", " + f.graphicsDeviceType +
                               ", " + f.graphicsDeviceId + ", " + f.operatingSystem + ", " +
                               std::to_string(f.systemMemoryMB) + ", " + f.screenResolution;
    std::string id = MCrypt::EncryptLocal(joined);
    // For example, "a+b/c" becomes "a-b_c"; other characters, "=" included, stay.
    for (char& c : id) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return id;
}

}  // namespace Functions
