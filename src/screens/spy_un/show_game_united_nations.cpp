/*
 * Puts a resolution together and sends it to the vote. The target, type and bribe live in the
 * shared handler: the screens opened from here choose them, and the refresh turns them into
 * captions and drops a target that doesn't suit the type. Both showing hooks first ask the
 * database for a pending vote; if there is one, the list opens and the player's choices are left
 * alone. Sending lets the request rules check the handler and leads to the votes or to an error
 * pop-up.
 */
#include "screens/spy_un/show_game_united_nations.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/un/un.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/menu_select_country.h"
#include "screens/spy_un/un_request.h"
#include "state/codes/error_return_code.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using L = LanguageData;

constexpr float kHeaderHeight = 190.0f, kPortraitSide = 160.0f;
// From the header to the end of the list button the layout takes 1416 units and three spacings:
// 190 + 120, then three headings of 72, four choices of 150, the send button of 150, and gaps of
// 28, 28, 56 and 28.
constexpr float kIntroHeight = 120.0f, kHeadingHeight = 72.0f, kChoiceHeight = 150.0f, kSendHeight = 150.0f;
constexpr float kGap = 28.0f;
// A pool below this is "none" (1) or not chosen (0).
constexpr int kLeastPool = 2, kNoPool = 1;

// Returns the text because one caller, the bribe heading, has to hide it later; the other two
// ignore the result.
engine::Text& heading(ScreenKit& kit, engine::GameObject& body, std::string name, ScreenKit::Key key, float top) {
    const engine::Theme& th = engine::theme();
    engine::Text& text = kit.text(body, std::move(name), key, th.body);
    text.gameObject().rect().topBand(kHeadingHeight, top, th.padding, th.padding);
    fittedText(text, th.body, engine::TextAlignment::MiddleLeft).color = th.accent;
    return text;
}

// A full-width button whose caption the refresh composes; the caption wraps and shrinks to fit.
engine::Button& choice(engine::GameObject& body, std::string name, std::string captionName, float top, float height,
                       std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = body.createChild(name + "Band");
    band.rect().topBand(height, top, th.padding, th.padding);
    // The band's name was composed from name above, because this call moves the string away.
    engine::Button& button = composedButton(band, std::move(name), std::move(action));
    button.gameObject().rect().stretch();
    engine::Text& caption = *button.label();
    caption.gameObject().setName(std::move(captionName));
    fittedText(caption, th.button, engine::TextAlignment::MiddleCenter, true);
    return button;
}

}  // namespace

void showGameUnitedNations::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_united_nations_1, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");

    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    wMoney = &moneyBeside(kit, header);
    kit.followsDirection(header.band);

    float top = kHeaderHeight + 2 * th.spacing;
    engine::Text& intro = kit.text(frame.body, "un_commit_text", &L::_united_nations_33, th.body);
    intro.gameObject().rect().topBand(kIntroHeight, top, th.padding, th.padding);
    fittedText(intro, th.body, engine::TextAlignment::MiddleCenter, true);
    top += kIntroHeight + th.spacing;

    heading(kit, frame.body, "targetHeading", &L::_target_country, top);
    top += kHeadingHeight;
    // Just the caption is kept. The refresh finds the button again as the caption's parent, so the
    // label must remain a direct child of its button.
    un_target_txt = choice(frame.body, "showSelectCountryMenu", "un_target_txt", top, kChoiceHeight, [this] {
                        showSelectCountryMenu();
                    }).label();
    top += kChoiceHeight + kGap;

    heading(kit, frame.body, "typeHeading", &L::_united_nations_35, top);
    top += kHeadingHeight;
    select_request_txt = choice(frame.body, "showSelectUNActionMenu", "select_request_txt", top, kChoiceHeight, [this] {
                             showSelectUNActionMenu();
                         }).label();
    top += kChoiceHeight + kGap;

    // Kept as an object, since the refresh switches the heading on and off together with the
    // button beneath it.
    bribeHeading = &heading(kit, frame.body, "bribeHeading", &L::_united_nations_32, top).gameObject();
    top += kHeadingHeight;
    engine::Button& bribe = choice(frame.body, "select_bribe_btn", "select_bribe_txt", top, kChoiceHeight,
                                   [this] { showSelectBribePoolMenu(); });
    select_bribe_btn = &bribe.gameObject();
    select_bribe_txt = bribe.label();
    // The double gap sets the choices apart from the two buttons that act on them or lead away.
    top += kChoiceHeight + 2 * kGap;

    engine::Button& send =
        choice(frame.body, "sendUNRequest", "send_un_txt", top, kSendHeight, [this] { sendUNRequest(); });
    // This caption depends on the language alone, so it is bound to its key and the refresh
    // needn't write it.
    kit.bind(*send.label(), &L::_united_nations_31);
    kit.speaks(send.gameObject(), &L::_united_nations_31);
    top += kSendHeight + kGap;

    un_list_img =
        &choice(frame.body, "un_list_img", "un_list_txt", top, kChoiceHeight, [this] { showUnitedNationsList(); });
    kit.bind(*un_list_img->label(), &L::_united_nations_60);
}

// Asks the database at each call, so a vote that has been settled in the meantime is noticed at
// the next showing.
bool showGameUnitedNations::voteAwaits() const { return db().checkUNResolutionsIfVote() >= 1; }

