/*
 * Shows one online world as a row: six setting lines, a strip with two option marks and the
 * world's number, and the player's result with a picture. buildTemplate creates the elements in
 * the order the path constants expect, and onCreate then binds the slots by those paths. UpdateUI
 * writes the slots and keeps the number and the two options, whereas the fill function also writes
 * the number line, switches the marks and sets the spoken texts.
 */
#include "screens/rows/online/game_online_multiplayer_history_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/online/world_option_texts.h"
#include "screens/rows/row_steps.h"

namespace {
// Under the content, child 0 is the tap area, 1 to 6 are the setting lines and 7 is the marks
// strip. Within the strip each mark follows its own background, so the marks are 1 and 3 and the
// number is 4.
constexpr std::string_view kOpen = GameOnlineMultiplayerHistoryTaps::row, kPlayersTotal = "0/1/0", kLastTurn = "0/2/0",
                           kAggressiveness = "0/3/0", kTurnTime = "0/4/0", kScenario = "0/5/0",
                           kWinConditions = "0/6/0", kWmdMark = "0/7/1", kUnitedNationsMark = "0/7/3",
                           kWorldNumber = "0/7/4", kStatus = GameOnlineMultiplayerHistoryTaps::status,
                           kStatusImage = GameOnlineMultiplayerHistoryTaps::statusImage;
constexpr std::string_view kWmdMarkSprite = "Sprites/drawable-xxxhdpi/icon_war";
constexpr std::string_view kUnitedNationsMarkSprite = "Sprites/drawable-xxxhdpi/icon_orangedot";
}  // namespace

// Each name in parentheses is the parameter, already moved from by the time a body would run. The
// two option numbers sit between the strings, after WorldWinConditions.
GameOnlineMultiplayerHistoryData::GameOnlineMultiplayerHistoryData(
    int WorldID, std::string WorldAIAggressiveness, std::string WorldTurnTime, std::string WorldScenario,
    std::string WorldWinConditions, int WorldRemoveWMD, int WorldRemoveUnitedNations, std::string PlayersTotal,
    std::string WorldStatus, std::string WorldLastTurnNum, std::string ImgWorldStatus)
    : WorldID(WorldID), WorldAIAggressiveness(std::move(WorldAIAggressiveness)),
      WorldTurnTime(std::move(WorldTurnTime)), WorldScenario(std::move(WorldScenario)),
      WorldWinConditions(std::move(WorldWinConditions)), WorldRemoveWMD(WorldRemoveWMD),
      WorldRemoveUnitedNations(WorldRemoveUnitedNations), PlayersTotal(std::move(PlayersTotal)),
      WorldStatus(std::move(WorldStatus)), WorldLastTurnNum(std::move(WorldLastTurnNum)),
      ImgWorldStatus(std::move(ImgWorldStatus)) {}

// Call only after onCreate has bound the slots, which are used unchecked.
void GameOnlineMultiplayerHistoryItem::UpdateUI(const GameOnlineMultiplayerHistoryData& data) {
    worldID = data.WorldID;
    worldAIAggressiveness->setText(data.WorldAIAggressiveness);
    worldTurnTime->setText(data.WorldTurnTime);
    worldScenario->setText(data.WorldScenario);
    worldWinConditions->setText(data.WorldWinConditions);
    // The two options are only stored here; the marks that show them are switched in the fill
    // function.
    worldRemoveWMD = data.WorldRemoveWMD;
    worldRemoveUnitedNations = data.WorldRemoveUnitedNations;
    playersTotal->setText(data.PlayersTotal);
    worldStatus->setText(data.WorldStatus);
    worldLastTurnNum->setText(data.WorldLastTurnNum);
    imgWorldStatus->setSprite(data.ImgWorldStatus);
}

void GameOnlineMultiplayerHistoryItem::onCreate() {
    playersTotal = rowTextSlot(gameObject(), kPlayersTotal);
    worldLastTurnNum = rowTextSlot(gameObject(), kLastTurn);
    worldAIAggressiveness = rowTextSlot(gameObject(), kAggressiveness);
    worldTurnTime = rowTextSlot(gameObject(), kTurnTime);
    worldScenario = rowTextSlot(gameObject(), kScenario);
    worldWinConditions = rowTextSlot(gameObject(), kWinConditions);
    worldStatus = rowTextSlot(gameObject(), kStatus);
    imgWorldStatus = rowImageSlot(gameObject(), kStatusImage);
}

