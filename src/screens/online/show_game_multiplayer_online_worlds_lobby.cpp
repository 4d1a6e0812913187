/*
 * Lists online worlds and carries a chosen one through the requests that lead into it. chooseRow
 * prepares a step in the shared Zimo_Handler or opens the password pop-up; everyFrame starts the
 * prepared step and polls three separate waits: fetch, reload and join. An accepted fetch opens
 * the game lobby, an accepted reload or join opens the countries selection, and failures are
 * reported here. World fields are kept in kept_ before a fetch or reload, and putWorldBack
 * restores them on failure. Rows outlive a showing, so UpdatePanel adds to them and refresh
 * refills them when the language or reader changes.
 */
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/composed_button.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_multiplayer_online_countries_select.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/online/worlds_lobby_steps.h"
#include "screens/rows/online/game_online_multiplayer_world_item.h"
#include "screens/rows/row_pair.h"
#include "state/codes/error_return_code.h"
#include "state/codes/war_action.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

// Height of the message band above the search button; the list and the empty view are placed below
// both.
constexpr float kMessageHeight = 110.0f;
// The sound of a lobby with worlds, and the war tables' "nothing here" sound and sheet.
constexpr int kWorldsSound = OtherSound::Waiting15;
constexpr int kNoOutcome = 0;
// The status value that counts as answered; refresh compares both worldSearchStatus and
// worldContinuePlayStatus with it.
constexpr int kSearchAnswered = 1;

}  // namespace

// A new lobby has no rebuild pending and awaits no request. receive can raise updateData and
// joinInFlight afterwards.
showGameMultiplayerOnlineWorldsLobby::showGameMultiplayerOnlineWorldsLobby(ScreenContext& context, ScreenId id)
    : ComponentOf(context, id) {
    updateData = false;
    clearData = false;
    continueTheGamePlay = false;
    continueToPlayInWorld = false;
    joinInFlight = false;
}

void showGameMultiplayerOnlineWorldsLobby::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
    // joinSent hands over a join that was already sent elsewhere, so pollJoin waits for its answer
    // here.
    if (args.joinSent) joinInFlight = true;
}

void showGameMultiplayerOnlineWorldsLobby::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL79, [this] { goBackToOnlineScreen(); });
    frame.title.gameObject().setName("titleText");

    message_ = &kit.text(frame.body, "messageText", th.body);
    message_->gameObject().rect().topBand(kMessageHeight, th.padding, th.padding, th.padding);
    message_->alignment = engine::TextAlignment::MiddleCenter;
    message_->wrap = true;
    message_->autoSize = true;
    // The message may shrink below the theme's small size to fit its band: with small at 32 the
    // limit is 24.
    message_->minSize = th.small * 3 / 4;
    message_->maxSize = th.body;

    // The message starts one padding down and is followed by another: with a padding of 20 it
    // spans 20 to 130, and the search button starts at 150.
    const float searchTop = kMessageHeight + 2 * th.padding;
    engine::Button& search = composedButton(frame.body, "showSearchWorldMenu", [this] { showSearchWorldMenu(); });
    search.gameObject().rect().topBand(th.buttonHeight, searchTop, th.padding, th.padding);
    searchCaption_ = search.label();
    searchButton_ = &search.gameObject();

    const float belowTop = searchTop + th.buttonHeight + th.padding;
    engine::GameObject& list = frame.body.createChild("ListView");
    list.rect().stretch(0, 0, 0, belowTop);
    list_ = &list;
    auto scroll = kit.scrollList(list, "scrollViewCheck");
    scroll.content.setName("Container");
    container_ = &scroll.content;

    engine::GameObject& noWorlds = frame.body.createChild("NoWorldsScreen");
    // Covers the same area as the list; refresh shows exactly one of the two.
    noWorlds.rect().stretch(0, 0, 0, belowTop);
    noWorlds_ = &noWorlds;
    noWorldsText_ = &kit.text(noWorlds, "noWorldsText", th.heading);
    noWorldsText_->gameObject().rect().topBand(2 * th.buttonHeight, th.padding, th.padding, th.padding);
    noWorldsText_->alignment = engine::TextAlignment::MiddleCenter;
    noWorldsText_->wrap = true;
    noWorldsText_->autoSize = true;
    noWorldsText_->minSize = th.small;
    noWorldsText_->maxSize = th.heading;
    engine::GameObject& animation = noWorlds.createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer_ = &animation.addComponent<GifPlayer>();
    gifs_ = &gameObject().addComponent<GifDataContainer>();

    // The row template stays hidden; the list shows copies, which live until a list replaces
    // them (not only while the lobby is shown), so coming back from a menu keeps every row.
    engine::GameObject& templates = gameObject().createChild("RowTemplates");
    templates.setActive(false);
    rowTemplate_ = &GameOnlineMultiplayerWorldItem::buildTemplate(kit, templates);
}

