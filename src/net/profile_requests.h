#pragma once
// The requests about the player rather than a world.
#include "net/request_definition.h"

namespace net {

// The version check: a GET; reads "gameVersion" and "countryCode" beside "success" 1 and sets
// checkForGameVersion. A country code is kept only when it is two ASCII letters; with an
// account it becomes the settings' referrer.
const RequestDefinition& versionCheckRequest();
// Connect: announces the device and the player and reads the profile from the payload of a
// reply with "success" 1 to 3.
const RequestDefinition& connectRequest();

// "1280 x 720 @ 60Hz".
std::string displayModeText(int width, int height, int refreshRate);

}  // namespace net
