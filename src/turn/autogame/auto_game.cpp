/*
 * Drives the real new-game builder and pass-turn routine on a headless engine. World sets up the
 * engine, scene, save manager and database and ties them together through the Zimo_Handler. The
 * constructor seeds the random streams and builds the game, and each passTurn then runs frames
 * until the routine's static progress value shows the end. The summary and the hash only read the
 * resulting state, so they can be taken between passes.
 */
#include "turn/autogame/auto_game.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/services/file_preferences.h"
#include "engine/services/services.h"
#include "state/codes/relation_entry.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/player_data_slots.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_process.h"
#include "world/borders.h"
#include "world/map.h"
#include "world/map_rows.h"
#include "world/start_new_game.h"

namespace {

// The routine needs two frames for a world turn; a few more show a stalled routine.
constexpr int kFramesPerPassLimit = 8;

std::string hexSha256(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Throws instead of returning an empty text, so a failed digest can't be mistaken for a
    // state's hash.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    std::string hex;
    // Two hexadecimal digits and the closing zero. The width of two keeps leading zeros, so a byte
    // of 10 gives "0a" and the 32 bytes always give 64 digits.
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// A lost country's own entry holds its loss (an ownership or loss code) from then on.
bool stillInGame(const IntArray& ownRow, int c) { return world::entry(ownRow, c) < RelationEntry::OwnershipBase; }

// The autogame keeps no preferences: a folder without them gets an empty document, so the
// services start on the defaults without telling the terminal there was none.
const std::filesystem::path& withPreferences(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / engine::FilePreferences::kFileName;
    std::error_code ec;
    // Writes only when the check itself succeeded and found nothing, so existing preferences are
    // never overwritten.
    if (!std::filesystem::exists(file, ec) && !ec) std::ofstream(file) << "{}";
    return dataFolder;
}

}  // namespace

// Owns everything one game needs. Members are destroyed in reverse order, so the database goes
// before the save manager it refers to, and both go before the engine, which holds the log and the
// scene with the handler. Keep the engine declared first.
struct AutoGame::World {
    explicit World(const std::filesystem::path& dataFolder)
        : engine(engine::makeDesktopServices(engine::DataFolderOptions{withPreferences(dataFolder)}),
                 std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::FixedFrameClock>(),
                 engine::defaultAssetsRoot()) {
        // The scene builder fills the two raw pointers, which belong to the scene's objects. They
        // are null until loadScene has run, so nothing below that call may move above it.
        engine.registerScene(0, "AutoGame", [this](engine::Scene& scene) {
            handler = &scene.root().createChild("Zimo_Handler").addComponent<Zimo_Handler>();
            passTurnScreen = &scene.root().createChild("PassTurn");
            // The screen is inactive while the process is added, because its handler and save
            // manager are set only at the end of this constructor. passTurn switches it on.
            passTurnScreen->setActive(false);
            passTurnScreen->addComponent<PassTurnProcess>();
        });
        engine.loadScene(0);
        saves = std::make_unique<SaveManager>(dataFolder, engine.log());
        db = std::make_unique<Database>(*saves, *handler);
        handler->db = db.get();
        handler->countryName = &Map::CountryText;
        passTurnScreen->getComponent<PassTurnProcess>()->handler = handler;
        passTurnScreen->getComponent<PassTurnProcess>()->saveManager = saves.get();
    }

