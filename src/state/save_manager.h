#pragma once
// Owns the state document for the whole run and keeps it in "SaveKestrion.json" in the data
// folder. The file is read on the first access; with no file a fresh document is made and
// written at once. Every save writes the whole document atomically (a temporary file renamed over
// the old one), so an interrupted save leaves the previous file intact.
//
// A file that cannot be read, or holds no usable document, is never overwritten: it is moved
// aside under a dated name, the game goes on from a fresh document, and unreadableSaveNotice()
// tells the start screen what happened.
//
// Every save passes through Save(), so it alone knows whether saving works: takeSaveNotice()
// gives the screens the first failure of a run of failed saves and the first save that works
// after one, each once, so that the player learns of both without a message per save.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/debug_log.h"
#include "state/save_data.h"

class Zimo_Handler;

enum class LoadOnlineResult {
    Loaded,          // the received state is the running game and is in the file
    LoadedNotSaved,  // the received state is the running game; the file write failed
    Refused,         // the text was not a usable game state; nothing changed
};

// What the player is to be told about saving.
enum class SaveNotice {
    Failing,       // a save failed: what is played now is not stored
    WorkingAgain,  // a save worked after the failure the player was told of
};

struct UnreadableSaveNotice {
    std::string reason;
    // Where the unreadable file now lies; empty when it could not be moved, in which case
    // nothing is saved over it for the rest of the run.
    std::filesystem::path keptAs;
};

class SaveManager {
public:
    static constexpr const char* kFileName = "SaveKestrion.json";

    // dataFolder empty: nothing persists (every save fails, the document lives in memory).
    SaveManager(std::filesystem::path dataFolder, engine::DebugLog& log);
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // The current document, loaded on first access.
    ::SaveData& saveData();
    PlayerSettingsData& PlayerSettings() { return saveData().playerSettings; }
    // The running game, the tables the record store works on.
    GameStateData& game() { return saveData().gameState; }
    std::filesystem::path path() const;

    // Reads the file into the current document (see above for a missing or unreadable file).
    void Load();
    // Writes the whole current document. False, with the file and the document unchanged, when
    // it could not be written.
    bool Save();
    // A fresh running game / backup copy, then a save.
    bool ClearSave();
    bool ClearBackup();

    // handler.gameData = the running game as JSON, with other players' contact addresses left
    // out. Nothing is written to the file.
    void SaveOnline(Zimo_Handler& handler);
    // Replaces the running game by the one in handler.gameData, once it has been read and
    // checked, and saves. A text that fails changes nothing.
    LoadOnlineResult LoadOnline(Zimo_Handler& handler);
    // The same for a state already read and checked as LoadOnline reads and checks it (the
    // server client does so before it stores anything of a reply): never refused.
    LoadOnlineResult loadCheckedOnlineGame(GameStateData received);

    // A look at another kind of play empties the running game's tables before any game takes
    // their place. setGameAside() empties them as emptyRunningGame() does but keeps the game they
    // held: while no other game fills the tables, every save writes the kept game, and
    // restoreGameSetAside() puts it back (true when it came back). Tables that hold no game keep
    // nothing, and a kept game stays.
    void setGameAside();
    bool restoreGameSetAside();
    // Emptying tables that hold a game means that game replaced the kept one, which goes.
    void emptyRunningGame();
    // The player asked for the stored game to go.
    void forgetGameSetAside() { setAside_.reset(); }
    bool hasGameSetAside() const { return setAside_.has_value(); }

    // Set when the file found at start could not be used; cleared by the screen that showed it.
    const std::optional<UnreadableSaveNotice>& unreadableSaveNotice() const { return notice_; }
    void dismissUnreadableSaveNotice() { notice_.reset(); }
    // Why the last failed save or online load failed.
    const std::string& lastError() const { return lastError_; }

    // A notice is due while what the last save did differs from what the player was last told
    // (at the start: that saving works); the screen that shows it takes it. A failure that a
    // working save follows before it is told is never told: that save stored everything.
    bool saveNoticeDue() const { return lastSaveFailed_ != toldSaveFailing_; }
    std::optional<SaveNotice> takeSaveNotice();

private:
    void ensureLoaded();
    void startFresh();
    void setAsideUnreadable(const std::string& reason);
    void removeStaleTemporaryFiles() const;
    void noteFailedSave(std::string error);
    void forgetReplacedGameSetAside();

    std::filesystem::path folder_;
    engine::DebugLog& log_;
    std::unique_ptr<::SaveData> document_;
    std::optional<GameStateData> setAside_;
    std::optional<UnreadableSaveNotice> notice_;
    bool writesBlocked_ = false;  // the unreadable file could not be moved aside
    std::string lastError_;
    bool lastSaveFailed_ = false;
    bool toldSaveFailing_ = false;
};
