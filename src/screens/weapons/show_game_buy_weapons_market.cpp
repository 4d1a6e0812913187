/*
 * Lists the foreign suppliers as rows that are built once and then updated on each refresh.
 * Building and refreshing both follow the order of supplierLevels, so row k, its button's supplier
 * code and allow_weapons_countryID[k] belong to the same supplier. A refresh loads the player's
 * data into the shared Zimo_Handler first and then judges each supplier from it. A press on a
 * usable button leaves the supplier's code in that handler and opens the offer screen, which picks
 * it up there.
 */
#include "screens/weapons/show_game_buy_weapons_market.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "rules/economy/weapons.h"
#include "screens/diplomacy/leader_header.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr const char* kBuyIcon = "Sprites/drawable-xxxhdpi/moneyicon";
constexpr const char* kClosedIcon = "Sprites/drawable-xxxhdpi/icon_reddot";

constexpr float kHeaderHeight = 190.0f, kPortraitSide = 160.0f;
// The texts get the width that the flag and button leave. The 120 button is centred in the 150
// row, so 15 stays free above and below it.
constexpr float kRowHeight = 150.0f, kBuySide = 120.0f, kFlagSide = 118.0f;
// The band behind a row whose supplier sells to the player.
constexpr engine::Color kHighlight = engine::Color::rgb8(0, 104, 53, 110);

}  // namespace

void showGameBuyWeaponsMarket::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEDETX590, [this] { backToBuyWeaponsMain(); });
    frame.title.gameObject().setName("title");

    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    wMoney = &moneyBeside(kit, header);

    engine::GameObject& listArea = frame.body.createChild("Suppliers");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    // Only the codes and names are used here. A row is built for an unlisted supplier as well,
    // because refresh merely shows or hides rows and never creates one.
    const auto levels = supplierLevels(handler());
    for (std::size_t k = 0; k < kMarketSuppliers; ++k) buildRow(kit, list.content, k, levels[k]);
    // The rows too, every object of each one.
    for (engine::GameObject* piece : {&header.band, &list.content}) kit.followsDirection(*piece);
}

void showGameBuyWeaponsMarket::buildRow(ScreenKit& kit, engine::GameObject& list, std::size_t k,
                                        const SupplierLevel& level) {
    const int supplier = level.supplier;
    const engine::Theme& th = engine::theme();
    const std::string id = std::to_string(supplier);
    SupplierRow& row = rows_[k];
    // Object names end in the supplier's code, not the row index k, which only picks the slot in
    // rows_ and the row's shade.
    row.marketCountryID = &list.createChild("marketCountryID" + id);
    row.marketCountryID->rect().topBand(kRowHeight);
    row.marketCountryID->addComponent<engine::Image>().color = k % 2 == 0 ? th.listRowEven : th.listRowOdd;

    engine::GameObject& highlight = row.marketCountryID->createChild("img_countryID" + id);
    highlight.rect().stretch();
    row.img_countryID = &highlight.addComponent<engine::Image>();
    row.img_countryID->color = kHighlight;
    // The band covers the whole row, so it must not catch touches meant for the button or for
    // scrolling.
    row.img_countryID->raycastTarget = false;
    highlight.setActive(false);

    engine::Image& flag = kit.picture(*row.marketCountryID, "flag_countryID" + id, Map::CountryImageSprite(supplier));
    flag.gameObject().rect().anchorAt({0.0f, 0.5f}, {kFlagSide, kFlagSide * 0.66f}, {th.padding, 0.0f});
    // With the pivot on the left edge, the padding is measured to the flag's edge and not to its
    // centre.
    flag.gameObject().rect().pivot = {0.0f, 0.5f};
    flag.raycastTarget = false;

    const float textLeft = kFlagSide + 2 * th.padding, textRight = kBuySide + 2 * th.padding;
    row.txt_countryID = &kit.text(*row.marketCountryID, "txt_countryID" + id, th.body);
    // The name takes the upper half of the row and the relation level the lower half, with half a
    // spacing kept clear at the outer edges.
    row.txt_countryID->gameObject().rect().stretch(textLeft, kRowHeight / 2, textRight, th.spacing / 2);
    fittedText(*row.txt_countryID, th.body, engine::TextAlignment::MiddleLeft);
    row.relations_txt_countryID = &kit.text(*row.marketCountryID, "relations_txt_countryID" + id, th.small);
    row.relations_txt_countryID->gameObject().rect().stretch(textLeft, th.spacing / 2, textRight, kRowHeight / 2);
    fittedText(*row.relations_txt_countryID, th.small, engine::TextAlignment::MiddleLeft).color = th.textMuted;

    // The supplier's code is bound to the button now and handed to selectWeaponSupplier on a
    // press, so the order of suppliers must not change after the rows are built.
    engine::Button& buy = kit.button(
        *row.marketCountryID, "buy_weapons_btn_countryID" + id, level.name, [this](int s) { selectWeaponSupplier(s); },
        supplier);
    buy.gameObject().rect().anchorAt({1.0f, 0.5f}, {kBuySide, kBuySide}, {-th.padding, 0.0f});
    buy.gameObject().rect().pivot = {1.0f, 0.5f};
    // The button shows an icon alone, so its text label is switched off.
    buy.label()->gameObject().setActive(false);
    row.buy_weapons_btn_countryID = &buy;
    row.buy_weapons_img_countryID = &kit.picture(buy.gameObject(), "buy_weapons_img_countryID" + id, kClosedIcon);
    row.buy_weapons_img_countryID->gameObject().rect().stretch(th.spacing, th.spacing, th.spacing, th.spacing);
    row.buy_weapons_img_countryID->raycastTarget = false;
}

