/*
 * Builds the template row for one online world and fills its copies with the world's settings,
 * seats, option marks and join button. The fill function first composes the text lines, then asks
 * gameOnlineMultiplayerWorldJoin which of three states applies, and that state decides the
 * button's wording, its colour and whether it can be pressed. Elements are found by child
 * position, so buildTemplate and the path constants depend on each other. UpdateUI is separate
 * from this: it only copies the record's numbers into the component.
 */
#include "screens/rows/online/game_online_multiplayer_world_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/base/seat_colours.h"
#include "screens/rows/online/world_option_texts.h"
#include "screens/rows/row_pair.h"
#include "screens/rows/row_steps.h"

namespace {
// Content holds the tap area at index 0, the six setting boxes at 1 to 6 and the bar at 7. Inside
// the bar, indexes 3 and 5 belong to the two gaps, so the marks sit at 2, 4 and 6 and the world's
// number at 7.
constexpr std::string_view kOpen = "0/0", kPlayersTotal = "0/1/0", kPlayersJoined = "0/2/0", kAggressiveness = "0/3/0",
                           kTurnTime = "0/4/0", kScenario = "0/5/0", kWinConditions = "0/6/0", kJoinBacking = "0/7/0",
                           kJoin = "0/7/1", kPasswordMark = "0/7/2", kWmdMark = "0/7/4", kUnitedNationsMark = "0/7/6",
                           kWorldNumber = "0/7/7";
// One colour serves both states that can be acted on, Play and Join; the other is for Full alone.
constexpr engine::Color kOpenColor = kSeatReadyColour;
constexpr engine::Color kFullColor = kSeatNotReadyColour;
// Stands in for the caption and for the spoken text of a full world.
constexpr std::string_view kNoJoin = "---";

std::string keyShown(ScreenKit::Key key) { return rowsteps::shown(rowsteps::keyText(key)); }
// The label and its value as one line, so a right-to-left language orders and shapes both.
std::string line(ScreenKit::Key key, const std::string& value) {
    return rowsteps::shown(rowsteps::keyText(key) + ": " + value);
}
}  // namespace

// All twelve values are ints, so arguments in the wrong order compile without complaint; keep
// calls in the order of this list.
GameOnlineMultiplayerWorldData::GameOnlineMultiplayerWorldData(int WorldID, int WorldAIAggressiveness,
                                                               int WorldTurnTime, int WorldScenario,
                                                               int WorldWinConditions, int WorldPassword,
                                                               int WorldRemoveWMD, int WorldRemoveUnitedNations,
                                                               int PlayerPlayingInTheWorld, int PlayersTotalCheck,
                                                               int PlayersJoinedCheck, int GameStartedCheck)
    : WorldID(WorldID), WorldAIAggressiveness(WorldAIAggressiveness), WorldTurnTime(WorldTurnTime),
      WorldScenario(WorldScenario), WorldWinConditions(WorldWinConditions), WorldPassword(WorldPassword),
      WorldRemoveWMD(WorldRemoveWMD), WorldRemoveUnitedNations(WorldRemoveUnitedNations),
      PlayerPlayingInTheWorld(PlayerPlayingInTheWorld), PlayersTotalCheck(PlayersTotalCheck),
      PlayersJoinedCheck(PlayersJoinedCheck), GameStartedCheck(GameStartedCheck) {}

// Stores the numbers only. The visible texts, marks and colours are written by the fill function,
// so calling this alone does not change what the row shows.
void GameOnlineMultiplayerWorldItem::UpdateUI(const GameOnlineMultiplayerWorldData& data) {
    worldID = data.WorldID;
    worldAIAggressiveness = data.WorldAIAggressiveness;
    worldTurnTime = data.WorldTurnTime;
    worldScenario = data.WorldScenario;
    worldWinConditions = data.WorldWinConditions;
    worldPassword = data.WorldPassword;
    worldRemoveWMD = data.WorldRemoveWMD;
    worldRemoveUnitedNations = data.WorldRemoveUnitedNations;
    playerPlayingInTheWorld = data.PlayerPlayingInTheWorld;
    playersTotalCheck = data.PlayersTotalCheck;
    playersJoinedCheck = data.PlayersJoinedCheck;
    gameStartedCheck = data.GameStartedCheck;
}

