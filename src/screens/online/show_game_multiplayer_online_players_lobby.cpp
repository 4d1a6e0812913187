/*
 * Shows one cached page of online players and drives the requests that replace it. Paging buttons
 * and rows mostly raise flags: askPage starts a request and sets loadPlayersList, selectPlayer
 * sets loadPlayerData, and everyFrame acts on both. When an answer arrives, takeListAnswer raises
 * updateData, and the next frame rebuilds the rows in UpdatePanel and then sets texts and
 * visibility through refresh. Totals, the current page and the selected player live in the shared
 * Zimo_Handler, so whenShown has to drop old waits before it asks for a rebuild.
 */
#include "screens/online/show_game_multiplayer_online_players_lobby.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "multiplayer/multiplayer.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/online/online_screen_parts.h"
#include "screens/online/player_card_return.h"
#include "state/codes/error_return_code.h"
#include "state/codes/war_action.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

// Also the height of the empty view's title. The tool buttons start below the subtitle, so a
// change here moves the list and the empty view as well.
constexpr float kSubtitleHeight = 100.0f;
// The sound while the list has players.
constexpr int kListSound = OtherSound::Waiting17;

}  // namespace

// Only raises the flag: arguments without a rebuild leave one that is already pending in place.
void showGameMultiplayerOnlinePlayersLobby::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

void showGameMultiplayerOnlinePlayersLobby::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title joins two keys: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL85, [this] { goBackOnlineScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(frame.title, th.title, frame.title.alignment);

    subTitle = &kit.text(frame.body, "subTitle", th.body);
    subTitle->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*subTitle, th.body, engine::TextAlignment::MiddleCenter).color = th.textMuted;
    // The subtitle band ends at padding + 100; the spacing is the gap before the tool buttons.
    float top = kSubtitleHeight + th.padding + th.spacing;

    const onlineparts::ButtonPair tools =
        onlineparts::buttonPair(kit, frame.body, "ListTools", top,
                                {"loadPlayersFiltersScreen", &L::_MULTIPL200, [this] { loadPlayersFiltersScreen(); }},
                                {"reloadScreen", &L::_MULTIPL173, [this] { reloadScreen(); }});
    filterButton = &tools.first.gameObject();
    reloadButton = &tools.second.gameObject();
    top += th.buttonHeight + th.spacing;

    // Room for the page buttons: one button height with a padding above and below. listView and
    // emptyView fill the same area above it, and refresh shows one of them at a time.
    const float bottom = th.buttonHeight + 2 * th.padding;
    listView = &frame.body.createChild("listView");
    listView->rect().stretch(0, bottom, 0, top);
    engine::kit::ScrollList list = kit.scrollList(*listView, "scrollViewCheck");
    list.content.setName("Container");
    Container = &list.content;
    // The template hangs under listView, outside the Container that receives its copies.
    GameOnlineMultiplayerPlayersItem_ = &GameOnlineMultiplayerPlayersItem::buildTemplate(kit, *listView);

    emptyView = &frame.body.createChild("emptyView");
    emptyView->rect().stretch(0, bottom, 0, top);
    emptyTitle = &kit.text(*emptyView, "emptyTitle", th.heading);
    emptyTitle->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*emptyTitle, th.heading, engine::TextAlignment::MiddleCenter);
    engine::GameObject& animation = emptyView->createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer = &animation.addComponent<GifPlayer>();
    // The sheets are loaded when an empty list first needs its animation.
    gifDataContainer = &gameObject().addComponent<GifDataContainer>();

    const onlineparts::ButtonPair pages = onlineparts::bottomButtonPair(
        kit, frame.body, "Pages", {"goBackward", &L::_GAMEUPDATE1350, [this] { goBackward(); }},
        {"goForward", &L::_MULTIPL219, [this] { goForward(); }});
    previousPage = &pages.first.gameObject();
    nextPage = &pages.second.gameObject();
}

void showGameMultiplayerOnlinePlayersLobby::whenShown() {
    Zimo_Handler& h = handler();
    h.checkForCountDownInCountriesSelect = false;
    // A wait left over from an earlier visit would make UpdatePanel leave the list empty.
    loadPlayersList = false;
    // A row choice left pending would otherwise open a card as soon as the lobby is shown.
    loadPlayerData = false;
    clearErrorCodes();
    h.playerInfoScreenReturn = PlayerCardReturn::PlayersLobby;
    if (h.totalPlayers != 0) {
        playScreenSound(kListSound, true);
    } else {
        startRoutine(SoundManager::PlaySoundThread(std::string(war_action_detail::kNoSound), true));
        // An empty container is what triggers the load, so a load that gave no sheets is tried
        // again at the next showing without players.
        if (gifDataContainer->gifDatas.empty())
            gifDataContainer->gifDatas = loadShippedSheets(engine().resources(), engine().log());
        gifPlayer->gifData = gifDataContainer->firstContaining(war_action_detail::kNoSheet);
    }
    updateData = true;
    h.showScreenNumber = ScreenNumber::PlayersLobby;
}

