// kestrion-test-server: the game server's requests answered on the loopback address, for tests.
//
//   kestrion-test-server --config <kestrion.json> --certificate <out.pem> --database <file>
//                        [--certificate-name <dns name>] [--test-controls]
//
// Reads the clients' secrets from the configuration file, makes a fresh self-signed certificate
// for 127.0.0.1 and localhost and writes it to the certificate path, binds a free port of
// 127.0.0.1 and prints "port <n>" as its one line on standard output. Runs until SIGTERM or SIGINT,
// when it lets every held reply go and stops; it also gets SIGTERM when the process that started
// it ends. Nothing secret is printed. --test-controls adds the /control/ routes the tests drive it
// by; without it the turn clock follows wall time.
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "certificate.h"
#include "endpoints.h"
#include "form_body.h"
#include "settings.h"
#include "wall_clock.h"

namespace {

// Each held reply keeps one thread of the pool waiting: enough threads that the tests' holds never
// leave a control call (the release among them) without one.
constexpr std::size_t kAnsweringThreads = 32;

int fail(const std::string& why) {
    std::cerr << "kestrion-test-server: " << why << "\n";
    return 2;
}

constexpr std::string_view kTestControls = "--test-controls";

// The options with their values, and whether the lone flag came; nothing when the command line has
// any other shape.
struct CommandLine {
    std::map<std::string, std::string> options;
    bool testControls = false;
};

std::optional<CommandLine> commandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == kTestControls) {
            line.testControls = true;
        } else if (i + 1 < argc && word.starts_with("--")) {
            line.options[argv[i]] = argv[i + 1];
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    // A server lives no longer than what started it, so a test that crashes leaves none behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    auto line = commandLine(argc, argv);
    const bool named = line && line->options.contains("--certificate-name");
    if (!line || line->options.size() != (named ? 4u : 3u) || !line->options.contains("--config") ||
        !line->options.contains("--certificate") || !line->options.contains("--database")) {
        return fail(
            "usage: kestrion-test-server --config <kestrion.json> --certificate <out.pem> --database <file>"
            " [--certificate-name <dns name>] [--test-controls]");
    }
    auto& args = line->options;
    std::string error;
    auto secrets = test_server::readSecrets(args["--config"], error);
    if (!secrets) return fail(error);
    test_server::ServerIdentity identity =
        named ? test_server::makeIdentityNaming(args["--certificate-name"]) : test_server::makeLoopbackIdentity();
    if (!identity.certificate) return fail("cannot make the certificate");
    if (!test_server::writeCertificatePem(identity.certificate.get(), args["--certificate"])) {
        return fail("cannot write the certificate file");
    }

    // The signals are waited for on the main thread; the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    try {
        test_server::Store store(args["--database"]);
        test_server::FaultTable faults;
        test_server::HoldGate holds;
        httplib::SSLServer server(identity.certificate.get(), identity.key.get());
        if (!server.is_valid()) return fail("the TLS server cannot start");
        server.set_payload_max_length(test_server::kLargestRequestBody);
        // The library takes ownership of the queue it is handed.
        server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kAnsweringThreads).release(); };
        server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content("internal error", "text/plain");
        });
        test_server::installRoutes(server, {*secrets, store, faults, holds, line->testControls});
        // Without the controls nothing but wall time can move the turn clock.
        std::optional<test_server::WallClock> wallClock;
        if (!line->testControls) wallClock.emplace(store);
        int port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) return fail("cannot bind a port of 127.0.0.1");
        std::thread listener([&] { server.listen_after_bind(); });
        std::cout << "port " << port << std::endl;

        int signal = 0;
        sigwait(&stopSignals, &signal);
        holds.shutdown();
        server.stop();
        listener.join();
    } catch (const std::exception& failure) {
        return fail(failure.what());
    }
    return 0;
}
