/*
 * Shows the money figures of the player's country and, once a region is applied, a list of its
 * trade partners with the level and balance of each trade. The handler's selectedRegionDone
 * decides what is visible: 0 gives the hint to select a region, 1 or more the list. A cleared
 * runRegion means that a region waits to be applied, and updateData that the list is to be built
 * after the screen is shown; everyFrame acts on both. refresh computes the figures and UpdatePanel
 * uses one of them for every balance, so a newly chosen region needs the refresh first.
 */
#include "screens/diplomacy/show_game_economy.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "rules/economy/economy.h"
#include "screens/diplomacy/leader_header.h"
#include "screens/rows/game_row_parts.h"
#include "screens/shared/region_filter.h"
#include "state/arith.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/create_regions_in_db.h"
#include "world/map.h"

namespace {

// The screen's sound: the second waiting sound, looped.
constexpr int kEconomySound = OtherSound::Waiting2;

constexpr float kHeaderHeight = 330.0f, kPortraitSide = 170.0f, kFigureHeight = 75.0f;
constexpr float kFilterHeight = 120.0f, kRegionHeight = 60.0f, kHeadingsHeight = 60.0f;

// The name of a region code shown over the list; the every-country list shows none.
ScreenKit::Key regionNameKey(int region) {
    switch (region) {
        case RegionCode::NorthAmerica: return &LanguageData::_GAMENEW9;
        case RegionCode::SouthAmerica: return &LanguageData::_GAMENEW10;
        case RegionCode::Europe: return &LanguageData::_united_nations_3;
        case RegionCode::Asia: return &LanguageData::_united_nations_4;
        case RegionCode::Africa: return &LanguageData::_united_nations_6;
        case RegionCode::Oceania: return &LanguageData::_GAMENEW11;
        // Also reached for the every-country code and for 0, so the caller has to test the key for
        // null before using it.
        default: return nullptr;
    }
}

// Expects an amount that is already formatted: "1,250" becomes "$1,250 " followed by the
// language's word for million.
std::string millions(const LanguageData& texts, const std::string& amount) {
    return "$" + amount + " " + texts._million.InnerText();
}

// A figure line: its label, ": " and the amount in millions with group separators.
std::string figure(const LanguageData& texts, ScreenKit::Key label, int amount) {
    return (texts.*label).InnerText() + ": " + millions(texts, Functions::getFormatedAmount(amount));
}

}  // namespace

void showGameEconomy::receive(ScreenContext& context, const Args& args) {
    // The flag belongs to the screen's component, not to the class, so the screen must already
    // exist in the context when an opener sends a request. A request left false changes nothing.
    if (args.applyRegion) context.object(kId)->getComponent<showGameEconomy>()->runRegion = false;
}

void showGameEconomy::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEBUTTON7, [this] { showGameMenu(); });
    title = &frame.title;
    title->gameObject().setName("title");
    fittedText(*title, th.title, title->alignment);
    buildHeader(kit, frame.body);
    // The list begins right under the region line: 330 + 120 + 60 is 510, plus the three spacings
    // above the header, the filters and the region line. A change to one of these bands has to be
    // carried into this sum.
    buildList(kit, frame.body, kHeaderHeight + kFilterHeight + kRegionHeight + 3 * th.spacing);
    // The leading :: is needed because the member of the same name hides the row type inside this
    // class.
    GameEconomyItem = &::GameEconomyItem::buildTemplate(kit, gameObject());
    kit.followsDirection(*GameEconomyItem);

    // The first activation: no region applied yet, so the in-game menu's every-country choice
    // holds when the screen is first opened.
    runRegion = false;
    // While this is 0, everyFrame does not act on the cleared runRegion. When a region is set
    // later, the flag is still cleared and the region is applied on the next frame.
    handler().selectedRegionDone = 0;
}

