/*
 * Takes a typed number from the search button to the worlds lobby. UpdateData starts the search,
 * and everyFrame polls for its answer and opens the lobby or an error message. The derived classes
 * supply just a criterion and the texts; the member pointers in the criterion let the shared code
 * work on the handler's fields for either kind of number.
 */
#include "screens/online/search_number_popup.h"

#include "engine/ui/input_field.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/world_search.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

void SearchNumberPopup::buildLayout(ScreenKit& kit) {
    popup_.emplace(onlineInputPopup(
        kit, gameObject(), look(), [this] { goBackButton(); }, [this] { UpdateData(); }));
}

// Needs buildLayout to have run, since popup_ holds no value before it.
void SearchNumberPopup::whenShown() { popup_->input.setText(""); }

void SearchNumberPopup::refresh(const LanguageData& /*texts*/) {
    // The two flags are opposites while the buttons stand right, so equal values mean the reading
    // direction has changed. With both false, rightToLeft_ becomes true and the buttons are placed
    // once; the next refresh skips this.
    if (rightToLeft_ == handler().isFontLTR) {
        rightToLeft_ = !handler().isFontLTR;
        placeOnlineInputButtons(*popup_, rightToLeft_);
    }
}

void SearchNumberPopup::UpdateData() {
    const Criterion c = criterion();
    if (startTypedSearch(handler(), c.option, popup_->input.text()) == TypedSearch::Unreadable) {
        // Nothing sent: the pop-up stays and shows itself again.
        refreshNow();
    }
}

void SearchNumberPopup::everyFrame() {
    Zimo_Handler& h = handler();
    const Criterion c = criterion();
    // Polled on each frame, whether or not UpdateData has started a search; an answer that is
    // neither Found nor Failed changes nothing here.
    const SearchAnswer answer = takeSearchAnswer(h, h.*c.waiting, &(h.*c.value));
    if (answer.kind == SearchAnswer::Kind::Found) {
        open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true}, {.stopSound = false});
    } else if (answer.kind == SearchAnswer::Kind::Failed) {
        showErrorMessage({answer.message, ErrorReturnCode::OnlineWorldsLobby});
    }
}

void SearchNumberPopup::goBackButton() { open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true}); }

auto popMultiplayerSearchByWorldID::criterion() const -> Criterion {
    return {SearchOption::WorldID, &Zimo_Handler::searchWorldID, &Zimo_Handler::updateSearchWorldIDScreen};
}

OnlineInputPopupLook popMultiplayerSearchByWorldID::look() const {
    return {.title = &LanguageData::_GAMEUPDATE1321,
            .message = &LanguageData::_MULTIPL153,
            .hint = &LanguageData::_MULTIPL157,
            .confirm = &LanguageData::_MULTIPL158,
            .inputName = "searchWorldID",
            .number = true};
}

auto popMultiplayerSearchWorldByPlayerID::criterion() const -> Criterion {
    return {SearchOption::PlayerID, &Zimo_Handler::searchPlayerID, &Zimo_Handler::updateSearchPlayerIDScreen};
}

OnlineInputPopupLook popMultiplayerSearchWorldByPlayerID::look() const {
    return {.title = &LanguageData::_GAMEUPDATE1321,
            .message = &LanguageData::_GAMEUPDATE1318,
            .hint = &LanguageData::_GAMEUPDATE1322,
            .confirm = &LanguageData::_MULTIPL158,
            .inputName = "searchPlayerID",
            .number = true};
}