    engine::Engine engine;
    Zimo_Handler* handler = nullptr;
    engine::GameObject* passTurnScreen = nullptr;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<Database> db;
};

AutoGame::AutoGame(const AutoGameSettings& settings, const std::filesystem::path& dataFolder)
    : world_(std::make_unique<World>(dataFolder)) {
    // Must come before the build, which already draws from gameRandom(); otherwise the same seed
    // would not give the same new game.
    seedRandomStreams(settings.seed);
    Zimo_Handler& h = *world_->handler;
    h.typeOfGamePlaying = 1;
    h.selectedCountryDone = settings.country;
    h.selectedDifficultyDone = settings.difficulty;
    h.gameScenario = settings.scenario;
    h.addSandBoxInformation();  // the builder reads the settings back from the sandbox row
    StartNewGame::prepareBuild(h);
    StartNewGame::buildTables(h, gameRandom());
}

AutoGame::~AutoGame() = default;

// Switches the pass-turn screen on, runs frames until the progress reaches its end value, then
// switches it off again.
bool AutoGame::passTurn() {
    engine::Engine& eng = world_->engine;
    world_->passTurnScreen->setActive(true);
    bool handedToComputer = false;
    bool done = false;
    for (int frame = 0; frame < kFramesPerPassLimit && !done; ++frame) {
        // The progress is judged only after a frame has run, because the static value still holds
        // the end value of the previous pass.
        eng.runFrame();
        // The value 100 marks the gap between the preparation and the world turn. The seat must be
        // cleared before the next runFrame, and the flag limits this to once per pass.
        if (!handedToComputer && PassTurnProcess::progressBar == 100) {
            world_->handler->vPlayerID = 0;
            handedToComputer = true;
        }
        done = PassTurnProcess::progressBar == Constants::maxValueProgressBar;
    }
    // Done after a stalled pass too, so the next call switches the screen on afresh.
    world_->passTurnScreen->setActive(false);
    if (!done) return false;
    // What the economy news page, the first screen after a turn, does to the world.
    Borders::activateBordersFix(*world_->handler);
    // Only completed passes count, so a stalled one leaves turnsPassed unchanged.
    ++turns_;
    return true;
}

int AutoGame::lastProgress() const { return PassTurnProcess::progressBar; }

std::string AutoGame::summaryLine() const {
    Database& store = *world_->db;
    int alive = 0;
    // The sums run over all countries, so they are kept in 64 bits.
    std::int64_t money = 0, troops = 0;
    for (int c : countries::all()) {
        auto rows = store.getPlayerDataID(c);
        if (rows.empty()) continue;
        const LongArray& data = rows.at(0)->PlayerData;
        // A country counts as alive while it has civilians, but money and troops are added for
        // every row found, alive or not.
        if (data[static_cast<std::size_t>(PlayerDataSlot::Civilians)] > 0) ++alive;
        money += data[static_cast<std::size_t>(PlayerDataSlot::Money)];
        troops += data[static_cast<std::size_t>(PlayerDataSlot::Troops)];
    }
    // A lost country's own row keeps the wars it had; only pairs of countries still in the game count.
    std::array<std::optional<IntArray>, countries::kByCountry> relations;
    for (int c : countries::all()) {
        auto rows = store.getRelationsDataID(c);
        if (rows.empty() || !stillInGame(rows.at(0)->RelationsCountryData, c)) continue;
        // Countries out of the game keep an empty optional, which the pair count below skips on
        // both sides.
        relations[static_cast<std::size_t>(c)] = rows.at(0)->RelationsCountryData;
    }
    int warPairs = 0;
    for (int c : countries::all()) {
        const auto& row = relations[static_cast<std::size_t>(c)];
        if (!row) continue;
        // Starting at c + 1 counts each pair once: a war between 3 and 5 is found at c = 3, k = 5
        // and not again at c = 5. Only the row of the lower number is read for the war.
        for (int k = c + 1; k <= countries::kLastCountry; ++k)
            if (relations[static_cast<std::size_t>(k)] && world::entry(*row, k) == RelationEntry::AtWar) ++warPairs;
    }
    const int news = store.countGeneralNews() + store.countWarNews() + store.countSpyNews() +
                     store.countRelationsNews() + store.countEconomyNews();
    return "turn " + std::to_string(turns_) + " alive " + std::to_string(alive) + " wars " + std::to_string(warPairs) +
           " money " + std::to_string(money) + " troops " + std::to_string(troops) + " news " + std::to_string(news);
}

// Hashes the whole game state as text, so two runs can be compared without storing either state.
std::string AutoGame::stateHash() const { return hexSha256(toJsonText(world_->saves->game())); }

// The reference belongs to this AutoGame's world and must not be kept beyond it.
Zimo_Handler& AutoGame::handler() { return *world_->handler; }
Database& AutoGame::db() { return *world_->db; }
