/*
 * Lists the generals, lets the player pick one and marks the general in command. The layout builds
 * one numbered row per general and keeps its widgets in rows_, and refresh fills them from the
 * handler. Opening the screen and a successful choice raise updateScreen, which everyFrame turns
 * into one refresh. The handler holds the state: GeneralsX is the chosen general, and
 * GeneralsSelectTimeX locks the choice while it is 1 or more.
 */
#include "screens/warroom/show_game_war_room_generals.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/composed_button.h"
#include "screens/base/title_bar_icon.h"
#include "screens/rows/game_row_parts.h"
#include "screens/warroom/select_general.h"
#include "screens/warroom/war_room_window.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using L = LanguageData;

constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";
constexpr float kHeaderHeight = 230.0f, kWarPeaceHeight = 70.0f;
constexpr float kRowHeight = 200.0f, kPad = 16.0f, kButtonWidth = 250.0f, kButtonHeight = 96.0f, kDot = 44.0f;
// Two of the five pads stand around the text and one between dot and button, which leaves two at
// the right edge. The fixed parts take 250 + 44 + 80 = 374 of the row width.
constexpr float kTextWidth = gamerows::kRowWidth - kButtonWidth - kDot - 5 * kPad;
constexpr float kNameHeight = 56.0f;

const engine::Color kChosenFace = engine::Color::rgb8(0, 104, 53);
const engine::Color kOtherFace = engine::Color::rgb8(130, 0, 40);

std::string sprite(const char* name) { return kSprites + std::string(name); }

}  // namespace

void showGameWarRoomGenerals::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1009, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("title");
    imageBackAB = &frame.backButton.gameObject();
    imageBackAB->setName("imageBackAB");
    // Back shows the picture of the war room it leads to instead of its arrow.
    if (engine::GameObject* arrow = imageBackAB->findDeep("Label")) arrow->setActive(false);
    engine::Image& imageBack = kit.picture(*imageBackAB, "imageBack", sprite("icon_war"));
    imageBack.gameObject().rect().stretch(th.spacing, th.spacing, th.spacing, th.spacing);
    imageBack.preserveAspect = true;
    // The picture covers the button, so it must let presses through to it.
    imageBack.raycastTarget = false;
    engine::Button& top = titleBarIconButton(
        kit, frame, "imageViewTop", &L::_GAMEUPDATE1005, sprite("leader_unknown"), [this] { showGameMenu(); },
        "menuIcon");
    imageViewTop = &top.gameObject();
    // Found by the name given to the button above; kept because refresh puts the leader's picture
    // in it.
    menuIcon = imageViewTop->find("menuIcon")->getComponent<engine::Image>();

    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    engine::Text& warPeace = kit.text(header, "warPeace", &L::_GAMEDETX400, th.heading);
    warPeace.gameObject().rect().topBand(kWarPeaceHeight);
    warPeace.alignment = engine::TextAlignment::MiddleLeft;
    warPeace.autoSize = true;
    warPeace.maxSize = th.heading;
    warPeace.minSize = th.small;
    warCommitText_generals = &kit.text(header, "warCommitText_generals", th.small);
    warCommitText_generals->gameObject().rect().stretch(0.0f, 0.0f, 0.0f, kWarPeaceHeight);
    warCommitText_generals->alignment = engine::TextAlignment::UpperLeft;
    warCommitText_generals->wrap = true;
    warCommitText_generals->autoSize = true;
    warCommitText_generals->maxSize = th.small;
    warCommitText_generals->minSize = th.smallestReadable;
    warCommitText_generals->color = th.textMuted;

    engine::GameObject& listArea = frame.body.createChild("Generals");
    // The list begins below the header: its 230 units, the spacing above it and one more beneath.
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    for (int k = 1; k <= kGenerals; ++k) buildRow(kit, list.content, k);
}