void showGameEconomy::buildHeader(ScreenKit& kit, engine::GameObject& body) {
    const engine::Theme& th = engine::theme();
    const auto left = engine::TextAlignment::MiddleLeft;
    const LeaderHeader header = leaderHeader(kit, body, kHeaderHeight, kPortraitSide);
    menuIcon = &header.menuIcon;
    engine::GameObject& figures = header.beside;
    // Centres the four lines in the header: (330 - 300) / 2 leaves 15 above, so they start at 15,
    // 90, 165 and 240 and end at 315.
    float top = (kHeaderHeight - 4 * kFigureHeight) / 2;
    // Each pair holds the address of a member pointer and the name of its line, so the loop fills
    // the members itself. The order here is the order on the screen from top to bottom.
    for (auto [slot, name] :
         {std::pair{&totalShowText, "totalShowText"}, std::pair{&eMoneyGetPerTurnText, "eMoneyGetPerTurnText"},
          std::pair{&tradeShowText, "tradeShowText"}, std::pair{&taxesShowText, "taxesShowText"}}) {
        *slot = &kit.text(figures, name, th.body);
        (*slot)->gameObject().rect().topBand(kFigureHeight, top);
        fittedText(**slot, th.body, left);
        top += kFigureHeight;
    }
    eMoneyGetPerTurnText->color = th.accent;

    // The trade list's controls: every country, or back to the screen without a list.
    const float filterTop = kHeaderHeight + 2 * th.spacing;
    engine::GameObject& filters = body.createChild("Filters");
    filters.rect().topBand(kFilterHeight, filterTop, th.padding, th.padding);
    engine::Button& region =
        kit.button(filters, "showRegionSelection", &LanguageData::_GAMEDETX555, [this] { showRegionSelection(); });
    engine::RectTransform& r = region.gameObject().rect();
    r.stretch(0.0f, 0.0f, th.spacing / 2, 0.0f);
    // The region button takes the left 60 percent and the reload button the rest. Each gives up
    // half a spacing at the shared edge, which leaves one whole spacing between them.
    r.anchorMax = {0.6f, 1.0f};
    engine::Button& reload =
        kit.button(filters, "reloadScreen", &LanguageData::_MULTIPL173, [this] { reloadScreen(); });
    imageNewsTop = &reload.gameObject();
    engine::RectTransform& rr = imageNewsTop->rect();
    rr.stretch(th.spacing / 2, 0.0f, 0.0f, 0.0f);
    rr.anchorMin = {0.6f, 0.0f};
    for (engine::GameObject* piece : {&header.band, &filters}) kit.followsDirection(*piece);

    gameDate = &kit.text(body, "gameDate", th.body);
    gameDate->gameObject().rect().topBand(kRegionHeight, filterTop + kFilterHeight + th.spacing, th.padding,
                                          th.padding);
    fittedText(*gameDate, th.body, engine::TextAlignment::MiddleCenter).color = th.accent;
}

