/*
 * Shows the offer of the supplier named by the handler's SupplierID, in rows built once and
 * indexed by unit kind. Each refresh loads the player's data, works out relations, prices and
 * blockade state in that order, and then lets fillRows turn them into row texts and button states.
 * With a screen reader on, speakRows follows and relies on the flags fillRows has set. A press
 * stores the kind in the handler and opens the purchase menu. everyFrame repeats the refresh when
 * another screen has asked for it through updateBuyMarketData.
 */
#include "screens/weapons/show_game_buy_weapons_supplier.h"

#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/base/title_bar_icon.h"
#include "screens/rows/buy_list_parts.h"
#include "screens/rows/game_row_parts.h"
#include "screens/rows/row_line_spacing.h"
#include "screens/weapons/supplier_offer.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using L = LanguageData;
namespace S = SupplierIDs;

constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";
constexpr float kHeaderHeight = 300.0f, kFlagWidth = 180.0f, kFlagHeight = 120.0f, kMoneyHeight = 90.0f;
constexpr float kHeadingsHeight = 60.0f, kRowHeight = 120.0f;
// The columns of a row across the list's width: model, stock, price, buy button. Each text keeps
// kPad clear on both sides, so a long stock never meets the model or the price in either direction.
constexpr float kPad = 12.0f, kTypeWidth = 400.0f, kOwnWidth = 210.0f, kPriceWidth = 170.0f;
// Each column starts where the one before it ends: stock at 12 + 400 = 412, price at 412 + 210 =
// 622 and the button at 622 + 170 = 792. Widening one column moves those after it and narrows the
// button, which gets what is left of the row less kPad.
constexpr float kOwnLeft = kPad + kTypeWidth, kPriceLeft = kOwnLeft + kOwnWidth, kBuyLeft = kPriceLeft + kPriceWidth;
constexpr float kBuyWidth = gamerows::kRowWidth - kBuyLeft - kPad;

// The names of one kind's row members.
struct RowNames {
    const char* items;
    const char* buyText;
    const char* type;
    const char* own;
    const char* price;
    const char* buyButton;
    const char* secondButton;  // null on the mercenary row
};
// By kind number 1..14 (index 0 unused).
constexpr std::array<RowNames, weaponkinds::kLast + 1> kRowNames{{
    {"", "", "", "", "", "", nullptr},
    {"MercenariesItems", "wBuyMercenariesTxt", "wMercenariesType", "wMercenariesOwn", "wMercenariesPrice",
     "wBuyMercenariesBtn", nullptr},
    {"APCsItems", "wBuyAPCsTxt", "wAPCsType", "wAPCsOwn", "wAPCsPrice", "wBuyAPCsBtn", "rBuyAPCsBtn"},
    {"TanksItems", "wBuyTanksTxt", "wTanksType", "wTanksOwn", "wTanksPrice", "wBuyTanksBtn", "rBuyTanksBtn"},
    {"RobotsItems", "wBuyRobotsTxt", "wRobotsType", "wRobotsOwn", "wRobotsPrice", "wBuyRobotsBtn", "rBuyRobotsBtn"},
    {"ArtilleryItems", "wBuyArtilleryTxt", "wArtilleryType", "wArtilleryOwn", "wArtilleryPrice", "wBuyArtilleryBtn",
     "rBuyArtilleryBtn"},
    {"AntiAirItems", "wBuyAntiAirTxt", "wAntiAirType", "wAntiAirOwn", "wAntiAirPrice", "wBuyAntiAirBtn",
     "rBuyAntiAirBtn"},
    {"HelicoptersItems", "wBuyHelicoptersTxt", "wHelicoptersType", "wHelicoptersOwn", "wHelicoptersPrice",
     "wBuyHelicoptersBtn", "rBuyHelicoptersBtn"},
    {"UAVsItems", "wBuyUAVsTxt", "wUAVsType", "wUAVsOwn", "wUAVsPrice", "wBuyUAVsBtn", "rBuyUAVsBtn"},
    {"JetsItems", "wBuyJetsTxt", "wJetsType", "wJetsOwn", "wJetsPrice", "wBuyJetsBtn", "rBuyJetsBtn"},
    {"ShipsItems", "wBuyShipsTxt", "wShipsType", "wShipsOwn", "wShipsPrice", "wBuyShipsBtn", "rBuyShipsBtn"},
    {"SubmarinesItems", "wBuySubmarineTxt", "wSubmarineType", "wSubmarineOwn", "wSubmarinePrice", "wBuySubmarinesBtn",
     "rBuySubmarinesBtn"},
    {"BallisticItems", "wBuyBallisticTxt", "wBallisticType", "wBallisticOwn", "wBallisticPrice", "wBuyBallisticBtn",
     "rBuyBallisticBtn"},
    {"AntiBallisticItems", "wBuyAntiBallisticTxt", "wAntiBallisticType", "wAntiBallisticOwn", "wAntiBallisticPrice",
     "wBuyAntiBallisticBtn", "rBuyAntiBallisticBtn"},
    {"AircraftCarriersItems", "wBuyAircraftCarriersTxt", "wAircraftCarriersType", "wAircraftCarriersOwn",
     "wAircraftCarriersPrice", "wBuyAircraftCarriersBtn", "rBuyAircraftCarriersBtn"},
}};

}  // namespace

