#include "screens/end/show_game_high_score.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/end/high_score_records.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

constexpr float kHeaderHeight = 170.0f, kPortraitSide = 150.0f, kHeadingsHeight = 70.0f;

struct Heading {
    const char* name;
    ScreenKit::Key key;
};
// The column labels in the order of the row's texts.
constexpr Heading kHeadings[] = {
    {"countryName", &LanguageData::_leader_countryname}, {"countryLand", &LanguageData::_rpland},
    {"countryConquest", &LanguageData::_MULTIPL170},     {"countryDifficulty", &LanguageData::_difficulty},
    {"countryDate", &LanguageData::_GAMEDETX345},        {"countryScore", &LanguageData::_GAMEDETX452},
};

}  // namespace

void showGameHighScore::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_achievements5, [this] { backToMain(); });
    frame.title.gameObject().setName("title");

    // The stored game's leader and the table's heading.
    engine::GameObject& header = frame.body.createChild("Header");
    header.rect().topBand(kHeaderHeight, th.spacing, th.padding, th.padding);
    menuIcon = &kit.picture(header, "menuIcon", "");
    menuIcon->gameObject().rect().anchorAt({0.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    menuIcon->gameObject().rect().pivot = {0.0f, 0.5f};
    menuIcon->raycastTarget = false;
    engine::Text& gameDate = kit.text(header, "gameDate", &LanguageData::_GAMEDETX400, th.heading);
    gameDate.gameObject().rect().stretch(kPortraitSide + th.padding, 0.0f, 0.0f, 0.0f);
    gameDate.alignment = engine::TextAlignment::MiddleLeft;
    gameDate.autoSize = true;
    gameDate.maxSize = th.heading;
    gameDate.minSize = th.small;

    // The column labels, one band over the rows.
    engine::GameObject& headings = frame.body.createChild("Headings");
    headings.rect().topBand(kHeadingsHeight, kHeaderHeight + 2 * th.spacing, th.padding, th.padding);
    constexpr float share = 1.0f / static_cast<float>(std::size(kHeadings));
    for (std::size_t i = 0; i < std::size(kHeadings); ++i) {
        engine::Text& t = kit.text(headings, kHeadings[i].name, kHeadings[i].key, th.small);
        engine::RectTransform& r = t.gameObject().rect();
        r.stretch(th.spacing * 0.25f, 0.0f, th.spacing * 0.25f, 0.0f);
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
        t.alignment = engine::TextAlignment::MiddleCenter;
        t.autoSize = true;
        t.maxSize = th.small;
        t.minSize = th.smallestReadable;
        t.wrap = true;
        t.color = th.textMuted;
    }

    engine::GameObject& listArea = frame.body.createChild("HighScores");
    listArea.rect().stretch(0.0f, 0.0f, 0.0f, kHeaderHeight + kHeadingsHeight + 3 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(listArea, "HighScoreList");
    list.content.setName("Container");
    Container = &list.content;

    GameHighScoreItem = &::GameHighScoreItem::buildTemplate(kit, gameObject());
}

void showGameHighScore::whenShown() {
    activateAccessible = screenReaderOn();
    updateData = true;
    handler().showScreenNumber = ScreenNumber::HighScores;
    playScreenSound(OtherSound::GameEnter, false);
}

void showGameHighScore::refresh(const LanguageData& /*texts*/) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
}

void showGameHighScore::everyFrame() {
    if (!updateData) return;
    updateData = false;
    UpdatePanel();
    refreshNow();
}

void showGameHighScore::UpdatePanel() {
    // One list per showing, whatever asked for it.
    kit().destroyClones();
    DataList = highScoreRecords(db(), static_cast<int>(config().integer(ConfigKeys::startYear)));
    for (const GameHighScoreData& data : DataList) SpawnDataPrefab(data);
}

void showGameHighScore::SpawnDataPrefab(const GameHighScoreData& data) {
    fillGameHighScoreRow(kit().cloneRow(*GameHighScoreItem, *Container), data,
                         RowFill{.accessible = activateAccessible});
}

void showGameHighScore::whenHidden() { DataList.clear(); }

void showGameHighScore::backToMain() { open(ScreenId::showGameStartScreen); }
