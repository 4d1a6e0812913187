/*
 * Runs one page of finished worlds as a small state machine polled once a frame. Row taps and page
 * requests raise flags, and everyFrame turns those flags into work: it rebuilds rows, takes a page
 * reply, opens a picked world or reports an achievement. A page travels from askForPage through
 * pageArrived to rebuildWhenAsked, which clones the hidden template for each record. The page
 * number, the total and the request status live in the shared handler, and two of the flags are
 * shared with the network code. buildLayout has to run first, because the other steps dereference
 * the pointers it stores.
 */
#include "screens/online/show_game_multiplayer_online_history_lobby.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/row_clone.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/end/achievements_report.h"
#include "screens/online/history_achievements.h"
#include "screens/online/history_lobby_rows.h"
#include "screens/online/history_world_pick.h"
#include "screens/online/request_faults.h"
#include "screens/rows/row_pair.h"
#include "screens/shared/seat_rows.h"
#include "state/codes/error_return_code.h"
#include "state/codes/war_action.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using Self = showGameMultiplayerOnlineHistoryLobby;
using L = LanguageData;

constexpr int kListSound = OtherSound::Waiting7;
// What the war tables give for an empty history: the sound of code 1000 and the sheet of code 200.
constexpr int kNoOutcome = 0;

constexpr float kSubtitleHeight = 100.0f, kNoHistoryTitleHeight = 160.0f;

// The path must name an element that carries a Button, since the component is dereferenced
// straight away.
engine::Button& buttonAt(engine::GameObject& row, std::string_view path) {
    return *rowElement(row, path).getComponent<engine::Button>();
}

}  // namespace

engine::GameServices& Self::gameServices() const { return engine().services().gameServices(); }

// Only ever raises the flag: an opening without rebuild leaves an earlier request standing.
void Self::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_MULTIPL7, [this] { goBackOnlineScreen(); });
    title_ = &frame.title;
    title_->gameObject().setName("title");
    frame.backButton.gameObject().setName("imageBackTopA");

    subTitle_ = &kit.text(frame.body, "subTitle", th.body);
    fittedText(*subTitle_, th.body, engine::TextAlignment::MiddleCenter);
    subTitle_->color = th.textMuted;
    subTitle_->gameObject().rect().topBand(kSubtitleHeight, th.spacing, th.padding, th.padding);

    // The page buttons and the reload hold the bottom of the screen; the rows scroll between.
    const float band = th.buttonHeight + 2 * th.padding;
    engine::GameObject& buttons = seatrows::buttonBand(frame.body, band);
    pageButtons_ = &buttons;
    struct PageButton {
        const char* holder;
        const char* name;
        ScreenKit::Key caption;
        void (Self::*action)();
        engine::GameObject** kept;
    };
    // The order here is the order on screen, from the left. A null last entry means the holder is
    // not kept, so refresh never hides the reload button.
    const PageButton pageButtons[] = {
        {"imageBackCheck", "imageBack", &L::_GAMEUPDATE1350, &Self::goBackward, &previousPage_},
        {"reloadCheck", "reloadScreen", &L::_MULTIPL173, &Self::reloadScreen, nullptr},
        {"imageForwardCheck", "imageForward", &L::_MULTIPL219, &Self::goForward, &nextPage_},
    };
    // Each holder gets an equal slice of the band through its anchors. With three buttons share is
    // 1/3, so the slices run 0 to 1/3, 1/3 to 2/3 and 2/3 to 1, and a fourth table entry would
    // narrow them all to 1/4.
    constexpr float share = 1.0f / static_cast<float>(std::size(pageButtons));
    for (std::size_t i = 0; i < std::size(pageButtons); ++i) {
        const PageButton& p = pageButtons[i];
        engine::GameObject& holder = buttons.createChild(p.holder);
        engine::RectTransform& r = holder.rect();
        r.stretch(th.padding / 2, th.padding, th.padding / 2, th.padding);
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
        // The action is copied into the closure because p refers to a local table that is gone
        // once the layout is built.
        engine::Button& button =
            kit.button(holder, p.name, p.caption, [this, action = p.action] { (this->*action)(); });
        button.gameObject().rect().stretch();
        if (p.kept) *p.kept = &holder;
    }

    // The list and the empty view take the same rectangle below the subtitle, so refresh must show
    // just one of them. With a spacing of 20 it starts at 100 + 40 = 140.
    const float top = kSubtitleHeight + 2 * th.spacing;
    engine::GameObject& listView = frame.body.createChild("tbl_data_content");
    listView.rect().stretch(0.0f, band, 0.0f, top);
    listView_ = &listView;
    engine::kit::ScrollList list = kit.scrollList(listView, "scrollViewCheck");
    list.content.setName("Container");
    container_ = &list.content;

    engine::GameObject& noHistory = frame.body.createChild("NoHistoryScreen");
    noHistory.rect().stretch(0.0f, band, 0.0f, top);
    noHistory_ = &noHistory;
    titleTextNoHistory_ = &kit.text(noHistory, "titleTextNoHistory", th.heading);
    fittedText(*titleTextNoHistory_, th.heading, engine::TextAlignment::MiddleCenter, true);
    titleTextNoHistory_->gameObject().rect().topBand(kNoHistoryTitleHeight, th.padding, th.padding, th.padding);
    engine::GameObject& animation = noHistory.createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer_ = &animation.addComponent<GifPlayer>();
    gifDataContainer_ = &gameObject().addComponent<GifDataContainer>();
    gifDataContainer_->gifDatas = loadShippedSheets(engine().resources(), engine().log());

    // The row template stays hidden; the list shows copies of it, kept across showings.
    engine::GameObject& templates = gameObject().createChild("RowTemplates");
    templates.rect().stretch();
    templates.setActive(false);
    rowTemplate_ = &GameOnlineMultiplayerHistoryItem::buildTemplate(kit, templates);
}

