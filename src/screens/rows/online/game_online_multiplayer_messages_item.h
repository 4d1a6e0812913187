/*
 * Declares the record for one message and the row component that shows it. A record is built whole
 * through its constructor, then handed either to UpdateUI on a component or to the free fill
 * function with a copy of the template.
 */
#pragma once
// A row of the online messages: the sender's card button, the message with both countries'
// portraits, and the reply button.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "screens/rows/row_pair.h"

// Forward declarations are enough here, since these types appear only as pointers and references.
class ScreenKit;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The constructor takes its arguments in the order of these fields. Declaring it also leaves the
// record without a default constructor, so each field has to be supplied.
struct GameOnlineMultiplayerMessagesData {
    int MSenderID;
    int MReceiverID;
    int MCountrySelectSender;
    int MCountrySelectReceiver;
    // Both portraits are given as sprite names, which go to setSprite unchanged.
    std::string CountryFlagSender;
    std::string CountryFlagReceiver;
    std::string SenderMessageTxt;
    // The sender's player card.
    int MplayerID;
    int MWins;
    int MLosts;
    int MDraws;
    int MScore;
    int MRank;
    int MInLobby;
    std::string MNickname;
    int MContactAllow;
    std::string MContactOption;
    int MNumFriends;
    int MLanguage;
    int MFromCountry;
    int MReputation;

    GameOnlineMultiplayerMessagesData(int MSenderID, int MReceiverID, int MCountrySelectSender,
                                      int MCountrySelectReceiver, std::string CountryFlagSender,
                                      std::string CountryFlagReceiver, std::string SenderMessageTxt, int MplayerID,
                                      int MWins, int MLosts, int MDraws, int MScore, int MRank, int MInLobby,
                                      std::string MNickname, int MContactAllow, std::string MContactOption,
                                      int MNumFriends, int MLanguage, int MFromCountry, int MReputation);
};

class GameOnlineMultiplayerMessagesItem : public engine::ComponentOf<GameOnlineMultiplayerMessagesItem> {
public:
    int mSenderID = 0;
    int mReceiverID = 0;
    int mCountrySelectSender = 0;
    int mCountrySelectReceiver = 0;
    // These three stay null until onCreate has run; UpdateUI dereferences them without a test.
    engine::Image* countryFlagSender = nullptr;
    engine::Image* countryFlagReceiver = nullptr;
    engine::Text* senderMessageTxt = nullptr;
    int mplayerID = 0;
    int mWins = 0;
    int mLosts = 0;
    int mDraws = 0;
    int mScore = 0;
    int mRank = 0;
    int mInLobby = 0;
    std::string mNickname;
    int mContactAllow = 0;
    std::string mContactOption;
    int mNumFriends = 0;
    int mLanguage = 0;
    int mFromCountry = 0;
    int mReputation = 0;

    // Call it only once the slots are bound.
    void UpdateUI(const GameOnlineMultiplayerMessagesData& data);
    // Binds the slots to this row's own elements, the template's and every copy's alike.
    void onCreate() override;

    // Returns the new row, already placed under parent and carrying this component.
    static engine::GameObject& buildTemplate(ScreenKit& kit, engine::GameObject& parent);
    // Lists where the row's buttons, texts and pictures sit; the entries must match the order in
    // which buildTemplate creates its children.
    static const std::vector<RowPath>& paths();
};

// Works on the copy's elements by path and does not fill the component's fields, so mSenderID and
// the others keep their values.
void fillGameOnlineMultiplayerMessagesRow(engine::GameObject& copy, const GameOnlineMultiplayerMessagesData& record,
                                          const RowFill& how);
