#pragma once
// The turn clock of a server run without the test controls: it follows wall time, one second a
// second from the server's start, so timed turns run out as they would on a real server. (With the
// controls only /control/advance moves it, and a test decides when a turn runs out.)
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "store.h"

namespace test_server {

class WallClock {
public:
    explicit WallClock(Store& store);
    ~WallClock();
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

private:
    void run();

    Store& store_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    long long advanced_ = 0;  // seconds the clock has been moved on since the start
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread ticker_;
};

}  // namespace test_server
