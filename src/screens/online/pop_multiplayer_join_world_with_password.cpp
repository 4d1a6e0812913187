/*
 * Confirming stores the typed password in the handler and raises enterWorldWithPassword;
 * everyFrame then lowers the flag, sends the join and opens the worlds lobby with joinSent set.
 * Closing opens the same lobby without joinSent.
 */
#include "screens/online/pop_multiplayer_join_world_with_password.h"

#include "engine/ui/input_field.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "state/zimo_handler.h"

void popMultiplayerJoinWorldWithPassword::buildLayout(ScreenKit& kit) {
    // popup_ is empty until this runs, so showing, refreshing and confirming all need the layout
    // built first.
    popup_.emplace(onlineInputPopup(
        kit, gameObject(),
        {.title = &LanguageData::_MULTIPL14,
         .message = &LanguageData::_MULTIPL20,
         .hint = &LanguageData::_accountdata8,
         .confirm = &LanguageData::_GAMEUPDATE1323,
         .inputName = "enterWorldPassword",
         .masked = true},
        [this] { goBackButton(); }, [this] { UpdateData(); }));
}

void popMultiplayerJoinWorldWithPassword::whenShown() { popup_->input.setText(""); }

void popMultiplayerJoinWorldWithPassword::refresh(const LanguageData& /*texts*/) {
    // Equal values mean the buttons no longer suit the language's direction.
    if (rightToLeft_ == handler().isFontLTR) {
        rightToLeft_ = !handler().isFontLTR;
        placeOnlineInputButtons(*popup_, rightToLeft_);
    }
}

void popMultiplayerJoinWorldWithPassword::UpdateData() {
    handler().enterWorldPassword = popup_->input.text();
    handler().enterWorldWithPassword = true;
}

void popMultiplayerJoinWorldWithPassword::everyFrame() {
    Zimo_Handler& h = handler();
    if (!h.enterWorldWithPassword) return;
    // Lowered before the join goes out, so one confirmation sends one join.
    h.enterWorldWithPassword = false;
    h.PostGameMultiplayerJoinWorld();
    // The lobby takes the answer; the sound plays on.
    open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true, .joinSent = true}, {.stopSound = false});
}

void popMultiplayerJoinWorldWithPassword::goBackButton() {
    open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true});
}
