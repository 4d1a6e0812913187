#include "wall_clock.h"

#include "game_store.h"

namespace test_server {

WallClock::WallClock(Store& store) : store_(store), ticker_([this] { run(); }) {}

WallClock::~WallClock() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    ticker_.join();
}

void WallClock::run() {
    std::unique_lock guard(lock_);
    while (!wake_.wait_for(guard, std::chrono::seconds(1), [this] { return stopping_; })) {
        // Moved on by the whole seconds passed since the start, so no tick's lateness adds up.
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count();
        const auto step = static_cast<int>(elapsed - advanced_);
        if (step <= 0) continue;
        store_.locked([&](sqlite3* db) { advanceClock(db, step); });
        advanced_ = elapsed;
    }
}

}  // namespace test_server
