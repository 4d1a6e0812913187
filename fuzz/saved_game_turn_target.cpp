#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/services/file_preferences.h"
#include "engine/services/services.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "state/codes/kind_of_game.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/game_state_validation.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_process.h"
#include "world/map.h"

namespace {

// A pass needs two frames at most (hot seat: one); a few more show a stalled routine.
constexpr int kFramesPerPassLimit = 8;
constexpr std::uint32_t kSeed = 1;

std::size_t turnsReached = 0;

// One headless engine for every input, on a data folder of its own. Each input gets a fresh
// scene (handler and pass-turn routine), save manager and store, so no input sees another's game.
class TurnWorld {
public:
    static TurnWorld& instance() {
        static TurnWorld world;
        return world;
    }

    // The text as the save file, loaded as the game loads it; a save the loader takes is then
    // played for one pass of the turn, in hot seat when it holds the seats row.
    void pass(std::string_view saveText) {
        clearFolder();
        std::ofstream(folder_ / SaveManager::kFileName, std::ios::binary) << saveText;
        SilentLog log;
        SaveManager saves(folder_, log);
        saves.saveData();
        if (saves.unreadableSaveNotice()) return;

        engine_.loadScene(0);
        Database db(saves, *handler_);
        Zimo_Handler& h = *handler_;
        h.db = &db;
        h.countryName = &Map::CountryText;
        h.typeOfGamePlaying = saves.game().tblHotSeatPlayers.empty() ? KindOfGame::SinglePlayer : KindOfGame::HotSeat;
        h.getSandboxInformation();
        passTurnScreen_->getComponent<PassTurnProcess>()->handler = &h;
        passTurnScreen_->getComponent<PassTurnProcess>()->saveManager = &saves;
        seedRandomStreams(kSeed);
        ++turnsReached;

        passTurnScreen_->setActive(true);
        for (int frame = 0; frame < kFramesPerPassLimit; ++frame) {
            engine_.runFrame();
            if (PassTurnProcess::shownProgress == Constants::maxValueProgressBar) break;
        }
        // The routine shows progress as soon as it has prepared the turn (a seat game that waits
        // for its seats shows the end at once); nothing shown means no turn was played at all.
        fuzzCheck(PassTurnProcess::shownProgress > 0, "the pass-turn routine plays the loaded game");
        fuzzCheck(!findUnusableGameState(saves.game()), "a passed turn leaves a game the loader takes");
        engine_.unloadScene();
    }

    ~TurnWorld() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    TurnWorld()
        : folder_(makeFolder()), engine_(engine::makeDesktopServices(engine::DataFolderOptions{folder_}),
                                         std::make_unique<engine::HeadlessBackend>(),
                                         std::make_unique<engine::FixedFrameClock>(), engine::defaultAssetsRoot()) {
        engine_.registerScene(0, "SavedGameTurn", [this](engine::Scene& scene) {
            handler_ = &scene.root().createChild("Zimo_Handler").addComponent<Zimo_Handler>();
            passTurnScreen_ = &scene.root().createChild("PassTurn");
            passTurnScreen_->setActive(false);
            passTurnScreen_->addComponent<PassTurnProcess>();
        });
    }

    // The services read their preferences there: an empty document keeps them on the defaults.
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-turn-fuzz-XXXXXX").string();
        fuzzCheck(::mkdtemp(pattern.data()) != nullptr, "a data folder can be made");
        std::ofstream(std::filesystem::path(pattern) / engine::FilePreferences::kFileName) << "{}";
        return pattern;
    }

    // Everything but the preferences: a set-aside save of the last input goes too.
    void clearFolder() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
            if (entry.path().filename() != engine::FilePreferences::kFileName)
                std::filesystem::remove_all(entry.path(), ec);
    }

    std::filesystem::path folder_;
    engine::Engine engine_;
    Zimo_Handler* handler_ = nullptr;
    engine::GameObject* passTurnScreen_ = nullptr;
};

}  // namespace

// A save the loader takes passes one turn cleanly and stays one it takes.
void fuzzSavedGameTurn(const std::uint8_t* data, std::size_t size) { TurnWorld::instance().pass(fuzzText(data, size)); }

std::size_t savedGameTurnsReached() { return turnsReached; }
