// kestrion: the game's program.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/sdl_mixer_sound_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/services/desktop_application.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/services/services.h"
#include "net/online_client.h"
#include "screens/base/screen_context.h"
#include "screens/scene/game_scene.h"
#include "state/random.h"
#include "turn/server_player_status_sender.h"

namespace {

// The help text ends without a newline because puts adds one. The assets path goes through printf
// instead, as it is only known at run time.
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
        "  --windowed           start in a window (the default)\n"
        "  --fullscreen         start in full screen (F11 or Alt+Enter switches)\n"
        "  --headless           run without a window\n"
        "  --frames N           with --headless: run N frames, then exit (default 1)\n"
        "  --seed N             replay the game's chance from seed N (default: $KESTRION_SEED, else random)");
    // Where this copy reads its pictures, sounds and texts, so an installed one can be checked.
    std::printf("\nAssets: %s ($KESTRION_ASSETS overrides)\n", engine::defaultAssetsRoot().c_str());
}

// One line that says why there is no window and what to do instead.
void reportNoWindow(const std::string& error) {
    // getenv gives null for an unset variable, and a variable set to nothing counts as unset too,
    // so each pointer is tested before its first character. With DISPLAY empty and WAYLAND_DISPLAY
    // unset the first message is printed; with DISPLAY=":0" the second one is, carrying the
    // backend's own error text.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "kestrion: no display to open the window on (DISPLAY is not set); run it in a desktop "
                     "session, under a virtual display with 'xvfb-run -a kestrion', or with --headless\n");
    } else {
        std::fprintf(stderr,
                     "kestrion: can't open the game window (%s); check the display, or run it under a virtual "
                     "display with 'xvfb-run -a kestrion', or with --headless\n",
                     error.c_str());
    }
}

// A seed given on the command line or in KESTRION_SEED makes the game's chance replayable, and
// what the screens pick to show or play along with it.
void seedFromCommandLine(int argc, char** argv, engine::DebugLog& log) {
    // Without a seed from either place the result is empty and the random streams are left as they
    // are.
    if (auto seed = randomSeedFromCommandLine(argc, argv, engine::processEnvironment(), log)) {
        seedRandomStreams(*seed);
    }
}

// Both run paths load scene 0, so this has to run before loadScene and keep that number.
void registerScenes(engine::Engine& eng) { eng.registerScene(0, "Main", buildGameScene); }

// The windowed game talks to the game server; a headless run keeps the recorder and sends nothing.
void connectGameServer(engine::Engine& eng) {
    // Does nothing when no scene is loaded or the loaded one holds no game scene, so it has to be
    // called after loadScene.
    GameScene* game = eng.scene() ? gameSceneOf(*eng.scene()) : nullptr;
    if (!game) return;
    ScreenContext& context = game->context();
    game->useServer(net::makeOnlineClient(*context.config,
                                          {*context.handler, context.saves, &eng.services().application()}, eng.log()));
}

// Stops after the given number of frames or at the first quit request, whichever comes first, and
// returns 0 in both cases.
int runHeadless(int argc, char** argv, long frames) {
    engine::Engine eng(engine::makeDesktopServices(engine::dataFolderOptionsFromCommandLine(argc, argv)),
                       std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::FixedFrameClock>(),
                       engine::defaultAssetsRoot());
    seedFromCommandLine(argc, argv, eng.log());
    registerScenes(eng);
    eng.loadScene(0);
    // With frames at 0 or below no frame runs, though the scene has still been loaded.
    for (long f = 0; f < frames && !eng.quitRequested(); ++f) eng.runFrame();
    // Reports the engine's own frame count, since a quit request can end the loop before the
    // requested number.
    eng.log().info("headless run ended after " + std::to_string(eng.time().frameCount()) + " frames");
    return 0;
}

