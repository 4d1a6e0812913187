/*
 * Lists the technologies with their levels and prices and carries out purchases. buildLayout
 * creates the rows, whenShown raises a flag, and everyFrame answers it with refreshNow; refresh
 * then reads the player's figures, works out the prices and fills each row. A purchase pays the
 * prices kept from the last refresh and raises one of two flags, so the redraw or the move to the
 * relations menu is left to everyFrame instead of running inside the button press.
 */
#include "screens/technology/show_game_technology_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/rows/buy_list_parts.h"
#include "screens/rows/game_row_parts.h"
#include "screens/rows/row_line_spacing.h"
#include "screens/technology/technology_purchase.h"
#include "screens/technology/technology_row_texts.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/language_id.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using L = LanguageData;
namespace B = TechnologyBuyID;

constexpr float kHeaderHeight = 190.0f, kPortraitSide = 160.0f, kHeadingsHeight = 60.0f, kRowHeight = 300.0f;
// The columns of a row: name over information, level, price, Buy.
constexpr float kPad = 12.0f, kNameHeight = 66.0f, kInfoWidth = 560.0f, kLevelWidth = 170.0f, kPriceWidth = 160.0f;
// Each column starts where the one before it ends: level at 12 + 560 = 572, price at 742, Buy at
// 902. The Buy button gets what is left of the row, so widening another column narrows it.
constexpr float kLevelLeft = kPad + kInfoWidth, kPriceLeft = kLevelLeft + kLevelWidth,
                kBuyLeft = kPriceLeft + kPriceWidth;
constexpr float kBuyWidth = gamerows::kRowWidth - kBuyLeft - kPad, kBuyHeight = 96.0f;
// The information texts shrink to fit down to this size.
constexpr int kInformationMaxSize = 34;

// The information of a protection while it protects, and while it doesn't.
const engine::Color kProtectingColour = engine::Color::rgb8(0, 77, 0);
const engine::Color kNotProtectingColour = engine::Color::rgb8(0, 0, 0);

// The rows from top to bottom, by buy id.
constexpr int kScreenOrder[B::Count] = {
    B::Education,
    B::Agriculture,
    B::Energy,
    B::Robotics,
    B::Space,
    B::Science,
    B::Industry,
    B::InternationalRelations,
    B::ArmyUpkeep,
    B::Welfare,
    B::Banks,
    B::MilitaryIndustry,
    B::SeaInvasion,
    B::Troops,
    B::APCs,
    B::Tanks,
    B::Robots,
    B::Artillery,
    B::AntiAir,
    B::Helicopters,
    B::UAVs,
    B::Jets,
    B::Ships,
    B::Submarines,
    B::AircraftCarriers,
    B::Espionage,
    B::CounterEspionage,
    B::Ballistic,
    B::AntiBallistic,
    B::NuclearWarHead,
    B::BiologicalWarHead,
    B::ChemicalWarHead,
    B::Blackout,
    B::GasMasks,
    B::NuclearShelters,
    B::UzbekGuards,
    B::SafeBank,
};

// The information texts' largest size: the Arabic-script languages' fonts run larger.
int informationMaxSize(int language) {
    if (LanguageId::isArabicScript(language)) return 25;
    return language == LanguageId::Hebrew ? 30 : kInformationMaxSize;
}

// Builds an object name from the row's name, so the part "Buy" on a row named X gives "tXBuy".
std::string named(const TechnologyRow& row, const char* part) { return "t" + std::string(row.rowName) + part; }

}  // namespace

// The flags are static and outlive a screen object, so a request left by an earlier one is dropped
// here.
showGameTechnologyScreen::showGameTechnologyScreen(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
    updateScreen = false;
    loadImproveRelations = false;
}

void showGameTechnologyScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &L::_technology, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");

    const LeaderHeader header = leaderHeader(kit, frame.body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    engine::GameObject& moneyBand = header.beside.createChild("Money");
    // Money takes the upper half of the 190-high header, and the quantity button the lower half
    // less a gap above and below.
    moneyBand.rect().stretch(0.0f, kHeaderHeight / 2, 0.0f, 0.0f);
    wMoney = &fittedText(kit.text(moneyBand, "wMoney", th.body), th.body, engine::TextAlignment::MiddleLeft, true);
    wMoney->gameObject().rect().stretch();
    wMoney->color = th.accent;
    engine::GameObject& quantityBand = header.beside.createChild("Quantity");
    quantityBand.rect().stretch(0.0f, th.spacing, 0.0f, kHeaderHeight / 2 + th.spacing);
    technologyBuyQuantity =
        &composedButton(quantityBand, "technologyBuyQuantity", [this] { technologyQuantityBuyMenu(); });
    technologyBuyQuantity->gameObject().rect().stretch();

    // top moves down the body as blocks are added, and the list takes all the height that remains
    // below it.
    float top = kHeaderHeight + 2 * th.spacing;
    engine::GameObject& headings = frame.body.createChild("Headings");
    headings.rect().topBand(kHeadingsHeight, top, th.padding, th.padding);
    // These positions and widths repeat those buildRow gives the cells, so the headings stay above
    // their columns only while both use the same constants.
    const gamerows::ColumnHeading columns[] = {{"tInformationText", &L::_information, kPad, kInfoWidth - kPad},
                                               {"tLevelText", &L::_level, kLevelLeft + kPad, kLevelWidth - 2 * kPad},
                                               {"tPriceText", &L::_price, kPriceLeft + kPad, kPriceWidth - 2 * kPad}};
    gamerows::columnHeadings(kit, headings, columns, kHeadingsHeight);
    top += kHeadingsHeight + th.spacing;

    engine::GameObject& listArea = frame.body.createChild("Technologies");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, top);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    int place = 0;
    // The id picks the catalogue entry and place only counts positions. The lookup is dereferenced
    // at once, so each id in kScreenOrder needs an entry in the catalogue.
    for (int id : kScreenOrder) buildRow(kit, list.content, *technologyRow(id), place++);
    // The rows too, every object of each one.
    for (engine::GameObject* piece : {&header.band, &headings, &list.content}) kit.followsDirection(*piece);
}

