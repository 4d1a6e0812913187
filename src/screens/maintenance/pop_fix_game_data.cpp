#include "screens/maintenance/pop_fix_game_data.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/message_popup.h"
#include "screens/maintenance/confirm_dialog.h"
#include "screens/maintenance/game_data_repair.h"
#include "state/zimo_handler.h"

namespace {

constexpr float kPanelHeight = 620.0f;

}  // namespace

void popFixGameData::buildLayout(ScreenKit& kit) {
    dialogBackground(gameObject());
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_fix_game_data1,
                                      {"popMessage", "closeButton", kPanelHeight}, [this] { goBackButton(); });
    // The close button reads "Game" (back to the game's settings); bound after the shared caption,
    // so this one is shown.
    kit.bind(*popup.close.label(), &LanguageData::_MULTIPL22);
    popMessage_ = &popup.popup.message;
}

void popFixGameData::refresh(const LanguageData& texts) {
    popMessage_->setText(shown(texts._pass_turn12.InnerText() + " " + texts._pass_turn13.InnerText()));
    repaired_ = repairGameData(handler(), updateRelationsV);
}

void popFixGameData::everyFrame() {
    // One frame later, so the waiting message has been seen.
    if (repaired_) open(ScreenId::showGameMainScreen);
}

void popFixGameData::whenHidden() { repaired_ = false; }

void popFixGameData::UpdateAllRelations() { updateAllRelations(handler(), updateRelationsV); }

void popFixGameData::PassTurnFixBordersDone() { rebuildAllBorders(handler()); }

void popFixGameData::goBackButton() { open(ScreenId::showGameSettings); }
