/*
 * Shows one friend as a player card with stat lines and an options button. buildTemplate extends
 * the shared card and adds the component, whose onCreate looks up the elements by the path
 * constants. The same constants drive paths() and the fill function, so one list of paths ties the
 * layout, the slots and the filling together. UpdateUI writes through the bound slots and also
 * keeps the record's ids and checks, while the fill writes only to the elements of the copy it is
 * given.
 */
#include "screens/rows/online/game_online_multiplayer_friends_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/online/online_row_layout.h"
#include "screens/rows/row_steps.h"

namespace {
// Child indices from the row's root. The nine stat lines take 2 to 10 under the content, from the
// nickname to the draws, so the options box added after them is 11. Adding or removing a line
// shifts every later path.
constexpr std::string_view kCountry = "0/0", kHomeName = "0/1", kNickname = "0/2/0", kStatus = "0/3/0",
                           kInLobby = "0/4/0", kRank = "0/5/0", kScore = "0/6/0", kReputation = "0/7/0",
                           kWins = "0/8/0", kLosses = "0/9/0", kDraws = "0/10/0", kOptions = "0/11/1";
}  // namespace

// Inside the parentheses each name means the parameter, outside them the member. The parameters
// are moved from, so code added to the body would have to read the members through this->.
// Thirteen strings stand in a row from FriendStatus to FriendFromCountry, and the compiler won't
// notice two of them swapped; note that losses come before draws.
GameOnlineMultiplayerFriendsData::GameOnlineMultiplayerFriendsData(
    int ID, int FriendID, std::string ImgCountry, int FromCountry, std::string FriendStatus, std::string FriendBonus,
    std::string FriendInLobby, std::string FriendNickname, std::string FriendWins, std::string FriendLosts,
    std::string FriendDraws, std::string FriendRank, std::string FriendScore, std::string FriendReputation,
    std::string FriendContactOption, std::string FriendLanguage, std::string FriendFromCountry, int FriendStatusCheck,
    int FriendBonusCheck)
    : ID(ID), FriendID(FriendID), ImgCountry(std::move(ImgCountry)), FromCountry(FromCountry),
      FriendStatus(std::move(FriendStatus)), FriendBonus(std::move(FriendBonus)),
      FriendInLobby(std::move(FriendInLobby)), FriendNickname(std::move(FriendNickname)),
      FriendWins(std::move(FriendWins)), FriendLosts(std::move(FriendLosts)), FriendDraws(std::move(FriendDraws)),
      FriendRank(std::move(FriendRank)), FriendScore(std::move(FriendScore)),
      FriendReputation(std::move(FriendReputation)), FriendContactOption(std::move(FriendContactOption)),
      FriendLanguage(std::move(FriendLanguage)), FriendFromCountry(std::move(FriendFromCountry)),
      FriendStatusCheck(FriendStatusCheck), FriendBonusCheck(FriendBonusCheck) {}

// Needs onCreate to have run, as the slots of the visible lines are written without a check.
void GameOnlineMultiplayerFriendsItem::UpdateUI(const GameOnlineMultiplayerFriendsData& data) {
    id = data.ID;
    friendID = data.FriendID;
    imgCountry->setSprite(data.ImgCountry);
    fromCountry = data.FromCountry;
    friendStatus->setText(data.FriendStatus);
    friendInLobby->setText(data.FriendInLobby);
    friendNickname->setText(data.FriendNickname);
    friendWins->setText(data.FriendWins);
    friendLosts->setText(data.FriendLosts);
    friendDraws->setText(data.FriendDraws);
    friendRank->setText(data.FriendRank);
    friendScore->setText(data.FriendScore);
    friendReputation->setText(data.FriendReputation);
    // The row shows no bonus, contact option, language or home-country line: their slots stay empty.
    if (friendBonus) friendBonus->setText(data.FriendBonus);
    if (friendContactOption) friendContactOption->setText(data.FriendContactOption);
    if (friendLanguage) friendLanguage->setText(data.FriendLanguage);
    if (friendFromCountry) friendFromCountry->setText(data.FriendFromCountry);
    // These two numbers are only kept on the component; nothing in the row is drawn from them
    // here.
    friendStatusCheck = data.FriendStatusCheck;
    friendBonusCheck = data.FriendBonusCheck;
}

