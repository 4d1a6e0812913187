/*
 * Lets the player choose which countries the diplomacy list shows, or declare war on many at once.
 * One constant table supplies the names, codes and labels; the layout turns it into buttons,
 * refresh hides the entries not offered, and a click sends the entry's code to a single switch.
 * Each handled code ends by preparing the relations under a filter and opening the list.
 */
#include "screens/diplomacy/menu_select_diplomacy_main.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/diplomacy/mass_war_declarations.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/shared/region_filter.h"
#include "state/zimo_handler.h"

namespace {

// The menu's codes.
namespace Entry {
// These numbers travel through the buttons to selectedRelations, so they must match between the
// table and the switch. The underlying type is int, the type the click handler passes.
enum : int {
    ShowAll = 1,
    SelectRegion = 2,
    SearchCountry = 3,
    ShowWars = 4,
    ShowAllies = 5,
    ShowNeighbours = 6,
    WarOnNeighbours = 7,
    WarOnAll = 8,
};
}  // namespace Entry

// Describes one button of the menu. An entry that is not offered still gets its button, which
// refresh then hides.
struct MenuEntry {
    std::string_view name;
    int code;
    // The label: one key, or two joined by a space.
    ScreenKit::Key first;
    // Null means that the first key is the whole label.
    ScreenKit::Key second;
    // Regions and the search are not offered: new games hold one region only.
    bool offered;
};

// The order here is the order on the screen, and an entry's position is also its index in entries_
// and labels_.
constexpr MenuEntry kEntries[] = {
    {"diplomacyShowAll", Entry::ShowAll, &LanguageData::_MULTIPL199, &LanguageData::_GAMEUPDATE1263, true},
    {"diplomacySelectRegion", Entry::SelectRegion, &LanguageData::_GAMENEW8, nullptr, false},
    {"diplomacySearchCountry", Entry::SearchCountry, &LanguageData::_GAMEUPDATE1264, &LanguageData::_MULTIPL158, false},
    {"diplomacyShowAllWarCountries", Entry::ShowWars, &LanguageData::_GAMEDETX899, nullptr, true},
    {"diplomacyShowAllAlliesCountries", Entry::ShowAllies, &LanguageData::_GAMEDETX898, nullptr, true},
    {"diplomacyShowAllBorderCountries", Entry::ShowNeighbours, &LanguageData::_GAMEUPDATE1258, nullptr, true},
    {"diplomacyDeclareWarOnNeighborsAll", Entry::WarOnNeighbours, &LanguageData::_GAMEUPDATE1221, nullptr, true},
    {"diplomacyDeclareWarOnAll", Entry::WarOnAll, &LanguageData::_GAMEUPDATE1222, nullptr, true},
};
// Both member arrays have 8 slots and are filled by table index, so a ninth entry would write past
// their end. A change in the number of entries needs this check and kEntryCount changed together.
static_assert(std::size(kEntries) == 8);

}  // namespace

void menuSelectDiplomacyMain::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_relations, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    auto menu = kit.menu(frame.body, "scrollViewCheck");
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const MenuEntry& e = kEntries[i];
        // The button is made with the first key alone; for a label of two keys, refresh puts in
        // the joined text.
        engine::Button& b = kit.menuItem(
            menu, std::string(e.name), e.first, [this](int code) { selectedRelations(code); }, e.code);
        entries_[i] = &b.gameObject();
        labels_[i] = b.label();
        labels_[i]->gameObject().setName(std::string(e.name) + "Text");
    }
}

void menuSelectDiplomacyMain::refresh(const LanguageData& texts) {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const MenuEntry& e = kEntries[i];
        entries_[i]->setActive(e.offered);
        // Labels of one key stay as the menu item set them. Joined labels are rebuilt here from
        // the current texts, and the screen reader gets the same string.
        if (e.second == nullptr) continue;
        const std::string label = shown((texts.*e.first).InnerText() + " " + (texts.*e.second).InnerText());
        labels_[i]->setText(label);
        if (screenReaderOn()) setSpoken(*entries_[i], label);
    }
}

// Both declarations of war change the relations first and show every country afterwards, so the
// list is prepared from the new state.
void menuSelectDiplomacyMain::selectedRelations(int relationsSelected) {
    switch (relationsSelected) {
        case Entry::ShowAll: showAllCountries(); break;
        case Entry::ShowWars: showList(DiplomacyShow::WarsListed); break;
        case Entry::ShowAllies: showList(DiplomacyShow::AlliesListed); break;
        case Entry::ShowNeighbours: showList(DiplomacyShow::Neighbours); break;
        case Entry::WarOnNeighbours:
            declareWarOnNeighbours(handler());
            showAllCountries();
            break;
        case Entry::WarOnAll:
            declareWarOnEveryCountry(handler());
            showAllCountries();
            break;
        default: break;  // the region and search entries are not offered
    }
}

void menuSelectDiplomacyMain::showAllCountries() { showList(DiplomacyShow::EveryRelation); }

// The relations are prepared under the filter before the list opens, because the list is then
// asked to apply them. The sound is left playing through the change of screen.
void menuSelectDiplomacyMain::showList(int filter) {
    viewPlayersRelations(handler(), filter);
    open<showGameDiplomacy>({.applyRegion = true}, {.stopSound = false});
}

void menuSelectDiplomacyMain::goBackToScreen() { open(ScreenId::showGameDiplomacy); }
