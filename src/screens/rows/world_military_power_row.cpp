/*
 * Builds, binds and fills the row that shows a country's flag, name and forces. The forces are
 * handled by index throughout: kForces gives the path, icon and spoken key, amounts() the record's
 * numbers and forceSlots() the view's text slots, and entry i must mean the same force in all
 * three. UpdateUI writes through the slots, while fillWorldMilitaryPowerRow writes by path and can
 * also word the cells for a screen reader.
 */
#include "screens/rows/world_military_power_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/game_row_parts.h"
#include "state/functions.h"

namespace {

using L = LanguageData;

// The forces in field order: the path of the amount (the odd children 3 to 23; the icon beside
// each sits just before it), its icon and the key it is spoken with.
struct Force {
    std::string_view path;
    // Names the amount's object in the template, and with "Icon" added the picture's; it isn't
    // shown to the player.
    const char* name;
    const char* icon;
    // A pointer to a member, not a text, so the table can be constexpr and the words are looked up
    // in the language in use when a row is filled.
    ScreenKit::Key key;
};
// Children 0 and 1 are the flag and the name, so force i has its icon at child 2i + 2 and its
// amount at 2i + 3: Tanks, i = 3, are at "0/9" with the icon at "0/8". A new force needs its place
// here, in amounts() and in forceSlots(), and the array sizes raised.
constexpr std::array<Force, 11> kForces{{
    {"0/3", "Troops", "Sprites/drawable-xxxhdpi/u_troops", &L::_troops},
    {"0/5", "Reserves", "Sprites/drawable-xxxhdpi/u_reserves", &L::_GAMEDETX218},
    {"0/7", "APCs", "Sprites/drawable-xxxhdpi/u_apcs", &L::_GAMEDETX576},
    {"0/9", "Tanks", "Sprites/drawable-xxxhdpi/u_tanks", &L::_GAMEDETX55},
    {"0/11", "Artillery", "Sprites/drawable-xxxhdpi/u_artillery", &L::_artillery},
    {"0/13", "AntiAir", "Sprites/drawable-xxxhdpi/u_antiair", &L::_antiair},
    {"0/15", "Helicopters", "Sprites/drawable-xxxhdpi/u_helicopters", &L::_helicopter},
    {"0/17", "Jets", "Sprites/drawable-xxxhdpi/u_jets", &L::_jets},
    {"0/19", "Ships", "Sprites/drawable-xxxhdpi/u_ships", &L::_ships},
    {"0/21", "Submarines", "Sprites/drawable-xxxhdpi/u_submarines", &L::_submarine},
    {"0/23", "BallisticMissiles", "Sprites/drawable-xxxhdpi/u_ballistic", &L::_GAMEDETX62},
}};

// Must list the fields in the order of kForces. They are all ints, so two swapped fields would
// still compile and show under each other's icons.
std::array<int, 11> amounts(const WorldMilitaryPowerData& r) {
    return {r.numTroops,      r.numReserves, r.numAPCs,  r.numTanks,      r.numArtillery,        r.numAntiAir,
            r.numHelicopters, r.numJets,     r.numShips, r.numSubmarines, r.numBallisticMissiles};
}

}  // namespace

WorldMilitaryPowerData::WorldMilitaryPowerData(std::string CountryFlag, std::string CountryName, int numTroops,
                                               int numReserves, int numAPCs, int numTanks, int numArtillery,
                                               int numAntiAir, int numHelicopters, int numJets, int numShips,
                                               int numSubmarines, int numBallisticMissiles)
    : CountryFlag(std::move(CountryFlag)), CountryName(std::move(CountryName)), numTroops(numTroops),
      numReserves(numReserves), numAPCs(numAPCs), numTanks(numTanks), numArtillery(numArtillery),
      numAntiAir(numAntiAir), numHelicopters(numHelicopters), numJets(numJets), numShips(numShips),
      numSubmarines(numSubmarines), numBallisticMissiles(numBallisticMissiles) {}

// Gives the addresses of the slot pointers, not their values, so bindSlots can set them in a loop
// and UpdateUI can read them in the same order. The addresses lead into this component and are
// good only while it lives.
std::array<engine::Text**, 11> WorldMilitaryPowerItem::forceSlots() {
    return {&Troops,      &Reserves, &APCs,  &Tanks,      &Artillery,        &AntiAir,
            &Helicopters, &Jets,     &Ships, &Submarines, &BallisticMissiles};
}

