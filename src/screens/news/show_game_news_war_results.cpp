#include "screens/news/show_game_news_war_results.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/ingame/menu_choice.h"
#include "screens/news/news_page_top.h"
#include "screens/news/show_game_news_war.h"
#include "screens/news/war_news_loader.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kTopHeight = 200.0f, kPortraitSide = 170.0f;
constexpr float kTitleHeight = 300.0f, kSidesHeight = 330.0f, kFlagHeight = 170.0f;
constexpr float kLineHeight = 72.0f, kMissileHeight = 300.0f, kIndustryHeight = 130.0f, kSuperPowersHeight = 180.0f;
// The columns of a losses line: the unit kind, the attacker's loss, the defender's.
constexpr float kLabelColumnEnd = 0.4f, kAttackerColumnEnd = 0.7f;

// A band of the report's scrolled content; the content's layout stacks the shown ones.
engine::GameObject& band(engine::GameObject& parent, std::string name, float height) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.rect().topBand(height);
    return o;
}

// A text filling the part min..max of its parent, shrinking to fit.
engine::Text& cell(ScreenKit& kit, engine::GameObject& parent, std::string name, engine::Vec2 min, engine::Vec2 max,
                   int size, engine::TextAlignment alignment, bool wrap) {
    engine::Text& t = kit.text(parent, std::move(name), size);
    engine::RectTransform& r = t.gameObject().rect();
    r.anchorMin = min;
    r.anchorMax = max;
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0.0f, 0.0f};
    r.sizeDelta = {-8.0f, -4.0f};
    t.alignment = alignment;
    t.wrap = wrap;
    t.autoSize = true;
    t.maxSize = size;
    t.minSize = 14;
    return t;
}

void setShownText(engine::Text& text, const std::string& value, bool shown) {
    text.gameObject().setActive(shown);
    if (shown) text.setText(value);
}

}  // namespace

showGameNewsWarResults::LineTexts showGameNewsWarResults::buildLine(ScreenKit& kit, engine::GameObject& parent,
                                                                    const std::string& group, const std::string& prefix,
                                                                    const char* labelSuffix, const char* attackerSuffix,
                                                                    const char* defenderSuffix) {
    const engine::Theme& th = engine::theme();
    LineTexts line;
    line.group = &band(parent, group, kLineHeight);
    const auto left = engine::TextAlignment::MiddleLeft, centre = engine::TextAlignment::MiddleCenter;
    line.label =
        &cell(kit, *line.group, prefix + labelSuffix, {0.0f, 0.0f}, {kLabelColumnEnd, 1.0f}, th.body, left, false);
    line.attacker = &cell(kit, *line.group, prefix + attackerSuffix, {kLabelColumnEnd, 0.0f},
                          {kAttackerColumnEnd, 1.0f}, th.body, centre, false);
    line.defender = &cell(kit, *line.group, prefix + defenderSuffix, {kAttackerColumnEnd, 0.0f}, {1.0f, 1.0f}, th.body,
                          centre, false);
    return line;
}

void showGameNewsWarResults::buildSides(ScreenKit& kit, engine::GameObject& content) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& sides = band(content, "Sides", kSidesHeight);
    const auto side = [&](const char* name, float from, float to, engine::Image*& flag, engine::Text*& caption,
                          const char* imageName, const char* captionName) {
        engine::GameObject& part = sides.createChild(name);
        part.rect().anchorMin = {from, 0.0f};
        part.rect().anchorMax = {to, 1.0f};
        part.rect().sizeDelta = {-th.spacing, 0.0f};
        flag = &kit.picture(part, imageName, "");
        flag->gameObject().rect().topBand(kFlagHeight);
        flag->preserveAspect = true;
        caption = &cell(kit, part, captionName, {0.0f, 0.0f}, {1.0f, 1.0f - kFlagHeight / kSidesHeight}, th.body,
                        engine::TextAlignment::MiddleCenter, true);
    };
    side("Attacker", 0.0f, 0.5f, img_country_attacker_, txt_country_attacker_, "img_country_attacker",
         "txt_country_attacker");
    side("Defender", 0.5f, 1.0f, img_country_defender_, txt_country_defender_, "img_country_defender",
         "txt_country_defender");
}

void showGameNewsWarResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_war_news_title, [this] { backToWarNews(); });
    frame.title.gameObject().setName("title");
    ExitIcon_ = &frame.backButton.gameObject();

    // The top: the date beside the player's leader, who leads to the news chooser.
    const NewsPageTop pageTop =
        buildNewsPageTop(kit, frame.body, kTopHeight, kPortraitSide, [this] { showGameMenu(); });
    engine::GameObject& top = pageTop.top;
    imageViewTop_ = &top;
    menuIcon_ = &pageTop.menuIcon;
    gameDate_ =
        &cell(kit, top, "gameDate", {0.0f, 0.0f}, {1.0f, 1.0f}, th.body, engine::TextAlignment::MiddleLeft, false);
    gameDate_->gameObject().rect().sizeDelta = {-(kPortraitSide + th.spacing), 0.0f};
    gameDate_->gameObject().rect().anchoredPosition = {-(kPortraitSide + th.spacing) * 0.5f, 0.0f};

    engine::GameObject& area = frame.body.createChild("Report");
    area.rect().stretch(0, 0, 0, kTopHeight + 2 * th.spacing);
    auto list = kit.scrollList(area, "scrollViewCheck");
    engine::GameObject& content = list.content;

    engine::GameObject& titleBand = band(content, "Title", kTitleHeight);
    titleTextAttacker_ = &cell(kit, titleBand, "titleTextAttacker", {0.0f, 0.0f}, {1.0f, 1.0f}, th.heading,
                               engine::TextAlignment::MiddleCenter, true);
    buildSides(kit, content);

    engine::GameObject& animation = band(content, "Animation", GifPlayer::kBoxSize);
    engine::GameObject& player = animation.createChild("gifPlayer");
    player.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    player.addComponent<engine::RawImage>();
    gifPlayer_ = &player.addComponent<GifPlayer>();
    gifDataContainer_ = &gameObject().addComponent<GifDataContainer>();
    gifDataContainer_->gifDatas = loadShippedSheets(engine().resources(), engine().log());

    // The results block stacks its shown lines.
    engine::GameObject& results = band(content, "warResultsShow", 0.0f);
    auto& stack = results.addComponent<engine::VerticalLayout>();
    stack.spacing = th.spacing * 0.5f;
    warResultsShow_ = &results;
    const auto& kinds = warReportUnitKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        units_[i] =
            buildLine(kit, results, kinds[i].group, kinds[i].prefix, "_txt", "_lost_attacker", "_lost_defender");
    ballistic_ = buildLine(kit, results, "warBattleBallistic", "ballistic", "_txt", "_text_defender", "_lost_defender");
    civilians_ = buildLine(kit, results, "warBattleCivilians", "civilians", "_txt", "_lost_attacker", "_lost_defender");
    warBattleBallisticAttack_ = &band(results, "warBattleBallisticAttack", kMissileHeight);
    txt_BallisticAttack_ = &cell(kit, *warBattleBallisticAttack_, "txt_BallisticAttack", {0.0f, 0.0f}, {1.0f, 1.0f},
                                 th.body, engine::TextAlignment::MiddleLeft, true);
    warBattleIndustryAttack_ = &band(results, "warBattleIndustryAttack", kIndustryHeight);
    txt_IndustryAttack_ = &cell(kit, *warBattleIndustryAttack_, "txt_IndustryAttack", {0.0f, 0.0f}, {1.0f, 1.0f},
                                th.body, engine::TextAlignment::MiddleLeft, true);

    engine::GameObject& superPowers = band(content, "warBattleSuperPowers", kSuperPowersHeight);
    txt_SuperPowers_ = &cell(kit, superPowers, "txt_SuperPowers", {0.0f, 0.0f}, {1.0f, 1.0f}, th.body,
                             engine::TextAlignment::MiddleCenter, true);
}

void showGameNewsWarResults::whenShown() {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getZombiesData();
    clearWarResults(h);
    const auto& page = screen<showGameNewsWar>(ScreenId::showGameNewsWar);
    for (const Row<TblWarNews>& item : db().getWarNewsID(h.newID)) page.loadWarNewsRow(*item);
    startRoutine(SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(h.WarType, h.WarWin), false));
    gifPlayer_->gifData = gifDataContainer_->firstContaining(Animations::GetWarGifByOP_Large(h.WarType, h.WarWin));
    h.showScreenNumber = ScreenNumber::WarReport;
}

void showGameNewsWarResults::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    menuIcon_->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    takeRebelsAsDefender(h);
    const bool reader = screenReaderOn();
    show(composeWarReport(h, reader));
    const auto startYear = static_cast<int>(config().integer(ConfigKeys::startYear));
    gameDate_->setText(shown(texts._GAMEDETX345.InnerText() + ": " + Functions::showGameDate(h.TurnPassX, startYear)));
    if (reader) {
        setSpoken(*ExitIcon_, shown(texts._BACK.InnerText() + " " + texts._war_news_title.InnerText()));
        setSpoken(*imageViewTop_, shown(texts._select.InnerText() + " " + texts._news.InnerText()));
    }
}

void showGameNewsWarResults::show(const WarReport& report) {
    titleTextAttacker_->setText(report.title);
    warResultsShow_->setActive(report.resultsShown);
    img_country_attacker_->setSprite(report.attacker.picture);
    txt_country_attacker_->setText(report.attacker.caption);
    img_country_defender_->setSprite(report.defender.picture);
    txt_country_defender_->setText(report.defender.caption);

    for (std::size_t i = 0; i < units_.size(); ++i) {
        const WarReportLine& line = report.units[i];
        units_[i].group->setActive(line.shown);
        if (!line.shown) continue;
        units_[i].label->setText(line.label);
        units_[i].attacker->setText(line.attacker);
        units_[i].defender->setText(line.defender);
    }

    ballistic_.group->setActive(report.missilesLostShown);
    if (report.missilesLostShown) {
        ballistic_.label->setText(report.missilesLostLabel);
        ballistic_.attacker->setText(report.missilesLostText);
        ballistic_.defender->setText(report.missilesLostAmount);
    }

    civilians_.group->setActive(report.civiliansShown);
    if (report.civiliansShown) {
        const engine::Color plain = engine::theme().text;
        civilians_.label->setText(report.civilians.label);
        civilians_.attacker->setText(report.civilians.attacker);
        civilians_.defender->setText(report.civilians.defender);
        civilians_.attacker->color = report.civiliansAttackerColor.value_or(plain);
        civilians_.defender->color = report.civiliansDefenderColor.value_or(plain);
    }

    baliMessage.clear();
    warBattleBallisticAttack_->setActive(report.missileAttackShown);
    if (report.missileAttackShown) {
        baliMessage = report.missileAttack;
        txt_BallisticAttack_->setText(baliMessage);
    }
    warBattleIndustryAttack_->setActive(report.industryShown);
    if (report.industryShown) txt_IndustryAttack_->setText(report.industry);

    superpowerMessage = report.superPowers;
    setShownText(*txt_SuperPowers_, superpowerMessage, report.superPowersShown);
}

void showGameNewsWarResults::showGameMenu() { open(ScreenId::menuSelectNews); }