void showGameEconomy::buildList(ScreenKit& kit, engine::GameObject& body, float top) {
    const engine::Theme& th = engine::theme();
    // Shown while no region is applied.
    scrollView_checked = &body.createChild("scrollView_checked");
    scrollView_checked->rect().stretch(th.padding, 0.0f, th.padding, top);
    engine::Text& hint = kit.text(*scrollView_checked, "SelectRegionHint", &LanguageData::_GAMENEW8, th.heading);
    hint.gameObject().rect().topBand(3 * kHeadingsHeight, 2 * kHeadingsHeight);
    fittedText(hint, th.heading, engine::TextAlignment::MiddleCenter, true).color = th.textMuted;

    scroll_economy_content = &body.createChild("scroll_economy_content");
    // Lies in the same place as the hint, below the same top edge; refresh activates exactly one
    // of the two.
    scroll_economy_content->rect().stretch(0.0f, 0.0f, 0.0f, top);
    engine::GameObject& headings = scroll_economy_content->createChild("Headings");
    headings.rect().topBand(kHeadingsHeight, 0.0f, th.padding, th.padding);
    // Over the row's portrait, its level and its balance (the name is on the portrait's line).
    constexpr float levelFrom = 180.0f / gamerows::kRowWidth, balanceFrom = 590.0f / gamerows::kRowWidth;
    // from and to are fractions of the headings' width and become the horizontal anchors. Each
    // column ends where the next begins, so moving a boundary shifts both neighbours.
    struct Heading {
        const char* name;
        ScreenKit::Key key;
        float from, to;
        engine::TextAlignment alignment;
    };
    const auto left = engine::TextAlignment::MiddleLeft;
    for (const Heading& h : {Heading{"countryNameText", &LanguageData::_leader_countryname, 0.0f, levelFrom,
                                     engine::TextAlignment::MiddleCenter},
                             Heading{"tradeStatusText", &LanguageData::_GAMEDETX555, levelFrom, balanceFrom, left},
                             Heading{"tradeBalanceText", &LanguageData::_GAMEDETX705, balanceFrom, 1.0f, left}}) {
        engine::Text& t = kit.text(headings, h.name, h.key, th.small);
        engine::RectTransform& r = t.gameObject().rect();
        r.stretch(th.spacing / 2, 0.0f, th.spacing / 2, 0.0f);
        r.anchorMin = {h.from, 0.0f};
        r.anchorMax = {h.to, 1.0f};
        fittedText(t, th.small, h.alignment).color = th.textMuted;
    }
    kit.followsDirection(headings);
    engine::GameObject& listArea = scroll_economy_content->createChild("TradeList");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeadingsHeight + th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "scrollViewCheck");
    list.content.setName("Container");
    // The parent of the rows: SpawnDataPrefab clones the hidden template into it.
    Container = &list.content;
}

void showGameEconomy::whenShown() {
    Zimo_Handler& h = handler();
    // Games stored before the region table existed get it now.
    if (db().checkRegionCountriesAdded() == 0) CreateRegionsInDB::createRegions(db());
    playScreenSound(kEconomySound, true);
    // Has the list built even when no new region waits, since hiding the screen emptied DataList.
    updateData = true;
    h.VerifyScreen = ScreenNumber::Economy;
    h.showScreenNumber = ScreenNumber::Economy;
}

void showGameEconomy::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    const EconomyFigures f = economyFigures(h);
    // Kept in members because the list is built outside this method: UpdatePanel passes
    // getCivilianMoney into every partner's balance.
    civiliansCalc = f.civiliansCalc;
    getCivilianMoney = f.getCivilianMoney;
    CivlianMoneyCK = f.CivlianMoneyCK;
    TotalMoneyNextTurn = f.TotalMoneyNextTurn;

    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    title->setText(
        shown(texts._GAMEBUTTON7.InnerText() + " & " + texts._aid.InnerText() + " & " + texts._GAMEDETX70.InnerText()));
    eMoneyGetPerTurnText->setText(shown(figure(texts, &LanguageData::_GAMEDETX72, TotalMoneyNextTurn)));
    totalShowText->setText(shown(figure(texts, &LanguageData::_sandbox_6, h.MoneyX)));
    // Trade is what remains of the next turn's income after the taxes: 500 in total with 320 of
    // taxes shows 180. The subtraction is done in 64 bits and then clamped, so -2,000,000,000 less
    // 1,000,000,000 gives the lowest int and does not wrap round to a positive amount.
    const int trade = clampToInt32(static_cast<std::int64_t>(TotalMoneyNextTurn) - CivlianMoneyCK);
    tradeShowText->setText(shown(figure(texts, &LanguageData::_GAMEDETX70, trade)));
    taxesShowText->setText(shown(figure(texts, &LanguageData::_GAMEDETX65, CivlianMoneyCK)));

    const bool listed = h.selectedRegionDone >= 1;
    scrollView_checked->setActive(!listed);
    scroll_economy_content->setActive(listed);
    if (h.selectedRegionDone == RegionCode::EveryCountry) {
        // Emptied explicitly, or the name of a region chosen earlier would stay above the list of
        // every country.
        gameDate->setText("");
    } else if (ScreenKit::Key key = regionNameKey(h.selectedRegionDone)) {
        gameDate->setText(shown(texts, key));
    }
    if (screenReaderOn())
        setSpoken(*imageNewsTop, shown(texts._MULTIPL173.InnerText() + " " + texts._GAMEBUTTON7.InnerText()));
}