void showGameUnitedNations::whenShown() {
    Zimo_Handler& h = handler();
    clearErrorCodes();
    // Leaves before the screen number and the picker's context are set, so the handler isn't told
    // that this screen is showing while the list takes its place.
    if (voteAwaits()) {
        // The list refreshes at every showing, so its flag stays as it is.
        open(ScreenId::showGameUnitedNationsList, {.setFlag = false});
        return;
    }
    h.showScreenNumber = ScreenNumber::UnitedNations;
    h.selectScreenForCountryID = PickerContext::UnitedNations;
}

// Starts a new proposal with empty choices. This is done here and not in whenShown, so that coming
// back from a picker or menu keeps what was chosen there.
void showGameUnitedNations::firstShowing() {
    // This hook has to make the same test as whenShown: with a vote pending, the list opens
    // instead and plays the entering sound itself.
    if (voteAwaits()) return;
    Zimo_Handler& h = handler();
    h.selectedBribePool = 0;
    h.selectedBribePoolPerCiv = 0;
    h.selectedUNType = 0;
    h.targetCountry = 0;
    h.sendMoneyAid = 0;
    // The refresh of this showing has already run; it shows the cleared choices again.
    refreshNow();
    startRoutine(SoundManager::PlaySoundThread(Sound::getUNSoundByOP(UnScene::Entering), true));
}

// The handler is taken as writable because the refresh may correct the stored target before
// showing it.
void showGameUnitedNations::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    wMoney->setText(shown(texts._money.InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          texts._million.InnerText()));

    // A target chosen for another type no longer fits once the type changes.
    if (h.targetCountry > 0 && h.selectedUNType > 0 && !unrequest::targetFitsType(h.selectedUNType, h.targetCountry))
        h.targetCountry = 0;

    select_request_txt->setText(shown(UnitedNations::requestTypeText1(h.selectedUNType)));
    // The test for 1 has to come first, as 1 is also below the least pool. So 1 reads as none, 0
    // as the prompt to choose, and 50 as $50 followed by the words for million and the bribe.
    if (h.selectedBribePool == kNoPool)
        select_bribe_txt->setText(shown(texts, &L::_none));
    else if (h.selectedBribePool < kLeastPool)
        select_bribe_txt->setText(shown(texts, &L::_united_nations_32));
    else
        select_bribe_txt->setText(shown("$" + std::to_string(h.selectedBribePool) + " " + texts._million.InnerText() +
                                        " " + texts._united_nations_29.InnerText()));
    // Freeing a held country takes no bribe, so heading and button disappear together. The bands
    // below were placed at fixed offsets and stay where they are.
    const bool bribes = h.selectedUNType != ResolutionType::FreeHeldCountry;
    select_bribe_btn->setActive(bribes);
    bribeHeading->setActive(bribes);

    const int target = h.targetCountry;
    // Read after the correction above, so a dropped target shows the prompt. Otherwise the value
    // is either a country id or the code of a held country, which ReverseOwnership turns back into
    // an id for the name.
    if (target < 1)
        un_target_txt->setText(shown(texts, &L::_GAMEDETX208));
    else if (countries::isCountry(target))
        un_target_txt->setText(shown(Map::CountryText(target)));
    else if (countries::isCountry(Map::ReverseOwnership(target)))
        un_target_txt->setText(shown(Map::CountryText(Map::ReverseOwnership(target))));

    // Comes after the captions are written, because three of the spoken texts are read back from
    // them.
    if (screenReaderOn()) {
        setSpoken(un_list_img->gameObject(),
                  shown(texts._united_nations_1.InnerText() + " " + texts._united_nations_60.InnerText()));
        setSpoken(*un_target_txt->gameObject().parent(), un_target_txt->text());
        setSpoken(*select_request_txt->gameObject().parent(), select_request_txt->text());
        setSpoken(*select_bribe_btn, select_bribe_txt->text());
    }
    // The country picker lists targets by the playing country's relations.
    h.getPlayerRelationDataX(h.PlayerIDX);
}

void showGameUnitedNations::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameUnitedNations::showSelectCountryMenu() { open<menuSelectCountry>({.reloadList = true}); }

void showGameUnitedNations::showSelectUNActionMenu() { open(ScreenId::menuSelectUNAction); }

void showGameUnitedNations::showSelectBribePoolMenu() {
    // Tells the pool screen that the bribe is for the player's own proposal. The list sets 1 for a
    // counter-bribe, so a value left from there must be cleared.
    handler().addBribe = 0;
    open(ScreenId::menuUnitedNationsBribePool);
}

void showGameUnitedNations::showUnitedNationsList() { open(ScreenId::showGameUnitedNationsList); }

void showGameUnitedNations::sendUNRequest() {
    const unrequest::UNRequestOutcome outcome = unrequest::sendUNRequest(handler());
    // A refused request leaves the sound running and hands the pop-up the code of this screen, to
    // which it returns.
    if (!outcome.sent) {
        showErrorMessage({outcome.message, ErrorReturnCode::UnitedNations}, {.stopSound = false});
        return;
    }
    open(ScreenId::showGameUnitedNationsVotes);
}
