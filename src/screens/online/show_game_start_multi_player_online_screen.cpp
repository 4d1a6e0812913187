/*
 * Drives the online hub by polling. A button that needs the server prepares the handler, raises a
 * waiting flag and posts a request; everyFrame later reads the status left by the reply and opens
 * the matching lobby or an error message. Login and version check go the same way, started by
 * connectMultiplayer instead of a button. The flags are static, so they outlive a single showing,
 * and the constructor puts them back to their starting values.
 */
#include "screens/online/show_game_start_multi_player_online_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/entry_column.h"
#include "screens/base/fitted_text.h"
#include "screens/online/online_hub_operations.h"
#include "screens/online/show_game_multiplayer_online_history_lobby.h"
#include "screens/online/show_game_multiplayer_online_players_lobby.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "state/codes/error_return_code.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;

constexpr int kHubSound = OtherSound::Waiting12;
// Sets the panel's height, the height of its two lines and the offset of the entry column, so a
// change here moves all three together.
constexpr float kTotalsHeight = 240.0f;

}  // namespace

showGameStartMultiPlayerOnlineScreen::showGameStartMultiPlayerOnlineScreen(ScreenContext& context, ScreenId id)
    : ComponentOf(context, id) {
    connectMultiplayer = true;
    loadSearchWorlds = showUpdateGamePopup = showUpdateGameOnce = false;
    // A reply to a connect sent before this scene is not taken as its own; sendConnect raises the
    // flag again with the new request.
    connectAwaited = false;
    versionCheckDue = true;
    searchAwaited = continueAwaited = historyAwaited = playersListAwaited = false;
}

void showGameStartMultiPlayerOnlineScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1272, [this] { loadGameStartScreen(); });
    frame.title.gameObject().setName("title");

    // The server's two figures, in a panel of their own above the entries.
    totalsPanel = &engine::kit::panel(frame.body, "totalsPanel");
    totalsPanel->rect().topBand(kTotalsHeight, th.padding, th.padding, th.padding);
    // The two lines share what the top and bottom padding leave. Were the padding 20, each line
    // would be 100 high, the second starting at 120 and ending at 220 of 240.
    const float line = (kTotalsHeight - 2 * th.padding) / 2;
    totalPlayersText = &kit.text(*totalsPanel, "totalPlayersInGame", th.heading);
    totalPlayersText->gameObject().rect().topBand(line, th.padding, th.padding, th.padding);
    fittedText(*totalPlayersText, th.heading, engine::TextAlignment::MiddleCenter);
    totalGamesText = &kit.text(*totalsPanel, "totalActiveGames", th.heading);
    totalGamesText->gameObject().rect().topBand(line, th.padding + line, th.padding, th.padding);
    fittedText(*totalGamesText, th.heading, engine::TextAlignment::MiddleCenter);

    // The offset is a number fixed at build time, not read from the panel, so it stays the same
    // when refresh hides the totals.
    engine::GameObject& column = entryColumn(frame.body, kTotalsHeight + 3 * th.padding);
    entryButton(kit, column, "continuePlaying", "continuePlayingText", &L::_CHOOSECOUNTY5,
                [this] { continuePlaying(); });
    entryButton(kit, column, "joinWorld", "joinWorldText", &L::_MULTIPL4, [this] { joinWorld(); });
    entryButton(kit, column, "createWorld", "createWorldText", &L::_MULTIPL3, [this] { createWorld(); });
    entryButton(kit, column, "loadHistory", "loadHistoryText", &L::_MULTIPL7, [this] { loadHistory(); });
    entryButton(kit, column, "loadLeaderboards", "loadLeaderboardsText", &L::_achievements5,
                [this] { loadLeaderboards(); });
    // Its caption joins two keys: the refresh sets it.
    settingsButton = &entryButton(kit, column, "onlineSettingsUser", "onlineSettingsUserText", &L::_sandbox_1,
                                  [this] { onlineSettingsUser(); });
    entryButton(kit, column, "loadGameStartScreen", "loadGameStartScreenText", &L::_BACK,
                [this] { loadGameStartScreen(); });
}

void showGameStartMultiPlayerOnlineScreen::whenShown() {
    clearErrorCodes();
    prepareHubShowing(handler());
    // A search left behind opens nothing any more.
    loadSearchWorlds = showUpdateGamePopup = false;
    // takeWorldsFound needs loadSearchWorlds and one of these two, so all three are lowered
    // together. The waits for the history and the players list are kept, and a fault in either is
    // still reported after a new showing.
    searchAwaited = continueAwaited = false;
    playScreenSound(kHubSound, true);
    handler().showScreenNumber = ScreenNumber::OnlineHub;
}

