/*
 * Shows a scrolling list of countries with their relation to the viewed country, which is the
 * player's own or one picked by its portrait. Taps and other screens mostly change the handler's
 * view settings and the flags activateUpdate and runRegion; everyFrame acts on these by rebuilding
 * the rows and then refreshing the texts. rebuild loads the viewed country's relation row and
 * stores its tally, which UpdatePanel and refresh both read, so it has to come first.
 */
#include "screens/diplomacy/show_game_diplomacy.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/diplomacy_layout.h"
#include "screens/rows/row_pair.h"
#include "screens/shared/region_filter.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"
#include "world/map_rows.h"

namespace {

constexpr float kTopHeight = 170.0f, kPortraitSide = 150.0f, kMoneyIconSide = 96.0f, kBandHeight = 120.0f;

// The path must lead to an element that has a Button, as the result is dereferenced at once.
engine::Button& buttonAt(engine::GameObject& row, std::string_view path) {
    return *rowElement(row, path).getComponent<engine::Button>();
}

}  // namespace

// Called for the list's screen object, which must already exist under kId. It only sets flags; the
// work follows in everyFrame. Clearing runRegion lets a finished region choice take effect, while
// activateUpdate forces a rebuild in any case.
void showGameDiplomacy::receive(ScreenContext& context, const Args& args) {
    showGameDiplomacy& list = *context.object(kId)->getComponent<showGameDiplomacy>();
    if (args.applyRegion) list.runRegion = false;
    if (args.rebuild) list.activateUpdate = true;
}

