/*
 * Runs a player program as a child process and talks to it over two pipes, one for commands and
 * one for answers. The constructor waits for the child's ready line; after that each command
 * writes one line and reads one back. The typed queries build on command() and unpack answers that
 * begin with "= ". pid_ stays -1 unless the spawn succeeded, and the other methods rely on that.
 */
#include "support/player_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace testing_support {

PlayerProcess::PlayerProcess(const std::filesystem::path& serverFolder, const std::string& deviceId) {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) {
        ADD_FAILURE() << "cannot make the player's pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child drops the test's ends; holding the write end of its own input would keep it from
    // ever seeing end of file there.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = KESTRION_TEST_PLAYER_PROGRAM;
    std::string folder = serverFolder.string();
    std::string device = deviceId;
    std::vector<char*> argv{program.data(), const_cast<char*>("--server-folder"),
                            folder.data(),  const_cast<char*>("--device"),
                            device.data(),  nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The test drops the child's ends, so reading reports end of file once the player has exited.
    close(input[0]);
    close(output[1]);
    // Stored before the spawn check so that the destructor closes them even when the start failed.
    toPlayer_ = input[1];
    fromPlayer_ = output[0];
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return;
    }
    pid_ = pid;
    // This line must be consumed here, or the first command would take it for its answer.
    const std::string ready = readLine(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    if (ready != "ready") ADD_FAILURE() << "the player did not start: \"" << ready << "\"";
}

PlayerProcess::~PlayerProcess() {
    if (pid_ > 0) {
        const std::string quit = "quit\n";
        if (write(toPlayer_, quit.data(), quit.size()) < 0) kill(pid_, SIGTERM);
        int status = 0;
        // A player that does not leave by itself within its patience is stopped.
        for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(50'000);
        // Once the loop has collected the child, this call returns -1 and the kill is skipped.
        // Only a child still running after 200 waits of 50 ms, about 10 seconds, gives 0 here.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (toPlayer_ >= 0) close(toPlayer_);
    if (fromPlayer_ >= 0) close(fromPlayer_);
}

std::string PlayerProcess::command(const std::string& line, std::chrono::seconds patience) {
    if (pid_ <= 0) return "";
    const std::string sent = line + "\n";
    if (write(toPlayer_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) {
        ADD_FAILURE() << "the player has gone before: " << line;
        return "";
    }
    const std::string answer = readLine(std::chrono::steady_clock::now() + patience);
    if (answer.empty()) ADD_FAILURE() << "no answer to: " << line;
    return answer;
}

std::string PlayerProcess::text(std::string_view name) {
    const std::string answer = command("text " + std::string(name));
    return answer.rfind("= ", 0) == 0 ? answer.substr(2) : "<" + answer + ">";
}

int PlayerProcess::errorShown() {
    const std::string answer = command("error");
    // Any answer without the prefix counts as no error shown.
    return answer.rfind("= ", 0) == 0 ? std::stoi(answer.substr(2)) : 0;
}

int PlayerProcess::field(std::string_view name) {
    const std::string answer = command("field " + std::string(name));
    if (answer.rfind("= ", 0) != 0) {
        ADD_FAILURE() << "field " << name << ": " << answer;
        return -1;
    }
    return std::stoi(answer.substr(2));
}

std::vector<std::string> PlayerProcess::rows(std::string_view container) {
    const std::string answer = command("rows " + std::string(container));
    if (answer.rfind("= ", 0) != 0) {
        ADD_FAILURE() << "rows " << container << ": " << answer;
        return {};
    }
    std::vector<std::string> out;
    const std::string separator = " || ";
    std::string rest = answer.substr(2);
    // For "= a | b || c | d" the first pass stores "a | b" and erases through the separator; the
    // second finds no separator, stores "c | d" and stops. A bare "= " gives no rows.
    while (!rest.empty()) {
        const std::size_t end = rest.find(separator);
        out.push_back(rest.substr(0, end));
        if (end == std::string::npos) break;
        rest.erase(0, end + separator.size());
    }
    return out;
}

std::string PlayerProcess::readLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Buffered text is searched before reading, since one read may bring part of a line or
        // more than one; what follows the newline stays for the next call.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        // Worked out anew each round against a fixed deadline, so output arriving in pieces cannot
        // stretch the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return "";
        pollfd waiting{fromPlayer_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return "";
        char buffer[4096];
        const ssize_t got = read(fromPlayer_, buffer, sizeof buffer);
        // Zero means the player closed its output; an unfinished line stays in pending_ and is not
        // returned.
        if (got <= 0) return "";
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace testing_support
