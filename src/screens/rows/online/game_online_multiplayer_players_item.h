#pragma once
// A row of the online players list: the player's home country (the row's button to the player's
// card), nickname, language and standing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct GameOnlineMultiplayerPlayersData {
    int PlayerID;
    std::string ImgCountry;
    int FromCountry;
    std::string PlayerInLobby;
    std::string PlayerNickname;
    std::string PlayerWins;
    std::string PlayerLosts;  // the losses line
    std::string PlayerDraws;  // the draws line
    std::string PlayerRank;
    std::string PlayerScore;
    std::string PlayerReputation;
    std::string PlayerLanguage;
    std::string PlayerFromCountry;
    std::string PlayerNumFriends;
    std::string PlayerAreFriends;

    GameOnlineMultiplayerPlayersData(int PlayerID, std::string ImgCountry, int FromCountry, std::string PlayerInLobby,
                                     std::string PlayerNickname, std::string PlayerWins, std::string PlayerLosts,
                                     std::string PlayerDraws, std::string PlayerRank, std::string PlayerScore,
                                     std::string PlayerReputation, std::string PlayerLanguage,
                                     std::string PlayerFromCountry, std::string PlayerNumFriends,
                                     std::string PlayerAreFriends);
};

class GameOnlineMultiplayerPlayersItem : public engine::ComponentOf<GameOnlineMultiplayerPlayersItem> {
public:
    int playerID = 0;
    engine::Image* imgCountry = nullptr;
    int fromCountry = 0;
    engine::Text* playerInLobby = nullptr;
    engine::Text* playerNickname = nullptr;
    engine::Text* playerWins = nullptr;
    engine::Text* playerLosts = nullptr;
    engine::Text* playerDraws = nullptr;
    engine::Text* playerRank = nullptr;
    engine::Text* playerScore = nullptr;
    engine::Text* playerReputation = nullptr;
    engine::Text* playerLanguage = nullptr;
    engine::Text* playerFromCountry = nullptr;
    engine::Text* playerNumFriends = nullptr;
    engine::Text* playerAreFriends = nullptr;

    void UpdateUI(const GameOnlineMultiplayerPlayersData& data);
    // Binds the slots to this row's own elements, the template's and every copy's alike.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// homeCountryName: the name of the record's home country (FromCountry), as the online lists name it.
void fillGameOnlineMultiplayerPlayersRow(engine::GameObject& copy, const GameOnlineMultiplayerPlayersData& record,
                                         const RowFill& how, const std::string& homeCountryName);
