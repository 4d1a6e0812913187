/*
 * Builds and fills a war news row, and holds the rules for which portraits it shows and whether it
 * offers a report. The picture functions take the game state and return sprite names of the kind a
 * GameNewsWarData record carries. gameNewsWarHasReport judges a finished record by the length of
 * its battle data and its action, and fillGameNewsWarRow uses the answer to show or hide the
 * arrow. The report taps are bound separately, by onGameNewsWarReportTap. The path constants tie
 * all of this to the child order made in buildTemplate.
 */
#include "screens/rows/game_news_war_item.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/row_steps.h"
#include "state/codes/difficulty.h"
#include "state/codes/war_action.h"
#include "world/map.h"

namespace {
// The portraits and the arrow are direct children of Content, while the title sits one level
// deeper in its own box; hence three paths of two steps and one of three.
constexpr std::string_view kAttacker = "0/0", kDefender = "0/1", kTitle = "0/2/0", kReport = "0/3";
constexpr std::string_view kReportArrow = "Sprites/drawable-xxxhdpi/icon_greendot";
constexpr std::string_view kZombiesPicture = "Sprites/drawable-xxxhdpi/leader_zombies";
constexpr std::string_view kUnknownLeader = "Sprites/drawable-xxxhdpi/leader_unknown";

// Battle data of these lengths always holds a report; 25 values only for these actions.
constexpr std::array kFullBattleLengths{46, 47, 49};
// At this length the action decides. CyberAttack, for one, is not in the list below, so a record
// of it with 25 values has no report.
constexpr int kShortBattleLength = 25;
constexpr std::array kShortBattleActions{
    WarAction::MissileConventional, WarAction::MissileChemical,  WarAction::MissileBiological,
    WarAction::MissileNuclear,      WarAction::MissileOnTroops,  WarAction::TotalWar,
    WarAction::BombMilitary,        WarAction::BombIndustry,     WarAction::BombCivilians,
    WarAction::BombWarheads,        WarAction::ArtilleryBarrage, WarAction::SeekAndDestroy,
    WarAction::NavalAttack,         WarAction::DeepSea,          WarAction::Blackjack,
    WarAction::RebelsAttack,        WarAction::StealthAttack,    WarAction::SeaPowerBattle,
    WarAction::CommandoAttack,      WarAction::SeaInvasion,      WarAction::WeatherControl,
    WarAction::SwarmOfAttackDrones};

bool zombieShown(const Zimo_Handler& h, int difficulty, int country) {
    // The difficulty is tested first, so the map is asked about the country only in zombies mode.
    return difficulty == Difficulty::Zombies && Map::checkZombie(h, country) == 1;
}

template <class Codes>
bool among(const Codes& codes, int code) {
    // A template because the two code lists differ in length, and so in std::array type.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

GameNewsWarData::GameNewsWarData(int WarID, int WarType, int WarDataDBLength, std::string ImgAttacker,
                                 std::string ImgDefender, std::string TxtWarAction)
    : WarID(WarID), WarType(WarType), WarDataDBLength(WarDataDBLength), ImgAttacker(std::move(ImgAttacker)),
      ImgDefender(std::move(ImgDefender)), TxtWarAction(std::move(TxtWarAction)) {}

// Keeps the id, action and data length on the component and shows the rest. The arrow's visibility
// is not touched here, only in fillGameNewsWarRow. The three element slots must be set first.
void GameNewsWarItem::UpdateUI(const GameNewsWarData& data) {
    warID = data.WarID;
    warType = data.WarType;
    warDataDBLength = data.WarDataDBLength;
    imgAttacker->setSprite(data.ImgAttacker);
    imgDefender->setSprite(data.ImgDefender);
    txtWarAction->setText(data.TxtWarAction);
}

void GameNewsWarItem::onCreate() {
    if (auto* attacker = gameObject().childAtPath(kAttacker)) imgAttacker = attacker->getComponent<engine::Image>();
    if (auto* defender = gameObject().childAtPath(kDefender)) imgDefender = defender->getComponent<engine::Image>();
    if (auto* title = gameObject().childAtPath(kTitle)) txtWarAction = title->getComponent<engine::Text>();
}

engine::GameObject& GameNewsWarItem::buildTemplate(ScreenKit&, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameNewsWarItem", 220.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    engine::Image& attacker = rowsteps::picture(content, "ImgAttacker", {0.0f, 0.0f}, {0.15f, 1.0f}, 4.0f);
    engine::Image& defender = rowsteps::picture(content, "ImgDefender", {0.15f, 0.0f}, {0.3f, 1.0f}, 4.0f);
    engine::GameObject& titleBox = rowsteps::group(content, "Title", {0.3f, 0.0f}, {0.88f, 1.0f}, 6.0f);
    engine::Text& title = rowsteps::sentence(titleBox, "TxtWarAction", th.body);
    // The title needs both the raycast flag and the Button: onGameNewsWarReportTap fetches that
    // Button by path and uses it without a null check.
    title.raycastTarget = true;
    title.gameObject().addComponent<engine::Button>();
    // Must stay the fourth child added to Content, as kReport is "0/3".
    engine::Button& report = rowsteps::tappablePicture(content, "OpenReport", {0.88f, 0.3f}, {1.0f, 0.7f});
    report.gameObject().getComponent<engine::Image>()->setSprite(std::string(kReportArrow));

    auto& item = row.addComponent<GameNewsWarItem>();
    item.imgAttacker = &attacker;
    item.imgDefender = &defender;
    item.txtWarAction = &title;
    return row;
}

const std::vector<RowPath>& GameNewsWarItem::paths() {
    // The title is listed twice because its element carries both a Text and a Button.
    static const std::vector<RowPath> table{{kAttacker, RowPath::Kind::Image},
                                            {kDefender, RowPath::Kind::Image},
                                            {kTitle, RowPath::Kind::Text},
                                            {kTitle, RowPath::Kind::Button},
                                            {kReport, RowPath::Kind::Button}};
    return table;
}

std::string gameNewsWarAttackerPicture(const Zimo_Handler& h, int difficulty, int attacker, int warType, int warWin) {
    // The zombie test comes before the hidden one, so a zombie country in zombies mode shows the
    // zombies' picture even for an action such as DeepSea that would otherwise hide it.
    if (zombieShown(h, difficulty, attacker)) return std::string(kZombiesPicture);
    if (gameNewsWarAttackerHidden(warType, warWin)) return std::string(kUnknownLeader);
    return Map::CountryLeaderImageSprite(attacker);
}

bool gameNewsWarAttackerHidden(int warType, int warWin) {
    const bool hiddenAction =
        warType == WarAction::DeepSea || warType == WarAction::CyberAttack || warType == WarAction::WeatherControl;
    // These two are hidden only when warWin is exactly 1: a StealthAttack with warWin 0 shows the
    // attacker's leader, while a DeepSea action hides it whatever warWin is.
    const bool hiddenWhenWon = warType == WarAction::StealthAttack || warType == WarAction::CommandoAttack;
    return hiddenAction || (hiddenWhenWon && warWin == 1);
}

std::string gameNewsWarDefenderPicture(const Zimo_Handler& h, int difficulty, int defender) {
    // Unlike the attacker, the defender has no hidden case: it is either the zombies' picture or
    // the country's leader.
    if (zombieShown(h, difficulty, defender)) return std::string(kZombiesPicture);
    return Map::CountryLeaderImageSprite(defender);
}

bool gameNewsWarHasReport(const GameNewsWarData& record) {
    // A length of 47 gives true for any action. A length of 25 gives true for NavalAttack, which
    // is listed, and any other length, such as 0, gives false.
    if (among(kFullBattleLengths, record.WarDataDBLength)) return true;
    return record.WarDataDBLength == kShortBattleLength && among(kShortBattleActions, record.WarType);
}

void onGameNewsWarReportTap(engine::GameObject& copy, const std::function<void()>& action) {
    // Does not look at the record. The fill hides only the arrow of a row without a report, so an
    // action bound here can still be reached through the title; the caller decides whether to
    // bind.
    for (std::string_view tap : {kTitle, kReport})
        rowElement(copy, tap).getComponent<engine::Button>()->onClick(action);
}

// Writes by path into the copy and leaves the component's warID, warType and warDataDBLength as
// they were.
void fillGameNewsWarRow(engine::GameObject& copy, const GameNewsWarData& record, const RowFill& how) {
    rowsteps::setPicture(copy, kAttacker, record.ImgAttacker);
    rowsteps::setPicture(copy, kDefender, record.ImgDefender);
    rowsteps::setText(copy, kTitle, record.TxtWarAction);
    // Without battle details there is no report to open.
    rowsteps::setShown(copy, kReport, gameNewsWarHasReport(record));
    // Both taps read out the item they open.
    if (how.accessible) {
        rowsteps::speak(copy, kTitle, record.TxtWarAction);
        rowsteps::speak(copy, kReport, record.TxtWarAction);
    }
}
