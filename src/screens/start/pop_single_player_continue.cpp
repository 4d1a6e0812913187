#include "screens/start/pop_single_player_continue.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/entry_column.h"
#include "screens/start/single_player_entry.h"

namespace {

constexpr float kCloseSide = 110.0f;

}  // namespace

void popSinglePlayerContinue::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& background = gameObject().createChild("Background");
    background.rect().stretch();
    background.addComponent<engine::Image>().color = th.background;

    ScreenKit::Popup popup = kit.popup(gameObject(), &LanguageData::_MULTIPL1);
    popup.message.gameObject().setName("popMessage");
    kit.bind(popup.message, &LanguageData::_hot_seat_game1);
    popup.message.autoSize = true;
    popup.message.minSize = th.small;
    popup.message.maxSize = th.heading;

    // No (a new game) on the left, Yes (continue) on the right.
    const float half = 0.5f;
    engine::Button& no = kit.button(popup.buttons, "clickNo", &LanguageData::_hot_seat_game2, [this] { clickNo(); });
    no.gameObject().rect().stretch(0.0f, 0.0f, 0.0f, 0.0f);
    no.gameObject().rect().anchorMax = {half, 1.0f};
    no.gameObject().rect().sizeDelta = {-th.spacing * half, 0.0f};
    no.gameObject().rect().anchoredPosition = {-th.spacing / 4, 0.0f};
    no.label()->gameObject().setName("answerNo");

    engine::Button& yes = kit.button(popup.buttons, "clickYes", &LanguageData::_CHOOSECOUNTY5, [this] { clickYes(); });
    yes.gameObject().rect().stretch(0.0f, 0.0f, 0.0f, 0.0f);
    yes.gameObject().rect().anchorMin = {half, 0.0f};
    yes.gameObject().rect().sizeDelta = {-th.spacing * half, 0.0f};
    yes.gameObject().rect().anchoredPosition = {th.spacing / 4, 0.0f};
    yes.label()->gameObject().setName("answerYes");

    // The close icon in the panel's upper right corner; it speaks "Back".
    engine::GameObject& close = popup.panel.createChild("ExitIcon");
    close.rect().anchorAt({1.0f, 1.0f}, {kCloseSide, kCloseSide}, {-th.spacing, -th.spacing});
    close.rect().pivot = {1.0f, 1.0f};
    close.addComponent<engine::Image>("Sprites/drawable-xxxhdpi/icon_exit").preserveAspect = true;
    close.addComponent<engine::Button>().onClick([this] { goBackButton(); });
    kit.speaks(close, &LanguageData::_BACK);
}

void popSinglePlayerContinue::clickYes() {
    continueStoredGame(handler());
    open(ScreenId::popEnterGameMessage);
}

void popSinglePlayerContinue::clickNo() {
    discardStoredGameForNewOne(handler(), db());
    open(ScreenId::showGameStartNewSinglePlayer);
}

void popSinglePlayerContinue::goBackButton() { open(ScreenId::showGameStartScreen, {.stopSound = false}); }