void showGameMultiplayerOnlineWorldsLobby::whenShown() {
    Zimo_Handler& h = handler();
    prepareWorldsLobby(h);
    clearErrorCodes();
    fastScrollUp();
    // The sound and the animation below depend on the same total, so an empty lobby gets both of
    // its "nothing here" parts.
    const std::string sound = h.totalWorlds != 0 ? Sound::GetOthersSoundByOP(kWorldsSound)
                                                 : Sound::GetWarSoundByOP(WarAction::kNoNewsSound, kNoOutcome);
    startRoutine(SoundManager::PlaySoundThread(sound, true));
    if (h.totalWorlds == 0) loadGifPath();
    // Does not discard rows: everyFrame adds what is missing and sets the texts, unless clearData
    // asks for a clean start.
    updateData = true;
}

void showGameMultiplayerOnlineWorldsLobby::loadGifPath() {
    // The sheets are read once, the first time a lobby without worlds shows.
    if (gifs_->gifDatas.empty()) gifs_->gifDatas = loadShippedSheets(engine().resources(), engine().log());
    gifPlayer_->gifData = gifs_->firstContaining(Animations::GetWarGifByOP_Large(WarAction::kNoNewsSheet, kNoOutcome));
}

void showGameMultiplayerOnlineWorldsLobby::fastScrollUp() { kit().resetScrolls(); }

void showGameMultiplayerOnlineWorldsLobby::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    searchCaption_->setText(shown(texts._MULTIPL158.InnerText() + " " + texts._GAMEUPDATE1308.InnerText()));
    if (screenReaderOn()) setSpoken(*searchButton_, searchCaption_->text());
    // Picks the reason shown for an empty lobby, the first match winning. With both statuses at 1,
    // no worlds and searchOption 0, the search branch gives _MULTIPL87 before the continue branch
    // is tested. With searchOption 2 no branch fits and this default stays.
    ScreenKit::Key noWorlds = &LanguageData::_GAMEUPDATE1327;
    if (h.worldSearchStatus == kSearchAnswered && h.totalWorlds == 0 && h.searchOption == 0)
        noWorlds = &LanguageData::_MULTIPL87;
    else if (h.worldSearchStatus == kSearchAnswered && h.totalWorlds == 0 && h.searchOption == 1)
        noWorlds = &LanguageData::_MULTIPL99;
    else if (h.worldContinuePlayStatus == kSearchAnswered && h.totalWorlds == 0 && h.searchOption == 0)
        noWorlds = &LanguageData::_MULTIPL83;
    noWorldsText_->setText(shown(texts, noWorlds));
    message_->setText(shown(texts, h.worldContinuePlayStatus == kSearchAnswered ? &LanguageData::_MULTIPL80
                                                                                : &LanguageData::_GAMEUPDATE1315));
    // Rows kept from an earlier showing speak the language of this one.
    const bool accessible = screenReaderOn();
    // The filled values record what the rows were last written with, so an ordinary refresh leaves
    // them alone.
    if (Language::GlobalLanguageVariable != filledLanguage_ || accessible != filledAccessible_) {
        // Relies on rows_ and records_ having the same length and order: entry i of both is the
        // same world.
        for (std::size_t i = 0; i < rows_.size(); ++i) fillRow(*rows_[i].view, records_[i], accessible);
        filledLanguage_ = Language::GlobalLanguageVariable;
        filledAccessible_ = accessible;
    }
    const bool any = h.totalWorlds > 0;
    list_->setActive(any);
    noWorlds_->setActive(!any);
}

void showGameMultiplayerOnlineWorldsLobby::UpdatePanel() {
    // Has to come before the ids are collected: once the rows are gone shownIds is empty, and no
    // world is taken as already shown.
    if (clearData) {
        destroyRows();
        clearData = false;
    }
    // Passed to worldRowsToAdd so that worlds already on screen do not get a second row.
    std::vector<int> shownIds;
    shownIds.reserve(rows_.size());
    for (const ShownRow& row : rows_) shownIds.push_back(row.worldID);
    // New rows take the language and reader of the rows already shown; a change of either
    // refills every row at the next refresh.
    const bool accessible = filledAccessible_;
    for (const GameOnlineMultiplayerWorldData& record : worldRowsToAdd(handler(), db().getLobbyWorldsList(), shownIds))
        buildRowView(record, accessible);
}

