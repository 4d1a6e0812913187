/*
 * Offers the filters of the country lists and leads back to the list concerned. The buttons are
 * made once from regionMenuEntries, and refresh decides by the handler which of them fit the list.
 * A press writes the filter, regionMenuReturn then names the list, and returnTo opens it with a
 * request to filter again.
 */
#include "screens/ingame/menu_select_region_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/diplomacy/show_game_economy.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_relations.h"

void menuSelectRegionScreen::buildLayout(ScreenKit& kit) {
    // The screen covers its parent, whatever size its object was made with.
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMENEW8, [this] { goBackToScreen(); });
    auto menu = kit.menu(frame.body, "Menu");
    const auto& entries = regionMenuEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RegionMenuEntry& entry = entries[i];
        engine::Button& button = kit.menuItem(
            menu, std::string(entry.name), entry.caption, [this](int code) { selectedRegion(code); }, entry.code);
        // Slot i belongs to entry i, and refresh relies on that same order. The array has ten
        // slots, so regionMenuEntries may not grow past ten without enlarging it.
        entries_[i] = &button.gameObject();
    }
}

void menuSelectRegionScreen::refresh(const LanguageData& /*texts*/) {
    const bool diplomacy = offersDiplomacyFilters(handler());
    const auto& entries = regionMenuEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RegionMenuEntry& entry = entries[i];
        // Single-region entries get a button but stay hidden for every list; entries marked
        // diplomacyOnly show only when the diplomacy filters are offered.
        entries_[i]->setActive(!entry.singleRegion && (diplomacy || !entry.diplomacyOnly));
    }
}

void menuSelectRegionScreen::selectedRegion(int selectedRegionDone) {
    // Written before returning, because the reopened list filters by what the handler holds.
    writeRegionChoice(handler(), selectedRegionDone);
    returnTo(regionMenuReturn(handler(), true), {.stopSound = false});
}

// Takes the same way back as a choice but writes no filter, so the list is filtered again by the
// old one.
void menuSelectRegionScreen::goBackToScreen() { returnTo(regionMenuReturn(handler(), true), {}); }

// Escape does not consult the last list shown: away from the lists it leads to the main screen.
void menuSelectRegionScreen::onEscape() { returnTo(regionMenuReturn(handler(), false), {}); }

// The diplomacy list is asked to rebuild, while the other three apply their region; the main
// screen has no filter and gets no request.
void menuSelectRegionScreen::returnTo(FilteredList list, Opening how) {
    switch (list) {
        case FilteredList::EconomyNews: open<showGameNewsEconomy>({.applyRegion = true}, how); break;
        case FilteredList::RelationsNews: open<showGameNewsRelations>({.applyRegion = true}, how); break;
        case FilteredList::Economy: open<showGameEconomy>({.applyRegion = true}, how); break;
        case FilteredList::Diplomacy: open<showGameDiplomacy>({.rebuild = true}, how); break;
        case FilteredList::MainScreen: open(ScreenId::showGameMainScreen, how); break;
    }
}
