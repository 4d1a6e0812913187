#pragma once
// A row of the online friends list: the friend's home country, nickname and standing, and the
// button to the friend's options.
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

struct GameOnlineMultiplayerFriendsData {
    int ID;
    int FriendID;
    std::string ImgCountry;
    int FromCountry;
    std::string FriendStatus;
    std::string FriendBonus;
    std::string FriendInLobby;
    std::string FriendNickname;
    std::string FriendWins;
    std::string FriendLosts;  // the losses line
    std::string FriendDraws;  // the draws line
    std::string FriendRank;
    std::string FriendScore;
    std::string FriendReputation;
    std::string FriendContactOption;
    std::string FriendLanguage;
    std::string FriendFromCountry;
    int FriendStatusCheck;
    int FriendBonusCheck;

    GameOnlineMultiplayerFriendsData(int ID, int FriendID, std::string ImgCountry, int FromCountry,
                                     std::string FriendStatus, std::string FriendBonus, std::string FriendInLobby,
                                     std::string FriendNickname, std::string FriendWins, std::string FriendLosts,
                                     std::string FriendDraws, std::string FriendRank, std::string FriendScore,
                                     std::string FriendReputation, std::string FriendContactOption,
                                     std::string FriendLanguage, std::string FriendFromCountry, int FriendStatusCheck,
                                     int FriendBonusCheck);
};

class GameOnlineMultiplayerFriendsItem : public engine::ComponentOf<GameOnlineMultiplayerFriendsItem> {
public:
    int id = 0;
    int friendID = 0;
    engine::Image* imgCountry = nullptr;
    int fromCountry = 0;
    engine::Text* friendStatus = nullptr;
    engine::Text* friendBonus = nullptr;
    engine::Text* friendInLobby = nullptr;
    engine::Text* friendNickname = nullptr;
    engine::Text* friendWins = nullptr;
    engine::Text* friendLosts = nullptr;
    engine::Text* friendDraws = nullptr;
    engine::Text* friendRank = nullptr;
    engine::Text* friendScore = nullptr;
    engine::Text* friendReputation = nullptr;
    engine::Text* friendContactOption = nullptr;
    engine::Text* friendLanguage = nullptr;
    engine::Text* friendFromCountry = nullptr;
    int friendStatusCheck = 0;
    int friendBonusCheck = 0;

    void UpdateUI(const GameOnlineMultiplayerFriendsData& data);
    // Binds the slots to this row's own elements, the template's and every copy's alike.
    void onCreate() override;

    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    static const std::vector<RowPath>& paths();
};

// homeCountryName: the name of the record's home country (FromCountry), as the online lists name it.
void fillGameOnlineMultiplayerFriendsRow(engine::GameObject& copy, const GameOnlineMultiplayerFriendsData& record,
                                         const RowFill& how, const std::string& homeCountryName);
