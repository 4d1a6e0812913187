#include "screens/online/menu_select_multiplayer_friends_options.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/online/friends_lobby_operations.h"
#include "screens/online/menu_select_multiplayer_friends_filters.h"
#include "screens/online/request_faults.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

}  // namespace

ListMenuRequest menuSelectMultiplayerFriendsOptions::listRequest() { return friendsListMenuRequest(loadFriendsList); }

void menuSelectMultiplayerFriendsOptions::buildLayout(ScreenKit& kit) {
    // The title joins two keys and the removal's text goes by the friendship: the refresh sets them.
    buildMenu(kit, &L::_MULTIPL187, {&L::_MULTIPL220, &L::_MULTIPL217},
              [this](int option) { selectedFriendOption(option); });
}

void menuSelectMultiplayerFriendsOptions::whenShown() {
    OnlineListMenu::whenShown();
    updateStatus = false;
    changing_ = 0;
}

void menuSelectMultiplayerFriendsOptions::refresh(const LanguageData& texts) {
    const int state = handler().selectedFriendStatus;
    menu_.title->setText(shown(texts._MULTIPL187.InnerText() + " " + texts._GAMEUPDATE1309.InnerText()));
    menu_.options[static_cast<std::size_t>(FriendOption::Approve - 1)]->gameObject().setActive(offersApproval(state));
    engine::Button& removal = *menu_.options[static_cast<std::size_t>(FriendOption::Remove - 1)];
    removal.gameObject().setActive(offersRemoval(state));
    removal.label()->setText(shown(texts, removalKey(state)));
    if (screenReaderOn()) setSpoken(removal.gameObject(), removal.label()->text());
}

void menuSelectMultiplayerFriendsOptions::everyFrame() {
    if (updateStatus) takeChangeAnswer();
    OnlineListMenu::everyFrame();
}

void menuSelectMultiplayerFriendsOptions::takeChangeAnswer() {
    Zimo_Handler& h = handler();
    const bool approving = changing_ == FriendOption::Approve;
    int& status = approving ? h.friendsApprovedStatus : h.friendsRemoveStatus;
    const RequestProgress progress =
        requestProgress(status, approving ? h.friendsApprovedUnused : h.friendsRemoveUnused);
    if (progress.waiting()) return;
    updateStatus = false;
    if (progress.accepted()) {
        status = 0;
        h.selectedFriendID = 0;
        // The change is made: a reload that fails keeps the page the change leaves the list on.
        awaitList(askFriendsPage(h, h.cPage));
        return;
    }
    // The friendship did not change: neither does the page.
    restoreList(h, beforeChange_);
    showErrorMessage({unansweredMessage(progress), ErrorReturnCode::OnlineFriendsLobby});
}

void menuSelectMultiplayerFriendsOptions::selectedFriendOption(int option) {
    Zimo_Handler& h = handler();
    // A change still awaited is not asked for twice, nor is its page stepped back twice.
    if (updateStatus || loadFriendsList) return;
    beforeChange_ = listNow(h);
    if (!changeFriendship(h, option)) return;
    changing_ = option;
    updateStatus = true;
}