void showGameDiplomacy::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_relations, [this] { showGameMenu(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;

    // The top: the player's money (or the viewed country) before the player's leader, in reading order.
    engine::GameObject& top = frame.body.createChild("Top");
    top.rect().topBand(kTopHeight, th.spacing, th.padding, th.padding);

    imageViewTop = &top.createChild("imageViewTop");
    imageViewTop->rect().anchorAt({1.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    imageViewTop->rect().pivot = {1.0f, 0.5f};
    menuIcon = &imageViewTop->addComponent<engine::Image>();
    menuIcon->preserveAspect = true;
    imageViewTop->addComponent<engine::Button>().onClick([this] { showGameMenu(); });
    kit.speaks(*imageViewTop, &LanguageData::_GAMEUPDATE1005);

    // The money line leads back to the player's own relations.
    backDiplomacy = &top.createChild("backDiplomacy");
    // The right edge stays free for the portrait, 150 wide, plus one padding.
    backDiplomacy->rect().stretch(0.0f, 0.0f, kPortraitSide + th.padding, 0.0f);
    // The image is fully transparent but gives the button an area to tap. The picture and the text
    // inside it turn raycastTarget off, so they do not take the tap themselves.
    backDiplomacy->addComponent<engine::Image>().color = engine::Color::rgb8(0, 0, 0, 0);
    backDiplomacy->addComponent<engine::Button>().onClick([this] { reloadDiplomacyScreen(); });
    imageMoneyTop = &kit.picture(*backDiplomacy, "imageMoneyTop", "Sprites/drawable-xxxhdpi/m_money");
    imageMoneyTop->preserveAspect = true;
    imageMoneyTop->raycastTarget = false;
    wMoney = &kit.text(*backDiplomacy, "wMoney", th.heading);
    fittedText(*wMoney, th.heading, engine::TextAlignment::MiddleLeft, true);
    wMoney->raycastTarget = false;
    placeMoneyIcon();

    // The filter band.
    engine::GameObject& band = frame.body.createChild("Filters");
    // The top part starts one spacing down and is 170 high, so the second spacing is the gap below
    // it. The list then starts at 290 plus three spacings.
    const float bandTop = kTopHeight + 2 * th.spacing;
    band.rect().topBand(kBandHeight, bandTop, th.padding, th.padding);
    struct Control {
        const char* name;
        ScreenKit::Key caption;
        void (showGameDiplomacy::*action)();
    };
    constexpr Control kControls[] = {
        {"showRegionSelection", &LanguageData::_GAMENEW8, &showGameDiplomacy::showRegionSelection},
        {"showAllCountries", &LanguageData::_MULTIPL199, &showGameDiplomacy::showAllCountries},
        {"loadDiplomacyMainMenu", &LanguageData::_GAMEUPDATE1309, &showGameDiplomacy::loadDiplomacyMainMenu},
    };
    constexpr float share = 1.0f / static_cast<float>(std::size(kControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const Control& c = kControls[i];
        // The member pointer is copied into the lambda, because the loop's reference c is gone by
        // the time the button is tapped.
        engine::Button& b = kit.button(band, c.name, c.caption, [this, action = c.action] { (this->*action)(); });
        engine::RectTransform& r = b.gameObject().rect();
        // Each button covers a third of the band, the middle one from 1/3 to 2/3. Only inner edges
        // are inset, by half a spacing each, so neighbours stand one spacing apart and the outer
        // edges stay flush.
        r.stretch(i == 0 ? 0.0f : th.spacing * 0.5f, 0, i + 1 == std::size(kControls) ? 0.0f : th.spacing * 0.5f, 0);
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
    }

    // The list, and in its place the message of an empty ally or war list.
    const float listTop = bandTop + kBandHeight + th.spacing;
    tbl_diplomacy_content = &frame.body.createChild("tbl_diplomacy_content");
    tbl_diplomacy_content->rect().stretch(0.0f, 0.0f, 0.0f, listTop);
    engine::kit::ScrollList list = kit.scrollList(*tbl_diplomacy_content, "scrollViewCheck");
    scrollViewCheck = &list.root;
    list.content.setName("Container");
    Container = &list.content;

    CaseTypeNo = &frame.body.createChild("CaseTypeNo");
    CaseTypeNo->rect().stretch(th.padding, 0.0f, th.padding, listTop);
    CaseTypeNoTxt = &kit.text(*CaseTypeNo, "CaseTypeNoTxt", th.heading);
    CaseTypeNoTxt->gameObject().rect().topBand(kBandHeight * 2, th.padding * 2);
    fittedText(*CaseTypeNoTxt, th.heading, engine::TextAlignment::MiddleCenter, true);
    CaseTypeNo->setActive(false);

    // The template is built once and cloned for each row by spawnRow. The leading :: is needed
    // because the member of the same name hides the type.
    GameDiplomacyItem = &::GameDiplomacyItem::buildTemplate(kit, gameObject());
    for (engine::GameObject* piece : {&top, &band, GameDiplomacyItem}) kit.followsDirection(*piece);
}

// The money picture stands before its line (on the right where the line reads right to left, as
// the top follows the direction).
void showGameDiplomacy::placeMoneyIcon() {
    const engine::Theme& th = engine::theme();
    imageMoneyTop->gameObject().rect().anchorAt({0.0f, 0.5f}, {kMoneyIconSide, kMoneyIconSide});
    imageMoneyTop->gameObject().rect().pivot = {0.0f, 0.5f};
    wMoney->gameObject().rect().stretch(kMoneyIconSide + th.padding, 0.0f, 0.0f, 0.0f);
}

void showGameDiplomacy::fastScrollUp() { Container->rect().anchoredPosition = {0.0f, 0.0f}; }

void showGameDiplomacy::whenShown() {
    Zimo_Handler& h = handler();
    fastScrollUp();
    h.getPlayingCountryData();
    // The list's own screen sound, number 5 of the screen sounds.
    playScreenSound(OtherSound::UnitedNations, false);
    h.getZombiesData();
    h.VerifyScreen = ScreenNumber::Diplomacy;
    h.showScreenNumber = ScreenNumber::Diplomacy;
    // Read once per showing and used for every row built until the next one, whereas refresh asks
    // screenReaderOn() again each time.
    activateAccessible = screenReaderOn();
    // The rows are not built here; the flag makes the next everyFrame rebuild and refresh them.
    activateUpdate = true;
    h.showGameDiplomacyReloadOnce = true;
}

void showGameDiplomacy::firstShowing() {
    Zimo_Handler& h = handler();
    // With runRegion false, a region choice that is already done is enough for everyFrame to build
    // the list, even though activateUpdate is cleared here.
    runRegion = false;
    activateUpdate = false;
    viewPlayersRelations(h, DiplomacyShow::EveryRelation);
    ensureRegionRows(db());
}

void showGameDiplomacy::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    tbl_diplomacy_content->setActive(true);
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    imageMoneyTop->setSprite(diplomacyMoneyPicture(h));
    wMoney->setText(shown(diplomacyMoneyLine(texts, h)));

    // The list is shown and the message hidden first, because the last refresh may have left them
    // the other way round. The tally comes from the last rebuild, and only when it yields a
    // message do the two change places.
    CaseTypeNo->setActive(false);
    const DiplomacyTally tally{typeShowX, dipAlliances, dipWars};
    if (const ScreenKit::Key message = emptyListMessage(tally, h.diplomacyTypeShow)) {
        CaseTypeNo->setActive(true);
        CaseTypeNoTxt->setText(shown(texts, message));
        tbl_diplomacy_content->setActive(false);
    }
    if (screenReaderOn())
        setSpoken(*backDiplomacy, shown(texts._relations.InnerText() + " " + texts._select.InnerText()));
}

void showGameDiplomacy::everyFrame() {
    // Work is due when a region choice is done but not yet applied, or when an update was asked
    // for. selectedRegionDone is not reset here, so runRegion is what keeps the list from being
    // rebuilt on every frame.
    if (!((handler().selectedRegionDone >= 1 && !runRegion) || activateUpdate)) return;
    // One rebuild serves both reasons. It runs before refreshNow because refresh picks the
    // empty-list message from the counts stored here. If both blocks below apply, only the refresh
    // is repeated.
    rebuild();
    if (!runRegion) {
        runRegion = true;
        refreshNow();
    }
    if (activateUpdate) {
        activateUpdate = false;
        refreshNow();
    }
}

// Escape shows the in-game menu as it stands, without refreshing it.
void showGameDiplomacy::onEscape() { open(ScreenId::menuSelectMain, {.setFlag = false}); }

void showGameDiplomacy::rebuild() {
    Zimo_Handler& h = handler();
    const int viewed = viewedCountry(h);
    // Loads the viewed country's row into relationsIDX, from which the tally is taken and which
    // UpdatePanel reads again.
    h.getPlayerRelationDataX(viewed);
    const DiplomacyTally tally = tallyViewedRow(h.relationsIDX, h.diplomacyTypeShow);
    typeShowX = tally.typeShowX;
    dipAlliances = tally.dipAlliances;
    dipWars = tally.dipWars;
    UpdatePanel();
}

void showGameDiplomacy::UpdatePanel() {
    Zimo_Handler& h = handler();
    // Rebuilt from nothing: whatever the last rebuild showed goes.
    kit().destroyClones();
    DataList.clear();
    const int viewed = viewedCountry(h);
    const IntArray viewedRow = h.relationsIDX;
    // Uses the typeShowX that rebuild has just stored, so UpdatePanel depends on being called
    // after the tally. DataList is completed first and the rows are then created in the same
    // order.
    for (int c : listedCountries(h, db(), viewed, viewedRow, h.diplomacyTypeShow, typeShowX))
        DataList.push_back(diplomacyRow(c, world::entry(viewedRow, c)));
    for (const GameDiplomacyData& record : DataList)
        spawnRow(record, world::entry(viewedRow, record.CountryID), viewed);
}

void showGameDiplomacy::spawnRow(const GameDiplomacyData& record, int entry, int viewed) {
    engine::GameObject& row = kit().cloneRow(*GameDiplomacyItem, *Container);
    fillGameDiplomacyRow(row, record, RowFill{.accessible = activateAccessible});
    // The lambdas below capture this copy and not the record, which lives in DataList and is gone
    // after the next clear.
    const int country = record.CountryID;

    engine::Button& portrait = buttonAt(row, GameDiplomacyTaps::portrait);
    if (portraitViewsCountry(entry)) {
        // The tap changes the viewed country and only asks for an update. Rebuilding at once would
        // destroy all cloned rows, including the one whose button is still running this action.
        portrait.onClick([this, country] {
            viewCountryRelations(handler(), country);
            activateUpdate = true;
        });
    } else {
        portrait.onClick([] {});
    }
    if (activateAccessible) setSpoken(rowElement(row, GameDiplomacyTaps::portrait), record.CountryName);

    engine::Button& relation = buttonAt(row, GameDiplomacyTaps::relation);
    engine::Button& action = buttonAt(row, GameDiplomacyTaps::action);
    if (rowActionable(handler(), viewed, country, entry)) {
        // The relation and action buttons share this handler. DCountryID is set before the menu
        // opens, because it carries the chosen country on; the military-aid pop-up, for one, takes
        // its receiver from it.
        auto act = [this, country] {
            handler().DCountryID = country;
            loadDiplomacyOptions();
        };
        relation.onClick(act);
        action.onClick(act);
        if (activateAccessible) setSpoken(rowElement(row, GameDiplomacyTaps::action), record.CountryName);
    } else {
        // A row that allows no action stays in the list, but both of its buttons do nothing when
        // tapped.
        relation.onClick([] {});
        action.onClick([] {});
        showGameDiplomacyActionUnwired(row);
    }
}

void showGameDiplomacy::showGameMenu() { open(ScreenId::menuSelectMain); }

void showGameDiplomacy::showRegionSelection() {
    Zimo_Handler& h = handler();
    // Clearing runRegion lets everyFrame apply the region choice once. The view goes back to the
    // player's own country and every relation, so no earlier ally or war list or foreign view
    // narrows the result.
    runRegion = false;
    h.diplomacyTypeShow = DiplomacyShow::EveryRelation;
    h.diplomacyCountryID = h.PlayerIDX;
    open(ScreenId::menuSelectRegionScreen);
}

void showGameDiplomacy::showAllCountries() {
    stopSound();
    // Here the rebuild depends on the region condition: everyFrame acts once selectedRegionDone is
    // 1 or more.
    runRegion = false;
    viewPlayersRelations(handler(), DiplomacyShow::EveryRelation);
}

void showGameDiplomacy::reloadDiplomacyScreen() {
    stopSound();
    viewPlayersRelations(handler(), DiplomacyShow::EveryRelation);
    // Forces the rebuild whatever the state of the region choice, so the player's own relations
    // replace a viewed country's on the next frame.
    activateUpdate = true;
}

void showGameDiplomacy::loadDiplomacyMainMenu() { open(ScreenId::menuSelectDiplomacyMain); }

void showGameDiplomacy::loadDiplomacyOptions() { open(ScreenId::menuSelectDiplomacyAction); }
