/*
 * Lists diplomatic news for the filter on the handler and connects the rows to the answer menu. A
 * fill works in two passes: the first turns items into records and marks the proposals still open
 * to the player, the second spawns rows that read those marks. Refills come by two routes, a
 * cleared runRegion or a raised updateData, and both are served in everyFrame.
 */
#include "screens/news/show_game_news_relations.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/news/news_adverts.h"
#include "screens/news/relations_news_items.h"
#include "screens/shared/region_filter.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/create_regions_in_db.h"
#include "world/map.h"

void showGameNewsRelations::receive(ScreenContext& context, const Args& args) {
    if (args.applyRegion) context.object(kId)->getComponent<showGameNewsRelations>()->runRegion = false;
}

void showGameNewsRelations::buildLayout(ScreenKit& kit) {
    buildFrame(kit, {.title = &LanguageData::_relations_news_title,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "tbl_news_content"});
    imageViewTop_ = gameObject().findDeep("imageViewTop");

    imageNewsTop_ =
        &buildFilterBand(kit, "imageNewsTop",
                         {{"showRegionSelection", &LanguageData::_GAMENEW8, [this] { showRegionSelection(); }},
                          {"showAllCountriesData", &LanguageData::_MULTIPL199, [this] { showAllCountriesData(); }},
                          {"loadMyCountryNews", &LanguageData::_leader_countryname, [this] { loadMyCountryNews(); }}});

    GameNewsRelationsItem_ = &GameNewsRelationsItem::buildTemplate(kit, rowTemplates());
}

void showGameNewsRelations::whenShown() {
    Zimo_Handler& h = handler();
    // Depending on the filter this is a number of items or a largest id, so the page tests it
    // against 0 and does not use it as a count.
    relationsNews = relationsnews::newsIndicator(db(), h.selectedRegionDone, h.DCountryID);
    if (relationsNews == 0) {
        playNoNews();
    }
    // Kept for the rows of this showing, so they agree with each other on spoken labels and on
    // whether the sentence answers; refresh asks for the current setting instead.
    activateAccessible = screenReaderOn();
    updateData = true;
    h.VerifyScreen = ScreenNumber::NewsRelations;
    h.showScreenNumber = ScreenNumber::NewsRelations;
    if (relationsNews != 0) askForAdvert(h, saves().PlayerSettings());
}

void showGameNewsRelations::refresh(const LanguageData& texts) {
    refreshFrame(texts, relationsNews != 0);
    if (!screenReaderOn()) return;
    setSpoken(*imageNewsTop_, shown(texts._select.InnerText() + " " + texts._news.InnerText()));
    setSpoken(*imageViewTop_, shown(texts._thecountry.InnerText() + " " + texts._relations_news_title.InnerText()));
}

void showGameNewsRelations::firstShowing() {
    Zimo_Handler& h = handler();
    runRegion = false;
    h.selectedRegionDone = RegionCode::EveryCountry;
    h.DCountryID = 0;
    countRelationsNews_ = 0;
    // The region filter looks countries up in the region table, so the table is filled here if it
    // is still empty.
    if (db().checkRegionCountriesAdded() < 1) CreateRegionsInDB::createRegions(db());
}

void showGameNewsRelations::everyFrame() {
    Zimo_Handler& h = handler();
    // A filter newly set by a menu: fill for it once; the fill request is left as it stands.
    if (h.selectedRegionDone >= 1 && !runRegion) {
        runRegion = true;
        refreshNow();
        fillList();
        return;
    }
    // The page fills with or without news: a narrowed list may find some where the whole had none.
    fillWhenAsked(updateData, true);
}

