/*
 * Loads the state document on first use, then routes each change that must last through Save(),
 * which writes the whole document. Load() ends with a document in memory on each of its paths: the
 * parsed one, or a fresh one if the file is missing or unusable. A game set aside lives beside the
 * document, and Save() puts it into the written copy until another game fills the running tables.
 * Online states are read into a local value and checked before they replace the running game.
 */
#include "state/save_manager.h"

#include <system_error>
#include <utility>

#include "engine/services/set_aside_file.h"
#include "engine/services/small_file.h"
#include "state/contact_addresses.h"
#include "state/game_state_validation.h"
#include "state/json_form.h"
#include "state/zimo_handler.h"

namespace {

// The prefix writeFileAtomically gives its temporary files; one left behind means a save was
// cut off before its rename.
std::string temporaryFilePrefix() { return std::string(".") + SaveManager::kFileName + ".tmp-"; }

// Empty when both states are usable. The running game is checked first and the first problem is
// returned with its place in front, so a problem "x" in the backup reads "backupGameState.x". A
// damaged backup alone makes the whole file unusable.
std::optional<std::string> findUnusableDocument(const SaveData& document) {
    if (auto problem = findUnusableGameState(document.gameState)) return "gameState." + *problem;
    if (auto problem = findUnusableGameState(document.backupGameState)) return "backupGameState." + *problem;
    return std::nullopt;
}

}  // namespace

SaveManager::SaveManager(std::filesystem::path dataFolder, engine::DebugLog& log)
    : folder_(std::move(dataFolder)), log_(log) {}

SaveManager::~SaveManager() = default;

std::filesystem::path SaveManager::path() const {
    // Joining an empty folder with the name would give a relative path into the current directory,
    // so an empty path is returned instead.
    return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

SaveData& SaveManager::saveData() {
    ensureLoaded();
    // Load() replaces the document, so a reference taken here must not be kept across a call to
    // it.
    return *document_;
}

void SaveManager::ensureLoaded() {
    if (!document_) Load();
}

void SaveManager::startFresh() {
    // The document must exist before Save(), whose ensureLoaded() would otherwise call Load()
    // again and come back here.
    document_ = std::make_unique<::SaveData>();
    Save();
}

void SaveManager::Load() {
    if (folder_.empty()) {
        document_ = std::make_unique<::SaveData>();
        return;
    }
    removeStaleTemporaryFiles();
    const std::filesystem::path file = path();
    if (!engine::nameTaken(file)) {
        startFresh();
        return;
    }
    std::error_code ec;
    JsonReadLimits limits;
    std::string text;
    {
        auto size = std::filesystem::file_size(file, ec);
        // The size is tested before reading, so an oversized file is never pulled into memory.
        // When file_size fails, its result is meaningless and ec leads to the branch below.
        if (!ec && size > limits.maxBytes) {
            setAsideUnreadable("the file is larger than " + std::to_string(limits.maxBytes) + " bytes");
            return;
        }
    }
    if (!ec) text = engine::readSmallFile(file, ec);
    if (ec) {
        setAsideUnreadable("the file cannot be read (" + ec.message() + ")");
        return;
    }
    // Parsing fills a local document; document_ takes it only after both checks pass.
    auto document = std::make_unique<::SaveData>();
    std::string error;
    if (!parseSaveData(text, *document, error, limits)) {
        setAsideUnreadable("the file is not a saved game (" + error + ")");
        return;
    }
    if (auto problem = findUnusableDocument(*document)) {
        setAsideUnreadable("the saved game is damaged (" + *problem + ")");
        return;
    }
    document_ = std::move(document);
}

void SaveManager::setAsideUnreadable(const std::string& reason) {
    const std::filesystem::path file = path();
    std::error_code ec;
    if (auto keptAs = engine::setFileAside(file, ec)) {
        log_.warning("save file " + file.string() + " set aside as " + keptAs->string() + ": " + reason);
        notice_ = UnreadableSaveNotice{reason, *keptAs};
        startFresh();
        return;
    }
    log_.error("save file " + file.string() + " cannot be used (" + reason + ") nor moved aside (" + ec.message() +
               "); nothing will be saved over it");
    notice_ = UnreadableSaveNotice{reason, {}};
    // Set instead of calling startFresh(), which would save over the file that could not be moved.
    writesBlocked_ = true;
    document_ = std::make_unique<::SaveData>();
}

void SaveManager::removeStaleTemporaryFiles() const {
    std::error_code ec;
    const std::string prefix = temporaryFilePrefix();
    // If the folder cannot be opened, the iterator equals the end and the loop does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), ec);
    }
}