void showGameMultiplayerOnlineWorldsLobby::buildRowView(const GameOnlineMultiplayerWorldData& record, bool accessible) {
    engine::GameObject& view = rowTemplate_->cloneInto(*container_);
    view.setActive(true);
    view.setName("World" + std::to_string(record.WorldID));
    view.getComponent<GameOnlineMultiplayerWorldItem>()->UpdateUI(record);
    fillRow(view, record, accessible);

    // The buttons keep only the id, since the record passed in may not outlive this call;
    // chooseRow looks the world up in records_ when pressed.
    const int id = record.WorldID;
    // The path has to match the structure buildTemplate makes. Moving elements in the template
    // means changing it here, as the button is used unchecked.
    engine::Button& join = *rowElement(view, "0/7/1").getComponent<engine::Button>();
    join.gameObject().setName("chooseRow" + std::to_string(id));
    join.onClick([this, id] { chooseRow(id); });
    // The row itself acts only for the screen reader, where it speaks the world's summary.
    engine::Button& whole = *rowElement(view, "0/0").getComponent<engine::Button>();
    whole.gameObject().setName("chooseRowAccessible" + std::to_string(id));
    whole.onClick([this, id] { chooseRow(id); });
    // Both vectors grow together, which keeps their indexes matched for refresh.
    rows_.push_back({id, &view});
    records_.push_back(record);
}

// Serves new rows and refills alike. The names are looked up from the record's codes at each fill,
// so a refill after a language change renews them.
void showGameMultiplayerOnlineWorldsLobby::fillRow(engine::GameObject& view,
                                                   const GameOnlineMultiplayerWorldData& record, bool accessible) {
    const OnlineWorldNames names{
        .aggressiveness = Map::selectedAIAggressiveness(record.WorldAIAggressiveness),
        .turnTime = Multiplayer::selectedTurnTime(record.WorldTurnTime),
        .scenario = Map::selectedGameScenario(record.WorldScenario, handler().customScenarioSet),
        .winConditions = Multiplayer::selectedWinConditionsMin(record.WorldWinConditions),
        .continuePlayStatus = handler().worldContinuePlayStatus,
    };
    fillGameOnlineMultiplayerWorldRow(view, record, RowFill{.accessible = accessible}, names);
    // Set at every fill, so turning the reader on or off also switches the rows that were kept.
    rowElement(view, "0/0").getComponent<engine::Button>()->setInteractable(accessible);
}

// Skips views that are already destroyed, and empties both vectors so that no index or pointer to
// an old row remains.
void showGameMultiplayerOnlineWorldsLobby::destroyRows() {
    for (const ShownRow& row : rows_)
        if (!row.view->destroyed()) row.view->destroy();
    rows_.clear();
    records_.clear();
}

void showGameMultiplayerOnlineWorldsLobby::chooseRow(int worldID) {
    const auto at = std::find_if(records_.begin(), records_.end(),
                                 [worldID](const GameOnlineMultiplayerWorldData& r) { return r.WorldID == worldID; });
    // An id that is no longer among the records is ignored.
    if (at == records_.end()) return;
    switch (chooseWorldRow(handler(), *at)) {
        // Drops an earlier reload wait, so pollReload does not act on it before everyFrame starts
        // the new one.
        case RowRoad::Continue: continueToPlayInWorld = false; break;
        // Nothing to open yet: startArmedJoin takes the join up in everyFrame, and pollJoin
        // changes the screen once it is answered.
        case RowRoad::JoinNow: break;
        case RowRoad::AskPassword: open(ScreenId::popMultiplayerJoinWorldWithPassword); break;
    }
}

// Requests are started before the polls, so a step prepared by a row is started and first polled
// in the same frame.
void showGameMultiplayerOnlineWorldsLobby::everyFrame() {
    Zimo_Handler& h = handler();
    // Step 1: the rebuild, then the texts.
    if (updateData) {
        updateData = false;
        // Without worlds UpdatePanel is skipped, so a raised clearData waits for the next list
        // that has some; until then refresh hides the old rows.
        if (h.totalWorlds > 0) UpdatePanel();
        refreshNow();
    }
    // Steps 3 to 5: the request a row armed.
    if (startArmedJoin(h)) joinInFlight = true;
    using Hub = showGameStartMultiPlayerOnlineScreen;
    if (h.continueToPlay) {
        // Kept before the request starts, so pollReload has the earlier world fields to put back
        // after a fault.
        kept_ = Hub::keepWorldParameters(h, Hub::kBeforeSearchOrCreate);
        startArmedReload(h, continueToPlayInWorld);
        // The countries selection's tap-to-reload countdown starts again at its full length.
        auto& countries =
            screen<showGameMultiplayerOnlineCountriesSelect>(ScreenId::showGameMultiplayerOnlineCountriesSelect);
        countries.CooldownCountdown = countries.Cooldown;
    }
    if (h.continueTheGame) {
        kept_ = Hub::keepWorldParameters(h, Hub::kBeforeFetch);
        // Raised only if the fetch really started; otherwise pollFetch has nothing to wait for.
        if (startArmedFetch(h, continueTheGamePlay)) fetchInFlight_ = true;
    }
    // Steps 6 to 8: the answers. A fault shows once and ends the wait, so the row can be chosen
    // again; the world fields the reset cleared come back.
    pollFetch();
    pollReload();
    pollJoin();
}