void showGameNewsRelations::fillList() {
    removeRows();
    DataList.clear();
    Zimo_Handler& h = handler();
    countRelationsNews_ = db().countRelationsNews();
    // makeRecord only adds marks. Without this, a proposal answered since the last fill would keep
    // its mark.
    checkPrime_.clear();
    for (const Row<TblRelationsNews>& item : relationsnews::listedItems(db(), h.selectedRegionDone, h.DCountryID)) {
        // These two follow the item in hand; after the loop they keep the last item's values, and
        // an empty list leaves them unchanged.
        TargetRPlayerID = item->TargetRPlayerID;
        opCeaseFireData = relationsnews::proposalState(*item);
        DataList.push_back(relationsnews::makeRecord(h, *item, checkPrime_));
    }
    // Starts after all records are made, so DataList no longer grows while references to its
    // elements are in use.
    for (const GameNewsRelationsData& record : DataList) spawnDataRow(record);
}

// The mark is one input to whether a row can be answered. State 3 addressed to the player, with
// CiviliansX at 1 and a proposer still at an ordinary level, gets its id marked by makeRecord;
// once accepted the state is 103, which sets no mark and shows the answer given.
void showGameNewsRelations::spawnDataRow(const GameNewsRelationsData& record) {
    using Item = GameNewsRelationsItem;
    const Zimo_Handler& h = handler();
    engine::GameObject& row = spawnRow(*GameNewsRelationsItem_);
    const bool answerable =
        gameNewsRelationsAnswerable(record, h.PlayerIDX, checkPrime_.marked(record.RelationsID), h.CiviliansX);
    fillGameNewsRelationsRow(row, record, {.accessible = activateAccessible}, answerable);

    engine::GameObject& primary = rowElement(row, Item::kPrimaryPath);
    engine::GameObject& target = rowElement(row, Item::kTargetPath);
    // The country is captured by value, because the record belongs to DataList and is gone after
    // the next fill.
    primary.getComponent<engine::Button>()->onClick([this, country = record.PrimaryPlayerID] { narrowTo(country); });
    target.getComponent<engine::Button>()->onClick([this, country = record.TargetPlayerID] { narrowTo(country); });
    if (activateAccessible) {
        setSpoken(primary, shown(Map::CountryText(record.PrimaryPlayerID)));
        setSpoken(target, shown(Map::CountryText(record.TargetPlayerID)));
    }

    // With the screen reader the sentence answers too, as a larger target than the button.
    engine::GameObject& sentence = rowElement(row, Item::kTextPath);
    const bool sentenceAnswers = activateAccessible && answerable;
    // Off for rows that cannot be answered, so the sentence takes no pointer hits there.
    sentence.getComponent<engine::Text>()->raycastTarget = sentenceAnswers;
    if (sentenceAnswers)
        sentence.getComponent<engine::Button>()->onClick([this, id = record.RelationsID] { answer(id); });
    else
        sentence.getComponent<engine::Button>()->onClick([] {});
    if (answerable)
        rowElement(row, Item::kAnswerPath).getComponent<engine::Button>()->onClick([this, id = record.RelationsID] {
            answer(id);
        });
}

// Asks for the fill instead of running it: the call comes from a button inside a row, and fillList
// removes the rows.
void showGameNewsRelations::narrowTo(int country) {
    Zimo_Handler& h = handler();
    updateData = true;
    h.selectedRegionDone = RegionCode::OneCountry;
    h.DCountryID = country;
}

void showGameNewsRelations::answer(int relationsID) {
    // Written before the menu opens, since newID is how the chosen item is handed over.
    handler().newID = relationsID;
    open(ScreenId::menuSelectDiplomacyNews, {.stopSound = false});
}

void showGameNewsRelations::showRegionSelection() {
    handler().DCountryID = 0;
    runRegion = false;
    open(ScreenId::menuSelectRegionScreen);
}

void showGameNewsRelations::loadMyCountryNews() {
    Zimo_Handler& h = handler();
    // Takes the same route as narrowTo, with the player's own country; runRegion is not touched.
    updateData = true;
    h.selectedRegionDone = RegionCode::OneCountry;
    h.DCountryID = h.PlayerIDX;
}

void showGameNewsRelations::showAllCountriesData() {
    Zimo_Handler& h = handler();
    h.DCountryID = 0;
    h.selectedRegionDone = RegionCode::EveryCountry;
    // Goes through the runRegion route, so the next frame refreshes the texts as well as the rows.
    runRegion = false;
}
