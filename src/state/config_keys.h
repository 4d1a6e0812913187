#pragma once
// The names of the configuration settings (see configuration.h). Every name here has a value in
// the shipped assets/text/config/kestrion.json.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ConfigKeys {

// The year of turn 1 in the game date.
inline constexpr std::string_view startYear = "game.startYear";

// The game server: base address (scheme and host, no trailing "/") and the access code (12 ASCII
// characters) every request sends enciphered.
inline constexpr std::string_view serverBaseAddress = "server.baseAddress";
inline constexpr std::string_view baKey = "server.baKey";
// A PEM file of the certificates the server client trusts; empty: the system's store.
inline constexpr std::string_view trustedCertificates = "server.trustedCertificates";

// Cipher settings shared with the server: the request cipher's key and IV (16 ASCII characters
// each), the reply cipher's password (11 ASCII characters) and IV (32 hexadecimal digits), and the
// local cipher's key and IV (16 ASCII characters each).
inline constexpr std::string_view secretKey = "cipher.secretKey";
inline constexpr std::string_view IV = "cipher.IV";
inline constexpr std::string_view serverPassword = "cipher.serverPassword";
inline constexpr std::string_view replyIV = "cipher.replyIV";
inline constexpr std::string_view localKey = "cipher.localKey";
inline constexpr std::string_view localIV = "cipher.localIV";

// Links the game opens.
inline constexpr std::string_view instructionsEnglish = "links.instructions.english";
inline constexpr std::string_view portal = "links.portal";
inline constexpr std::string_view supportMail = "links.supportMail";
inline constexpr std::string_view facebookApp = "links.social.facebookApp";
inline constexpr std::string_view facebookWeb = "links.social.facebookWeb";
inline constexpr std::string_view instagramApp = "links.social.instagramApp";
inline constexpr std::string_view instagramWeb = "links.social.instagramWeb";
inline constexpr std::string_view twitter = "links.social.twitter";
inline constexpr std::string_view youtube = "links.social.youtube";
inline constexpr std::string_view tiktok = "links.social.tiktok";
inline constexpr std::string_view storePage = "links.storePage";
inline constexpr std::string_view tutorialVideo = "links.tutorialVideo";
inline constexpr std::string_view onlineTutorialVideo = "links.onlineTutorialVideo";
inline constexpr std::string_view communityPage = "links.communityPage";
// The address the advert controller fetches to learn whether the network is reachable.
inline constexpr std::string_view connectivityProbe = "links.connectivityProbe";

// The languages with an instructions page of their own; every other language opens the English one.
inline constexpr std::array<int, 20> kLanguagesWithInstructions{2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                12, 13, 14, 16, 17, 18, 19, 20, 22, 25};
// "links.instructions.<langID>" for those languages, instructionsEnglish for every other.
std::string instructionsPage(int langID);

// "links.otherGames.<n>", the store page of the maker's other game n (1 to 7).
std::string otherGameStorePage(int gameNumber);

// Ids at the advert and game services.
inline constexpr std::string_view interstitialAdvertUnit = "adverts.interstitialUnit";
// "achievements.<n>", the game-services id of achievement n (1 to 10).
std::string achievementId(int achievementNumber);

// The credits screen's fixed English texts.
inline constexpr std::string_view creditsSlogan = "credits.slogan";
inline constexpr std::string_view creditsText = "credits.text";

// Where the screenshot key writes its pictures, relative to the data folder.
inline constexpr std::string_view screenshotFolder = "screenshots.folder";

// An integer setting that must lie from least to most; a value outside is refused as a value of
// the wrong type is.
struct IntegerRange {
    std::string_view key;
    std::int64_t least;
    std::int64_t most;
};
// The start year has at most four digits, so every date a game reaches has a 32-bit year.
inline constexpr std::array<IntegerRange, 1> kIntegerRanges{{{startYear, 1, 9999}}};

}  // namespace ConfigKeys
