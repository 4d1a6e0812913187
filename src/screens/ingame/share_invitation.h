#pragma once
// The in-game menu's invitation: a text in the player's language and the invitation link, with a
// picture of the screen below the menu when asked, handed to the platform's share sheet.
#include <string>

namespace engine {
class Engine;
}
class Configuration;
struct LanguageData;

// The invitation's text, for display in language langID; without the screenshot it also tells
// where to get the game.
std::string invitationText(const LanguageData& texts, int langID, bool withScreenshot);

// The file name of a share's screenshot, "share-<date>-<time>.png"; it is saved in the configured
// screenshots folder of the data folder (none without a data folder).
std::string shareScreenshotName();

// Shares on the next frame, once the screen below the menu has been drawn (so the screenshot
// shows it, not the menu). The sheet's answer is written to the debug log.
void shareInvitation(engine::Engine& eng, const Configuration& config, std::string text, std::string link,
                     bool withScreenshot);