int runWindowed(int argc, char** argv, bool fullScreen) {
    engine::sdl::BackendOptions options;
    options.window.fullScreen = fullScreen;
    std::string error;
    // The window comes before the engine, so a failure here returns 1 before any services are made
    // or a scene is loaded.
    auto backend = engine::sdl::SdlBackend::create(options, error);
    if (!backend) {
        reportNoWindow(error);
        return 1;
    }
    // Taken before the pointer is moved into the engine below, which leaves backend empty. The
    // object itself stays where it is, so this reference still reaches it for the attach calls.
    engine::sdl::SdlBackend& window = *backend;

    // A non-owning view of the mixer, filled in when makeSound is called. It stays null if that
    // never happens, hence the test before its use.
    engine::sdl::SdlMixerSoundSource* mixer = nullptr;
    // The returned pointer is of the base type, so the concrete mixer is noted here before its
    // ownership is handed over.
    auto makeSound = [&mixer](engine::DebugLog& log) -> std::unique_ptr<engine::SoundSource> {
        auto source = std::make_unique<engine::sdl::SdlMixerSoundSource>(log);
        mixer = source.get();
        return source;
    };
    engine::Engine eng(engine::makeDesktopServices(engine::dataFolderOptionsFromCommandLine(argc, argv), makeSound),
                       std::move(backend), std::make_unique<engine::SteadyFrameClock>(), engine::defaultAssetsRoot());
    // The locator looks clips up in the engine's resources, so it can only be set once the engine
    // exists. It holds the engine by reference.
    if (mixer)
        mixer->setClipLocator([&eng](const std::string& name) {
            // A name with no clip gives an empty path.
            auto clip = eng.resources().sound(name);
            return clip ? clip->file : std::filesystem::path();
        });
    // The services hand out interfaces; the window is attached only where the object behind one is
    // the desktop kind, and the step is skipped otherwise.
    if (auto* application = dynamic_cast<engine::DesktopApplication*>(&eng.services().application()))
        window.attach(*application);
    if (auto* shareSheet = dynamic_cast<engine::DesktopShareSheet*>(&eng.services().shareSheet()))
        window.attach(*shareSheet);

    // Seeding needs the engine's log, so it follows the engine's construction, and it precedes
    // loadScene so that any chance drawn while the scene is built already follows the seed.
    seedFromCommandLine(argc, argv, eng.log());
    registerScenes(eng);
    eng.loadScene(0);
    connectGameServer(eng);
    // Being declared after the engine, it is destroyed first, once run has returned. It needs a
    // name: a temporary would be gone at the end of this statement.
    const ServerPlayerStatusSender statusReports;  // removed again before the engine goes
    return eng.run();
}

}  // namespace

// Arguments are taken in order and the first one that settles the matter ends the program: "--help
// --bogus" prints the help and returns 0, while "--bogus --help" returns 2.
int main(int argc, char** argv) {
    bool headless = false;
    bool fullScreen = false;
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
            // Used by headless runs only. As the last argument, "--frames" has no value to take
            // and falls through to the unknown option error.
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--windowed") {
            // The later of --windowed and --fullscreen wins.
            fullScreen = false;
        } else if (a == "--fullscreen") {
            fullScreen = true;
        } else if (a == "--data-dir" && i + 1 < argc) {
            // The value is stepped over so that the loop doesn't take it for an option: in
            // "--data-dir saves", "saves" would otherwise be reported as unknown. The joined
            // "--data-dir=saves" is a single argument and needs no step.
            ++i;  // read by dataFolderOptionsFromCommandLine
        } else if (a.rfind("--data-dir=", 0) == 0) {
        } else if (a == "--seed" && i + 1 < argc) {
            ++i;  // read by seedFromCommandLine
        } else if (a.rfind("--seed=", 0) == 0) {
        } else {
            std::fprintf(stderr, "kestrion: unknown option '%s' (try --help)\n", argv[i]);
            return 2;
        }
    }
    return headless ? runHeadless(argc, argv, frames) : runWindowed(argc, argv, fullScreen);
}
