/*
 * Lists the rows of superpowerRows() with their trade levels and lets the player raise one of
 * them. The rows are built once and kept by table index; each refresh then rewrites their texts
 * from the handler's loaded country. A tap passes the row's code to improveRelationsButton, which
 * applies the improvement before it changes the screen.
 */
#include "screens/diplomacy/menu_select_improve_relations.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/economy/economy.h"
#include "screens/diplomacy/superpower_relations.h"
#include "state/zimo_handler.h"

void menuSelectImproveRelations::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEDETX149, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    menuTitle = &frame.title;
    auto menu = kit.menu(frame.body, "scrollViewCheck");
    for (std::size_t i = 0; i < superpowerRows().size(); ++i) {
        const SuperpowerRow& row = superpowerRows()[i];
        engine::Button& button = kit.menuItem(
            menu, row.rowName, row.label, [this](int code) { improveRelationsButton(code); }, row.code);
        button.label()->gameObject().setName(row.textName);
        // Both arrays hold four entries and share the table's index, so superpowerRows() may not
        // grow past four without them.
        rows_[i] = &button.gameObject();
        rowTexts_[i] = button.label();
    }
}

void menuSelectImproveRelations::whenShown() {
    // refresh reads the levels straight from the handler and loads nothing itself, so the player's
    // country has to be loaded here.
    handler().getPlayingCountryData();
    handler().menuSelectImproveRelationsReloadOnce = true;
}

void menuSelectImproveRelations::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    menuTitle->setText(shown(texts._GAMEDETX149.InnerText() + " ?"));
    for (std::size_t i = 0; i < superpowerRows().size(); ++i) {
        const SuperpowerRow& row = superpowerRows()[i];
        const int level = h.*row.level;
        const std::string text = shown((texts.*row.label).InnerText() + " - " + Economy::EconomyTradeLevelText(level));
        rowTexts_[i]->setText(text);
        if (screenReaderOn()) setSpoken(*rows_[i], text);
        // A row already at the highest level has nothing to gain and is hidden.
        rows_[i]->setActive(level < kHighestTradeLevel);
    }
}

void menuSelectImproveRelations::improveRelationsButton(int superpowerID) {
    // The sound is started first, and stopSound = false lets it play on over the change of screen.
    startRoutine(SoundManager::PlaySoundThread(Sound::GetRelationsSoundByOP(RelationsSound::International), false));
    improveSuperpowerRelations(handler(), superpowerID);
    open(ScreenId::showGameTechnologyScreen, {.stopSound = false});
}

void menuSelectImproveRelations::goBackToScreen() { open(ScreenId::showGameMainScreen, {.stopSound = false}); }

void menuSelectImproveRelations::onEscape() { open(ScreenId::showGameMainScreen); }
