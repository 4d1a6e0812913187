#pragma once
// One device of an online world, for tests against the test server process: its own data folder
// (so its own save file and device id), log, record store and handler, and the server client as
// the game makes it from the shipped configuration and the override the server wrote. Several
// devices in one test play one world; each polls its own client.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "net/online_client.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/test_server_process.h"
#include "world/map.h"

namespace testing_support {

inline std::filesystem::path shippedConfiguration() {
    return std::filesystem::path(KESTRION_SOURCE_ASSETS) / "text" / "config" / "kestrion.json";
}

class OnlineDevice {
public:
    static constexpr int kPollRounds = 2000;
    static constexpr std::chrono::milliseconds kPollPause{5};

    OnlineDevice(const TestServerProcess& server, std::string deviceId)
        : config(Configuration::loadFile(shippedConfiguration(), server.folder(), log)) {
        handler.db = &db;
        handler.countryName = &Map::CountryText;
        handler.deviceUniqueID = std::move(deviceId);
        client = net::makeOnlineClient(config, net::RequestContext{handler, &saves, nullptr}, log);
        handler.server = client.get();
    }
    OnlineDevice(const OnlineDevice&) = delete;
    OnlineDevice& operator=(const OnlineDevice&) = delete;

    // Polls as the frame loop does until done, at most kPollRounds frames.
    bool pollUntil(const std::function<bool()>& done) {
        for (int round = 0; round < kPollRounds && !done(); ++round) {
            client->poll();
            std::this_thread::sleep_for(kPollPause);
        }
        return done();
    }

    // Sets the status to 0, starts the request and polls until the status is set or the request
    // ends without a usable reply; the status afterwards (0 when it did not come).
    int request(void (Zimo_Handler::*start)(), int Zimo_Handler::*status, ReplyUnused Zimo_Handler::*unused) {
        handler.*status = 0;
        (handler.*start)();
        pollUntil([&] { return handler.*status != 0 || handler.*unused != ReplyUnused::none; });
        return handler.*status;
    }

    // The connect of the online hub: the device's account, its id in uID.
    int connect() {
        return request(&Zimo_Handler::PostGameMultiplayerConnect, &Zimo_Handler::multiplayerCheckStatus,
                       &Zimo_Handler::multiplayerCheckUnused);
    }

    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    Zimo_Handler handler;
    Database db{saves, handler};
    Configuration config;
    std::unique_ptr<net::OnlineClient> client;
};

}  // namespace testing_support
