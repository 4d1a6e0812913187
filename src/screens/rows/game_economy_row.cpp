/*
 * Shows a trade record as a portrait with three texts and no buttons. The template builder creates
 * the four elements in the order that the paths 0/0 to 0/3 name, and both bindSlots and
 * fillGameEconomyRow rely on that order. The record's texts arrive ready for display and are
 * written unchanged.
 */
#include "screens/rows/game_economy_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"

GameEconomyData::GameEconomyData(std::string CountryFlag, std::string CountryName, std::string CountryTradeStatus,
                                 std::string CountryTradeBalance)
    : CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)),
      CountryTradeStatus(std::move(CountryTradeStatus)), CountryTradeBalance(std::move(CountryTradeBalance)) {}

// Needs the pointers that bindSlots sets, so the row must be fully built before this is called.
void GameEconomyItem::UpdateUI(const GameEconomyData& record) {
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    countryTradeStatus->setText(record.CountryTradeStatus);
    countryTradeBalance->setText(record.CountryTradeBalance);
}

void GameEconomyItem::onCreate() { bindSlots(); }

void GameEconomyItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // The balance at 0/3 is created last; once it is there, the other three lookups can succeed.
    if (!row.childAtPath("0/3")) return;  // still being built
    countryFlag = rowElement(row, "0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/1").getComponent<engine::Text>();
    countryTradeStatus = rowElement(row, "0/2").getComponent<engine::Text>();
    countryTradeBalance = rowElement(row, "0/3").getComponent<engine::Text>();
}

// The portrait beside the name, with the trade level and the balance on the line below.
engine::GameObject& GameEconomyItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    // The portrait fills the height between the margins: 16 + 148 + 16 = 180.
    constexpr float height = 180.0f, pad = 16.0f, portrait = 148.0f;
    constexpr float left = portrait + pad * 2, width = gamerows::kRowWidth - left - pad;
    constexpr float line = (height - pad * 2) / 2;
    engine::GameObject& root = gamerows::rowRoot(parent, "GameEconomyItem", height);
    engine::GameObject& cells = gamerows::group(root, "Cells");
    gamerows::picture(kit, cells, "countryFlag", "Sprites/drawable-xxxhdpi/leader_unknown", pad, pad, portrait);
    gamerows::text(kit, cells, "countryName", left, pad, width, line);
    // The status gives up 16 of its half, which leaves a gap before the balance starts at the
    // middle.
    gamerows::text(kit, cells, "countryTradeStatus", left, pad + line, width / 2 - pad, line);
    gamerows::text(kit, cells, "countryTradeBalance", left + width / 2, pad + line, width / 2, line);
    root.addComponent<GameEconomyItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& GameEconomyItem::paths() {
    using K = RowPath::Kind;
    static const std::vector<RowPath> table{
        {"0/0", K::Image},
        {"0/1", K::Text},
        {"0/2", K::Text},
        {"0/3", K::Text},
    };
    return table;
}

// The fill options go unused: the row's texts are the same with or without the screen reader.
void fillGameEconomyRow(engine::GameObject& copy, const GameEconomyData& record, const RowFill&) {
    gamerows::setPicture(copy, "0/0", record.CountryFlag);
    gamerows::setText(copy, "0/1", record.CountryName);
    gamerows::setText(copy, "0/2", record.CountryTradeStatus);
    gamerows::setText(copy, "0/3", record.CountryTradeBalance);
}
