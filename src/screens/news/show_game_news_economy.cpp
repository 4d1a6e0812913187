/*
 * Shows economy news for the filter kept on the handler, selectedRegionDone together with
 * DCountryID, and rebuilds the rows from everyFrame rather than from the controls. A showing
 * raises updateData, a change of filter clears runRegion, and the next frame answers either
 * request with a fill. Because the filter lives on the handler, the menus opened from here can
 * change it without knowing the page.
 */
#include "screens/news/show_game_news_economy.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "screens/base/screen_row.h"
#include "screens/news/economy_news_list.h"
#include "screens/news/news_adverts.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/region_filter.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/borders.h"
#include "world/create_regions_in_db.h"

void showGameNewsEconomy::receive(ScreenContext& context, const Args& args) {
    // The region itself is not passed: it is read from selectedRegionDone, and clearing runRegion
    // makes the next frame apply it.
    if (args.applyRegion) context.object(kId)->getComponent<showGameNewsEconomy>()->runRegion = false;
}

void showGameNewsEconomy::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_economy_news,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "show_news_content"});
    buildFilterBand(kit, "Filters",
                    {{"showRegionSelection", &LanguageData::_GAMENEW8, [this] { showRegionSelection(); }},
                     {"showAllCountriesData", &LanguageData::_MULTIPL199, [this] { showAllCountriesData(); }},
                     {"showCountrySelection", &LanguageData::_GAMEDETX209, [this] { showCountrySelection(); }}});
    GameNewsEconomyItem_ = &GameNewsEconomyItem::buildTemplate(kit, rowTemplates());
}

void showGameNewsEconomy::whenShown() {
    Zimo_Handler& h = handler();
    updateData = true;
    // Counted at a showing and not when a control changes the filter, so refresh goes by this
    // value until the next showing.
    economyNews = economyNewsIndicator(h, db());
    if (economyNews == 0) {
        playNoNews();
    }
    startRoutine(activateBordersFix());
    markAdvertDue(h);
    // Asked on the next frame, once the controller has had a frame to request the advert.
    askForAdvertNextFrame_ = true;
    h.VerifyScreen = ScreenNumber::NewsEconomy;
    h.showScreenNumber = ScreenNumber::NewsEconomy;
}

void showGameNewsEconomy::firstShowing() {
    Zimo_Handler& h = handler();
    runRegion = false;
    h.DCountryID = 0;
    h.selectedRegionDone = RegionCode::EveryCountry;
    if (db().checkRegionCountriesAdded() == 0) CreateRegionsInDB::createRegions(db());
}

void showGameNewsEconomy::refresh(const LanguageData& texts) { refreshFrame(texts, economyNews != 0); }

void showGameNewsEconomy::everyFrame() {
    Zimo_Handler& h = handler();
    if (askForAdvertNextFrame_) {
        // Lowered before the test, so a request that meets a running advert is dropped, not
        // repeated on later frames.
        askForAdvertNextFrame_ = false;
        if (!h.showingAds) askForAdvert(h, saves().PlayerSettings());
    }
    if (reloadScreen) {
        reloadScreen = false;
        refreshNow();
    }
    // updateData is left alone here: when a showing and a new filter coincide, this frame fills
    // through runRegion and the next through updateData. A selectedRegionDone of 0 or below does
    // not enter, even with runRegion cleared.
    if (h.selectedRegionDone > 0 && !runRegion) {
        // A filter newly chosen: filled now, and once more through the showing's request.
        runRegion = true;
        refreshNow();
        fillList();
    } else if (updateData) {
        updateData = false;
        fillList();
        refreshNow();
    }
    if (engine().input().getKeyDown(engine::Key::Escape)) showGameMenu();
}

// Needs the row template from buildLayout. The old rows go first, since spawnRow adds to what the
// list already shows.
void showGameNewsEconomy::fillList() {
    removeRows();
    DataList = economyNewsRecords(handler(), db());
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameNewsEconomyData& data : DataList) fillGameNewsEconomyRow(spawnRow(*GameNewsEconomyItem_), data, how);
}

void showGameNewsEconomy::showRegionSelection() {
    handler().DCountryID = 0;
    runRegion = false;
    open(ScreenId::menuSelectRegionScreen);
}

void showGameNewsEconomy::showAllCountriesData() {
    Zimo_Handler& h = handler();
    h.DCountryID = 0;
    h.selectedRegionDone = RegionCode::EveryCountry;
    // No menu opens here, so the page stays up and this flag alone brings the refill.
    runRegion = false;
}

void showGameNewsEconomy::showCountrySelection() {
    handler().selectScreenForCountryID = PickerContext::EconomyNews;
    runRegion = false;
    open(ScreenId::menuSelectCountry);
}

engine::Routine showGameNewsEconomy::activateBordersFix() {
    // Runs ahead of the co_await, so the repair is finished before the routine first yields.
    Borders::activateBordersFix(handler());
    co_await engine::NextFrame{};
}

void showGameNewsEconomy::fixBordersData(int countryID) { Borders::fixAndStoreBordersData(handler(), countryID); }