void showGameBuyWeaponsSupplier::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_GAMEBUTTON6, [this] { backToBuyWeaponsMain(); });
    title = &frame.title;
    title->gameObject().setName("title");
    imageBackMainArms = &frame.backButton.gameObject();
    imageBackMainArms->setName("imageBackMainArms");
    engine::Button& top = titleBarIconButton(
        kit, frame, "imageViewTop", &L::_GAMEUPDATE1005, std::string(kSprites) + "leader_unknown",
        [this] { showGameMenu(); }, "menuIcon");
    imageViewTop = &top.gameObject();
    // The icon is looked up by the name passed to titleBarIconButton just above. The two strings
    // must stay equal, since the result is used without a check.
    menuIcon = imageViewTop->find("menuIcon")->getComponent<engine::Image>();

    // The supplier and its terms.
    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    weaponsSupplierImage = &kit.picture(header, "weaponsSupplierImage", std::string(kSprites) + "flag_unknown");
    weaponsSupplierImage->gameObject().rect().anchorAt({0.0f, 0.5f}, {kFlagWidth, kFlagHeight});
    weaponsSupplierImage->gameObject().rect().pivot = {0.0f, 0.5f};
    weaponsSupplierImage->raycastTarget = false;
    weaponsSupplierText =
        &fittedText(kit.text(header, "weaponsSupplierText", th.body), th.body, engine::TextAlignment::MiddleLeft, true);
    weaponsSupplierText->gameObject().rect().stretch(kFlagWidth + th.padding, 0.0f, 0.0f, 0.0f);

    // Running distance from the top of the body to the next band. With spacing s the money band
    // starts at 300 + 2s, the headings at 390 + 3s and the list at 450 + 4s, so a changed height
    // moves everything below it.
    float top_ = kHeaderHeight + 2 * th.spacing;
    engine::GameObject& moneyBand = frame.body.createChild("Money");
    moneyBand.rect().topBand(kMoneyHeight, top_, th.padding, th.padding);
    wMoney =
        &fittedText(kit.text(moneyBand, "wMoney", th.heading), th.heading, engine::TextAlignment::MiddleCenter, false);
    wMoney->gameObject().rect().stretch();
    top_ += kMoneyHeight + th.spacing;

    // The column headers over the model, stock and price columns.
    engine::GameObject& headings = frame.body.createChild("Headings");
    headings.rect().topBand(kHeadingsHeight, top_, th.padding, th.padding);
    // Offsets and widths repeat those of the row texts in buildRow; change both together or the
    // headings no longer stand over their columns.
    const gamerows::ColumnHeading columns[] = {
        {"weaponsTypeText", &L::_GAMEDETX48, kPad, kTypeWidth - kPad},
        {"weaponsOwnText", &L::_GAMEDETX106, kOwnLeft + kPad, kOwnWidth - 2 * kPad},
        {"weaponsPriceText", &L::_price, kPriceLeft + kPad, kPriceWidth - 2 * kPad}};
    gamerows::columnHeadings(kit, headings, columns, kHeadingsHeight);
    top_ += kHeadingsHeight + th.spacing;

    engine::GameObject& listArea = frame.body.createChild("Offer");
    // The list has no height of its own and fills whatever the bands above leave.
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, top_);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind) buildRow(kit, list.content, kind);
    // Cleared only here: a row once live keeps its flag for the screen's life.
    rowAllowed.fill(false);
}

