#include "screens/news/show_game_news_economy.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/sound.h"
#include "screens/base/screen_table.h"
#include "screens/ingame/menu_choice.h"
#include "screens/ingame/region_filter.h"
#include "screens/news/economy_news_list.h"
#include "screens/start/country_picker_rows.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/borders.h"
#include "world/create_regions_in_db.h"

namespace {

// What the war tables give for "no news": the sound of code 1000 and the sheet of code 200.
constexpr int kNoNewsSound = 1000, kNoNewsSheet = 200, kNoOutcome = 0;
constexpr float kFiltersHeight = 120.0f;

struct FilterControl {
    const char* name;
    ScreenKit::Key caption;
    void (showGameNewsEconomy::*action)();
};

}  // namespace

void showGameNewsEconomy::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_economy_news,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "show_news_content"});
    buildFilters(kit);
    GameNewsEconomyItem_ = &GameNewsEconomyItem::buildTemplate(kit, rowTemplates());
}

// The filter controls sit in a band under the frame's top; the list and the no-news view move
// below it.
void showGameNewsEconomy::buildFilters(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& top = *gameObject().findDeep("imageViewTop");
    engine::GameObject& body = *top.parent();
    const float belowTop = -top.rect().anchoredPosition.y + top.rect().sizeDelta.y + th.spacing;
    engine::GameObject& filters = body.createChild("Filters");
    filters.rect().topBand(kFiltersHeight, belowTop, th.padding, th.padding);

    static constexpr FilterControl kControls[] = {
        {"showRegionSelection", &LanguageData::_GAMENEW8, &showGameNewsEconomy::showRegionSelection},
        {"showAllCountriesData", &LanguageData::_MULTIPL199, &showGameNewsEconomy::showAllCountriesData},
        {"showCountrySelection", &LanguageData::_GAMEDETX209, &showGameNewsEconomy::showCountrySelection},
    };
    constexpr float kShare = 1.0f / std::size(kControls);
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const FilterControl& c = kControls[i];
        engine::Button& button =
            kit.button(filters, c.name, c.caption, [this, action = c.action] { (this->*action)(); });
        engine::RectTransform& r = button.gameObject().rect();
        r.stretch(i == 0 ? 0.0f : th.spacing * 0.5f, 0, i + 1 == std::size(kControls) ? 0.0f : th.spacing * 0.5f, 0);
        r.anchorMin = {kShare * static_cast<float>(i), 0.0f};
        r.anchorMax = {kShare * static_cast<float>(i + 1), 1.0f};
    }

    const float belowFilters = belowTop + kFiltersHeight + th.spacing;
    for (const char* name : {"show_news_content", "NoNewsScreen"})
        gameObject().findDeep(name)->rect().stretch(0, 0, 0, belowFilters);
}

void showGameNewsEconomy::whenShown() {
    Zimo_Handler& h = handler();
    updateData = true;
    economyNews = economyNewsIndicator(h, db());
    if (economyNews == 0) {
        showNoNewsAnimation(Animations::GetWarGifByOP_Large(kNoNewsSheet, kNoOutcome));
        playPageSound(Sound::GetWarSoundByOP(kNoNewsSound, kNoOutcome), true);
    }
    startRoutine(activateBordersFix());
    h.VerifyScreen = ScreenNumber::NewsEconomy;
    h.showScreenNumber = ScreenNumber::NewsEconomy;
}

void showGameNewsEconomy::firstShowing() {
    Zimo_Handler& h = handler();
    runRegion = false;
    h.DCountryID = 0;
    h.selectedRegionDone = RegionCode::EveryCountry;
    if (db().checkRegionCountriesAdded() == 0) CreateRegionsInDB::createRegions();
}

void showGameNewsEconomy::refresh(const LanguageData& texts) { refreshFrame(texts, economyNews != 0); }

void showGameNewsEconomy::everyFrame() {
    Zimo_Handler& h = handler();
    if (h.selectedRegionDone > 0 && !runRegion) {
        // A filter newly chosen: filled now, and once more through the showing's request.
        runRegion = true;
        h.showGameNewsEconomyReloadOnce = true;
        language().updateScreenLanguage();
        fillList();
    } else if (updateData) {
        updateData = false;
        fillList();
        h.showGameNewsEconomyReloadOnce = true;
        language().updateScreenLanguage();
    }
    if (engine().input().getKeyDown(engine::Key::Escape)) showGameMenu();
}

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
    runRegion = false;
}

void showGameNewsEconomy::showCountrySelection() {
    handler().selectScreenForCountryID = PickerContext::EconomyNews;
    runRegion = false;
    open(ScreenId::menuSelectCountry);
}

engine::Routine showGameNewsEconomy::activateBordersFix() {
    Borders::activateBordersFix(handler());
    co_await engine::NextFrame{};
}

void showGameNewsEconomy::fixBordersData(int countryID) { Borders::fixAndStoreBordersData(handler(), countryID); }
