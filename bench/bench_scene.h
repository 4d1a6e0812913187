#pragma once
// What the screen benchmarks share: a scratch data folder, the program started on it headless,
// and a screen shown as its opener shows it.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "screens/scene/game_scene.h"
#include "screens/scene/screen_table.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace benchscene {

// A scratch data folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-screen-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The program's start: the engine and its services, the scene loaded, its first frame run.
inline std::unique_ptr<engine::Engine> startProgram(const std::filesystem::path& folder) {
    engine::DataFolderOptions options;
    options.commandLineFolder = folder;
    auto eng = std::make_unique<engine::Engine>(
        engine::makeDesktopServices(options), std::make_unique<engine::HeadlessBackend>(),
        std::make_unique<engine::FixedFrameClock>(), std::filesystem::path(KESTRION_SOURCE_ASSETS));
    eng->registerScene(0, "Main", buildGameScene);
    eng->loadScene(0);
    eng->runFrame();
    return eng;
}

inline ScreenContext& contextOf(engine::Engine& eng) { return gameSceneOf(*eng.scene())->context(); }

// A single-player game of the country built at once, as the loading screen builds it, on fixed
// random streams; the country is loaded into slot X.
inline void buildGame(engine::Engine& eng, int country, int difficulty) {
    seedRandomStreams(7);
    Zimo_Handler& h = *contextOf(eng).handler;
    h.typeOfGamePlaying = 1;
    h.selectedCountryDone = country;
    h.selectedDifficultyDone = difficulty;
    h.addSandBoxInformation();
    StartNewGame::prepareBuild(h);
    StartNewGame::buildTables(h, gameRandom());
    h.getPlayingCountryData();
}

// Hides every screen and shows one with its refresh flag raised, as its opener does.
inline void showOnly(engine::Engine& eng, ScreenId id) {
    ScreenContext& context = contextOf(eng);
    for (engine::GameObject* o : context.objects)
        if (o) o->setActive(false);
    if (screenRow(id).flag) context.handler->*screenRow(id).flag = true;
    context.object(id)->setActive(true);
}

}  // namespace benchscene