// Fills rows_[kind], using the kind as index for both the names and the row. Slot 0 is never
// built, so its pointers stay null.
void showGameBuyWeaponsSupplier::buildRow(ScreenKit& kit, engine::GameObject& content, int kind) {
    const engine::Theme& th = engine::theme();
    const RowNames& names = kRowNames[static_cast<std::size_t>(kind)];
    Row& r = rows_[static_cast<std::size_t>(kind)];
    engine::GameObject& root = gamerows::rowRoot(content, names.items, kRowHeight);
    root.getComponent<engine::Image>()->color = kind % 2 == 0 ? th.listRowEven : th.listRowOdd;
    r.items = &root;
    // The mercenary row has no second button name, so its pointer stays null and later code has to
    // test it before use.
    if (names.secondButton) {
        // The row's model, stock and price read as one control; shown once the row could be bought.
        engine::GameObject& area = gamerows::placed(root, names.secondButton, 0.0f, 0.0f, kBuyLeft, kRowHeight);
        area.addComponent<engine::Image>().color = engine::Color::clear();
        r.secondButton = &area.addComponent<engine::Button>();
        // The image and the button's normal colour are both clear, so the area takes presses over
        // the model, stock and price without tinting them.
        r.secondButton->normalColor = engine::Color::clear();
        r.secondButton->onClick([this](int k) { selectWeaponSupplier(k); }, kind);
        kit.speaks(area, &L::_buy);
        // Hidden until fillRows finds the row live, so a row that has never been for sale offers
        // no press area.
        area.setActive(false);
    }
    // The model text spans 12 to 400, the stock 424 to 610 and the price 634 to 780. That leaves
    // 24 between neighbouring texts and 12 before the button at 792.
    r.type = &gamerows::text(kit, root, names.type, kPad, 0.0f, kTypeWidth - kPad, kRowHeight, 2);
    r.type->alignment = engine::TextAlignment::MiddleLeft;
    r.type->maxSize = th.body;
    r.own = &gamerows::text(kit, root, names.own, kOwnLeft + kPad, 0.0f, kOwnWidth - 2 * kPad, kRowHeight);
    r.price = &gamerows::text(kit, root, names.price, kPriceLeft + kPad, 0.0f, kPriceWidth - 2 * kPad, kRowHeight);
    engine::GameObject& buyCell =
        gamerows::placed(root, std::string(names.buyButton) + "Cell", kBuyLeft, 0.0f, kBuyWidth, kRowHeight);
    r.buyButton = &kit.button(
        buyCell, names.buyButton, &L::_buy, [this](int k) { selectWeaponSupplier(k); }, kind);
    // Insets of 12 above and below make the button 96 high in a 120 row, so the buttons of
    // neighbouring rows don't touch.
    r.buyButton->gameObject().rect().stretch(0.0f, kPad, 0.0f, kPad);
    // The buy text is the button's own label under another name, so fillRows changes the button's
    // caption by writing to it.
    r.buyText = r.buyButton->label();
    r.buyText->gameObject().setName(names.buyText);
    fittedText(*r.buyText, th.button, engine::TextAlignment::MiddleCenter, false);
}

void showGameBuyWeaponsSupplier::whenShown() { handler().showScreenNumber = ScreenNumber::SupplierOffer; }

void showGameBuyWeaponsSupplier::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    // The normalized code is written back to the handler because fillRows and speakRows read
    // SupplierID from there; they must see the same supplier as the local copy used here.
    h.SupplierID = supplieroffer::normalizedSupplier(h.SupplierID);
    const int supplier = h.SupplierID;
    h.getPlayerRelationDataX(h.PlayerIDX);
    // Needs the relation data loaded just before. The result is kept in a member because fillRows
    // uses it again to build the offer.
    supplierRelations = supplieroffer::supplierRelations(h, supplier);
    costs = supplieroffer::offerCosts(h, supplier);
    int armsRestrictions = 0;
    // Also fills armsRestrictions, which supplierText needs below, so this call must come first.
    // The state is kept in the handler, where fillRows picks it up.
    h.checkBlockade = supplieroffer::blockadeState(h, db(), armsRestrictions);

    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    const ScreenKit::Key titleKey = supplier == S::BlackMarket   ? &L::_GAMEDETX591
                                    : supplier == S::OwnIndustry ? &L::_GAMEDETX16
                                                                 : &L::_GAMEBUTTON6;
    title->setText(shown(texts, titleKey));
    // Codes below 101 and the black market have a picture of their own; any other code shows the
    // player's country. Code 100 gets its own picture, while the own industry gets the player's
    // flag if its code is 101 or above.
    weaponsSupplierImage->setSprite(
        Map::CountryImageSprite(supplier < 101 || supplier == S::BlackMarket ? supplier : h.PlayerIDX));

    const std::string terms =
        supplieroffer::supplierText(texts, h, supplier, supplierRelations, armsRestrictions, h.checkBlockade);
    // An empty result leaves the text already on the screen in place.
    if (!terms.empty()) weaponsSupplierText->setText(shown(terms));
    // Set on each refresh, since the spacing depends on the current language.
    weaponsSupplierText->lineSpacing = rowLineSpacing(Language::GlobalLanguageVariable);

    wMoney->setText(shown((texts._money).InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          (texts._million).InnerText()));
    // Must run before speakRows, which labels just the rows whose rowAllowed flag is set here.
    fillRows(texts);
    if (screenReaderOn()) speakRows(texts);
}