void showGameWarRoomGenerals::buildRow(ScreenKit& kit, engine::GameObject& list, int k) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(k);
    engine::GameObject& root = gamerows::rowRoot(list, "General" + n, kRowHeight);
    engine::Text& name = gamerows::text(kit, root, "mGeneralName" + n, kPad, kPad, kTextWidth, kNameHeight);
    name.color = th.accent;
    engine::Text& info = gamerows::text(kit, root, "mGeneralInfo_txt" + n, kPad, kPad + kNameHeight, kTextWidth,
                                        kRowHeight - kNameHeight - 2 * kPad, 3);

    const float dotLeft = kTextWidth + 2 * kPad;
    engine::Image& dot = gamerows::picture(kit, root, "mGeneralBuyIcon" + n, sprite("icon_reddot_btn"), dotLeft,
                                           (kRowHeight - kDot) / 2, kDot);
    dot.preserveAspect = true;
    dot.raycastTarget = false;

    engine::GameObject& place = gamerows::placed(root, "Select" + n, dotLeft + kDot + kPad,
                                                 (kRowHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    // k is handed to the button and comes back as g, so the same handler serves every row.
    engine::Button& button = composedButton(
        place, "mGeneralBuy" + n, [this](int g) { selectGeneral(g); }, k);
    button.gameObject().rect().stretch();
    engine::Text& caption = *button.label();
    caption.gameObject().setName("mGeneralBuyTxt" + n);
    // General numbers start at 1 and the array at 0: general 1 is stored at index 0.
    rows_[static_cast<std::size_t>(k - 1)] = {&name, &info, &caption, &button, &dot};
}

void showGameWarRoomGenerals::whenShown() {
    playScreenSound(OtherSound::WarRoom, true);
    updateScreen = true;
}

void showGameWarRoomGenerals::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Keep this first: the leader picture, the lock note and the rows below all read the handler
    // after it.
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    // The note appears only with a general chosen, and shows the count even at 0; a count of 3
    // makes it begin with " - (3) ".
    const std::string lockNote =
        h.GeneralsX >= 1 ? " - (" + std::to_string(h.GeneralsSelectTimeX) + ") " + texts._GAMEUPDATE1211.InnerText()
                         : std::string();
    warCommitText_generals->setText(
        shown(texts._GAMEUPDATE1079.InnerText() + "\r\n" + texts._GAMEUPDATE1184.InnerText() + lockNote));
    for (int k = 1; k <= kGenerals; ++k) markRow(texts, rows_[static_cast<std::size_t>(k - 1)], k);
    if (screenReaderOn()) {
        setSpoken(*imageViewTop, shown(texts, &L::_GAMEUPDATE1005));
        setSpoken(*imageBackAB, shown(texts._BACK.InnerText() + " " + texts._war_room.InnerText()));
    }
}

void showGameWarRoomGenerals::markRow(const LanguageData& texts, const Row& row, int k) {
    const Zimo_Handler& h = handler();
    // Relies on k being a row number from 1 to kGenerals, as the calling loop ensures.
    const GeneralRow& general = *generalNumbered(k);
    row.mGeneralName->setText(shown(texts, general.name));
    row.mGeneralInfo_txt->setText(shown(generalBonusText(general, texts)));
    // A stored general out of 1 to 24 matches no row: none is in command.
    const bool chosen = h.GeneralsX == k;
    const std::string caption = shown(texts, chosen ? &L::_GAMEUPDATE1186 : &L::_select);
    row.mGeneralBuyTxt->setText(caption);
    if (screenReaderOn()) setSpoken(row.mGeneralBuy->gameObject(), shown(texts, general.name) + " " + caption);
    const engine::Color face = chosen ? kChosenFace : kOtherFace;
    row.mGeneralBuy->normalColor = face;
    // The disabled face equals the normal one, so a locked row still shows by colour whether its
    // general is chosen.
    row.mGeneralBuy->disabledColor = face;
    if (engine::Image* image = row.mGeneralBuy->image()) image->color = face;
    row.mGeneralBuyIcon->setSprite(sprite(chosen ? "icon_greendot_btn" : "icon_reddot_btn"));
    // The lock covers the chosen row too: a count of 1 disables all the buttons, 0 enables them.
    row.mGeneralBuy->setInteractable(h.GeneralsSelectTimeX < 1);
}

void showGameWarRoomGenerals::everyFrame() {
    if (!updateScreen) return;
    // Cleared before the refresh, so a request raised during it is kept for the next frame;
    // several requests before one frame cost one refresh.
    updateScreen = false;
    refreshNow();
}

void showGameWarRoomGenerals::selectGeneral(int selectedGeneral) {
    // The leading :: names the free function; without it the lookup would find this method. A
    // refused choice returns false and redraws nothing.
    if (!::selectGeneral(handler(), selectedGeneral)) return;
    updateScreen = true;
}

void showGameWarRoomGenerals::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameWarRoomGenerals::goBackToScreen() {
    // Set before the war room opens, so Back asks for attacks even if another window was stored;
    // Escape leaves the stored one.
    handler().windowType = WarRoomWindow::Attacks;
    open(ScreenId::showGameWarRoom);
}

void showGameWarRoomGenerals::onEscape() { open(ScreenId::showGameWarRoom); }