void showGameTechnologyScreen::buildRow(ScreenKit& kit, engine::GameObject& content, const TechnologyRow& technology,
                                        int place) {
    const engine::Theme& th = engine::theme();
    // The slot follows the buy id, not the place on screen, so fillRow finds the same widgets
    // although refresh walks the catalogue and not kScreenOrder.
    Row& r = rows_[static_cast<std::size_t>(technology.id - B::First)];
    engine::GameObject& root = gamerows::rowRoot(content, named(technology, "Items"), kRowHeight);
    // The stripes follow the place on screen, since neighbouring rows need not have neighbouring
    // ids.
    root.getComponent<engine::Image>()->color = place % 2 == 0 ? th.listRowEven : th.listRowOdd;
    r.type = &gamerows::text(kit, root, named(technology, "Type"), kPad, kPad, kInfoWidth - kPad, kNameHeight);
    r.type->alignment = engine::TextAlignment::MiddleLeft;
    r.type->color = th.accent;
    const float infoTop = kPad + kNameHeight;
    // The information gets the height left under the name: 300 - 78 - 12 = 210.
    r.information = &gamerows::text(kit, root, named(technology, "Info_txt"), kPad, infoTop, kInfoWidth - kPad,
                                    kRowHeight - infoTop - kPad, 6);
    r.information->alignment = engine::TextAlignment::UpperLeft;
    r.information->maxSize = kInformationMaxSize;
    r.information->minSize = engine::theme().smallestReadable;
    r.level = &gamerows::text(kit, root, named(technology, "Level_txt"), kLevelLeft + kPad, 0.0f,
                              kLevelWidth - 2 * kPad, kRowHeight, 2);
    r.level->alignment = engine::TextAlignment::MiddleLeft;
    r.price = &gamerows::text(kit, root, named(technology, "Price_txt"), kPriceLeft + kPad, 0.0f,
                              kPriceWidth - 2 * kPad, kRowHeight, 2);
    r.price->alignment = engine::TextAlignment::MiddleLeft;
    // Centred in the row's height: (300 - 96) / 2 = 102 above and below the button.
    engine::GameObject& buyCell = gamerows::placed(root, named(technology, "BuyBtn"), kBuyLeft,
                                                   (kRowHeight - kBuyHeight) / 2, kBuyWidth, kBuyHeight);
    r.buy = &kit.button(
        buyCell, named(technology, "Buy"), &L::_buy, [this](int id) { buyTechnology(id); }, technology.id);
    r.buy->gameObject().rect().stretch();
    r.buyText = r.buy->label();
    r.buyText->gameObject().setName(named(technology, "BuyTxt"));
    fittedText(*r.buyText, th.button, engine::TextAlignment::MiddleCenter, false);
    // The caption takes the narrow button's whole width, not the theme's padding inside it.
    r.buyText->gameObject().rect().stretch(kPad * 0.5f, th.buttonEdge, kPad * 0.5f, 0.0f);
}

void showGameTechnologyScreen::whenShown() {
    Zimo_Handler& h = handler();
    // Zero counts as no choice made and becomes 1; a quantity picked in the quantity menu is kept.
    if (h.quantityTechnologyBuy == 0) h.quantityTechnologyBuy = 1;
    // A value of 1 on arrival means the choice in the relations menu is still to be made, so
    // everyFrame sends the player on to it.
    loadImproveRelations = h.TechInternationalRelationsX == 1;
    updateScreen = true;
    playScreenSound(OtherSound::Technology, true);
    h.showScreenNumber = ScreenNumber::Technology;
}

// Sets the quantity to 1 whatever the handler held, while whenShown replaces only a zero.
void showGameTechnologyScreen::firstShowing() { handler().quantityTechnologyBuy = 1; }

