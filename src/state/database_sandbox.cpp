#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

void Database::addSandBoxData(Row<TblSandbox> row) { appendRow(game().tblSandbox, std::move(row)); }

bool Database::updateSandBoxData(Row<TblSandbox> row) {
    if (!replaceFirst(game().tblSandbox, std::move(row), &TblSandbox::sandID)) {
        // No row to replace: the settings go back to 0 and the table to a single row holding
        // them. Done here rather than through a replace, which would find no row again.
        for (auto setting : Zimo_Handler::customSettings()) handler_.*setting = 0;
        deleteSandbox();
        addSandBoxData(handler_.sandboxRowFromSettings());
    }
    return saves_.Save();
}

Table<TblSandbox> Database::getSandboxData() {
    return listRows(game().tblSandbox, [](const TblSandbox& r) { return r.sandID > 0; });
}

int Database::checkForSandbox() {
    return countRows(game().tblSandbox, [](const TblSandbox& r) { return r.sandID > 0; });
}

void Database::deleteSandbox() { game().tblSandbox.clear(); }
