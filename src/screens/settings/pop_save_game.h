#pragma once
// The in-game menu's save: Yes copies the running game into the save file's backup.
#include "screens/settings/backup_dialog.h"

class popSaveGame : public engine::ComponentOf<popSaveGame, BackupDialog> {
public:
    popSaveGame(ScreenContext& context, ScreenId id);

    // Set at each showing, cleared when the hot-seat refusal fires.
    static inline bool showErrorOnce = false;

    void clickYes() override;

protected:
    bool& showErrorOnceFlag() override { return showErrorOnce; }
};
