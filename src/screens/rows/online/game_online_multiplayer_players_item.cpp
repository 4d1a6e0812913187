/*
 * Builds the template row for one player in the online list and writes player records into its
 * copies. The layout comes from the shared playerCard builder, and the path constants here must
 * agree with the order of the children it makes. A component reaches its elements through slots
 * bound in onCreate, which UpdateUI then writes; the fill function goes by path instead, and it
 * alone writes the name of the home country.
 */
#include "screens/rows/online/game_online_multiplayer_players_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rows/online/online_row_layout.h"
#include "screens/rows/row_steps.h"

namespace {
// The country picture and the home name sit directly under the row's first child, while each of
// the other texts lies one level deeper, inside its own box. kNickname, 0/2/0, is thus the first
// child of the third box.
constexpr std::string_view kCountry = "0/0", kHomeName = "0/1", kNickname = "0/2/0", kLanguage = "0/3/0",
                           kInLobby = "0/4/0", kRank = "0/5/0", kScore = "0/6/0", kReputation = "0/7/0",
                           kWins = "0/8/0", kLosses = "0/9/0", kDraws = "0/10/0", kNumFriends = "0/11/0",
                           kAreFriends = "0/12/0";
}  // namespace

// Apart from the two ints, the fields are strings that are displayed as given, so counts and ranks
// must already be formatted as text. They are taken by value and moved into place, and a swapped
// pair of strings still compiles.
GameOnlineMultiplayerPlayersData::GameOnlineMultiplayerPlayersData(
    int PlayerID, std::string ImgCountry, int FromCountry, std::string PlayerInLobby, std::string PlayerNickname,
    std::string PlayerWins, std::string PlayerLosts, std::string PlayerDraws, std::string PlayerRank,
    std::string PlayerScore, std::string PlayerReputation, std::string PlayerLanguage, std::string PlayerFromCountry,
    std::string PlayerNumFriends, std::string PlayerAreFriends)
    : PlayerID(PlayerID), ImgCountry(std::move(ImgCountry)), FromCountry(FromCountry),
      PlayerInLobby(std::move(PlayerInLobby)), PlayerNickname(std::move(PlayerNickname)),
      PlayerWins(std::move(PlayerWins)), PlayerLosts(std::move(PlayerLosts)), PlayerDraws(std::move(PlayerDraws)),
      PlayerRank(std::move(PlayerRank)), PlayerScore(std::move(PlayerScore)),
      PlayerReputation(std::move(PlayerReputation)), PlayerLanguage(std::move(PlayerLanguage)),
      PlayerFromCountry(std::move(PlayerFromCountry)), PlayerNumFriends(std::move(PlayerNumFriends)),
      PlayerAreFriends(std::move(PlayerAreFriends)) {}

// Run it after onCreate: except for playerFromCountry, the slots are used without a null test.
void GameOnlineMultiplayerPlayersItem::UpdateUI(const GameOnlineMultiplayerPlayersData& data) {
    playerID = data.PlayerID;
    imgCountry->setSprite(data.ImgCountry);
    fromCountry = data.FromCountry;
    playerInLobby->setText(data.PlayerInLobby);
    playerNickname->setText(data.PlayerNickname);
    playerWins->setText(data.PlayerWins);
    playerLosts->setText(data.PlayerLosts);
    playerDraws->setText(data.PlayerDraws);
    playerRank->setText(data.PlayerRank);
    playerScore->setText(data.PlayerScore);
    playerReputation->setText(data.PlayerReputation);
    playerLanguage->setText(data.PlayerLanguage);
    // The row shows no home-country line of its own.
    if (playerFromCountry) playerFromCountry->setText(data.PlayerFromCountry);
    playerNumFriends->setText(data.PlayerNumFriends);
    playerAreFriends->setText(data.PlayerAreFriends);
}

