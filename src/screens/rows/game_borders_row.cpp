/*
 * Lays out a border row once as an inactive template, then fills rows by one of two ways: UpdateUI
 * writes through element pointers that bindSlots has looked up, while fillGameBordersRow addresses
 * a copy's elements by child path. Both take the numbers from amounts(), so they show the same
 * figures. The child paths follow from the order in which buildTemplate creates the elements, so
 * that order, the force table and the path table have to change together.
 */
#include "screens/rows/game_borders_row.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"
#include "state/functions.h"

namespace {

using L = LanguageData;

// The forces in field order: the path of the amount, the icon beside it and the spoken key.
struct Force {
    std::string_view path;
    const char* icon;
    ScreenKit::Key key;
};
// Under the cells group the flag is child 0 and the name child 1, then each force adds its icon
// and its amount. Force i therefore has its amount at child 3 + 2i: tanks, at index 2, are at 0/7.
constexpr std::array<Force, 5> kForces{{
    {"0/3", "Sprites/drawable-xxxhdpi/u_troops", &L::_troops},
    {"0/5", "Sprites/drawable-xxxhdpi/u_apcs", &L::_GAMEDETX576},
    {"0/7", "Sprites/drawable-xxxhdpi/u_tanks", &L::_GAMEDETX55},
    {"0/9", "Sprites/drawable-xxxhdpi/u_artillery", &L::_artillery},
    {"0/11", "Sprites/drawable-xxxhdpi/u_robots", &L::_GAMEDETX578},
}};

// The order must match kForces and the pointer arrays in UpdateUI and bindSlots, since the index
// alone ties a number to its text.
std::array<int, 5> amounts(const GameBordersData& r) {
    return {r.numTroops, r.numAPCs, r.numTanks, r.numArtillery, r.numRobots};
}

}  // namespace

GameBordersData::GameBordersData(std::string CountryFlag, std::string CountryName, int numTroops, int numAPCs,
                                 int numTanks, int numArtillery, int numRobots)
    : CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)), numTroops(numTroops), numAPCs(numAPCs),
      numTanks(numTanks), numArtillery(numArtillery), numRobots(numRobots) {}

void GameBordersItem::UpdateUI(const GameBordersData& record) {
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    engine::Text* const texts[] = {Troops, APCs, Tanks, Artillery, Robots};
    const std::array<int, 5> values = amounts(record);
    for (std::size_t i = 0; i < values.size(); ++i) texts[i]->setText(Functions::getFormatedAmount(values[i]));
}

void GameBordersItem::onCreate() { bindSlots(); }

void GameBordersItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // 0/11 is the last element built, so finding it means the earlier ones exist too. On the early
    // return the pointers stay null, and UpdateUI would dereference them.
    if (!row.childAtPath("0/11")) return;  // still being built
    countryFlag = rowElement(row, "0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/1").getComponent<engine::Text>();
    engine::Text** const texts[] = {&Troops, &APCs, &Tanks, &Artillery, &Robots};
    for (std::size_t i = 0; i < kForces.size(); ++i)
        *texts[i] = rowElement(row, kForces[i].path).getComponent<engine::Text>();
}

// A flag and name line over a line of five forces, each an icon and its amount.
engine::GameObject& GameBordersItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    constexpr float height = 200.0f, pad = 16.0f, flag = 80.0f, icon = 64.0f;
    engine::GameObject& root = gamerows::rowRoot(parent, "GameBordersItem", height);
    engine::GameObject& cells = gamerows::group(root, "Cells");
    gamerows::picture(kit, cells, "countryFlag", "Sprites/drawable-xxxhdpi/flag_unknown", pad, pad, flag);
    gamerows::text(kit, cells, "countryName", pad * 2 + flag, pad, gamerows::kRowWidth - flag - pad * 3, flag);
    const float column = (gamerows::kRowWidth - pad * 2) / static_cast<float>(kForces.size());
    // The second line starts at 16 * 2 + 80 = 112, and its 64 high icons end at 176 within the 200
    // high row.
    const float line = pad * 2 + flag;
    const char* const names[] = {"Troops", "APCs", "Tanks", "Artillery", "Robots"};
    for (std::size_t i = 0; i < kForces.size(); ++i) {
        const float left = pad + column * static_cast<float>(i);
        gamerows::picture(kit, cells, std::string(names[i]) + "Icon", kForces[i].icon, left, line, icon);
        gamerows::text(kit, cells, names[i], left + icon + 8.0f, line, column - icon - 16.0f, icon);
    }
    // Binding is called here explicitly because the elements are complete by this point.
    root.addComponent<GameBordersItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& GameBordersItem::paths() {
    using K = RowPath::Kind;
    static const std::vector<RowPath> table{
        {"0/0", K::Image}, {"0/1", K::Text}, {"0/3", K::Text},  {"0/5", K::Text},
        {"0/7", K::Text},  {"0/9", K::Text}, {"0/11", K::Text},
    };
    return table;
}

void fillGameBordersRow(engine::GameObject& copy, const GameBordersData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0/0", record.CountryFlag);
    gamerows::setText(copy, "0/1", record.CountryName);
    if (how.accessible)
        gamerows::setSpoken(copy, "0/1", gamerows::spokenLabel(&L::_leader_countryname, record.CountryName));
    const std::array<int, 5> values = amounts(record);
    for (std::size_t i = 0; i < kForces.size(); ++i) {
        const std::string amount = Functions::getFormatedAmount(values[i]);
        gamerows::setText(copy, kForces[i].path, amount);
        // The label goes only to the spoken text; the visible amount stays bare.
        if (how.accessible) gamerows::setSpoken(copy, kForces[i].path, gamerows::spokenLabel(kForces[i].key, amount));
    }
}