void showGameMultiplayerOnlineWorldsLobby::pollFetch() {
    if (!fetchInFlight_) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.getGameDataStatus, h.getGameDataUnused);
    // Acceptance alone is not enough: the poll also waits until continueTheGamePlay is up. A fault
    // does not wait for that flag and is handled at once.
    if (p.waiting() || (p.accepted() && !continueTheGamePlay)) return;
    fetchInFlight_ = false;
    if (p.accepted()) {
        continueTheGamePlay = false;
        h.getGameDataStatus = 0;
        // After success the new world's fields must stay, so the kept ones are dropped instead of
        // put back.
        kept_.reset();
        open(ScreenId::showGameMultiplayerOnlineGameLobby);
        return;
    }
    // The fields come back before the error shows, so the lobby behind the message has its earlier
    // world again.
    putWorldBack();
    h.getGameDataStatus = 0;
    showErrorMessage({unansweredMessage(p), ErrorReturnCode::OnlineWorldsLobby});
}

void showGameMultiplayerOnlineWorldsLobby::pollReload() {
    if (!continueToPlayInWorld) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.worldReloadStatus, h.worldReloadUnused);
    if (p.waiting()) return;
    if (p.accepted()) {
        // Finishes the reload before the countries selection opens; as in pollFetch, the kept
        // fields are then dropped.
        takeAcceptedReload(h, continueToPlayInWorld);
        kept_.reset();
        open(ScreenId::showGameMultiplayerOnlineCountriesSelect);
        return;
    }
    // Ends the wait, so the error is not raised again on the next frame.
    continueToPlayInWorld = false;
    putWorldBack();
    h.worldReloadStatus = 0;
    showErrorMessage({unansweredMessage(p), ErrorReturnCode::OnlineWorldsLobby});
}

// Works in two stages. While a join is in flight only a fault is handled here; any other finished
// answer falls through to the status check. That check also runs with no join in flight, so a
// positive status is taken either way.
void showGameMultiplayerOnlineWorldsLobby::pollJoin() {
    Zimo_Handler& h = handler();
    if (joinInFlight) {
        const RequestProgress p = requestProgress(h.worldJoinStatus, h.worldJoinUnused);
        if (p.waiting()) return;
        joinInFlight = false;
        if (p.kind == RequestProgress::Kind::Fault) {
            stopSound();
            h.worldJoinStatus = 0;
            showErrorMessage({p.message, ErrorReturnCode::OnlineWorldsLobby});
            return;
        }
    }
    // Zero or below means there is no answer to take, which is the usual case on a frame without a
    // join.
    if (h.worldJoinStatus <= 0) return;
    stopSound();
    // A result of 0 means the join went through; any other value is the message to show.
    const int message = takeJoinAnswer(h);
    if (message == 0)
        open(ScreenId::showGameMultiplayerOnlineCountriesSelect);
    else
        showErrorMessage({message, ErrorReturnCode::OnlineWorldsLobby});
}

// Does nothing when no fields are kept. Resetting afterwards keeps a second call from writing old
// values over newer ones.
void showGameMultiplayerOnlineWorldsLobby::putWorldBack() {
    if (kept_) showGameStartMultiPlayerOnlineScreen::putBackWorldParameters(handler(), *kept_);
    kept_.reset();
}

void showGameMultiplayerOnlineWorldsLobby::goBackToOnlineScreen() {
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

void showGameMultiplayerOnlineWorldsLobby::showSearchWorldMenu() {
    Zimo_Handler& h = handler();
    // Each opening of the menu starts with blank criteria. refresh also reads searchOption, so
    // this reset affects which text an empty lobby shows.
    h.searchOption = 0;
    h.searchWorldID = 0;
    h.searchPlayerID = 0;
    h.searchNumPlayers = 0;
    h.searchScenario = 0;
    h.searchTurnTime = 0;
    h.searchWinCondition = 0;
    open(ScreenId::menuSelectMultiplayerSearchWorldsOptions);
}
