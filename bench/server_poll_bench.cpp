// The server client's per-frame poll with nothing in flight, over the real libcurl transport:
// it runs every frame, so it should stay under 20 microseconds.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/services/debug_log.h"
#include "net/curl_transport.h"
#include "net/online_client.h"
#include "state/zimo_handler.h"

namespace {

class SilentLog : public engine::DebugLog {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

void ServerPollWithNothingInFlight(benchmark::State& state) {
    SilentLog log;
    Zimo_Handler handler;
    net::OnlineClient client(std::make_unique<net::CurlTransport>(), net::RequestContext{handler},
                             net::ServerSettings{"https://server.invalid", "Acc3ssC0de12"}, net::serverCiphers(), log);
    for (auto _ : state) client.poll();
}
BENCHMARK(ServerPollWithNothingInFlight);

}  // namespace
