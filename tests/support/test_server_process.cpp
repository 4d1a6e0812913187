/*
 * Starts the test server as a child process, learns its port from its standard output and talks to
 * its control routes over verified HTTPS. The constructor writes the configuration twice: without
 * an address before the start, because the port is not known yet, and with it once the port line
 * has come. A step that fails records a test failure and returns early, leaving pid_ or port_
 * unset so that running() stays false.
 */
#include "support/test_server_process.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

// POSIX leaves it to the program to declare this; posix_spawn is given it below, so the server
// inherits the test's environment.
extern char** environ;

namespace testing_support {
namespace {

// Starting takes well under a second; this bound only keeps a broken server from hanging a run.
constexpr int kPortLineWaitMs = 30000;

std::string randomText(std::mt19937_64& draw, std::size_t length, std::string_view alphabet) {
    // Both bounds are inclusive, hence the minus one; the alphabet must not be empty, or size() -
    // 1 would wrap.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(draw)]);
    return text;
}

TestServerSecrets drawSecrets() {
    std::random_device seed;
    std::mt19937_64 draw((static_cast<std::uint64_t>(seed()) << 32) | seed());
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return {randomText(draw, 12, kLetters), randomText(draw, 16, kLetters), randomText(draw, 16, kLetters),
            randomText(draw, 11, kLetters), randomText(draw, 32, "0123456789abcdef")};
}

std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-test-server-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer. An empty path tells the
    // caller that it failed.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The port of the server's "port <n>" line, or 0.
int readPortLine(int fd) {
    std::string line;
    while (line.find('\n') == std::string::npos) {
        // The line may come in several pieces. The limit applies to each wait, not to the whole
        // line; a timeout, an error or the end of the output gives 0.
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, kPortLineWaitMs) <= 0) return 0;
        char buffer[64];
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return 0;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    if (!line.starts_with("port ")) return 0;
    try {
        // stoi stops at the newline: "port 4711\n" gives 4711. Text with no leading number throws
        // and becomes 0.
        return std::stoi(line.substr(5));
    } catch (const std::exception&) {
        return 0;
    }
}

// A client that trusts the server's certificate alone, verification on as for the game.
std::unique_ptr<httplib::SSLClient> verifiedClient(int port, const std::filesystem::path& certificate) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client->set_ca_cert_path(certificate.string());
    client->enable_server_certificate_verification(true);
    return client;
}

}  // namespace

TestServerProcess::TestServerProcess(const std::string& certificateName, TestControls controls)
    : folder_(makeFolder()), secrets_(drawSecrets()) {
    if (folder_.empty()) {
        ADD_FAILURE() << "cannot make the test server's folder";
        return;
    }
    configuration_ = folder_ / "kestrion.json";
    certificate_ = folder_ / "server-certificate.pem";
    writeConfiguration(false);

    int output[2];
    if (pipe(output) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // argv points into these local strings, so they must live until posix_spawn has returned.
    std::string program = KESTRION_TEST_SERVER_PROGRAM;
    std::string database = (folder_ / "server.sqlite").string();
    std::string configuration = configuration_.string();
    std::string certificate = certificate_.string();
    std::string name = certificateName;
    std::vector<char*> argv{
        program.data(),     const_cast<char*>("--config"),   configuration.data(), const_cast<char*>("--certificate"),
        certificate.data(), const_cast<char*>("--database"), database.data()};
    // The tests drive the server through its control routes, the turn clock among them.
    if (controls == TestControls::on) argv.push_back(const_cast<char*>("--test-controls"));
    if (!name.empty()) {
        argv.push_back(const_cast<char*>("--certificate-name"));
        argv.push_back(name.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, a server that exits early gives readPortLine
    // an end of file instead of a wait for the full timeout.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        ADD_FAILURE() << "cannot start " << program;
        return;
    }
    // Set before the port is read, so that the destructor also stops a server that printed no port
    // line.
    pid_ = pid;
    port_ = readPortLine(output[0]);
    close(output[0]);
    if (port_ <= 0) {
        ADD_FAILURE() << "the test server printed no port line";
        return;
    }
    writeConfiguration(true);
}

TestServerProcess::~TestServerProcess() {
    // The server has to be gone before its folder, which holds its database, is removed.
    stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string TestServerProcess::baseAddress() const { return "https://127.0.0.1:" + std::to_string(port_); }

void TestServerProcess::writeConfiguration(bool withAddress) const {
    nlohmann::ordered_json document{{"server.baKey", secrets_.accessCode},
                                    {"cipher.secretKey", secrets_.secretKey},
                                    {"cipher.IV", secrets_.iv},
                                    {"cipher.serverPassword", secrets_.serverPassword},
                                    {"cipher.replyIV", secrets_.replyIVHex}};
    if (withAddress) {
        document["server.baseAddress"] = baseAddress();
        document["server.trustedCertificates"] = certificate_.string();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server starts or a client reads it.
    std::ofstream(configuration_, std::ios::binary | std::ios::trunc) << document.dump(2) << "\n";
}

int TestServerProcess::control(const std::string& name, const std::map<std::string, std::string>& form) const {
    if (!running()) return -1;
    httplib::Params params(form.begin(), form.end());
    auto result = verifiedClient(port_, certificate_)->Post(("/control/" + name).c_str(), params);
    // No result means no HTTP reply, a failed certificate check included; a status that did arrive
    // is returned as it is.
    return result ? result->status : -1;
}

bool TestServerProcess::setFault(const std::string& path, const std::string& kind, int count, int code) const {
    return control(
               "fault",
               {{"path", path}, {"kind", kind}, {"count", std::to_string(count)}, {"code", std::to_string(code)}}) ==
           200;
}

int TestServerProcess::heldReplies() const {
    if (!running()) return -1;
    auto result = verifiedClient(port_, certificate_)->Get("/control/held");
    if (!result || result->status != 200) return -1;
    try {
        return std::stoi(result->body);
    } catch (const std::exception&) {
        return -1;
    }
}

int TestServerProcess::stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Forgetting the pid makes a second call, such as the destructor's after an explicit stop,
    // return -1 instead of signalling a process that is gone. A server ended by a signal gives -1
    // too.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
