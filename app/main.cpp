// kestrion: the game's program.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/services/services.h"

namespace {

void printHelp() {
    std::puts(
        "Usage: kestrion [options]\n"
        "\n"
        "Options:\n"
        "  --help               show this help and exit\n"
        "  --version            show the version and exit\n"
        "  --data-dir DIR       keep saves, preferences and the log in DIR\n"
        "                       (default: $KESTRION_DATA_DIR, else $XDG_DATA_HOME/kestrion,\n"
        "                       else ~/.local/share/kestrion)\n"
        "  --headless           run without a window\n"
        "  --frames N           with --headless: run N frames, then exit (default 1)");
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        }
        if (a == "--version") {
            std::printf("kestrion %s\n", KESTRION_VERSION);
            return 0;
        }
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--data-dir" && i + 1 < argc) {
            ++i;  // read by dataFolderOptionsFromCommandLine
        } else if (a.rfind("--data-dir=", 0) == 0) {
        } else {
            std::fprintf(stderr, "kestrion: unknown option '%s' (try --help)\n", argv[i]);
            return 2;
        }
    }
    if (!headless) {
        std::fprintf(stderr,
                     "kestrion: this build has no window yet; run 'kestrion --headless' to start the "
                     "engine without one\n");
        return 1;
    }

    engine::Engine eng(engine::makeDesktopServices(engine::dataFolderOptionsFromCommandLine(argc, argv)),
                       std::make_unique<engine::HeadlessBackend>(),
                       std::make_unique<engine::FixedFrameClock>(), engine::defaultAssetsRoot());
    eng.registerScene(0, "Main", [](engine::Scene&) {});
    eng.loadScene(0);
    for (long f = 0; f < frames && !eng.quitRequested(); ++f) eng.runFrame();
    eng.log().info("headless run ended after " + std::to_string(eng.time().frameCount()) + " frames");
    return 0;
}
