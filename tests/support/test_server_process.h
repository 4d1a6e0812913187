#pragma once
// One test server process for one test: a temporary folder holding the clients' configuration file
// with secrets drawn for this run, the server's certificate and its database. Starting waits for
// the server's port line; the destructor stops the server and removes the folder.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

struct TestServerSecrets {
    std::string accessCode;      // server.baKey, 12 characters
    std::string secretKey;       // cipher.secretKey, 16 characters
    std::string iv;              // cipher.IV, 16 characters
    std::string serverPassword;  // cipher.serverPassword, 11 characters
    std::string replyIVHex;      // cipher.replyIV, 32 hexadecimal digits
};

// Whether the server has its control routes (faults, holds, the turn clock moved by the test).
enum class TestControls { on, off };

class TestServerProcess {
public:
    // Starts the server; fails the calling test (and leaves running() false) when it cannot.
    // certificateName: the one DNS name its certificate names instead of the loopback names.
    explicit TestServerProcess(const std::string& certificateName = "", TestControls controls = TestControls::on);
    ~TestServerProcess();
    TestServerProcess(const TestServerProcess&) = delete;
    TestServerProcess& operator=(const TestServerProcess&) = delete;

    bool running() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    // "https://127.0.0.1:<port>"
    std::string baseAddress() const;
    const std::filesystem::path& certificatePath() const { return certificate_; }
    // The data folder's kestrion.json with the secrets, the base address and the trusted certificate.
    const std::filesystem::path& configurationPath() const { return configuration_; }
    const std::filesystem::path& folder() const { return folder_; }
    const TestServerSecrets& secrets() const { return secrets_; }

    // A control call: POST /control/<name> with the form; the HTTP status, or -1 when the call fails.
    int control(const std::string& name, const std::map<std::string, std::string>& form = {}) const;
    // Sets kind for the next count requests of path (code: the refusal code of "refuse").
    bool setFault(const std::string& path, const std::string& kind, int count, int code = 0) const;
    bool releaseHeldReplies() const { return control("release") == 200; }
    // How many replies are being held now; -1 when the call fails.
    int heldReplies() const;

    // Stops the server (SIGTERM) and waits for it; its exit status, or -1 when it was not running.
    int stop();

private:
    void writeConfiguration(bool withAddress) const;

    std::filesystem::path folder_;
    std::filesystem::path configuration_;
    std::filesystem::path certificate_;
    TestServerSecrets secrets_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