void showGameMultiplayerOnlinePlayersLobby::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    title->setText(shown(texts._MULTIPL85.InnerText() + " " + texts._achievements5.InnerText()));
    subTitle->setText(shown(texts._MULTIPL214.InnerText() + ": " + Functions::getFormatedAmount(h.totalPlayers)));
    emptyTitle->setText(h.totalPlayers != 0 ? shown(texts, &L::_MULTIPL85)
                                            : shown(texts._MULTIPL94.InnerText() + " " + texts._MULTIPL85.InnerText()));
    // The visible caption is a single key; the reader gets a fuller sentence joined from three.
    if (screenReaderOn())
        setSpoken(*filterButton, shown(texts._MULTIPL158.InnerText() + " " + texts._MULTIPL85.InnerText() + " " +
                                       texts._GAMEUPDATE1309.InnerText()));
    // Placed at each refresh and not just once in buildLayout, so both pairs follow a change of
    // reading direction.
    onlineparts::placeButtonPair(*filterButton, *reloadButton, !h.isFontLTR);
    onlineparts::placeButtonPair(*previousPage, *nextPage, !h.isFontLTR);
    previousPage->setActive(showsPreviousPlayersPage(h));
    nextPage->setActive(showsNextPlayersPage(h));
    // The two conditions are exact opposites: a total of 25 shows the list, a total of 0 the empty
    // view.
    listView->setActive(h.totalPlayers > 0);
    emptyView->setActive(h.totalPlayers <= 0);
}

// The rebuild comes before the answer is polled, so rows from an answer taken in this frame appear
// in the next one.
void showGameMultiplayerOnlinePlayersLobby::everyFrame() {
    Zimo_Handler& h = handler();
    if (updateData) {
        // Lowered before the work, so a rebuild requested while the rows are being made is kept
        // for the next frame.
        updateData = false;
        // With no players the old rows are destroyed only if clearData asks for it; refresh hides
        // the list in either case.
        if (h.totalPlayers > 0)
            UpdatePanel();
        else if (clearData) {
            kit().destroyClones();
            clearData = false;
        }
        refreshNow();
    }
    if (loadPlayersList) takeListAnswer();
    if (loadPlayerData && h.selectedPlayerID > 0) {
        loadPlayerData = false;
        // The flag is already down, so if the player cannot be copied the choice is dropped and
        // the lobby stays open.
        if (copyPlayerToCard(h, db())) open(ScreenId::popMultiplayerCheckPlayerInfo);
    }
}

void showGameMultiplayerOnlinePlayersLobby::UpdatePanel() {
    // Every rebuild shows the cached page whole, so the rows on screen are each player once, on
    // return from the card as after a reply. While a page is awaited the list stays empty.
    kit().destroyClones();
    // The copies are gone by now, so a pending request to clear them is met too.
    clearData = false;
    DataList.clear();
    // takeListAnswer lowers this flag and raises updateData, so the cached rows return after a
    // failed request too.
    if (loadPlayersList) return;
    const LanguageData& texts = language().getLanguageText();
    for (const Row<TblMultiplayerPlayersList>& row : playersToShow(handler(), db().getMultiplayerPlayersData()))
        DataList.push_back(playerRowRecord(*row, texts, &Screen::shown));
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameOnlineMultiplayerPlayersData& record : DataList) {
        engine::GameObject& copy = kit().cloneRow(*GameOnlineMultiplayerPlayersItem_, *Container);
        fillGameOnlineMultiplayerPlayersRow(copy, record, how, Multiplayer::CountryTextOnline(record.FromCountry));
        // The template is laid out from the left; a right-to-left reader starts at the picture.
        if (!handler().isFontLTR) mirrorPlacementsWithin(copy);
        // Copied by value for the button's action, because record refers into DataList, which the
        // next rebuild clears.
        const int player = record.PlayerID;
        auto* item = copy.getComponent<GameOnlineMultiplayerPlayersItem>();
        // The country picture is what opens the card, so the template must give it a Button; the
        // pointer is used unchecked.
        item->imgCountry->gameObject().getComponent<engine::Button>()->onClick(
            [this, player] { selectPlayer(player); });
    }
}

void showGameMultiplayerOnlinePlayersLobby::takeListAnswer() {
    const std::optional<int> answer = takePlayersListAnswer(handler(), asked_);
    // Tests whether an answer has come, not its value: until then the wait goes on.
    if (!answer) return;
    loadPlayersList = false;
    // Raised for refusals too, since a rebuild during the wait may have emptied the list.
    updateData = true;
    if (*answer == kPlayersListAccepted)
        refreshNow();
    else
        showErrorMessage({*answer, ErrorReturnCode::OnlinePlayersLobby});
}

// With cPage at 3, goForward asks for page 4, goBackward for 2 and reloadScreen for 3. The result
// is kept in asked_ because takePlayersListAnswer needs it when the answer comes.
void showGameMultiplayerOnlinePlayersLobby::askPage(int page) {
    loadPlayersList = true;
    asked_ = askPlayersPage(handler(), page);
}

void showGameMultiplayerOnlinePlayersLobby::goBackOnlineScreen() {
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

void showGameMultiplayerOnlinePlayersLobby::loadPlayersFiltersScreen() {
    handler().filterOption = PlayersFilter::First;
    open(ScreenId::menuSelectMultiplayerPlayersFilters);
}

// The page is not range-checked here; refresh hides the button when showsNextPlayersPage says no.
void showGameMultiplayerOnlinePlayersLobby::goForward() { askPage(handler().cPage + 1); }

void showGameMultiplayerOnlinePlayersLobby::goBackward() { askPage(handler().cPage - 1); }

void showGameMultiplayerOnlinePlayersLobby::reloadScreen() { askPage(handler().cPage); }

// The rebuild requested here runs before the card opens, as everyFrame handles updateData first.
void showGameMultiplayerOnlinePlayersLobby::selectPlayer(int playerID) {
    loadPlayerData = true;
    updateData = true;
    handler().selectedPlayerID = playerID;
}