void showGameBuyWeaponsMarket::whenShown() {
    // refresh skips unlisted rows without writing their flags, so this reset is what removes a
    // flag left from earlier.
    allow_weapons_countryID.fill(false);
    handler().showScreenNumber = ScreenNumber::SupplierList;
}

void showGameBuyWeaponsMarket::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Both loads must come before supplierLevels, which compares PlayerIDX with the producers and
    // reads their levels from relationsIDX.
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    wMoney->setText(shown(texts._money.InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          texts._million.InnerText()));
    const bool spoken = screenReaderOn();
    const auto levels = supplierLevels(h);
    for (std::size_t k = 0; k < kMarketSuppliers; ++k) {
        const SupplierLevel& level = levels[k];
        SupplierRow& row = rows_[k];
        row.marketCountryID->setActive(level.listed);
        if (!level.listed) continue;
        // The highlight marks exactly the suppliers that sell now.
        row.img_countryID->gameObject().setActive(level.usable);
        const std::string levelText = Weapons::SupplierText(level.level);
        row.txt_countryID->setText(shown(texts, level.name));
        row.relations_txt_countryID->setText(shown(levelText));
        // Usable depends on the kind of supplier: at level 5 an outside power gets the buy icon
        // and a working button, while a producer country, which sells from 6, stays listed with
        // the closed icon.
        row.buy_weapons_btn_countryID->setInteractable(level.usable);
        row.buy_weapons_img_countryID->setSprite(level.usable ? kBuyIcon : kClosedIcon);
        allow_weapons_countryID[k] = level.usable;
        // The button itself shows no words, so a screen reader is given the supplier's name and
        // level as its label.
        if (spoken && level.usable)
            setSpoken(row.buy_weapons_btn_countryID->gameObject(),
                      shown((texts.*level.name).InnerText() + " " + levelText));
    }
}

void showGameBuyWeaponsMarket::selectWeaponSupplier(int supplierID) {
    Zimo_Handler& h = handler();
    // The code travels in the handler because open takes only a screen id, so it has to be set
    // before the screen changes.
    h.SupplierID = supplierID;
    // The offer screen reckons its offer once more on its next frame.
    h.updateBuyMarketData = true;
    open(ScreenId::showGameBuyWeaponsSupplier);
}

void showGameBuyWeaponsMarket::backToBuyWeaponsMain() { open(ScreenId::showGameBuyWeapons); }

void showGameBuyWeaponsMarket::showGameMenu() { open(ScreenId::menuSelectMain); }