// Builds a fresh offer from the values refresh has just stored and copies it into the rows.
// Calling it without that preparation would show prices and conditions of the previous refresh.
void showGameBuyWeaponsSupplier::fillRows(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const supplieroffer::Offer offer =
        supplieroffer::offerRows(h, costs, h.SupplierID, supplierRelations, h.checkBlockade);
    for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind) {
        const supplieroffer::OfferRow& o = offer[static_cast<std::size_t>(kind)];
        Row& r = rows_[static_cast<std::size_t>(kind)];
        r.items->setActive(o.shown);
        // A hidden row keeps its former texts, tint and flag until it is shown again.
        if (!o.shown) continue;
        r.type->setText(shown(supplieroffer::modelName(texts, h, h.SupplierID, kind)));
        r.type->lineSpacing = rowLineSpacing(Language::GlobalLanguageVariable);
        r.own->setText(Functions::getFormatedAmountLong(o.stock));
        r.price->setText(supplieroffer::priceText(kind, o.price));
        // A shown row need not be for sale: if not live, it still displays model, stock and price,
        // but its button reads "---" and takes the other tint.
        if (o.live) {
            r.buyText->setText(shown(texts, &L::_buy));
            rowAllowed[static_cast<std::size_t>(kind)] = true;
            if (r.secondButton) r.secondButton->gameObject().setActive(true);
            gamerows::tintBuyButton(*r.buyButton, true);
        } else {
            r.buyText->setText("---");
            gamerows::tintBuyButton(*r.buyButton, false);
        }
    }
}

// Gives each flagged row a single sentence of action, name, stock and price, because the separate
// column texts would make little sense when read one by one.
void showGameBuyWeaponsSupplier::speakRows(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const std::string buy = (texts._buy).InnerText(), own = (texts._GAMEDETX106).InnerText(),
                      price = (texts._price).InnerText();
    for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind) {
        // Goes by the lasting flag and not by the current offer, so a row that was live once keeps
        // receiving a label with up-to-date figures.
        if (!rowAllowed[static_cast<std::size_t>(kind)]) continue;
        const Row& r = rows_[static_cast<std::size_t>(kind)];
        std::string label;
        // Mercenaries are handled apart: their name is a fixed text and their count comes straight
        // from TroopsX.
        if (kind == WeaponTypes::Mercenaries) {
            label = buy + " " + (texts._GAMEDETX593).InnerText() + " " + own + " " +
                    Functions::getFormatedAmountLong(h.TroopsX) + " " + price + " $0.1" + buy;
        } else {
            // Aircraft carriers are spoken with a fixed text, whereas the row itself shows the
            // result of modelName.
            const std::string name = kind == WeaponTypes::AircraftCarriers
                                         ? (texts._GAMEDETX582).InnerText()
                                         : supplieroffer::modelName(texts, h, h.SupplierID, kind);
            // Stock and price are read anew from the handler and costs, since the offer exists
            // only inside fillRows.
            label = buy + " " + name + " " + own + " " + Functions::getFormatedAmountLong(weaponkinds::stock(h, kind)) +
                    " " + price + " $" + Functions::getFormatedAmount(weaponkinds::price(costs, kind));
        }
        setSpoken(r.buyButton->gameObject(), shown(label));
        // Both buttons lead to the same purchase menu, so they carry the same words.
        if (r.secondButton) setSpoken(r.secondButton->gameObject(), shown(label));
    }
    setSpoken(*imageViewTop, shown(texts, &L::_GAMEUPDATE1005));
    setSpoken(*imageBackMainArms, shown(texts, &L::_BACK));
}

// Serves a request for one more refresh, such as the one the market screen makes when a supplier
// is chosen. Frames without a request end at the first test and cost next to nothing.
void showGameBuyWeaponsSupplier::everyFrame() {
    Zimo_Handler& h = handler();
    if (!h.updateBuyMarketData) return;
    // Cleared before the refresh, so a request raised while it runs is not lost but served on the
    // next frame.
    h.updateBuyMarketData = false;
    refreshNow();
}

// Receives the kind number bound to the pressed button, 1 to 14. The supplier is not passed along,
// as SupplierID already holds it in the handler; the kind must be stored before the menu opens.
void showGameBuyWeaponsSupplier::selectWeaponSupplier(int weaponType) {
    handler().weaponTypeCheckID = weaponType;
    open(ScreenId::menuBuyWeaponsFromSupplier);
}

void showGameBuyWeaponsSupplier::showGameMenu() { open(ScreenId::menuSelectMain); }

// Leads to the weapons hub for every supplier, including those chosen from the market list.
void showGameBuyWeaponsSupplier::backToBuyWeaponsMain() { open(ScreenId::showGameBuyWeapons); }
