/*
 * Turns numbers, dates and lists into text, draws random values, and builds the links and device
 * texts the game hands to the platform. Draws without a source argument pass gameRandom() to the
 * form that takes one, so both follow the same path. Random strings also use the game generator
 * and so move its sequence on, while presentationRandNum draws from a separate one.
 * AskForPermissions is a coroutine that holds its progress in its own frame between suspensions.
 */
#include "state/functions.h"

#include <array>
#include <limits>

#include "state/config_keys.h"
#include "state/constants.h"
#include "state/random.h"

namespace Functions {

namespace {

// A bound as it would read back from its decimal text into 32 bits, or fallback.
std::int32_t fitTo32(std::int64_t value, std::int32_t fallback) {
    // The range is checked before the cast, which would otherwise turn a large value into an
    // unrelated one. 2147483647 still passes unchanged, while 2147483648 gives the fallback.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}

// Takes the sign apart from the magnitude so that only digits are counted when the groups are
// placed.
std::string groupDigits(std::uint64_t magnitude, bool negative) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the number of digits left is a multiple of three. For 1234567 that
        // is at i = 1 (6 left) and i = 4 (3 left). Without i > 0, 123456 would begin with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::int32_t generateRandNum(RandomSource& random, std::int32_t numMin, std::int32_t numMax) {
    return random.draw(numMin, numMax);
}

std::int32_t generateRandNum(std::int32_t numMin, std::int32_t numMax) {
    return generateRandNum(gameRandom(), numMin, numMax);
}

std::int32_t generateNum(RandomSource& random, std::int32_t numMax, std::int32_t numMin) {
    return random.draw(numMin, numMax);
}

std::int32_t generateNum(std::int32_t numMax, std::int32_t numMin) { return generateNum(gameRandom(), numMax, numMin); }

std::int64_t generateNumLong(RandomSource& random, std::int64_t numMax, std::int64_t numMin) {
    // The bounds are fitted separately, each with its own fallback: a maximum of 5000000000 with a
    // minimum of 10 draws from 10 to 2147483647.
    const std::int32_t max = fitTo32(numMax, std::numeric_limits<std::int32_t>::max());
    const std::int32_t min = fitTo32(numMin, 0);
    return random.draw(min, max);
}

std::int64_t generateNumLong(std::int64_t numMax, std::int64_t numMin) {
    return generateNumLong(gameRandom(), numMax, numMin);
}

std::int32_t presentationRandNum(std::int32_t numMin, std::int32_t numMax) {
    return presentationRandom().draw(numMin, numMax);
}

std::string getFormatedAmount(std::int32_t amount) { return getFormatedAmountLong(amount); }

std::string getFormatedAmountLong(std::int64_t amount) {
    // The magnitude in unsigned arithmetic, so the most negative amount has one too.
    const bool negative = amount < 0;
    // Unsigned subtraction wraps, which gives the magnitude without signed overflow: -5 casts to
    // 2^64 - 5, and 0 minus that is 5.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    return groupDigits(magnitude, negative);
}

std::string showGameDate(std::int32_t turnsNumber, std::int32_t startYear) {
    // Widened before subtracting, so even the lowest 32-bit turn number can't overflow.
    const std::int64_t monthsSinceStart = static_cast<std::int64_t>(turnsNumber) - 1;
    std::int64_t years = monthsSinceStart / 12;
    std::int64_t month = monthsSinceStart % 12;
    // Division truncates toward zero, so turns below 1 can leave a negative month. Turn 0 gives
    // years 0 and month -1, corrected to month 11 of year -1 and printed as 12 of the year before.
    // Turn -11 leaves remainder 0 and needs no correction.
    if (month < 0) {
        month += 12;
        --years;
    }
    return std::to_string(month + 1) + "/" + std::to_string(startYear + years);
}

// An empty list and a list of one empty item both give "", which convertStringToArray2 reads back
// as one empty item.
std::string convertArrayToString2(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += items[i];
    }
    return out;
}

std::vector<std::string> convertStringToArray2(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        // After a trailing comma, start equals the text's length. The search then finds nothing
        // and substr gives an empty last part, so "a," becomes "a" and "".
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Draws the length first and then once per character, so one call takes 26 to 30 draws from the
// game generator.
std::string returnRandomString() {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::int32_t length = generateRandNum(25, 29);
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        out.push_back(
            kAlphabet[static_cast<std::size_t>(generateRandNum(0, static_cast<std::int32_t>(kAlphabet.size()) - 1))]);
    }
    return out;
}

engine::Routine waiter(std::int32_t secondsWait) { co_await engine::WaitSeconds{static_cast<double>(secondsWait)}; }

engine::Routine AskForPermissions(engine::Permissions& permissions) {
    constexpr std::size_t kSteps = std::size(kPermissions);
    std::array<bool, kSteps> granted{};
    std::array<bool, kSteps> asked{};
    std::size_t step = 0;
    while (step < kSteps) {
        const std::string name = kPermissions[step];
        granted[step] = permissions.has(name);
        // The asked flag limits each permission to one request; without it the loop would ask
        // again every frame.
        if (!granted[step] && !asked[step]) {
            asked[step] = true;
            // The answer is read back through has(); the callback may come after this routine ends.
            permissions.request(name, [](bool) {});
            // Read again at once, so a platform that grants during the request goes on without
            // waiting a frame.
            granted[step] = permissions.has(name);
        }
        if (granted[step]) {
            ++step;
            continue;
        }
        // Suspends only while the current permission is missing. Permissions already granted are
        // passed in the same frame, and without this wait the loop would never give control back.
        co_await engine::NextFrame{};
    }
}

std::string AndroidIdRetriever(const engine::DeviceIdentifier& deviceId) { return deviceId.id(); }

std::string getAndroidVersion() { return "Android SDK:  (" + std::string(Constants::GameVersionNum) + ")"; }

// The screen, memory and system description are read at the call, so another resolution or refresh
// rate changes the fingerprint of the same installation.
DeviceFingerprint desktopDeviceFingerprint(const engine::ApplicationService& application,
                                           const engine::DeviceIdentifier& deviceId) {
    const engine::ScreenInfo screen = application.screen();
    DeviceFingerprint f;
    f.deviceName = deviceId.id();
    f.deviceModel = "PC";
    f.deviceType = "Desktop";
    f.graphicsDeviceType = "unknown";
    f.graphicsDeviceId = "0";
    f.operatingSystem = application.osDescription();
    f.systemMemoryMB = application.systemMemoryMB();
    f.screenResolution = std::to_string(screen.width) + " x " + std::to_string(screen.height) + " @ " +
                         std::to_string(screen.refreshRate) + "Hz";
    return f;
}

bool openGameInformation(engine::ApplicationService& application, const Configuration& config, int langID) {
    return application.openExternalLink(config.text(ConfigKeys::instructionsPage(langID)));
}

std::string buildReferralURL(const Configuration& config, std::int32_t uID) {
    std::string url = config.text(ConfigKeys::portal);
    if (uID <= 0) return url;
    return url + "?utm_source=" + std::to_string(uID) + "&utm_campaign=referralInvite&gameID=" + "1";
}

bool sendEmail(engine::ApplicationService& application, std::string_view toEmail, std::string_view emailSubject,
               std::string_view emailBody) {
    return application.openExternalLink("mailto:" + std::string(toEmail) + "?subject=" +
                                        encodeUriComponent(emailSubject) + "&body=" + encodeUriComponent(emailBody));
}

std::string encodeUriComponent(std::string_view text) {
    static constexpr std::string_view kKept = "-_.!~*'()";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        // Explicit ranges keep the result independent of the locale, which isalnum would not.
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alnum || kKept.find(ch) != std::string_view::npos) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High half first, then the low one: a space (0x20) becomes %20, and a two-byte UTF-8
            // character such as C3 A9 becomes %C3%A9.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

}  // namespace Functions
