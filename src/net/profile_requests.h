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
// The nickname change: sends nickname; an accepted one sets updateNicknameScreen.
const RequestDefinition& updateNicknameRequest();
// Contact step 1 sends the contact address; an accepted one marks the address as waiting for its
// confirmation (playerContactAllow 7) and sets updateContactAllowScreen. Step 2 sends the chosen
// notification option.
const RequestDefinition& contactAllowStep1Request();
const RequestDefinition& contactAllowStep2Request();

// "1280 x 720 @ 60Hz".
std::string displayModeText(int width, int height, int refreshRate);

}  // namespace net
