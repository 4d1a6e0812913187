/*
 * Puts a spy mission together and sends it. The layout is a stack of bands, and the pointers kept
 * from it are what the refresh writes into, so the layout has to come first. Mission and target
 * are not stored here: they live in the shared handler, and the refresh reads them back after the
 * screens opened by the two cards. Sending passes the handler to the spy rules, and the outcome
 * they return decides which screen follows.
 */
#include "screens/spy_un/show_game_spy_center.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "rules/spy/spy.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/menu_select_country.h"
#include "screens/spy_un/spy_mission.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using L = LanguageData;

// The stacked bands add up to 200 + 220 + 400 + 400 + 170 = 1390 units, plus six of the theme's
// spacings. The running offset in the layout carries a changed height down to the bands below it.
constexpr float kHeaderHeight = 200.0f, kPortraitSide = 170.0f;
constexpr float kExplanationHeight = 220.0f, kChoiceHeight = 400.0f, kPictureSide = 320.0f, kSendHeight = 170.0f;

// The picture of a target not chosen yet.
constexpr const char* kNoTargetSprite = "Sprites/drawable-xxxhdpi/spy_target";

// A choice card: a button across the body holding a picture on its left and its caption, which
// wraps, beside it.
struct ChoiceCard {
    // The members refer to widgets that belong to the scene, so a card can go out of scope once
    // the addresses of its parts have been taken.
    engine::Button& button;
    engine::Image& picture;
    engine::Text& caption;
};

// Builds one card in a band that begins top units below the body's upper edge. The caption is the
// button's own label, renamed and moved beside the picture; its text and the sprite are left for
// the refresh to fill.
ChoiceCard choiceCard(ScreenKit& kit, engine::GameObject& body, float top, std::string name, std::string pictureName,
                      std::string captionName, std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    // The band's name is composed before name is moved into the button; after that move the string
    // could no longer be relied on.
    engine::GameObject& band = body.createChild(name + "Band");
    band.rect().topBand(kChoiceHeight, top, th.padding, th.padding);
    engine::Button& button = composedButton(band, std::move(name), std::move(action));
    button.gameObject().rect().stretch();
    // (400 - 320) / 2 = 40: the picture keeps 40 units above, below and to its left, and the
    // caption starts 320 + 2 * 40 = 400 units from the band's left edge.
    const float inset = (kChoiceHeight - kPictureSide) / 2;
    engine::Image& picture = kit.picture(button.gameObject(), std::move(pictureName), "");
    picture.gameObject().rect().anchorAt({0.0f, 0.5f}, {kPictureSide, kPictureSide}, {inset, 0.0f});
    // With the pivot on the left edge as well, the inset is measured to the picture's side and not
    // to its centre.
    picture.gameObject().rect().pivot = {0.0f, 0.5f};
    // Picture and caption lie over the button, so neither takes pointer hits; a press on them then
    // reaches the button.
    picture.raycastTarget = false;
    engine::Text& caption = *button.label();
    caption.gameObject().setName(std::move(captionName));
    caption.gameObject().rect().stretch(kPictureSide + 2 * inset, inset, inset, inset);
    fittedText(caption, th.heading, engine::TextAlignment::MiddleLeft, true);
    caption.raycastTarget = false;
    kit.followsDirection(band);
    return {button, picture, caption};
}

}  // namespace

