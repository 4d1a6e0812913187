/*
 * Shows one country's vote on the shared three-column row. buildTemplate makes a hidden template
 * whose component points at its own elements, and onCreate does the same binding for a copy. A
 * record reaches the elements either through UpdateUI, which writes by those pointers, or through
 * fillGameUNVoteRow, which finds them by child path.
 */
#include "screens/rows/game_un_vote_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"

GameUNVoteData::GameUNVoteData(int CountryID, std::string CountryFlag, std::string CountryName, std::string TxtVoteType,
                               std::string ImgVoteIcon)
    : CountryID(CountryID), CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)),
      TxtVoteType(std::move(TxtVoteType)), ImgVoteIcon(std::move(ImgVoteIcon)) {}

// The slots must be bound before this runs, since it writes straight through them.
void GameUNVoteItem::UpdateUI(const GameUNVoteData& record) {
    countryID = record.CountryID;
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    txtVoteType->setText(record.TxtVoteType);
    imgVoteIcon->setSprite(record.ImgVoteIcon);
}

void GameUNVoteItem::onCreate() { bindSlots(); }

void GameUNVoteItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // 2/0 is the last element countryTextIconRow makes, so once it exists the other three paths do
    // too.
    if (!row.childAtPath("2/0")) return;  // still being built
    countryFlag = rowElement(row, "0/0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/0/1").getComponent<engine::Text>();
    txtVoteType = rowElement(row, "1/0/1").getComponent<engine::Text>();
    imgVoteIcon = rowElement(row, "2/0").getComponent<engine::Image>();
}

// Three columns: portrait over the name, the vote with its bribe line, the vote's icon.
engine::GameObject& GameUNVoteItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    gamerows::CountryTextIconRow row = gamerows::countryTextIconRow(
        kit, parent, "GameUNVoteItem", "txtVoteType", "imgVoteIcon", "Sprites/drawable-xxxhdpi/icon_united_nations");
    row.root.addComponent<GameUNVoteItem>().bindSlots();
    row.root.setActive(false);
    return row.root;
}

const std::vector<RowPath>& GameUNVoteItem::paths() {
    using K = RowPath::Kind;
    // Built on the first call and then kept, so the returned reference stays valid. The paths
    // follow the child order set in countryTextIconRow and must change with it.
    static const std::vector<RowPath> table{
        {"0/0/0", K::Image},
        {"0/0/1", K::Text},
        {"1/0/1", K::Text},
        {"2/0", K::Image},
    };
    return table;
}

void fillGameUNVoteRow(engine::GameObject& copy, const GameUNVoteData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0/0/0", record.CountryFlag);
    gamerows::setText(copy, "0/0/1", record.CountryName);
    gamerows::setText(copy, "1/0/1", record.TxtVoteType);
    gamerows::setPicture(copy, "2/0", record.ImgVoteIcon);
    // Only the two texts get spoken versions here; the pictures get none.
    if (how.accessible) {
        gamerows::setSpoken(copy, "0/0/1", record.CountryName);
        gamerows::setSpoken(copy, "1/0/1", record.TxtVoteType);
    }
}