// Needs bound slots. The amounts are written in their formatted form here; the plain digits for a
// screen reader come only from the fill.
void WorldMilitaryPowerItem::UpdateUI(const WorldMilitaryPowerData& record) {
    countryFlag->setSprite(record.CountryFlag);
    countryName->setText(record.CountryName);
    const std::array<int, 11> values = amounts(record);
    const std::array<engine::Text**, 11> slots = forceSlots();
    for (std::size_t i = 0; i < values.size(); ++i) (*slots[i])->setText(Functions::getFormatedAmount(values[i]));
}

void WorldMilitaryPowerItem::onCreate() { bindSlots(); }

void WorldMilitaryPowerItem::bindSlots() {
    engine::GameObject& row = gameObject();
    // "0/23", the last amount, is the last child buildTemplate creates, so when it is there the
    // others are too.
    if (!row.childAtPath("0/23")) return;  // still being built
    countryFlag = rowElement(row, "0/0").getComponent<engine::Image>();
    countryName = rowElement(row, "0/1").getComponent<engine::Text>();
    const std::array<engine::Text**, 11> slots = forceSlots();
    for (std::size_t i = 0; i < kForces.size(); ++i)
        *slots[i] = rowElement(row, kForces[i].path).getComponent<engine::Text>();
}

// The flag and name on top, then the eleven forces, an icon and an amount each, four to a line.
engine::GameObject& WorldMilitaryPowerItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    constexpr float pad = 16.0f, flag = 80.0f, icon = 56.0f, line = 72.0f;
    constexpr std::size_t perLine = 4;
    // The 3 is the number of lines that eleven forces take at four to a line, and it must be
    // changed along with perLine or the table. The height comes to 32 + 80 + 216 + 16 = 344.
    constexpr float height = pad * 2 + flag + line * 3 + pad;
    engine::GameObject& root = gamerows::rowRoot(parent, "WorldMilitaryPowerItem", height);
    engine::GameObject& cells = gamerows::group(root, "Cells");
    gamerows::picture(kit, cells, "countryFlag", "Sprites/drawable-xxxhdpi/flag_unknown", pad, pad, flag);
    gamerows::text(kit, cells, "countryName", pad * 2 + flag, pad, gamerows::kRowWidth - flag - pad * 3, flag);
    const float column = (gamerows::kRowWidth - pad * 2) / static_cast<float>(perLine);
    for (std::size_t i = 0; i < kForces.size(); ++i) {
        // The remainder picks the column and the whole quotient the line. Artillery, i = 4, starts
        // the second line at left = 16 and top = 32 + 80 + 72 = 184.
        const float left = pad + column * static_cast<float>(i % perLine);
        const float top = pad * 2 + flag + line * static_cast<float>(i / perLine);
        // The icon is created before its amount, which puts the amounts on the odd children. It is
        // centred in its line: (72 - 56) / 2 = 8 below the top.
        gamerows::picture(kit, cells, std::string(kForces[i].name) + "Icon", kForces[i].icon, left,
                          top + (line - icon) / 2, icon);
        // Two lines when the screen reader puts the force's name before its amount.
        gamerows::text(kit, cells, kForces[i].name, left + icon + 8.0f, top, column - icon - 16.0f, line).wrap = true;
    }
    root.addComponent<WorldMilitaryPowerItem>().bindSlots();
    root.setActive(false);
    return root;
}

const std::vector<RowPath>& WorldMilitaryPowerItem::paths() {
    // Built once by the lambda from kForces, so the amounts' paths can't drift from those the fill
    // uses. The icons aren't listed, as they are set in the template and no fill changes them.
    static const std::vector<RowPath> table = [] {
        std::vector<RowPath> t{{"0/0", RowPath::Kind::Image}, {"0/1", RowPath::Kind::Text}};
        for (const Force& force : kForces) t.push_back({force.path, RowPath::Kind::Text});
        return t;
    }();
    return table;
}

// Works on the copy by path and needs no bound slots. The flag gets no spoken words; the country's
// name carries them.
void fillWorldMilitaryPowerRow(engine::GameObject& copy, const WorldMilitaryPowerData& record, const RowFill& how) {
    gamerows::setPicture(copy, "0/0", record.CountryFlag);
    // Under the screen reader each cell reads its label first, and the amounts are plain digits: a
    // reader would say the group separators aloud.
    gamerows::setText(
        copy, "0/1",
        how.accessible ? gamerows::spokenLabel(&L::_leader_countryname, record.CountryName) : record.CountryName);
    // Kept as plain numbers because the two cases below turn them into text differently.
    const std::array<int, 11> values = amounts(record);
    for (std::size_t i = 0; i < kForces.size(); ++i)
        gamerows::setText(copy, kForces[i].path,
                          how.accessible ? gamerows::spokenLabel(kForces[i].key, std::to_string(values[i]))
                                         : Functions::getFormatedAmount(values[i]));
}