// Sets the captions that are composed from several keys or from the handler's figures. Both
// figures must be above zero for the panel to show: 12 players and 0 games hide both lines.
void showGameStartMultiPlayerOnlineScreen::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const std::string settingsCaption = shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._sandbox_1.InnerText());
    settingsButton->label()->setText(settingsCaption);
    if (screenReaderOn()) setSpoken(settingsButton->gameObject(), settingsCaption);
    totalPlayersText->setText(shown(texts._MULTIPL208.InnerText() + ": " + keytext::amount(h.totalPlayersInGame)));
    totalGamesText->setText(shown(texts._MULTIPL196.InnerText() + ": " + keytext::amount(h.totalActiveGames)));
    // Before a login, or on an empty server, there is nothing to count.
    totalsPanel->setActive(h.totalPlayersInGame > 0 && h.totalActiveGames > 0);
}

// Asked after a step that may have opened another screen: the hub counts as left once its object,
// or a parent of it, is inactive.
bool showGameStartMultiPlayerOnlineScreen::left() const { return !gameObject().activeInHierarchy(); }

void showGameStartMultiPlayerOnlineScreen::everyFrame() {
    // One screen at most leaves the hub in a frame; the later steps' flags wait for its next
    // showing.
    for (auto step :
         {&showGameStartMultiPlayerOnlineScreen::takeVersionReply,
          &showGameStartMultiPlayerOnlineScreen::takeConnectReply, &showGameStartMultiPlayerOnlineScreen::sendConnect,
          &showGameStartMultiPlayerOnlineScreen::offerUpdate, &showGameStartMultiPlayerOnlineScreen::takeWorldsFound,
          &showGameStartMultiPlayerOnlineScreen::takeHistory, &showGameStartMultiPlayerOnlineScreen::takePlayersList}) {
        (this->*step)();
        // A failed login raises connectMultiplayer again just before sendConnect has its turn.
        // Stopping here once the error message has replaced the hub keeps the login from being
        // sent again in the same frame.
        if (left()) return;
    }
}

void showGameStartMultiPlayerOnlineScreen::takeVersionReply() {
    Zimo_Handler& h = handler();
    // The flag stands both for a check still to be sent and for one whose reply is awaited; it
    // drops only when a reply could be read.
    if (!versionCheckDue) return;
    const RequestProgress progress = requestProgress(h.gameVersionStatus, h.gameVersionUnused);
    // A version check that could not be read goes again with the next connect.
    if (progress.waiting() || progress.kind == RequestProgress::Kind::Fault) return;
    versionCheckDue = false;
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument. The dialog is not opened here but left to offerUpdate, which keeps it to
    // one showing.
    if (::takeVersionReply(h)) showUpdateGamePopup = true;
}

// Ends the wait for the login. An accepted one opens the hub again so that refresh shows the new
// totals; any other answer arms the connect for a later showing.
void showGameStartMultiPlayerOnlineScreen::takeConnectReply() {
    if (!connectAwaited) return;
    Zimo_Handler& h = handler();
    const RequestProgress progress = connectProgress(h);
    if (progress.waiting()) return;
    connectAwaited = false;
    if (progress.accepted()) {
        h.multiplayerCheckStatus = 0;
        refreshHub();
        return;
    }
    // Not logged in: the next showing tries again.
    connectMultiplayer = true;
    h.multiplayerCheckStatus = 0;
    showErrorMessage({progress.message, ErrorReturnCode::OnlineLoginFailed});
}

void showGameStartMultiPlayerOnlineScreen::sendConnect() {
    if (!connectMultiplayer) return;
    // Lowered before the hub is reopened at the end of this method, so the reopening cannot send a
    // second connect.
    connectMultiplayer = false;
    connectAwaited = true;
    Zimo_Handler& h = handler();
    // Zeroed before the post: a value left by an earlier login would otherwise be read as the
    // answer to this one. The version status below is treated alike.
    h.multiplayerCheckStatus = 0;
    h.PostGameMultiplayerConnect();
    if (versionCheckDue) {
        h.gameVersionStatus = 0;
        h.GetGameVersionData();
    }
    refreshHub();
}

void showGameStartMultiPlayerOnlineScreen::offerUpdate() {
    // showUpdateGameOnce stays up across showings, so a later version reply does not bring the
    // dialog back.
    if (!showUpdateGamePopup || showUpdateGameOnce) return;
    showUpdateGamePopup = false;
    showUpdateGameOnce = true;
    open(ScreenId::popUpdateGame);
}