bool SaveManager::Save() {
    ensureLoaded();
    // Runs before the setAside_ test below, so a kept game still present there means that the
    // running tables hold no game.
    forgetReplacedGameSetAside();
    if (folder_.empty()) {
        noteFailedSave("there is no data folder");
        return false;
    }
    if (writesBlocked_) {
        noteFailedSave("the unreadable save file could not be moved aside");
        log_.warning("not saving: " + lastError_);
        return false;
    }
    std::error_code ec;
    std::string text;
    if (setAside_) {
        // The file keeps the stored game, not the emptied tables of a look elsewhere.
        SaveData written = *document_;
        // Changes only the copy being written. The kept game is read as const because later saves
        // and a restore still need it.
        forEachGameTablePair(written.gameState, std::as_const(*setAside_),
                             [](auto& to, const auto& from) { to = from; });
        text = toJsonText(written);
    } else {
        text = toJsonText(*document_);
    }
    if (!engine::writeFileAtomically(path(), text, ec)) {
        noteFailedSave("can't write " + path().string() + " (" + ec.message() + ")");
        log_.error(lastError_);
        return false;
    }
    lastSaveFailed_ = false;
    return true;
}

void SaveManager::noteFailedSave(std::string error) {
    lastError_ = std::move(error);
    lastSaveFailed_ = true;
}

std::optional<SaveNotice> SaveManager::takeSaveNotice() {
    if (!saveNoticeDue()) return std::nullopt;
    // Example: the first failure gives Failing, further failures give nothing, and the next
    // working save gives WorkingAgain once.
    toldSaveFailing_ = lastSaveFailed_;
    return lastSaveFailed_ ? SaveNotice::Failing : SaveNotice::WorkingAgain;
}

bool SaveManager::ClearSave() {
    // Must go first, or Save() would write the kept game in place of the cleared one.
    setAside_.reset();
    saveData().gameState = GameStateData();
    return Save();
}

bool SaveManager::ClearBackup() {
    saveData().backupGameState = GameStateData();
    return Save();
}

void SaveManager::setGameAside() {
    // A second call in a row finds empty tables and leaves the game kept by the first call in
    // place.
    if (holdsGame(game())) {
        // Through the JSON form, so that the kept game shares no row or array with the running
        // tables the setups go on changing.
        GameStateData kept;
        std::string error;
        if (parseGameState(toJsonText(game()), kept, error))
            setAside_ = std::move(kept);
        else
            log_.error("the stored game could not be kept aside");
    }
    emptyPerGameTables(game());
}

bool SaveManager::restoreGameSetAside() {
    // A newer game in the tables wins: the kept one is dropped here and the call returns false.
    forgetReplacedGameSetAside();
    if (!setAside_) return false;
    forEachGameTablePair(game(), *setAside_, [](auto& to, auto& from) { to = std::move(from); });
    setAside_.reset();
    return true;
}

void SaveManager::emptyRunningGame() {
    // Must come before the emptying; afterwards the tables would no longer show that a game had
    // replaced the kept one.
    forgetReplacedGameSetAside();
    emptyPerGameTables(game());
}

void SaveManager::forgetReplacedGameSetAside() {
    if (setAside_ && holdsGame(game())) setAside_.reset();
}

void SaveManager::SaveOnline(Zimo_Handler& handler) { handler.gameData = toJsonText(withoutContactAddresses(game())); }

LoadOnlineResult SaveManager::LoadOnline(Zimo_Handler& handler) {
    GameStateData received;
    std::string error;
    if (!parseGameState(handler.gameData, received, error)) {
        // The parser's message may quote the state, which is not for the log.
        log_.error("the received game state cannot be read");
        // Sets the text without noteFailedSave(), so a refused state raises no notice about
        // saving.
        lastError_ = "the received game state cannot be read (" + error + ")";
    } else if (auto problem = findUnusableGameState(received)) {
        lastError_ = "the received game state is damaged (" + *problem + ")";
        log_.error(lastError_);
    } else {
        return loadCheckedOnlineGame(std::move(received));
    }
    return LoadOnlineResult::Refused;
}

LoadOnlineResult SaveManager::loadCheckedOnlineGame(GameStateData received) {
    emptyPerGameTables(game());
    game() = std::move(received);
    // Save() also drops a kept game once the received state holds one. If the write fails, the
    // running game has still been replaced.
    return Save() ? LoadOnlineResult::Loaded : LoadOnlineResult::LoadedNotSaved;
}
