/*
 * Shows the playing country's weapons and money and leads to the three ways of buying more.
 * buildLayout creates one line per holding and then one per mass destruction weapon; refresh fills
 * them by position, so both have to run through the two lists in the same order and with the same
 * number of entries. Own industry and the black market open the offer screen through openOffer,
 * which records the supplier, while the military market has a screen of its own.
 */
#include "screens/weapons/show_game_buy_weapons.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "rules/economy/weapons.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/weapons/weapons_holdings.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kHeaderHeight = 190.0f, kPortraitSide = 160.0f, kLineHeight = 78.0f;
// Has to match the number of entries in the loop over the ways in buildLayout, because the height
// reserved for the buttons is worked out from it.
constexpr int kWaysOfBuying = 3;
// The part of a line its label takes.
constexpr float kLabelShare = 0.58f;

}  // namespace

void showGameBuyWeapons::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEBUTTON6, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");

    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    wMoney = &moneyBeside(kit, header);

    // The three ways of buying along the bottom.
    const float buttonsHeight = kWaysOfBuying * (th.buttonHeight + th.spacing) + th.spacing;
    engine::GameObject& ways = frame.body.createChild("WaysOfBuying");
    // Stretched first, then the upper anchor is lowered to the bottom edge. With both anchors on
    // that edge, sizeDelta.y is the strip's whole height and the bottom pivot makes it grow
    // upwards.
    ways.rect().stretch(th.padding, 0.0f, th.padding, 0.0f);
    ways.rect().anchorMax = {1.0f, 0.0f};
    ways.rect().pivot = {0.5f, 0.0f};
    ways.rect().sizeDelta.y = buttonsHeight;
    struct Way {
        const char* name;
        ScreenKit::Key caption;
        void (showGameBuyWeapons::*action)();
    };
    // With buttons 100 high and a spacing of 10, the strip is 3 * 110 + 10 = 340 high and the
    // buttons start at 10, 120 and 230. The last ends at 330, which leaves one spacing below it.
    float top = th.spacing;
    for (const Way& w :
         {Way{"showMilitaryIndustry", &LanguageData::_GAMEDETX16, &showGameBuyWeapons::showMilitaryIndustry},
          Way{"showMilitaryMarket", &LanguageData::_GAMEDETX590, &showGameBuyWeapons::showMilitaryMarket},
          Way{"showBlackMarket", &LanguageData::_GAMEDETX591, &showGameBuyWeapons::showBlackMarket}}) {
        // The member pointer is copied into the lambda, since w refers to a list that is gone once
        // the loop ends, long before a click.
        engine::Button& b = kit.button(ways, w.name, w.caption, [this, a = w.action] { (this->*a)(); });
        b.gameObject().rect().topBand(th.buttonHeight, top);
        top += th.buttonHeight + th.spacing;
    }

    engine::GameObject& listArea = frame.body.createChild("Holdings");
    // The bottom inset equals the height of the button strip, so the list ends where the buttons
    // begin.
    listArea.rect().stretch(0.0f, buttonsHeight, 0.0f, kHeaderHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    // Only the names are taken from the lines here; labels and quantities are filled in by
    // refresh.
    const Zimo_Handler& h = handler();
    for (const HoldingLine& line : holdingLines(h)) addLine(kit, list.content, line.labelName, line.quantityName);
    for (const MassDestructionLine& line : massDestructionLines(h))
        addLine(kit, list.content, line.labelName, line.quantityName);
}

showGameBuyWeapons::Line& showGameBuyWeapons::addLine(ScreenKit& kit, engine::GameObject& list, const char* labelName,
                                                      const char* quantityName) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = list.createChild(std::string(labelName) + "Line");
    row.rect().topBand(kLineHeight);
    // The line is added to lines_ only at the end, so the size is still this row's own index: the
    // first row has 0 and takes the even colour.
    row.addComponent<engine::Image>().color = lines_.size() % 2 == 0 ? th.listRowEven : th.listRowOdd;
    Line line{&kit.text(row, labelName, th.body), &kit.text(row, quantityName, th.body)};
    line.label->gameObject().rect().stretch(th.padding, 0.0f, th.padding, 0.0f);
    fittedText(*line.label, th.body, engine::TextAlignment::MiddleLeft);
    line.quantity->gameObject().rect().stretch(th.padding, 0.0f, th.padding, 0.0f);
    fittedText(*line.quantity, th.body, engine::TextAlignment::MiddleRight).color = th.accent;
    placeLine(line, false);
    return lines_.emplace_back(line);
}