// The order in which children are created is part of the contract with the path constants: adding,
// removing or moving one shifts the index of those after it.
engine::GameObject& GameOnlineMultiplayerWorldItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameOnlineMultiplayerWorldItem", 300.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    // Created first and stretched over the whole of Content, so it takes index 0 and the boxes and
    // the bar come after it.
    rowsteps::tapArea(content, "OpenWorld", {0.0f, 0.0f}, {1.0f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        const float left = i < 3 ? 0.0f : 0.36f;
        // Boxes fill the left column from the top, then the right. For i = 4, left is 0.36 and top
        // is 1 - 1 * 0.25 = 0.75, so the box spans 0.36 to 0.72 across and 0.5 to 0.75 up. The
        // lowest boxes end at 0.25, where the bar begins.
        const float top = 1.0f - static_cast<float>(i % 3) * 0.25f;
        rowsteps::boxedLine(content, "Setting" + std::to_string(i + 1), th.small, {left, top - 0.25f},
                            {left + 0.36f, top});
    }
    // Along the bottom: the join button on its backing, the option marks and the world's number.
    engine::GameObject& bar = rowsteps::group(content, "WorldBar", {0.0f, 0.0f}, {1.0f, 0.25f});
    rowsteps::group(bar, "JoinBacking", {0.72f, 0.0f}, {1.0f, 1.0f}).addComponent<engine::Image>().color = kOpenColor;
    // The handler is empty, so pressing the template's button does nothing by itself.
    engine::Button& join = kit.button(bar, "JoinWorld", &LanguageData::_GAMEUPDATE1323, [] {});
    join.gameObject().rect().anchorMin = {0.72f, 0.0f};
    join.gameObject().rect().anchorMax = {1.0f, 1.0f};
    // The anchors equal those of the backing, and the negative size makes the button 8 units
    // smaller each way, so the backing shows as a rim around it.
    join.gameObject().rect().sizeDelta = {-8.0f, -8.0f};
    rowsteps::picture(bar, "PasswordMark", {0.0f, 0.0f}, {0.08f, 1.0f}, 4.0f)
        .setSprite("Sprites/drawable-xxxhdpi/icon_password");
    // The gaps hold no picture, yet they count as children: dropping one would move the marks and
    // the world's number off their paths.
    rowsteps::group(bar, "Gap1", {0.08f, 0.0f}, {0.09f, 1.0f});
    rowsteps::picture(bar, "WmdMark", {0.09f, 0.0f}, {0.17f, 1.0f}, 4.0f)
        .setSprite("Sprites/drawable-xxxhdpi/icon_wmd");
    rowsteps::group(bar, "Gap2", {0.17f, 0.0f}, {0.18f, 1.0f});
    rowsteps::picture(bar, "UnitedNationsMark", {0.18f, 0.0f}, {0.26f, 1.0f}, 4.0f)
        .setSprite("Sprites/drawable-xxxhdpi/icon_united_nations");
    rowsteps::line(bar, "WorldNumber", th.small, {0.26f, 0.0f}, {0.72f, 1.0f}, 4.0f);

    row.addComponent<GameOnlineMultiplayerWorldItem>();
    return row;
}

const std::vector<RowPath>& GameOnlineMultiplayerWorldItem::paths() {
    using K = RowPath::Kind;
    // Made on the first call and shared by later ones, so the reference may be kept.
    static const std::vector<RowPath> table{
        {kOpen, K::Button},     {kPlayersTotal, K::Text},  {kPlayersJoined, K::Text}, {kAggressiveness, K::Text},
        {kTurnTime, K::Text},   {kScenario, K::Text},      {kWinConditions, K::Text}, {kJoinBacking, K::Image},
        {kJoin, K::Button},     {kPasswordMark, K::Image}, {kWmdMark, K::Image},      {kUnitedNationsMark, K::Image},
        {kWorldNumber, K::Text}};
    return table;
}

// The order of the tests matters. A player who already takes part gets Play even when the seats
// are all taken; only then are the seats compared. With 3 of 4 joined the answer is Join, with 4
// of 4 it is Full, and a world with 0 seats counts as Full too.
WorldJoin gameOnlineMultiplayerWorldJoin(const GameOnlineMultiplayerWorldData& record, int continuePlayStatus) {
    if (continuePlayStatus == 1 || record.PlayerPlayingInTheWorld == 1) return WorldJoin::Play;
    if (record.PlayersJoinedCheck < record.PlayersTotalCheck) return WorldJoin::Join;
    return WorldJoin::Full;
}

