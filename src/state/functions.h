#pragma once
// The small operations every subsystem shares: random draws, amount and date texts, comma-joined
// lists, the one-shot wait and permission routines, the device's identity texts and the links
// the game opens. Nothing here keeps state; the draws go through the game's generator or,
// for what is only shown or heard, the presentation generator (state/random.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/services/application.h"
#include "engine/services/device_identifier.h"
#include "engine/services/permissions.h"
#include "state/configuration.h"
#include "state/random.h"

namespace Functions {

// --- random draws: uniform, both ends included -------------------------------------------
// Each draw comes from the source it is given; the forms without one draw from the installed game
// generator (gameRandom()) for the callers that don't pass theirs down yet.
std::int32_t generateRandNum(RandomSource& random, std::int32_t numMin, std::int32_t numMax);
std::int32_t generateRandNum(std::int32_t numMin, std::int32_t numMax);
// The same draw with the maximum first: generateNum(random, 100, 1) draws 1 to 100.
std::int32_t generateNum(RandomSource& random, std::int32_t numMax, std::int32_t numMin);
std::int32_t generateNum(std::int32_t numMax, std::int32_t numMin);
// Each bound is first brought into 32 bits: a maximum that doesn't fit becomes 2147483647, a
// minimum that doesn't fit becomes 0.
std::int64_t generateNumLong(RandomSource& random, std::int64_t numMax, std::int64_t numMin);
std::int64_t generateNumLong(std::int64_t numMax, std::int64_t numMin);
// For a choice that only changes what is shown or heard: the same draw from the presentation
// generator, so the game's draws stay where they are.
std::int32_t presentationRandNum(std::int32_t numMin, std::int32_t numMax);

// --- texts ------------------------------------------------------------------------------------
// The amount with its digits in groups of three separated by "," (-1234567 -> "-1,234,567").
std::string getFormatedAmount(std::int32_t amount);
std::string getFormatedAmountLong(std::int64_t amount);

// "month/year" of a turn: turn 1 is month 1 of startYear (configuration game.startYear), turn 13
// month 1 of the year after. Turns below 1 count back the same way (turn 0 is month 12 of the year
// before).
std::string showGameDate(std::int32_t turnsNumber, std::int32_t startYear);

// The items joined with ","; nothing is escaped, so an item holding "," splits on the way back.
std::string convertArrayToString2(const std::vector<std::string>& items);
// The parts between the "," separators, empty parts kept: "" gives one empty item.
std::vector<std::string> convertStringToArray2(std::string_view text);

// 25 to 29 characters drawn from a-z and 0-9.
std::string returnRandomString();

// --- routines ---------------------------------------------------------------------------------
// Waits secondsWait seconds of game time once, then ends; changes nothing.
engine::Routine waiter(std::int32_t secondsWait);

// The permissions the start screen asks for, in the order they are asked.
inline constexpr const char* kPermissions[] = {"android.permission.ACCESS_NETWORK_STATE",
                                               "android.permission.ACCESS_WIFI_STATE",
                                               "android.permission.READ_PHONE_STATE", "android.permission.INTERNET"};
// Takes the permissions in turn: checks the current one, asks for it once while it isn't granted,
// checks again each frame and goes on once it is. Ends when all are granted, at once where the
// platform grants everything (the desktop). permissions must outlive the routine.
engine::Routine AskForPermissions(engine::Permissions& permissions);

// --- device identity ----------------------------------------------------------------------------
// The installation's identifier that every server request sends: a random id kept in the data
// folder, never one of the operating system's.
std::string AndroidIdRetriever(const engine::DeviceIdentifier& deviceId);

// "Android SDK:  (" + the game's version + ")".
std::string getAndroidVersion();

// What the enciphered fingerprint is made of, in its order.
struct DeviceFingerprint {
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string graphicsDeviceType;
    std::string graphicsDeviceId;
    std::string operatingSystem;
    long systemMemoryMB = 0;
    std::string screenResolution;  // "1080 x 1920 @ 60Hz"
};

// The desktop's fingerprint. The device name is the installation's random id, so the fingerprint
// names no person or machine; the graphics device is unknown until a window reports it.
DeviceFingerprint desktopDeviceFingerprint(const engine::ApplicationService& application,
                                           const engine::DeviceIdentifier& deviceId);

// The enciphered form of a fingerprint is the server client's: Functions::getWebUniquePlayerID in
// net/web_player_id.h.

// --- links --------------------------------------------------------------------------------------
// Opens the instructions page of language langID (PlayerSettingsData.langID); languages without a
// page of their own open the English one. false when the platform refused the link.
bool openGameInformation(engine::ApplicationService& application, const Configuration& config, int langID);

// The portal address alone when uID <= 0; else followed by "?utm_source=" + uID +
// "&utm_campaign=referralInvite&gameID=1".
std::string buildReferralURL(const Configuration& config, std::int32_t uID);

// Opens "mailto:" + toEmail + "?subject=" + subject + "&body=" + body. Subject and body are
// percent-encoded as URI components, so a "&" or "?" in them stays text instead of adding fields.
bool sendEmail(engine::ApplicationService& application, std::string_view toEmail, std::string_view emailSubject,
               std::string_view emailBody);

// Every byte but A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %XX (upper-case hex) of its UTF-8 byte.
std::string encodeUriComponent(std::string_view text);

}  // namespace Functions