void showGameBuyWeapons::placeLine(const Line& line, bool rightToLeft) {
    // The label where reading starts, the quantity at the far end of the line.
    engine::RectTransform& l = line.label->gameObject().rect();
    engine::RectTransform& q = line.quantity->gameObject().rect();
    // Left to right, the label spans 0 to 0.58 of the width and the quantity 0.58 to 1. Right to
    // left, the quantity spans 0 to 0.42 and the label 0.42 to 1.
    l.anchorMin = {rightToLeft ? 1.0f - kLabelShare : 0.0f, 0.0f};
    l.anchorMax = {rightToLeft ? 1.0f : kLabelShare, 1.0f};
    q.anchorMin = {rightToLeft ? 0.0f : kLabelShare, 0.0f};
    q.anchorMax = {rightToLeft ? 1.0f - kLabelShare : 1.0f, 1.0f};
    // Turned with the layout so that the quantity stays against the outer edge of the row.
    line.quantity->alignment = rightToLeft ? engine::TextAlignment::MiddleLeft : engine::TextAlignment::MiddleRight;
}

void showGameBuyWeapons::whenShown() {
    handler().showScreenNumber = ScreenNumber::Weapons;
    playScreenSound(OtherSound::WeaponsMarket, false);
}

void showGameBuyWeapons::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    wMoney->setText(
        shown(texts._money.InnerText() + ": $" + std::to_string(h.MoneyX) + " " + texts._million.InnerText()));
    const bool spoken = screenReaderOn();
    // With a screen reader on, the lines keep the left to right layout whatever the font's
    // direction.
    const bool rightToLeft = !h.isFontLTR && !spoken;
    // Repeated on every refresh, as the direction may differ from that of the previous one.
    for (const Line& line : lines_) placeLine(line, rightToLeft);
    // Runs on through both loops, so the mass destruction weapons continue at the line after the
    // last holding. It isn't checked against the size of lines_.
    std::size_t i = 0;
    // The plain quantities are digits and separators only: no direction handling.
    for (const HoldingLine& holding : holdingLines(h)) {
        const Line& line = lines_[i++];
        const std::string label = (texts.*holding.label).InnerText();
        // For a screen reader the label carries the quantity too, so one text tells the whole
        // line; the quantity's own text is still set.
        line.label->setText(shown(spoken ? label + " " + holding.quantity : label));
        line.quantity->setText(holding.quantity);
    }
    for (const MassDestructionLine& weapon : massDestructionLines(h)) {
        const Line& line = lines_[i++];
        const std::string label = (texts.*weapon.label).InnerText();
        const std::string progress = massDestructionProgress(texts, weapon);
        line.label->setText(shown(spoken ? label + " " + progress : label));
        line.quantity->setText(shown(progress));
    }
}

// The supplier is stored before the screen opens, so that the handler already names it when the
// offer is drawn up.
void showGameBuyWeapons::openOffer(int supplier) {
    handler().SupplierID = supplier;
    open(ScreenId::showGameBuyWeaponsSupplier);
}

void showGameBuyWeapons::showMilitaryIndustry() { openOffer(SupplierIDs::OwnIndustry); }

void showGameBuyWeapons::showBlackMarket() { openOffer(SupplierIDs::BlackMarket); }

// Leaves SupplierID as it was, unlike the two ways that go through openOffer.
void showGameBuyWeapons::showMilitaryMarket() { open(ScreenId::showGameBuyWeaponsMarket); }

void showGameBuyWeapons::showGameMenu() { open(ScreenId::menuSelectMain); }
