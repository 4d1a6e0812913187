/*
 * Turns a country's record into a row with three tap areas. The template gets its buttons when it
 * is built, and what a tap does is left to the screen. A row is filled either through the pointers
 * bound by bindSlots or by path with fillGameDiplomacyRow, and only the first way stores the
 * country's id in the component.
 */
#include "screens/rows/game_diplomacy_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"

GameDiplomacyData::GameDiplomacyData(int CountryID, std::string CountryFlag, std::string CountryName,
                                     std::string CountryRelationsStatus)
    : CountryID(CountryID), CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)),
      CountryRelationsStatus(std::move(CountryRelationsStatus)) {}

void GameDiplomacyItem::UpdateUI(const GameDiplomacyData& record) {
    countryID = record.CountryID;
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    countryRelationsStatus->setText(record.CountryRelationsStatus);
}

void GameDiplomacyItem::onCreate() { bindSlots(); }

void GameDiplomacyItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // 2/0 is the action button in the last column, so its presence stands for a finished row.
    // Before that nothing is bound.
    if (!row.childAtPath("2/0")) return;  // still being built
    countryFlag = rowElement(row, "0/0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/0/1").getComponent<engine::Text>();
    countryRelationsStatus = rowElement(row, "1/0/1").getComponent<engine::Text>();
}

// Three columns: portrait over the name, the relation level, the action button.
engine::GameObject& GameDiplomacyItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    gamerows::CountryTextIconRow row =
        gamerows::countryTextIconRow(kit, parent, "GameDiplomacyItem", "countryRelationsStatus", "actionButton",
                                     "Sprites/drawable-xxxhdpi/icon_arrow");
    // The portrait, the relation text and the icon each become a button on their own element,
    // which is why paths() lists these three paths twice, once for the content and once for the
    // Button.
    for (engine::GameObject* tap : {&row.portrait.gameObject(), &row.text.gameObject(), &row.icon.gameObject()}) {
        tap->addComponent<engine::Button>();
        gamerows::tapArea(*tap);
    }
    row.root.addComponent<GameDiplomacyItem>().bindSlots();
    row.root.setActive(false);
    return row.root;
}

const std::vector<RowPath>& GameDiplomacyItem::paths() {
    using K = RowPath::Kind;
    static const std::vector<RowPath> table{
        {"0/0/0", K::Image},  {"0/0/1", K::Text},   {"1/0/1", K::Text}, {"2/0", K::Image},
        {"0/0/0", K::Button}, {"1/0/1", K::Button}, {"2/0", K::Button},
    };
    return table;
}

void fillGameDiplomacyRow(engine::GameObject& copy, const GameDiplomacyData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0/0/0", record.CountryFlag);
    gamerows::setText(copy, "0/0/1", record.CountryName);
    // The screen reader reads the relation line alone, so it names the country too.
    gamerows::setText(
        copy, "1/0/1",
        how.accessible ? record.CountryName + " - " + record.CountryRelationsStatus : record.CountryRelationsStatus);
    gamerows::setMultiLineSpacing(copy, "1/0/1");
}

void showGameDiplomacyActionUnwired(engine::GameObject& copy) {
    // fillGameDiplomacyRow doesn't touch the picture at 2/0, so the dot outlasts a refill of the
    // same copy.
    gamerows::setPicture(copy, GameDiplomacyTaps::action, "Sprites/drawable-xxxhdpi/icon_reddot");
}