void showGameEconomy::everyFrame() {
    Zimo_Handler& h = handler();
    // Two cases: without a region, or with one already applied, only updateData can cause a build;
    // a chosen region with runRegion still cleared goes to the other branch. On an ordinary frame
    // neither applies and the method returns at once.
    if (h.selectedRegionDone <= 0 || runRegion) {
        if (!updateData) return;
        updateData = false;
        UpdatePanel();
        requestRefresh();
    } else {
        // A region newly chosen: the figures first, then its list.
        runRegion = true;
        // The refresh has to come first, because the balances in the list are computed from the
        // getCivilianMoney it stores. It also switches from the hint to the list. runRegion is
        // already set above, so this branch runs once for each request.
        requestRefresh();
        UpdatePanel();
    }
}

void showGameEconomy::requestRefresh() { refreshNow(); }

void showGameEconomy::UpdatePanel() {
    // One list per build, from nothing.
    kit().destroyClones();
    // The records go together with the cloned rows; otherwise each build would append the same
    // partners to the old ones.
    DataList.clear();
    const Zimo_Handler& h = handler();
    const LanguageData& texts = language().getLanguageText();
    for (const TradePartner& p : tradePartners(db(), h, h.selectedRegionDone)) {
        // Only the partner's id and trade level vary from row to row; the money and the two
        // technology values are the player's. The money is the one stored by the last refresh, not
        // read anew here.
        const int balance =
            Economy::CalcTradeProfits(getCivilianMoney, h.TechEducationX, h.TechBanksX, h.PlayerIDX, p.id, p.level);
        // The record holds finished texts, so a change of language or of a figure reaches the rows
        // only through another build.
        DataList.emplace_back(Map::CountryLeaderImageSprite(p.id), shown(" " + Map::CountryText(p.id)),
                              shown(Economy::EconomyTradeLevelText(p.level)),
                              shown(millions(texts, Functions::getFormatedAmount(balance))));
    }
    for (const GameEconomyData& data : DataList) SpawnDataPrefab(data);
}

void showGameEconomy::SpawnDataPrefab(const GameEconomyData& data) {
    // The screen reader's state is read while the row is made; turning the reader on later affects
    // the rows from the next build.
    fillGameEconomyRow(kit().cloneRow(*GameEconomyItem, *Container), data, RowFill{.accessible = screenReaderOn()});
}

// Drops only the records. The cloned rows stay under Container until the next UpdatePanel destroys
// them.
void showGameEconomy::whenHidden() { DataList.clear(); }

void showGameEconomy::showGameMenu() { open(ScreenId::menuSelectMain); }

// Chooses every country at once and opens no other screen. Nothing is rebuilt here: with runRegion
// cleared, the next everyFrame refreshes the figures and then builds the list.
void showGameEconomy::showRegionSelection() {
    stopSound();
    runRegion = false;
    handler().selectedRegionDone = RegionCode::EveryCountry;
    handler().showGameEconomyReloadOnce = true;
}

void showGameEconomy::reloadScreen() {
    runRegion = false;
    handler().selectedRegionDone = 0;
    // Needed at once, because with region 0 everyFrame does nothing unless updateData is raised.
    // The refresh hides the list and brings back the hint; the rows are not destroyed, and
    // runRegion stays cleared for the next choice.
    requestRefresh();
}
