// kestrion-autogame: a game in which the computer plays every country, passed turn by turn
// without screens or saves. Prints one summary line per turn and the hash of the final game
// state; the same arguments give the same hash on every run.
//
// The run's scratch folder goes when the run ends, when its output closes (`| head -1`) and on
// SIGINT or SIGTERM.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "state/random.h"
#include "turn/autogame/auto_game.h"

namespace {

void printUsage() {
    std::puts(
        "Usage: kestrion-autogame --seed S --turns N [--difficulty D] [--scenario K]\n"
        "\n"
        "  --seed S         the seed of the game's chance (0 to 4294967295)\n"
        "  --turns N        how many turns to pass (1 or more)\n"
        "  --difficulty D   1 to 8 (default 2)\n"
        "  --scenario K     scenario number (default 0, none)");
}

std::optional<long> parseNumber(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The signal that asked the run to stop (SIGINT or SIGTERM), 0 while none did. The run stops
// between turns, removes its folder and then ends by that signal.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) { stopSignal = signal; }

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
    // A closed output shows as a failed write (EPIPE) instead of ending the run on the spot.
    std::signal(SIGPIPE, SIG_IGN);
}

// The exit status of a run whose output closed, as if SIGPIPE had ended it.
constexpr int kOutputClosed = 128 + SIGPIPE;

bool printLine(const std::string& line) { return std::puts(line.c_str()) >= 0 && std::fflush(stdout) == 0; }

// A scratch data folder for the run's save manager, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-autogame-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The run itself; its folder is gone when it returns.
int play(const AutoGameSettings& settings, long turns) {
    ScratchFolder folder;
    if (folder.path().empty()) {
        std::fprintf(stderr, "kestrion-autogame: can't make a scratch folder\n");
        return 1;
    }
    AutoGame game(settings, folder.path());
    for (long t = 0; t < turns && stopSignal == 0; ++t) {
        if (!game.passTurn()) {
            std::fprintf(stderr, "kestrion-autogame: turn %ld stopped at progress %d\n", t + 1, game.lastProgress());
            return 1;
        }
        if (!printLine(game.summaryLine())) return kOutputClosed;
    }
    if (stopSignal != 0) return 1;
    return printLine("hash " + game.stateHash()) ? 0 : kOutputClosed;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint32_t> seed;
    long turns = -1;
    AutoGameSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            printUsage();
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "kestrion-autogame: %s needs a value\n", argv[i]);
            return 2;
        }
        const std::string_view value = argv[++i];
        const auto number = parseNumber(value);
        if (arg == "--seed") {
            seed = parseRandomSeed(value);
        } else if (arg == "--turns" && number && *number >= 1) {
            turns = *number;
        } else if (arg == "--difficulty" && number && *number >= 1 && *number <= 8) {
            settings.difficulty = static_cast<int>(*number);
        } else if (arg == "--scenario" && number && *number >= 0 && *number <= 100) {
            settings.scenario = static_cast<int>(*number);
        } else {
            std::fprintf(stderr, "kestrion-autogame: bad argument %s %s\n", argv[i - 1], argv[i]);
            return 2;
        }
    }
    if (!seed || turns < 1) {
        printUsage();
        return 2;
    }
    settings.seed = *seed;

    catchStopSignals();
    const int status = play(settings, turns);
    if (stopSignal != 0) {
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
    }
    return status;
}
