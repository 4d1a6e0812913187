/*
 * Builds the result screen's widgets once and fills them from the action values the handler still
 * holds. Showing the screen starts the sound and picks the animation, refresh writes the names,
 * flags and sentence, and everyFrame refreshes again when receive has raised the static flag. The
 * buttons go through one of three clearing routines, which stop the sound, ask the diplomacy list
 * to rebuild and clear the handler's values, and only then open the next screen. Sound, animation
 * and texts are all derived from those values, so they must stay in place until the result has
 * been shown.
 */
#include "screens/diplomacy/show_game_diplomacy_results.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/sound_manager.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/diplomacy_layout.h"
#include "screens/diplomacy/diplomacy_result.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kTopHeight = 170.0f, kPortraitSide = 150.0f;
// The flag hangs from the top of the band and the name stands on its bottom, each inset by the
// theme's padding. Together they take 230 of the 260, so a padding above 15 would make them
// overlap.
constexpr float kCountriesHeight = 260.0f, kFlagWidth = 210.0f, kFlagHeight = 140.0f, kNameHeight = 90.0f;
constexpr float kSentenceHeight = 320.0f;
constexpr float kShowCountryHeight = 150.0f, kShowCountryIcon = 120.0f;

// One side of the two countries: the flag over the name, in its half of the band.
void countryColumn(ScreenKit& kit, engine::GameObject& band, const char* side, bool left, const char* flagName,
                   const char* nameName, engine::Image*& flag, engine::Text*& name) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& column = band.createChild(side);
    column.rect().stretch();
    // The halves meet at 0.5: the left column spans 0 to 0.5 of the band, the right one 0.5 to 1.
    column.rect().anchorMin = {left ? 0.0f : 0.5f, 0.0f};
    column.rect().anchorMax = {left ? 0.5f : 1.0f, 1.0f};
    flag = &kit.picture(column, flagName, "");
    flag->gameObject().rect().anchorAt({0.5f, 1.0f}, {kFlagWidth, kFlagHeight}, {0.0f, -th.padding});
    flag->gameObject().rect().pivot = {0.5f, 1.0f};
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    name = &kit.text(column, nameName, th.body);
    // Half of the 1080 layout width less a padding on both sides, so a long name is fitted within
    // its own column and does not run into the other country's.
    name->gameObject().rect().anchorAt({0.5f, 0.0f}, {1080.0f / 2 - 2 * th.padding, kNameHeight}, {0.0f, th.padding});
    name->gameObject().rect().pivot = {0.5f, 0.0f};
    fittedText(*name, th.body, engine::TextAlignment::MiddleCenter, true);
}

}  // namespace

void showGameDiplomacyResults::receive(ScreenContext& /*context*/, const Args& args) {
    // Only ever raises the flag: a request left false does not cancel a result that is already
    // waiting.
    if (args.newResult) newAction = true;
}

void showGameDiplomacyResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title names the player's country: the refresh sets it.
    auto frame = kit.frame(gameObject(), &LanguageData::_relations, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(*title, th.title, title->alignment, false);

    // The acting country's leader, which leads to the in-game menu.
    engine::GameObject& top = frame.body.createChild("Top");
    top.rect().topBand(kTopHeight, th.spacing, th.padding, th.padding);
    imageViewTop = &top.createChild("imageViewTop");
    imageViewTop->rect().anchorAt({0.5f, 0.5f}, {kPortraitSide, kPortraitSide});
    menuIcon = &imageViewTop->addComponent<engine::Image>();
    menuIcon->preserveAspect = true;
    imageViewTop->addComponent<engine::Button>().onClick([this] { showGameMenu(); });
    kit.speaks(*imageViewTop, &LanguageData::_GAMEUPDATE1005);

    // Back to the diplomacy list along the bottom.
    const float buttonArea = th.buttonHeight + 2 * th.padding;
    engine::Button& back =
        kit.button(frame.body, "goBackDiplomacy", &LanguageData::_relations, [this] { loadDiplomacyScreen(); });
    back.gameObject().rect().anchorAt({0.5f, 0.0f}, {1080.0f - 2 * th.padding, th.buttonHeight}, {0.0f, th.padding});
    back.gameObject().rect().pivot = {0.5f, 0.0f};
    goBackDiplomacy = &back.gameObject();

    engine::GameObject& area = frame.body.createChild("ResultView");
    // The bottom inset keeps the list clear of the back button. The top inset is the portrait band
    // (170) with one spacing above it and one below.
    area.rect().stretch(0.0f, buttonArea, 0.0f, kTopHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(area, "scrollViewCheck");
    scrollContent = &list.content;

    engine::GameObject& countries = list.content.createChild("Countries");
    countries.rect().topBand(kCountriesHeight);
    countryColumn(kit, countries, "Sender", true, "img_senderID", "txt_senderID", img_senderID, txt_senderID);
    countryColumn(kit, countries, "Target", false, "img_targetID", "txt_targetID", img_targetID, txt_targetID);

    const diplomacylayout::Animation animation = diplomacylayout::animationBand(list.content, gameObject(), engine());
    gifPlayer = &animation.player;
    gifDataContainer = &animation.sheets;

    contactText = &kit.text(list.content, "contactText", th.body);
    contactText->gameObject().rect().topBand(kSentenceHeight);
    fittedText(*contactText, th.body, engine::TextAlignment::MiddleCenter, true);

    // The country acted on: its relations, to act on it again.
    engine::GameObject& showBand = list.content.createChild("ShowCountryBand");
    showBand.rect().topBand(kShowCountryHeight);
    engine::Button& showCountry =
        kit.button(showBand, "ShowCountry", &LanguageData::_relations, [this] { loadDiplomacyOptions(); });
    showCountry.gameObject().rect().anchorAt({0.5f, 0.5f}, {1080.0f - 2 * th.padding, kShowCountryHeight - th.spacing});
    ShowCountry = &showCountry.gameObject();
    ShowCountry_txt = showCountry.label();
    ShowCountry_txt->gameObject().setName("ShowCountry_txt");
    // The label starts where the icon ends: padding, 120 of icon, padding again. Changing the
    // icon's width here and not below would put the text over the flag.
    ShowCountry_txt->gameObject().rect().stretch(kShowCountryIcon + 2 * th.padding, th.buttonEdge, th.padding, 0.0f);
    ShowCountry_icon = &kit.picture(*ShowCountry, "ShowCountry_icon", "");
    // The box is 120 by 80, the same 3:2 shape as the large flags (210 by 140).
    ShowCountry_icon->gameObject().rect().anchorAt({0.0f, 0.5f}, {kShowCountryIcon, kShowCountryIcon * 2 / 3},
                                                   {th.padding, 0.0f});
    ShowCountry_icon->gameObject().rect().pivot = {0.0f, 0.5f};
    ShowCountry_icon->preserveAspect = true;
    ShowCountry_icon->raycastTarget = false;
}

void showGameDiplomacyResults::fastScrollUp() { scrollContent->rect().anchoredPosition = {0.0f, 0.0f}; }

void showGameDiplomacyResults::loadGifPath() {
    gifPlayer->gifData = gifDataContainer->firstContaining(diplomacyResultAnimation(handler()));
}

void showGameDiplomacyResults::whenShown() {
    fastScrollUp();
    // Sound and animation are both chosen from the handler's action values, so this has to run
    // before a button clears them. After Escape the values are still there, and showing the screen
    // again plays the same result.
    startRoutine(SoundManager::PlaySoundThread(diplomacyResultSound(handler()), false));
    loadGifPath();
    handler().showScreenNumber = ScreenNumber::DiplomacyResults;
}

// A request raised before this call is dropped here, so everyFrame refreshes only for a result
// that arrives afterwards.
void showGameDiplomacyResults::firstShowing() { newAction = false; }

void showGameDiplomacyResults::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Runs before the handler's fields are read below. The title follows PlayerIDX, while the
    // portrait and the sender's side follow RPlayerIDX, the country that acted; the two ids are
    // not interchangeable.
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.RPlayerIDX));
    title->setText(shown(Map::CountryText(h.PlayerIDX)));
    // A plain label for the button; when the button is offered, the target's name replaces it
    // below.
    ShowCountry_txt->setText(shown(texts, &LanguageData::_relations));
    contactText->setText(diplomacyResultSentence(h));
    img_senderID->setSprite(Map::CountryImageSprite(h.RPlayerIDX));
    txt_senderID->setText(shown(Map::CountryText(h.RPlayerIDX)));
    img_targetID->setSprite(Map::CountryImageSprite(h.RPlayerIDY));
    txt_targetID->setText(shown(Map::CountryText(h.RPlayerIDY)));

    const bool reader = screenReaderOn();
    // Not every result leads back to the target, so the button's icon and texts are filled only
    // while it is active.
    ShowCountry->setActive(resultOffersTargetRelations(h));
    if (ShowCountry->activeSelf()) {
        ShowCountry_icon->setSprite(Map::CountryImageSprite(h.RPlayerIDY));
        const std::string name = Map::CountryText(h.RPlayerIDY);
        // Sighted players see the name beside the flag. With the screen reader on, the label also
        // carries the words for relations and select, because the name alone would not tell what
        // the button does.
        ShowCountry_txt->setText(
            shown(reader ? name + " " + texts._relations.InnerText() + " " + texts._select.InnerText() : name));
        if (reader)
            setSpoken(*ShowCountry, shown(name + " " + texts._relations.InnerText() + " " + texts._select.InnerText()));
    }
    if (reader) setSpoken(*goBackDiplomacy, shown(texts._BACK.InnerText() + " " + texts._relations.InnerText()));
}

void showGameDiplomacyResults::everyFrame() {
    if (!newAction) return;
    // Lowered before the refresh, so one request gives one refresh and the following frames return
    // at once.
    newAction = false;
    refreshNow();
}

// Escape keeps the action's values: only the buttons clear them.
void showGameDiplomacyResults::onEscape() { open(ScreenId::menuSelectMain); }

// Shared first step of the clearing routines. The list is only told to rebuild, not opened: the
// request waits in it even when the player goes to a menu first, so relations changed by the
// action are not shown from old rows.
void showGameDiplomacyResults::leaveResult() {
    stopSound();
    showGameDiplomacy::receive(context(), {.rebuild = true});
}

// This routine and the next two differ only in which of the handler's values they clear, according
// to the screen that follows. A new exit should pick the one that matches its destination.
void showGameDiplomacyResults::resetParameters() {
    leaveResult();
    clearActionForMenu(handler());
}

void showGameDiplomacyResults::resetPartForNewAction() {
    leaveResult();
    clearActionForNewAction(handler());
}

void showGameDiplomacyResults::resetParametersReloadDiplomacy() {
    leaveResult();
    clearActionForDiplomacyList(handler());
}

void showGameDiplomacyResults::showGameMenu() {
    // The clearing comes before open here and in the two methods below, so the next screen starts
    // with the values already cleared.
    resetParameters();
    open(ScreenId::menuSelectMain);
}

void showGameDiplomacyResults::loadDiplomacyOptions() {
    resetPartForNewAction();
    open(ScreenId::menuSelectDiplomacyAction);
}

void showGameDiplomacyResults::loadDiplomacyScreen() {
    // Also raises the list's rebuild request, so the list opened on the next line is built anew on
    // its next frame.
    resetParametersReloadDiplomacy();
    open(ScreenId::showGameDiplomacy);
}
