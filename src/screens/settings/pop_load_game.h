#pragma once
// The in-game menu's load: Yes replaces the running game by the save file's backup. While the
// backup holds no game, Yes is not offered and the dialog changes nothing.
#include "screens/settings/backup_dialog.h"

class popLoadGame : public engine::ComponentOf<popLoadGame, BackupDialog> {
public:
    popLoadGame(ScreenContext& context, ScreenId id);

    // Set at each showing, cleared when the hot-seat refusal fires.
    static inline bool showErrorOnce = false;

    void clickYes() override;

protected:
    bool& showErrorOnceFlag() override { return showErrorOnce; }
    bool offersYes() override;
    void whenShownAlso() override;
};