void fillGameOnlineMultiplayerWorldRow(engine::GameObject& copy, const GameOnlineMultiplayerWorldData& record,
                                       const RowFill& how, const OnlineWorldNames& names) {
    // The lines are kept in variables because the spoken text at the end repeats them.
    const std::string seats = line(&LanguageData::_MULTIPL214, std::to_string(record.PlayersTotalCheck));
    const std::string joined = line(&LanguageData::_GAMEUPDATE1316, std::to_string(record.PlayersJoinedCheck));
    const std::string aggressiveness = line(&LanguageData::_sandbox_7, names.aggressiveness);
    const std::string turnTime = line(&LanguageData::_MULTIPL11, names.turnTime);
    // A scenario number below 1 means none is set, so the word for none is shown and
    // names.scenario is not used.
    const std::string scenario = record.WorldScenario < 1
                                     ? rowsteps::shown(rowsteps::keyText(&LanguageData::_GAMEUPDATE1314) + ": " +
                                                       rowsteps::keyText(&LanguageData::_none))
                                     : line(&LanguageData::_GAMEUPDATE1314, names.scenario);
    const std::string winConditions = line(&LanguageData::_GAMEUPDATE1284, names.winConditions);
    const std::string worldNumber = line(&LanguageData::_GAMEUPDATE1307, std::to_string(record.WorldID));
    rowsteps::setText(copy, kPlayersTotal, seats);
    rowsteps::setText(copy, kPlayersJoined, joined);
    rowsteps::setText(copy, kAggressiveness, aggressiveness);
    rowsteps::setText(copy, kTurnTime, turnTime);
    rowsteps::setText(copy, kScenario, scenario);
    rowsteps::setText(copy, kWinConditions, winConditions);
    rowsteps::setText(copy, kWorldNumber, worldNumber);

    const WorldJoin join = gameOnlineMultiplayerWorldJoin(record, names.continuePlayStatus);
    const std::string joinText = join == WorldJoin::Play   ? keyShown(&LanguageData::_GAMEUPDATE1326)
                                 : join == WorldJoin::Join ? keyShown(&LanguageData::_GAMEUPDATE1323)
                                                           : std::string(kNoJoin);
    const engine::Color fill = join == WorldJoin::Full ? kFullColor : kOpenColor;
    // Backing and button take the same fill, so they change colour together.
    rowElement(copy, kJoinBacking).getComponent<engine::Image>()->color = fill;
    // The button itself wears the fill: green to act, dark red (and still) for a full world.
    auto* button = rowElement(copy, kJoin).getComponent<engine::Button>();
    // The disabled colour is set as well, so a full world's button keeps the dark red when it
    // stops responding. The face is coloured directly too, if the button has an image on its own
    // object.
    button->normalColor = fill;
    button->disabledColor = fill;
    if (auto* face = button->gameObject().getComponent<engine::Image>()) face->color = fill;
    // Written for each state, not just for Full, so a copy filled again with another world does
    // not keep the earlier setting.
    button->setInteractable(join != WorldJoin::Full);
    if (engine::Text* caption = button->label()) caption->setText(joinText);

    rowsteps::setShown(copy, kPasswordMark, record.WorldPassword != 0);
    // These two marks appear when the option is not allowed, unlike the password mark, which
    // appears for any value other than 0.
    rowsteps::setShown(copy, kWmdMark, !worldoptions::allowed(record.WorldRemoveWMD));
    rowsteps::setShown(copy, kUnitedNationsMark, !worldoptions::allowed(record.WorldRemoveUnitedNations));

    if (!how.accessible) return;
    // A full world is announced by the three dashes alone; its settings are left out of the spoken
    // text.
    if (join == WorldJoin::Full) {
        rowsteps::speak(copy, kOpen, std::string(kNoJoin));
        return;
    }
    // The whole row is read from the open area, starting with the action and the world's number.
    // The last three lines put into words what the marks show only as pictures, and they are
    // spoken whether or not a mark is visible.
    rowsteps::speak(copy, kOpen,
                    joinText + worldNumber + "\r\n" + aggressiveness + "\r\n" + turnTime + "\r\n" + scenario + "\r\n" +
                        winConditions + "\r\n" + seats + "\r\n" + joined + "\r\n" +
                        worldoptions::passwordLine(record.WorldPassword) + "\r\n" +
                        worldoptions::unitedNationsLine(record.WorldRemoveUnitedNations) + "\r\n" +
                        worldoptions::wmdLine(record.WorldRemoveWMD));
}