engine::GameObject& GameOnlineMultiplayerHistoryItem::buildTemplate(ScreenKit&, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameOnlineMultiplayerHistoryItem", 300.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    // Created first, which gives it index 0 and makes the setting lines start at 1. It spans the
    // whole content, so it lies under the same area as everything added after it.
    rowsteps::tapArea(content, "OpenWorld", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Six setting lines in two columns of three.
    for (int i = 0; i < 6; ++i) {
        // The first three lines fill the left column from the top, the next three the right one.
        // For i = 4 the left edge is 0.36 and the top is 1 - 1 * 0.25 = 0.75, so Setting5 covers
        // 0.36 to 0.72 across and 0.5 to 0.75 up. The lowest lines end at 0.25, where the marks
        // strip begins, and the right column ends at 0.72, where the result begins.
        const float left = i < 3 ? 0.0f : 0.36f;
        const float top = 1.0f - static_cast<float>(i % 3) * 0.25f;
        rowsteps::boxedLine(content, "Setting" + std::to_string(i + 1), th.small, {left, top - 0.25f},
                            {left + 0.36f, top});
    }
    // The world's number with its option marks along the bottom.
    engine::GameObject& marks = rowsteps::group(content, "WorldMarks", {0.0f, 0.0f}, {0.72f, 0.25f});
    marks.addComponent<engine::Image>().color = th.panel;
    // Each background has a margin of 4 and its mark one of 8, so the background shows as a border
    // around the mark. The order background, mark, background, mark, number fixes the paths.
    rowsteps::picture(marks, "WmdMarkBack", {0.0f, 0.0f}, {0.1f, 1.0f}, 4.0f).color = th.panelBorder;
    rowsteps::picture(marks, "WmdMark", {0.0f, 0.0f}, {0.1f, 1.0f}, 8.0f).setSprite(std::string(kWmdMarkSprite));
    rowsteps::picture(marks, "UnitedNationsMarkBack", {0.1f, 0.0f}, {0.2f, 1.0f}, 4.0f).color = th.panelBorder;
    rowsteps::picture(marks, "UnitedNationsMark", {0.1f, 0.0f}, {0.2f, 1.0f}, 8.0f)
        .setSprite(std::string(kUnitedNationsMarkSprite));
    rowsteps::line(marks, "WorldNumber", th.small, {0.2f, 0.0f}, {1.0f, 1.0f}, 4.0f);
    // The player's result, with its picture.
    engine::GameObject& result = rowsteps::group(content, "Result", {0.72f, 0.0f}, {1.0f, 1.0f});
    engine::Text& status = rowsteps::line(result, "WorldStatus", th.body, {0.0f, 0.0f}, {1.0f, 0.35f});
    status.alignment = engine::TextAlignment::MiddleCenter;
    // A text with a button needs to take hits itself for the button to be pressed.
    status.raycastTarget = true;
    status.gameObject().addComponent<engine::Button>();
    engine::GameObject& imageBox = rowsteps::group(result, "StatusImageBox", {0.0f, 0.35f}, {1.0f, 1.0f}, 8.0f);
    rowsteps::tappablePicture(imageBox, "ImgWorldStatus", {0.0f, 0.0f}, {1.0f, 1.0f});

    // Comes last, so that every path onCreate looks up already exists.
    row.addComponent<GameOnlineMultiplayerHistoryItem>();
    return row;
}

const std::vector<RowPath>& GameOnlineMultiplayerHistoryItem::paths() {
    using K = RowPath::Kind;
    // The status line and its picture are each listed twice, once for what they show and once for
    // the button on the same element.
    static const std::vector<RowPath> table{
        {kOpen, K::Button},         {kPlayersTotal, K::Text}, {kLastTurn, K::Text},
        {kAggressiveness, K::Text}, {kTurnTime, K::Text},     {kScenario, K::Text},
        {kWinConditions, K::Text},  {kWmdMark, K::Image},     {kUnitedNationsMark, K::Image},
        {kWorldNumber, K::Text},    {kStatus, K::Text},       {kStatus, K::Button},
        {kStatusImage, K::Image},   {kStatusImage, K::Button}};
    return table;
}

void fillGameOnlineMultiplayerHistoryRow(engine::GameObject& copy, const GameOnlineMultiplayerHistoryData& record,
                                         const RowFill& how) {
    // One direction check over the whole line, so its number stays after its label in either direction.
    const std::string worldNumber =
        rowsteps::shown(rowsteps::keyText(&LanguageData::_GAMEUPDATE1307) + ": " + std::to_string(record.WorldID));
    // Pairs each path with a pointer to the record's own string, so nothing is copied; the record
    // outlives this call. The same list serves the visible and the spoken pass, which keeps the
    // two from drifting apart. The world number is left out because its spoken form is longer than
    // its visible one.
    const std::vector<std::pair<std::string_view, const std::string*>> shownAsTheyAre{
        {kPlayersTotal, &record.PlayersTotal},
        {kLastTurn, &record.WorldLastTurnNum},
        {kAggressiveness, &record.WorldAIAggressiveness},
        {kTurnTime, &record.WorldTurnTime},
        {kScenario, &record.WorldScenario},
        {kWinConditions, &record.WorldWinConditions},
        {kStatus, &record.WorldStatus}};
    for (const auto& [path, text] : shownAsTheyAre) rowsteps::setText(copy, path, *text);
    rowsteps::setText(copy, kWorldNumber, worldNumber);
    rowsteps::setPicture(copy, kStatusImage, record.ImgWorldStatus);
    // A mark appears when allowed() is false for its option, hence the negation. Its background is
    // a separate element and is not switched.
    rowsteps::setShown(copy, kWmdMark, !worldoptions::allowed(record.WorldRemoveWMD));
    rowsteps::setShown(copy, kUnitedNationsMark, !worldoptions::allowed(record.WorldRemoveUnitedNations));
    // Everything below sets spoken texts only; a step that every row needs has to go above this
    // line.
    if (!how.accessible) return;
    for (const auto& [path, text] : shownAsTheyAre) rowsteps::speak(copy, path, *text);
    // The marks are pictures and get no spoken text of their own here, so the number line carries
    // both options as well: number, WMD line and United Nations line, each on its own line.
    rowsteps::speak(copy, kWorldNumber,
                    worldNumber + "\r\n" + worldoptions::wmdLine(record.WorldRemoveWMD) + "\r\n" +
                        worldoptions::unitedNationsLine(record.WorldRemoveUnitedNations));
    // The tap area has no text in the record to repeat, so its spoken label comes from the
    // language data.
    rowsteps::speak(copy, kOpen, rowsteps::shown(rowsteps::keyText(&LanguageData::_united_nations_62)));
}
