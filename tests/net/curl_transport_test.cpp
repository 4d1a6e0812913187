// The libcurl transport without a server: what it refuses, and a closed port on the loopback as a
// connection failure. (The transfers against a TLS server are tested with the test server.)
#include "net/curl_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Polls until the one transfer has ended; a loopback refusal ends within a few polls.
net::TransferResult waitForOne(net::CurlTransport& transport) {
    for (;;) {
        auto results = transport.poll();
        if (!results.empty()) return results.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(CurlTransport, RefusesAnAddressThatIsNotHttps) {
    for (const char* url : {"http://127.0.0.1:1/sp/x.php", "ftp://127.0.0.1/x", "127.0.0.1/x", ""}) {
        SCOPED_TRACE(url);
        net::CurlTransport transport;
        const net::TransferId id = transport.start({url, true, {{"a", "b"}}});
        EXPECT_EQ(transport.running(), 0u);
        const auto results = transport.poll();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].id, id);
        EXPECT_FALSE(results[0].completed);
        EXPECT_TRUE(results[0].body.empty());
        EXPECT_TRUE(transport.poll().empty());  // each result once
    }
}

TEST(CurlTransport, AClosedPortIsAConnectionFailureAndReleasesTheTransfer) {
    net::CurlTransport transport;
    const net::TransferId id = transport.start({"https://127.0.0.1:1/sp/android_multiplayer_connect.php", true, {}});
    EXPECT_EQ(transport.running(), 1u);
    const net::TransferResult result = waitForOne(transport);
    EXPECT_EQ(result.id, id);
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(transport.running(), 0u);
}

TEST(CurlTransport, ACancelledTransferNeverReports) {
    net::CurlTransport transport;
    const net::TransferId id = transport.start({"https://127.0.0.1:1/x", false, {}});
    transport.cancel(id);
    EXPECT_EQ(transport.running(), 0u);
    EXPECT_TRUE(transport.poll().empty());
    transport.cancel(transport.start({"http://refused.test/", false, {}}));
    EXPECT_TRUE(transport.poll().empty());
}

}  // namespace
