// A world reply in which two seats hold the same country, read by the real client from a
// scripted transport: the countries selection's activation takes it from the later seat, and the
// repair that follows sends the country of the user's own seat, whatever choice was left before.
#include <gtest/gtest.h>

#include <string>

#include "net/screen_flags.h"
#include "net/world_request_fixture.h"
#include "screens/online/online_countries_select.h"
#include "state/countries.h"

namespace {

using net::testing::formValue;
using net::testing::payloadReply;
using namespace countries;

class CountriesSelectRepair : public net::testing::WorldRequestFixture {
protected:
    // World 31 of three seats, all taken; seats 1 and 3 both chose Lebanon.
    nlohmann::json worldWithATwiceChosenCountry() {
        nlohmann::json record = net::testing::wholeRecord();
        record["worldID"] = "31";
        record["creatorUID"] = "700";
        record["playersTotal"] = "3";
        record["playersJoined"] = "3";
        for (int seat = 1; seat <= 8; ++seat) {
            const std::string n = std::to_string(seat);
            record["playerID" + n] = seat <= 3 ? std::to_string(699 + seat) : "0";
            record["countrySelect" + n] = "0";
        }
        record["countrySelect1"] = std::to_string(Lebanon);
        record["countrySelect2"] = std::to_string(Kuwait);
        record["countrySelect3"] = std::to_string(Lebanon);
        return record;
    }
    void reload() {
        handler.selectedWorldID = 31;
        net::OnlineCountriesSelectFlags::initiateReload = false;
        startAndAnswer(&Zimo_Handler::PostGameMultiplayerReloadWorld, payloadReply(1, worldWithATwiceChosenCountry()));
        ASSERT_EQ(handler.worldReloadStatus, 1);
        ASSERT_TRUE(net::OnlineCountriesSelectFlags::initiateReload);
        ASSERT_EQ(handler.countrySelect3, Lebanon) << "stored as the server sent it";
    }
};

TEST_F(CountriesSelectRepair, TheUserWhoKeepsTheCountrySendsItAgain) {
    handler.uID = 700;
    handler.selectedCountryDone = 9999;  // left by an earlier start
    reload();
    countriesselect::prepareCountriesSelect(handler);
    EXPECT_EQ(handler.countrySelect1, Lebanon);
    EXPECT_EQ(handler.countrySelect2, Kuwait);
    EXPECT_EQ(handler.countrySelect3, 0);

    const std::size_t before = transport->started.size();
    ASSERT_TRUE(countriesselect::sendCountryChoice(handler));
    ASSERT_EQ(transport->started.size(), before + 1);
    const net::TransferRequest& sent = transport->last().request;
    EXPECT_NE(sent.url.find("world_select_country"), std::string::npos) << sent.url;
    ASSERT_NE(formValue(sent, "selectedCountry"), nullptr);
    EXPECT_EQ(*formValue(sent, "selectedCountry"), std::to_string(Lebanon));
    EXPECT_EQ(*formValue(sent, "worldID"), "31");
}

TEST_F(CountriesSelectRepair, TheUserWhoLostTheCountrySendsNothingAndChoosesAgain) {
    handler.uID = 702;
    handler.selectedCountryDone = Lebanon;
    reload();
    countriesselect::prepareCountriesSelect(handler);
    EXPECT_EQ(handler.countrySelect3, 0);
    const std::size_t before = transport->started.size();
    EXPECT_FALSE(countriesselect::sendCountryChoice(handler));
    EXPECT_EQ(transport->started.size(), before);
}

}  // namespace