// The home name at 0/1 has no slot, so UpdateUI leaves it alone and only the fill function writes
// it.
void GameOnlineMultiplayerFriendsItem::onCreate() {
    imgCountry = rowImageSlot(gameObject(), kCountry);
    friendNickname = rowTextSlot(gameObject(), kNickname);
    friendStatus = rowTextSlot(gameObject(), kStatus);
    friendInLobby = rowTextSlot(gameObject(), kInLobby);
    friendRank = rowTextSlot(gameObject(), kRank);
    friendScore = rowTextSlot(gameObject(), kScore);
    friendReputation = rowTextSlot(gameObject(), kReputation);
    friendWins = rowTextSlot(gameObject(), kWins);
    friendLosts = rowTextSlot(gameObject(), kLosses);
    friendDraws = rowTextSlot(gameObject(), kDraws);
}

engine::GameObject& GameOnlineMultiplayerFriendsItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    // The 9 is the number of stat lines and has to agree with the path constants: 2 + 9 = 11 is
    // the index the options box then gets.
    onlinerows::PlayerCard card = onlinerows::playerCard(parent, "GameOnlineMultiplayerFriendsItem", 9);
    // The options button sits in its box after the stat lines, at 0/11/1.
    engine::GameObject& optionsBox = rowsteps::group(card.content, "OptionsBox", {0.86f, 0.2f}, {1.0f, 0.8f});
    optionsBox.addComponent<engine::Image>().color = engine::theme().panel;
    // The accent strip covers the left 4% of the box. It is created before the button, which makes
    // the button child 1; swapping the two would leave the options path pointing at the strip.
    rowsteps::group(optionsBox, "OptionsEdge", {0.0f, 0.0f}, {0.04f, 1.0f}).addComponent<engine::Image>().color =
        engine::theme().accent;
    // The action is empty because the template itself does nothing when pressed; paths() lists the
    // button so that it can be found in a copy.
    engine::Button& options = kit.button(optionsBox, "FriendOptions", &LanguageData::_MULTIPL15, [] {});
    options.gameObject().rect().stretch(4.0f, 4.0f, 4.0f, 4.0f);

    // Added once the whole card is built, so the elements that onCreate looks up are already
    // there.
    card.root.addComponent<GameOnlineMultiplayerFriendsItem>();
    return card.root;
}

const std::vector<RowPath>& GameOnlineMultiplayerFriendsItem::paths() {
    using K = RowPath::Kind;
    // One table for all calls, made on the first. Each path is paired with the kind of component
    // expected there, so a change of element in buildTemplate needs a change here as well.
    static const std::vector<RowPath> table{{kCountry, K::Image}, {kHomeName, K::Text},   {kNickname, K::Text},
                                            {kStatus, K::Text},   {kInLobby, K::Text},    {kRank, K::Text},
                                            {kScore, K::Text},    {kReputation, K::Text}, {kWins, K::Text},
                                            {kLosses, K::Text},   {kDraws, K::Text},      {kOptions, K::Button}};
    return table;
}

void fillGameOnlineMultiplayerFriendsRow(engine::GameObject& copy, const GameOnlineMultiplayerFriendsData& record,
                                         const RowFill&, const std::string& homeCountryName) {
    rowsteps::setPicture(copy, kCountry, record.ImgCountry);
    // The home country's name comes in as a separate argument because the record holds only its
    // number. It is also the one text passed through shown() here; the record's own texts go in as
    // they are.
    rowsteps::setText(copy, kHomeName, rowsteps::shown(homeCountryName));
    rowsteps::setText(copy, kNickname, record.FriendNickname);
    rowsteps::setText(copy, kStatus, record.FriendStatus);
    rowsteps::setText(copy, kInLobby, record.FriendInLobby);
    rowsteps::setText(copy, kRank, record.FriendRank);
    rowsteps::setText(copy, kScore, record.FriendScore);
    rowsteps::setText(copy, kReputation, record.FriendReputation);
    rowsteps::setText(copy, kWins, record.FriendWins);
    // Losses before draws, as every online list shows a player's results.
    rowsteps::setText(copy, kLosses, record.FriendLosts);
    rowsteps::setText(copy, kDraws, record.FriendDraws);
}