void showGameStartMultiPlayerOnlineScreen::takeWorldsFound() {
    if (!loadSearchWorlds) return;
    Zimo_Handler& h = handler();
    // Handles the replies to both searches, which lead to the same lobby. loadSearchWorlds is
    // tested again inside because the first call may have lowered it, and no answer, a fault
    // included, is read until updateSearchDefaultScreen is up.
    const auto found = [&](bool awaited, int& status, ReplyUnused reason) {
        if (!awaited || !loadSearchWorlds || !h.updateSearchDefaultScreen) return;
        const RequestProgress progress = requestProgress(status, reason);
        if (progress.waiting()) return;
        if (!progress.accepted()) {
            reportListFault(progress);
            return;
        }
        // Lowers both waits whichever search was answered: with a join and a continue search under
        // way, the first accepted one opens the lobby and the other no longer opens it a second
        // time.
        loadSearchWorlds = searchAwaited = continueAwaited = false;
        status = 0;
        h.updateSearchDefaultScreen = false;
        open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true});
    };
    found(searchAwaited, h.worldSearchStatus, h.worldSearchUnused);
    if (left()) return;
    found(continueAwaited, h.worldContinuePlayStatus, h.worldContinuePlayUnused);
}

void showGameStartMultiPlayerOnlineScreen::takeHistory() {
    Zimo_Handler& h = handler();
    takeList<showGameMultiplayerOnlineHistoryLobby>(h.worldsHistoryStatus, h.worldsHistoryUnused, historyAwaited);
}

void showGameStartMultiPlayerOnlineScreen::takePlayersList() {
    Zimo_Handler& h = handler();
    takeList<showGameMultiplayerOnlinePlayersLobby>(h.playersListStatus, h.playersListUnused, playersListAwaited);
}

// A list read opens its lobby, whoever asked for it; a fault is reported only for the hub's own.
template <class Lobby>
void showGameStartMultiPlayerOnlineScreen::takeList(int& status, ReplyUnused reason, bool& awaited) {
    // Tested before awaited, so a list that came in without a press here still opens. The status
    // is zeroed before opening, or the same reply would open the lobby again on the hub's next
    // frame.
    if (status == 1) {
        awaited = false;
        status = 0;
        open<Lobby>({.rebuild = true});
        return;
    }
    // A fault of a request the hub did not start stays in its status, unreported here.
    if (!awaited) return;
    const RequestProgress progress = requestProgress(status, reason);
    if (!progress.waiting()) reportListFault(progress);
}

void showGameStartMultiPlayerOnlineScreen::reportListFault(const RequestProgress& progress) {
    // The hub waits for none of its lists any more: the player may ask again.
    loadSearchWorlds = searchAwaited = continueAwaited = historyAwaited = playersListAwaited = false;
    // With the flags down, later frames no longer look at the failed status, so the message comes
    // up once even though the status is not cleared here.
    const int message = unansweredMessage(progress);
    showErrorMessage({message, ErrorReturnCode::OnlineHub});
}

void showGameStartMultiPlayerOnlineScreen::continuePlaying() {
    prepareContinuePlaying(handler(), db());
    // Both flags are needed: loadSearchWorlds lets takeWorldsFound run at all, and continueAwaited
    // tells it which status to read. joinWorld pairs its flags in the same way.
    loadSearchWorlds = continueAwaited = true;
    handler().PostGameMultiplayerContinuePlayWorlds();
}

void showGameStartMultiPlayerOnlineScreen::joinWorld() {
    prepareJoinWorld(handler());
    loadSearchWorlds = searchAwaited = true;
    handler().PostGameMultiplayerSearchWorld();
}

void showGameStartMultiPlayerOnlineScreen::createWorld() {
    prepareCreateWorld(handler(), db());
    open(ScreenId::showGameMultiplayerOnlineCreateWorld);
}

void showGameStartMultiPlayerOnlineScreen::loadHistory() {
    prepareWorldsHistory(handler());
    // takeHistory would open an accepted list even without this flag; it is what gets a fault
    // reported.
    historyAwaited = true;
    handler().PostGameMultiplayerWorldsHistory();
}

void showGameStartMultiPlayerOnlineScreen::loadLeaderboards() {
    prepareLeaderboards(handler());
    playersListAwaited = true;
    handler().PostGameMultiplayerPlayersList();
}

void showGameStartMultiPlayerOnlineScreen::onlineSettingsUser() { open(ScreenId::showGameMultiplayerOnlineSettings); }

void showGameStartMultiPlayerOnlineScreen::loadGameStartScreen() {
    // Lowered on the way out of the online screens, as WorldExitPopup also does before it opens
    // the hub.
    handler().checkForCountDownInCountriesSelect = false;
    open(ScreenId::showGameStartScreen);
}