void showGameSpyCenter::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_spy_center, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");
    fittedText(frame.title, th.title, frame.title.alignment);

    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    // The header is a local bundle of references, so the address kept is that of the widget itself
    // and outlasts this method. The same goes for the two cards below.
    menuIcon = &header.menuIcon;
    wMoney = &moneyBeside(kit, header);
    kit.followsDirection(header.band);

    float top = kHeaderHeight + 2 * th.spacing;
    engine::GameObject& explanation = frame.body.createChild("Explanation");
    explanation.rect().topBand(kExplanationHeight, top, th.padding, th.padding);
    engine::Text& commit = kit.text(explanation, "spy_commit_text", &L::_GAMEDETX210, th.body);
    commit.gameObject().rect().stretch();
    fittedText(commit, th.body, engine::TextAlignment::MiddleCenter, true).color = th.textMuted;
    top += kExplanationHeight + th.spacing;

    const ChoiceCard mission = choiceCard(kit, frame.body, top, "showSelectSpyMissionMenu", "SelectMission_icon",
                                          "SelectMission_txt", [this] { showSelectSpyMissionMenu(); });
    missionButton_ = &mission.button;
    SelectMission_icon = &mission.picture;
    SelectMission_txt = &mission.caption;
    top += kChoiceHeight + th.spacing;

    const ChoiceCard target = choiceCard(kit, frame.body, top, "showSelectCountryMenu", "SelectTarget_icon",
                                         "SelectTarget_txt", [this] { showSelectCountryMenu(); });
    targetButton_ = &target.button;
    SelectTarget_icon = &target.picture;
    SelectTarget_txt = &target.caption;
    top += kChoiceHeight + 2 * th.spacing;

    engine::GameObject& sendBand = frame.body.createChild("SendBand");
    sendBand.rect().topBand(kSendHeight, top, th.padding, th.padding);
    engine::Button& send = kit.button(sendBand, "sendSpyMission", &L::_send_mission, [this] { sendSpyMission(); });
    send.gameObject().rect().stretch();
    send.label()->gameObject().setName("SendMission_txt");
    fittedText(*send.label(), th.heading, engine::TextAlignment::MiddleCenter);
}

void showGameSpyCenter::whenShown() {
    Zimo_Handler& h = handler();
    clearErrorCodes();
    // The results screen reads both values to decide what it reports, so leftovers of an earlier
    // mission are cleared before a new one is put together.
    h.checkSpy = 0;
    h.SpyIndex = 0;
    h.getPlayingCountryData();
    h.showScreenNumber = ScreenNumber::SpyCenter;
    // The country picker serves several screens; this tells it which one it chooses for and must
    // be set before the target card opens it.
    h.selectScreenForCountryID = PickerContext::SpyCentre;
    playScreenSound(OtherSound::SpyRoom, true);
}

void showGameSpyCenter::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    wMoney->setText(shown(texts._money.InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          texts._million.InnerText()));

    const std::string mission = shown(Spy::CheckSpyMissionText(h.selectedMission));
    SelectMission_txt->setText(mission);
    SelectMission_icon->setSprite(Spy::CheckSpyMissionImage(h.selectedMission));

    // A stored id that names no country shows as no target, as Send refuses it.
    const bool chosen = countries::isCountry(h.targetCountry);
    const std::string target = chosen ? shown(Map::CountryText(h.targetCountry)) : shown(texts, &L::_GAMEDETX208);
    SelectTarget_txt->setText(target);
    // The same test picks the name and the picture, so the card can't show one country's name
    // beside another's portrait.
    SelectTarget_icon->setSprite(chosen ? Map::CountryLeaderImageSprite(h.targetCountry) : kNoTargetSprite);

    // The spoken texts follow the captions just written, which change with the choice and the
    // language, so they are set again at each refresh.
    if (screenReaderOn()) {
        setSpoken(missionButton_->gameObject(), mission);
        setSpoken(targetButton_->gameObject(), target);
    }
}

void showGameSpyCenter::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameSpyCenter::showSelectCountryMenu() { open<menuSelectCountry>({.reloadList = true}); }

void showGameSpyCenter::showSelectSpyMissionMenu() { open(ScreenId::menuSelectSpyMission); }

void showGameSpyCenter::sendSpyMission() {
    // The leading :: reaches the free function of the spy rules; without it the name would find
    // this method, which takes no argument.
    const SpyMissionOutcome outcome = ::sendSpyMission(handler());
    // The rules decide in each case whether the running sound stops, and the choice is handed on
    // to the next screen unchanged.
    switch (outcome.end) {
        case SpyMissionEnd::Message:
            showErrorMessage({outcome.message, outcome.returnScreen}, {.stopSound = outcome.stopSound});
            return;
        case SpyMissionEnd::Results: open(ScreenId::showGameSpyCenterResults, {.stopSound = outcome.stopSound}); return;
        case SpyMissionEnd::UAVView:
            open(ScreenId::showGameWarRoomBordersUAV, {.stopSound = outcome.stopSound});
            return;
    }
}
