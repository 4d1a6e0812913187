/*
 * Shows the ranking table under the player's leader and the game date. The layout is built with an
 * empty list and a row template. Showing the screen raises updateData, and the next frame reads
 * the ranked rows into DataList, clones one row for each record and refreshes the header. Hiding
 * the screen empties DataList, which the next build relies on.
 */
#include "screens/news/show_game_ranks_and_power.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/news/ranking.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kHeaderHeight = 170.0f, kHeadingsHeight = 80.0f, kPortraitSide = 150.0f;

// A column heading over the rows' cells.
void heading(ScreenKit& kit, engine::GameObject& parent, const char* name, ScreenKit::Key key, RankColumn column,
             engine::TextAlignment alignment) {
    engine::Text& t = rankColumnText(kit, parent, name, column, alignment);
    kit.bind(t, key);
    t.color = engine::theme().textMuted;
}

}  // namespace

void showGameRanksAndPower::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_rankandpower, [this] { showGameMenu(); });

    // The player's leader and the game date.
    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    imageViewTop = &header.createChild("imageViewTop");
    imageViewTop->rect().anchorAt({0.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    imageViewTop->rect().pivot = {0.0f, 0.5f};
    kit.speaks(*imageViewTop, &LanguageData::_GAMEUPDATE1005);
    menuIcon = &kit.picture(*imageViewTop, "menuIcon", "");
    menuIcon->gameObject().rect().stretch();
    // The picture takes no taps itself.
    menuIcon->raycastTarget = false;
    gameDate = &kit.text(header, "gameDate", th.heading);
    gameDate->gameObject().rect().stretch(kPortraitSide + th.padding, 0.0f, 0.0f, 0.0f);
    gameDate->alignment = engine::TextAlignment::MiddleLeft;
    gameDate->autoSize = true;
    gameDate->maxSize = th.heading;
    gameDate->minSize = th.small;
    gameDate->wrap = false;

    // The column headings, over the rows inside the list's padding.
    engine::GameObject& headings = frame.body.createChild("Headings");
    // The bands are stacked with one spacing between them. With a spacing of 10 the header covers
    // 10 to 180, the headings 190 to 270, and the list starts at 280.
    headings.rect().topBand(kHeadingsHeight, kHeaderHeight + 2 * th.spacing, th.padding, th.padding);
    // One heading covers the portrait and the name, so it runs from the start of the first column
    // to the end of the second.
    const RankColumn nameColumn{RankColumns::portrait.from, RankColumns::name.to};
    const auto left = engine::TextAlignment::MiddleLeft;
    const auto right = engine::TextAlignment::MiddleRight;
    heading(kit, headings, "countryName", &LanguageData::_leader_countryname, nameColumn, left);
    heading(kit, headings, "countryLand", &LanguageData::_rpland, RankColumns::land, right);
    heading(kit, headings, "countryCivilians", &LanguageData::_GAMEDETX2, RankColumns::civilians, right);
    heading(kit, headings, "countryRebels", &LanguageData::_GAMEDETX3, RankColumns::rebels, right);
    heading(kit, headings, "countryConquest", &LanguageData::_GAMEDETX496, RankColumns::conquests, right);

    engine::GameObject& listArea = frame.body.createChild("Ranks");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + kHeadingsHeight + 3 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "RankList");
    Container = &list.content;

    // The leading :: names the type, which the member of the same name hides inside this class.
    GameRankItem = &::GameRankItem::buildTemplate(kit, gameObject());
    for (engine::GameObject* piece : {&header, &headings, GameRankItem}) kit.followsDirection(*piece);
}

void showGameRanksAndPower::whenShown() {
    // Read once per showing, so all rows of one list are filled the same way even if the screen
    // reader is switched meanwhile.
    activateAccessible = screenReaderOn();
    playScreenSound(OtherSound::Diplomacy, false);
    updateData = true;
    handler().showScreenNumber = ScreenNumber::Ranks;
}

void showGameRanksAndPower::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Comes first, so that the leader picture is chosen from the player's current data.
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    gameDate->setText(shown(texts._GAMEDETX345.InnerText() + ": " + Functions::showGameDate(h.TurnPassX, startYear)));
}

void showGameRanksAndPower::everyFrame() {
    if (!updateData) return;
    // Taken down before building, so the list is built on one frame and not on those that follow.
    updateData = false;
    buildList();
    refreshNow();
}

void showGameRanksAndPower::buildList() {
    // The records are appended without clearing, so a second build without whenHidden in between
    // would list each country twice.
    for (const Row<TblPower>& power : rankedPowerRows(db(), handler().gameScenario))
        DataList.push_back(gameRankRecord(*power));
    for (const GameRankData& record : DataList)
        fillGameRankRow(kit().cloneRow(*GameRankItem, *Container), record, RowFill{.accessible = activateAccessible});
}

void showGameRanksAndPower::whenHidden() { DataList.clear(); }

void showGameRanksAndPower::showGameMenu() { open(ScreenId::menuSelectMain); }