void showGameTechnologyScreen::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Runs before anything else because the portrait, the prices, the money and the rows below are
    // all taken from the handler's fields.
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    // Worked out once per refresh and kept: fillRow displays these prices and buyTechnology pays
    // them, so the player is charged what the row shows. Science and welfare are among the inputs,
    // so a purchase can change the prices of other rows, which is why the whole list is refreshed
    // after it.
    prices_ = Technology::GetTechnologyCosts(h.TechScienceX, h.CiviliansX, h.RebelsX, h.TechWelfareX, h.LandX);
    const std::string quantity =
        texts._technology.InnerText() + " " + texts._GAMEDETX699.InnerText() + " " + texts._GAMEDETX52.InnerText();
    wMoney->setText(shown(texts._money.InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          texts._million.InnerText() + " - " + quantity + " " +
                          std::to_string(h.quantityTechnologyBuy)));
    technologyBuyQuantity->label()->setText(shown(quantity));
    if (screenReaderOn()) setSpoken(technologyBuyQuantity->gameObject(), shown(quantity));
    for (const TechnologyRow& technology : technologyCatalogue()) fillRow(texts, technology);
}

void showGameTechnologyScreen::fillRow(const LanguageData& texts, const TechnologyRow& technology) {
    const Zimo_Handler& h = handler();
    const Row& r = rows_[static_cast<std::size_t>(technology.id - B::First)];
    // Prices have their own index, separate from the buy id that selects the row's widgets.
    const std::int32_t price = prices_[technology.costIndex];
    // Decided once, so that the information, the caption, the tint and the spoken text of the row
    // agree.
    const bool canBuy = technologyrows::buyable(technology, h, price);
    r.type->setText(shown(texts, technology.nameKey));
    r.information->setText(shown(technologyrows::informationText(texts, technology, h, canBuy)));
    r.information->lineSpacing = rowLineSpacing(Language::GlobalLanguageVariable);
    r.information->maxSize = informationMaxSize(Language::GlobalLanguageVariable);
    // technology.level is a pointer to a member, so this reads the handler field the catalogue
    // names for the row. With a stock of 0 the information is black, from 1 upwards dark green;
    // rows with other pricing keep their colour.
    if (technology.pricing == TechnologyPricing::Stock)
        r.information->color = h.*technology.level > 0 ? kProtectingColour : kNotProtectingColour;
    const std::string level = technologyrows::levelText(texts, technology, h);
    // Only a level containing words goes through shown(); a plain figure is set as it is.
    r.level->setText(technologyrows::levelTextIsWorded(technology, h) ? shown(level) : level);
    r.price->setText(technologyrows::priceText(technology, h, price));
    r.buyText->setText(canBuy ? shown(texts, &L::_buy) : "---");
    gamerows::tintBuyButton(*r.buy, canBuy);
    // The row is complete here when the screen reader is off; what follows is for listening.
    if (!screenReaderOn()) return;
    setSpoken(r.buy->gameObject(), canBuy ? shown(texts, &L::_buy) : " ");
    // International relations keeps its texts; every other row reads as sentences.
    if (technology.id == B::InternationalRelations) return;
    // These sentences replace the visible texts set above, so the short forms have to be written
    // first.
    r.information->setText(shown(technologyrows::spokenInformation(texts, technology, h, canBuy)));
    r.level->setText(shown(technologyrows::spokenLevel(texts, technology, h)));
    r.price->setText(shown(technologyrows::spokenPrice(texts, technology, h, price)));
    r.buyText->setText(canBuy ? shown(texts, &L::_buy) : " ");
}

void showGameTechnologyScreen::everyFrame() {
    // Each flag is lowered before it is acted on, so one request runs once. When whenShown has
    // raised both, the rows are refreshed first and the redirect follows in the same frame.
    if (updateScreen) {
        updateScreen = false;
        refreshNow();
    }
    if (loadImproveRelations) {
        loadImproveRelations = false;
        // Checked again because buyTechnology raises the flag without looking at the value.
        if (handler().TechInternationalRelationsX == 1) redirectToImproveRelationsMenuScreen();
    }
}

void showGameTechnologyScreen::buyTechnology(int technologyBuyID) {
    Zimo_Handler& h = handler();
    // A refused purchase raises no flag, so the rows stay as they are; the message carries the
    // Technology return code.
    if (!technologypurchase::buyTechnology(h, prices_, technologyBuyID).bought) {
        showErrorMessage({ErrorMessageCode::NotEnoughMoney, ErrorReturnCode::Technology}, {.stopSound = false});
        return;
    }
    playScreenSound(OtherSound::BuySellMany, false);
    // International relations raises only the redirect flag, since the player goes on to another
    // menu. Other purchases stay here and need the new levels, money and prices drawn.
    if (technologyBuyID == B::InternationalRelations)
        loadImproveRelations = true;
    else
        updateScreen = true;
}

void showGameTechnologyScreen::technologyQuantityBuyMenu() { open(ScreenId::menuTechnologyQuantityBuy); }

void showGameTechnologyScreen::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameTechnologyScreen::redirectToImproveRelationsMenuScreen() {
    open(ScreenId::menuSelectImproveRelations, {.stopSound = false});
}

// Escape goes to the main game screen, whereas Back goes to the menu through showGameMenu().
void showGameTechnologyScreen::onEscape() { open(ScreenId::showGameMainScreen); }