// playerFromCountry is not bound here and so stays null, which is why UpdateUI tests it. The
// element at kHomeName has no slot either; its text comes from the fill function.
void GameOnlineMultiplayerPlayersItem::onCreate() {
    imgCountry = rowImageSlot(gameObject(), kCountry);
    playerNickname = rowTextSlot(gameObject(), kNickname);
    playerLanguage = rowTextSlot(gameObject(), kLanguage);
    playerInLobby = rowTextSlot(gameObject(), kInLobby);
    playerRank = rowTextSlot(gameObject(), kRank);
    playerScore = rowTextSlot(gameObject(), kScore);
    playerReputation = rowTextSlot(gameObject(), kReputation);
    playerWins = rowTextSlot(gameObject(), kWins);
    playerLosts = rowTextSlot(gameObject(), kLosses);
    playerDraws = rowTextSlot(gameObject(), kDraws);
    playerNumFriends = rowTextSlot(gameObject(), kNumFriends);
    playerAreFriends = rowTextSlot(gameObject(), kAreFriends);
}

engine::GameObject& GameOnlineMultiplayerPlayersItem::buildTemplate(ScreenKit&, engine::GameObject& parent) {
    // The 11 matches the eleven boxed texts, at indexes 2 to 12 in the paths. A text added to or
    // taken from the row has to change this number, the path constants and the table in paths()
    // together.
    onlinerows::PlayerCard card =
        onlinerows::playerCard(parent, "GameOnlineMultiplayerPlayersItem", 11, /*tappableCountry=*/true);
    // Comes after playerCard has made the children, because onCreate finds its slots among them.
    card.root.addComponent<GameOnlineMultiplayerPlayersItem>();
    return card.root;
}

// kCountry is listed twice on purpose: the same element is both the picture to be filled and the
// button that can be tapped, as the template asks for a tappable country.
const std::vector<RowPath>& GameOnlineMultiplayerPlayersItem::paths() {
    using K = RowPath::Kind;
    // A function-local static, built once on the first call; later calls return the same table.
    static const std::vector<RowPath> table{{kCountry, K::Image},   {kCountry, K::Button}, {kHomeName, K::Text},
                                            {kNickname, K::Text},   {kLanguage, K::Text},  {kInLobby, K::Text},
                                            {kRank, K::Text},       {kScore, K::Text},     {kReputation, K::Text},
                                            {kWins, K::Text},       {kLosses, K::Text},    {kDraws, K::Text},
                                            {kNumFriends, K::Text}, {kAreFriends, K::Text}};
    return table;
}

// The caller looks up the country's name and passes it in, since the record's FromCountry is only
// a number. The component's own fields, playerID among them, are not set on this route.
void fillGameOnlineMultiplayerPlayersRow(engine::GameObject& copy, const GameOnlineMultiplayerPlayersData& record,
                                         const RowFill& how, const std::string& homeCountryName) {
    rowsteps::setPicture(copy, kCountry, record.ImgCountry);
    // The name goes through shown here, whereas the record's texts are handed to setText just as
    // they come.
    rowsteps::setText(copy, kHomeName, rowsteps::shown(homeCountryName));
    rowsteps::setText(copy, kNickname, record.PlayerNickname);
    rowsteps::setText(copy, kLanguage, record.PlayerLanguage);
    rowsteps::setText(copy, kInLobby, record.PlayerInLobby);
    rowsteps::setText(copy, kRank, record.PlayerRank);
    rowsteps::setText(copy, kScore, record.PlayerScore);
    rowsteps::setText(copy, kReputation, record.PlayerReputation);
    rowsteps::setText(copy, kWins, record.PlayerWins);
    // Losses before draws, as every online list shows a player's results.
    rowsteps::setText(copy, kLosses, record.PlayerLosts);
    rowsteps::setText(copy, kDraws, record.PlayerDraws);
    rowsteps::setText(copy, kNumFriends, record.PlayerNumFriends);
    rowsteps::setText(copy, kAreFriends, record.PlayerAreFriends);
    // The tappable element shows only a picture, so it is given words: the key's text, a space and
    // the player's number. For PlayerID 42 the label ends in " 42", which tells the rows apart
    // when read aloud.
    if (how.accessible)
        rowsteps::speak(
            copy, kCountry,
            rowsteps::shown(rowsteps::keyText(&LanguageData::_MULTIPL206)) + " " + std::to_string(record.PlayerID));
}