// Resets what an earlier showing may have left: an awaited page, a picked world and the
// achievement state. A reply to a request made before this showing is therefore no longer waited
// for here.
void Self::whenShown() {
    Zimo_Handler& h = handler();
    h.checkForCountDownInCountriesSelect = false;
    loadHistoryList = false;
    checkWorld = false;
    clearErrorCodes();
    reportAchievement = false;
    loadedAchievements = false;
    reportAchievementNumber = 0;
    h.recordAchievement = 0;
    // The rows in the table are taken to belong to the handler's current page, which makes it the
    // page to fall back to if the first request fails.
    pageShown_ = h.cPage;
    activateAccessible_ = screenReaderOn();

    if (h.totalWorlds != 0) {
        playScreenSound(kListSound, true);
    } else {
        startRoutine(SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(WarAction::kNoNewsSound, kNoOutcome), true));
        gifPlayer_->gifData =
            gifDataContainer_->firstContaining(Animations::GetWarGifByOP_Large(WarAction::kNoNewsSheet, kNoOutcome));
    }

    // The listener holds only a weak pointer, so it does not keep the screen's token alive. Once
    // whenHidden drops the token, or a new showing replaces it, a late sign-in call finds nothing
    // to lock and does nothing.
    alive_ = std::make_shared<Self*>(this);
    std::weak_ptr<Self*> alive = alive_;
    engine::GameServices& services = gameServices();
    services.setSignInListener([alive](bool signedIn, const std::string& error) {
        if (auto screen = alive.lock())
            logSignInChange((*screen)->engine().log(), signedIn, error, (*screen)->gameServices().playerDisplayName());
    });
    if (services.isAvailable()) {
        // Allows one achievement check in this showing. It depends on the services being
        // available, not on the sign-in having finished.
        loadedAchievements = true;
        services.signIn();
    }

    // The rows are not built here: the next everyFrame sees the flag and does it.
    updateData = true;
    h.showScreenNumber = ScreenNumber::HistoryLobby;
}

// Removes the listener and also ends the token, so that a callback already handed out cannot reach
// the hidden screen.
void Self::whenHidden() {
    gameServices().setSignInListener({});
    alive_.reset();
}

// The order matters: a pending rebuild comes first, then the page reply, then a picked world. A
// failed page ends the frame early, so a world picked in the meantime waits for the next frame,
// and so does an achievement report.
void Self::everyFrame() {
    rebuildWhenAsked();
    if (pageArrived()) return;
    if (checkWorld) {
        openPickedWorld();
        return;
    }
    if (reportAchievement && reportAchievementNumber > 0) {
        // Lowered before the report so that one award is sent once and not again on each frame.
        reportAchievement = false;
        reportWonWorldAchievementDone(gameServices(), config(), engine().log(), reportAchievementNumber);
    }
}

// Handles a raised updateData according to the total. A negative total returns with the flag still
// up, so the rebuild waits until the total is zero or more; zero only clears old rows, and a
// positive total adds rows.
void Self::rebuildWhenAsked() {
    Zimo_Handler& h = handler();
    if (!updateData || h.totalWorlds < 0) return;
    updateData = false;
    if (h.totalWorlds > 0) {
        UpdatePanel(false);
    } else if (clearData) {
        // An empty page: nothing of the page before stays behind the empty view.
        removeRows();
        clearData = false;
    }
    refreshNow();
}

// Returns true only when the awaited page failed. While the request is waiting nothing changes,
// and the same check runs again on the next frame.
bool Self::pageArrived() {
    if (!loadHistoryList) return false;
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.worldsHistoryStatus, h.worldsHistoryUnused);
    if (progress.waiting()) return false;
    loadHistoryList = false;
    // The status has already been turned into progress, so it can be cleared now; it must not be
    // read as the answer to a later request.
    h.worldsHistoryStatus = 0;
    if (progress.accepted()) {
        pageShown_ = h.cPage;
        // The new rows appear on the next frame, because the rebuild step has already run in this
        // one; the texts and page buttons are refreshed at once.
        updateData = true;
        refreshNow();
        return false;
    }
    // The table still holds the page shown before the request: it comes back, and the player can
    // ask again.
    h.cPage = pageShown_;
    // True rebuilds from the whole table instead of only the rows still to be added, which brings
    // back the page the player was looking at.
    if (h.totalWorlds > 0) UpdatePanel(true);
    const int message = progress.kind == RequestProgress::Kind::Refused ? refusalMessage(0) : progress.message;
    showErrorMessage({message, ErrorReturnCode::OnlineHistoryLobby});
    return true;
}

