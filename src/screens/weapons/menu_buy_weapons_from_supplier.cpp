/*
 * Offers the units of one weapon kind in fixed quantities and buys the one clicked. buildLayout
 * creates a button for every possible quantity, and refresh then works out costs and terms for the
 * current supplier and kind and shows only the buttons that fit. totalBuyClicked buys on the terms
 * of that last refresh, so a refresh has to come before a click. A purchase leads back to the
 * supplier's offer, a refusal to the error pop-up.
 */
#include "screens/weapons/menu_buy_weapons_from_supplier.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/weapons/weapon_kinds.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;
namespace W = WeaponTypes;

constexpr float kIconBand = 180.0f, kIconSide = 160.0f;

// Every option button, whatever the kind: the units' quantities, which hold the troops' too.
const std::vector<std::int32_t>& allQuantities() { return weaponspurchase::optionQuantities(W::APCs); }

}  // namespace

// The kind isn't consulted here, so the same buttons serve all kinds and refresh only changes
// their texts and visibility.
void menuBuyWeaponsFromSupplier::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_GAMEDETX52, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    menuTitle->autoSize = true;
    menuTitle->maxSize = th.title;
    menuTitle->minSize = th.smallestReadable;
    ExitIcon = &frame.backButton.gameObject();

    engine::GameObject& iconBand = frame.body.createChild("Icon");
    iconBand.rect().topBand(kIconBand, th.spacing, th.padding, th.padding);
    menuIcon = &kit.picture(iconBand, "menuIcon", "Sprites/drawable-xxxhdpi/u_mercenaries");
    menuIcon->gameObject().rect().anchorAt({0.5f, 0.5f}, {kIconSide, kIconSide});
    menuIcon->raycastTarget = false;

    engine::GameObject& listArea = frame.body.createChild("Options");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kIconBand + 2 * th.spacing);
    engine::kit::MenuList menu = kit.menu(listArea, "scrollViewCheck");
    // The quantity is bound to the button and comes back as the argument of totalBuyClicked. The
    // suffix names both objects: a quantity of 5 would give totalBuy5 and OptionText5.
    auto add = [&](const std::string& suffix, int quantity) -> Option {
        engine::Button& b = kit.menuItem(
            menu, "totalBuy" + suffix, &L::_buy, [this](int q) { totalBuyClicked(q); }, quantity);
        engine::Text* t = b.label();
        t->gameObject().setName("OptionText" + suffix);
        t->autoSize = true;
        t->maxSize = th.button;
        t->minSize = th.smallestReadable;
        return {quantity, &b, t};
    };
    for (std::int32_t q : allQuantities()) options_.push_back(add(std::to_string(q), q));
    // Kept out of options_, because its text and visibility follow the terms rather than a fixed
    // quantity.
    const Option all = add("All", weaponspurchase::kBuyAll);
    totalBuyAll = all.button;
    OptionTextAll = all.text;
}

// The error pop-up leads back to this menu, so codes from a refused purchase are cleared when it
// is shown again.
void menuBuyWeaponsFromSupplier::whenShown() { clearErrorCodes(); }

void menuBuyWeaponsFromSupplier::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.showScreenNumber = ScreenNumber::BuyWeaponsMenu;
    if (screenReaderOn()) setSpoken(*ExitIcon, shown(texts, &L::_BACK));
    // Loads the playing country before costs and terms are worked out from the handler.
    h.getPlayingCountryData();
    const int kind = h.weaponTypeCheckID;
    costs = weaponspurchase::menuCosts(h, h.SupplierID);
    // Has to stand before purchaseTerms, since it empties terms. The costs just read are not
    // touched by it.
    resetParameters();
    terms = weaponspurchase::purchaseTerms(h, costs, kind, h.checkBlockade);

    // For a kind without a title or icon the previous one stays on screen.
    if (const auto t = weaponspurchase::menuTitle(texts, h, h.SupplierID, kind)) menuTitle->setText(shown(*t));
    if (const auto icon = weaponspurchase::menuIcon(kind)) menuIcon->setSprite(*icon);

    const std::vector<std::int32_t>& offered = weaponspurchase::optionQuantities(kind);
    const std::vector<std::int32_t> shownNow = weaponspurchase::shownQuantities(kind, terms.unitsMaxCanBuy);
    for (const Option& o : options_) {
        // Buttons of quantities this kind doesn't offer keep their old text; being offered and
        // being shown are separate tests, as a quantity may be offered but exceed what can be
        // bought.
        const bool ofKind = std::find(offered.begin(), offered.end(), o.quantity) != offered.end();
        if (ofKind) o.text->setText(shown(weaponspurchase::optionText(texts, kind, o.quantity, terms.unitPrice)));
        const bool visible = std::find(shownNow.begin(), shownNow.end(), o.quantity) != shownNow.end();
        o.button->gameObject().setActive(visible);
        if (visible && screenReaderOn()) setSpoken(o.button->gameObject(), o.text->text());
    }
    OptionTextAll->setText(shown(weaponspurchase::allText(texts, kind, terms)));
    totalBuyAll->gameObject().setActive(weaponspurchase::showsAll(kind, terms.unitsMaxCanBuy));
    if (screenReaderOn()) setSpoken(totalBuyAll->gameObject(), OptionTextAll->text());
}

// Uses the stored terms instead of working them out again, so the price charged is the one the
// buttons showed.
void menuBuyWeaponsFromSupplier::totalBuyClicked(int totalBuy) {
    Zimo_Handler& h = handler();
    const weaponspurchase::Purchase purchase = weaponspurchase::buy(h, h.weaponTypeCheckID, totalBuy, terms);
    totalPrice = purchase.totalPrice;
    if (!purchase.bought) {
        // Stored before the pop-up opens, so the handler holds the greatest possible quantity
        // while the refusal is on screen.
        h.unitsMaxCanBuy = terms.unitsMaxCanBuy;
        showErrorMessage({ErrorMessageCode::NotEnoughMoneyForUnits, ErrorReturnCode::SupplierPurchase},
                         {.stopSound = false});
        return;
    }
    // The sound starts at once, so leaving the menu right after doesn't cut it.
    playScreenSound(purchase.quantity == 1 ? OtherSound::BuySell : OtherSound::BuySellMany, false);
    // Without stopSound set to false here, the purchase sound just started would be cut off by the
    // change of screen.
    open(ScreenId::showGameBuyWeaponsSupplier, {.stopSound = false});
}

void menuBuyWeaponsFromSupplier::goBackToScreen() { open(ScreenId::showGameBuyWeaponsSupplier); }

void menuBuyWeaponsFromSupplier::resetParameters() {
    totalPrice = 0;
    terms = {};
}
