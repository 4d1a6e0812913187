// The links of the start screens: shown only while configured, opened once each.
#include "screens/start/start_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "state/configuration.h"
#include "support/fakes/fake_application.h"
#include "support/fakes/recording_log.h"

namespace {

using engine::testing::FakeApplication;
using engine::testing::RecordingLog;
using Links = std::vector<std::string>;

// The log is the caller's, so a test can look at its lines afterwards. EXPECT is used because
// ASSERT cannot stand in a function that returns a value.
Configuration configWith(RecordingLog& log, const std::string& json) {
    Configuration config(log);
    EXPECT_TRUE(config.setShipped(json, "test"));
    return config;
}

// The keys are present but empty, which is a different case from a key left out altogether.
constexpr const char* kEmptyLinks = R"({"links.social.facebookApp": "", "links.social.facebookWeb": "",
    "links.social.instagramApp": "", "links.social.instagramWeb": "", "links.social.twitter": "",
    "links.social.youtube": "", "links.social.tiktok": "", "links.instructions.english": ""})";

TEST(StartLinks, AnEmptyLinkIsNotConfigured) {
    RecordingLog log;
    const Configuration config = configWith(log, kEmptyLinks);
    for (SocialLink link :
         {SocialLink::Facebook, SocialLink::Instegram, SocialLink::Twitter, SocialLink::YouTube, SocialLink::TikTok})
        EXPECT_FALSE(isConfigured(config, link));
    EXPECT_FALSE(hasInstructionsPage(config, 1));
    // An empty link is a normal setting, so asking about it must leave nothing in the log.
    EXPECT_TRUE(log.lines.empty());
}

TEST(StartLinks, EitherLinkOfAPageConfiguresIt) {
    RecordingLog log;
    // Each page has only one of its two links, Facebook the web one and Instegram the application
    // one, so a check that looked at just one kind would fail for one of them.
    const Configuration config = configWith(log, R"({"links.social.facebookApp": "", "links.social.facebookWeb":
        "https://social.invalid/fb", "links.social.instagramApp": "https://social.invalid/ig",
        "links.social.instagramWeb": "", "links.instructions.english": "https://help.invalid/en"})");
    EXPECT_TRUE(isConfigured(config, SocialLink::Facebook));
    EXPECT_TRUE(isConfigured(config, SocialLink::Instegram));
    EXPECT_TRUE(hasInstructionsPage(config, 1));
    // A language without a page of its own uses the English one.
    EXPECT_TRUE(hasInstructionsPage(config, 15));
}

TEST(StartLinks, OpensTheApplicationLinkThenADifferentWebPage) {
    struct Case {
        const char* app;
        const char* web;
        Links opened;
    };
    // The second row holds the same address twice and expects it opened once; the first holds two
    // different ones and expects both, application first. An empty link is skipped, so the last
    // row opens nothing.
    const Case cases[] = {
        {"https://app.invalid/fb", "https://web.invalid/fb", {"https://app.invalid/fb", "https://web.invalid/fb"}},
        {"https://web.invalid/fb", "https://web.invalid/fb", {"https://web.invalid/fb"}},
        {"", "https://web.invalid/fb", {"https://web.invalid/fb"}},
        {"https://app.invalid/fb", "", {"https://app.invalid/fb"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        RecordingLog log;
        // The JSON is joined from pieces around the two links, so an empty one becomes "" and the
        // key stays present.
        const Configuration config = configWith(log, std::string(R"({"links.social.facebookApp": ")") + c.app +
                                                         R"(", "links.social.facebookWeb": ")" + c.web + R"("})");
        FakeApplication app;
        const engine::Time time;
        openSocialLink(app, time, config, SocialLink::Facebook);
        // Compared straight after the call, with no frame run between, so both links must be
        // opened within it. Comparing whole lists checks order and number too.
        EXPECT_EQ(app.openedLinks, c.opened) << c.app << " | " << c.web;
    }
}

TEST(StartLinks, WebOnlyPagesOpenTheirOneLink) {
    RecordingLog log;
    const Configuration config = configWith(log, R"({"links.social.tiktok": "https://social.invalid/tt"})");
    FakeApplication app;
    const engine::Time time;
    openSocialLink(app, time, config, SocialLink::TikTok);
    // YouTube's key is missing here, not empty. The call must open nothing, so the list still
    // holds the one TikTok link.
    openSocialLink(app, time, config, SocialLink::YouTube);
    EXPECT_EQ(app.openedLinks, Links{"https://social.invalid/tt"});
}

}  // namespace