// The flag drops before the pick is tried, so a pick that fails leaves the lobby open and is not
// repeated every frame.
void Self::openPickedWorld() {
    checkWorld = false;
    if (!pickHistoryWorld(handler(), db())) return;
    open(ScreenId::showGameMultiplayerOnlineEndLobby);
}

// Turns table rows into records and then into row views. With addShownRows the views are dropped
// and every row with a positive worldID is added again; without it rowsToShow selects the rows,
// and they are appended to the views already there unless clearData asked for a clean start.
void Self::UpdatePanel(bool addShownRows) {
    Zimo_Handler& h = handler();
    if (clearData || addShownRows) {
        removeRows();
        clearData = false;
    }
    // Cleared even when the old views stay, so DataList may hold fewer records than there are rows
    // on screen.
    DataList.clear();
    const Table<TblMultiplayerHistory> table = db().getMultiplayerHistoryData();
    Table<TblMultiplayerHistory> added;
    if (addShownRows) {
        for (const auto& row : table)
            if (row->worldID > 0) added.push_back(row);
    } else {
        added = rowsToShow(table, h.addedWorldIDToList);
    }
    for (const auto& row : added) {
        if (loadedAchievements) {
            // Lowered at the first row, so the check runs at most once per showing. If it gives a
            // positive number, everyFrame reports it afterwards.
            loadedAchievements = false;
            if (const int awarded = examineWonWorldAchievements(h, db(), *row); awarded > 0) {
                reportAchievementNumber = awarded;
                reportAchievement = true;
            }
        }
        DataList.push_back(historyRecord(*row, h.uID, h.customScenarioSet));
    }
    for (const GameOnlineMultiplayerHistoryData& data : DataList) SpawnDataPrefab(data);
}

void Self::SpawnDataPrefab(const GameOnlineMultiplayerHistoryData& data) {
    engine::GameObject& row = engine::cloneRow(*rowTemplate_, *container_);
    // The template is laid out from the left; a right-to-left language reads it from the right.
    if (!handler().isFontLTR) mirrorPlacementsWithin(row);
    fillGameOnlineMultiplayerHistoryRow(row, data, RowFill{.accessible = activateAccessible_});
    // The id is copied for the click handlers, since data refers into DataList, which the next
    // rebuild clears while the row may still be on screen.
    const int worldID = data.WorldID;
    for (std::string_view tap : {GameOnlineMultiplayerHistoryTaps::row, GameOnlineMultiplayerHistoryTaps::status,
                                 GameOnlineMultiplayerHistoryTaps::statusImage})
        buttonAt(row, tap).onClick([this, worldID] { pickWorld(worldID); });
}

void Self::removeRows() { engine::clearRows(*container_); }

void Self::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    // In step, mirrored_ is the opposite of isFontLTR, so equal values mean the buttons face the
    // wrong way. Starting from false, a right-to-left language (false) matches and flips them
    // once; the next refresh compares true with false and leaves them alone.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        mirrorPlacementsWithin(*pageButtons_);
    }
    title_->setText(shown(texts._GAMEUPDATE1308.InnerText() + " " + texts._MULTIPL7.InnerText()));
    subTitle_->setText(shown(texts._MULTIPL197.InnerText() + ": " + Functions::getFormatedAmount(h.totalWorlds)));
    titleTextNoHistory_->setText(shown(texts, h.totalWorlds != 0 ? &L::_GAMEUPDATE1308 : &L::_MULTIPL169));
    previousPage_->setActive(showsPreviousPage(h.cPage));
    nextPage_->setActive(showsNextPage(h.totalWorlds, h.cPage));
    // The two conditions are exact opposites, so one view is visible at a time. A negative total
    // counts as empty here.
    listView_->setActive(h.totalWorlds > 0);
    noHistory_->setActive(h.totalWorlds <= 0);
}

void Self::goBackOnlineScreen() { open(ScreenId::showGameStartMultiPlayerOnlineScreen); }

// Everything the reply handling relies on is set before the post: the old status is cleared so
// that it is not taken for the new answer, and cPage already names the wanted page. From page 2,
// forward sets cPage to 3 while pageShown_ stays 2, and a failure puts 2 back. The page is not
// range-checked here; refresh decides which page buttons are visible.
void Self::askForPage(int page) {
    Zimo_Handler& h = handler();
    loadHistoryList = true;
    h.worldsHistoryStatus = 0;
    h.cPage = page;
    h.loadEndData = false;
    h.PostGameMultiplayerWorldsHistory();
}

void Self::goForward() { askForPage(handler().cPage + 1); }
void Self::goBackward() { askForPage(handler().cPage - 1); }
void Self::reloadScreen() { askForPage(handler().cPage); }

// Only records the choice. The world opens from everyFrame, outside the click of a row that the
// raised rebuild may remove.
void Self::pickWorld(int worldID) {
    checkWorld = true;
    updateData = true;
    handler().selectedWorldID = worldID;
}
