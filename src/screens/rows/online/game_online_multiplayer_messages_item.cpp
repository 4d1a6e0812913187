/*
 * Builds the template row for one online message and writes message records into its copies.
 * buildTemplate lays out the elements and the path constants name them by child position, so
 * layout and paths have to change together. A record reaches a row by one of two routes: UpdateUI
 * goes through the slots that onCreate bound and also stores the record's other values, while the
 * fill function finds the elements by path and leaves the component's fields as they were.
 */
#include "screens/rows/online/game_online_multiplayer_messages_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"
#include "screens/rows/row_steps.h"

namespace {
// Each step is a child index counted from zero, starting below the row. kMessage, 0/1/0/1, goes
// through Content to its second child MessageBox, then Bubble, then Bubble's second child, the
// text.
constexpr std::string_view kCard = "0/0/0", kMessage = "0/1/0/1", kSender = "0/2/0", kReceiver = "0/3/0",
                           kReply = "0/4/0";
}  // namespace

// The strings arrive by value and are moved into members that share the parameters' names.
// Neighbouring ints such as wins, losses and draws have the same type, so a swapped pair of
// arguments still compiles.
GameOnlineMultiplayerMessagesData::GameOnlineMultiplayerMessagesData(
    int MSenderID, int MReceiverID, int MCountrySelectSender, int MCountrySelectReceiver, std::string CountryFlagSender,
    std::string CountryFlagReceiver, std::string SenderMessageTxt, int MplayerID, int MWins, int MLosts, int MDraws,
    int MScore, int MRank, int MInLobby, std::string MNickname, int MContactAllow, std::string MContactOption,
    int MNumFriends, int MLanguage, int MFromCountry, int MReputation)
    : MSenderID(MSenderID), MReceiverID(MReceiverID), MCountrySelectSender(MCountrySelectSender),
      MCountrySelectReceiver(MCountrySelectReceiver), CountryFlagSender(std::move(CountryFlagSender)),
      CountryFlagReceiver(std::move(CountryFlagReceiver)), SenderMessageTxt(std::move(SenderMessageTxt)),
      MplayerID(MplayerID), MWins(MWins), MLosts(MLosts), MDraws(MDraws), MScore(MScore), MRank(MRank),
      MInLobby(MInLobby), MNickname(std::move(MNickname)), MContactAllow(MContactAllow),
      MContactOption(std::move(MContactOption)), MNumFriends(MNumFriends), MLanguage(MLanguage),
      MFromCountry(MFromCountry), MReputation(MReputation) {}

// Needs onCreate to have run first: the portraits and the message are reached through slots that
// start as null and are not tested here. The remaining values are only stored.
void GameOnlineMultiplayerMessagesItem::UpdateUI(const GameOnlineMultiplayerMessagesData& data) {
    mSenderID = data.MSenderID;
    mReceiverID = data.MReceiverID;
    mCountrySelectSender = data.MCountrySelectSender;
    mCountrySelectReceiver = data.MCountrySelectReceiver;
    countryFlagSender->setSprite(data.CountryFlagSender);
    countryFlagReceiver->setSprite(data.CountryFlagReceiver);
    senderMessageTxt->setText(data.SenderMessageTxt);
    mplayerID = data.MplayerID;
    mWins = data.MWins;
    mLosts = data.MLosts;
    mDraws = data.MDraws;
    mScore = data.MScore;
    mRank = data.MRank;
    mInLobby = data.MInLobby;
    mNickname = data.MNickname;
    mContactAllow = data.MContactAllow;
    mContactOption = data.MContactOption;
    mNumFriends = data.MNumFriends;
    mLanguage = data.MLanguage;
    mFromCountry = data.MFromCountry;
    mReputation = data.MReputation;
}

// The lookups start at this component's own object. The two buttons get no slot because UpdateUI
// writes nothing to them.
void GameOnlineMultiplayerMessagesItem::onCreate() {
    countryFlagSender = rowImageSlot(gameObject(), kSender);
    countryFlagReceiver = rowImageSlot(gameObject(), kReceiver);
    senderMessageTxt = rowTextSlot(gameObject(), kMessage);
}

// Five boxes share the width of Content by anchor fractions: 0.14 for the card, 0.48 for the
// message, 0.12 for each portrait and 0.14 for the reply, which add up to 1. Their order of
// creation gives the indexes 0 to 4 in the paths, so a box inserted between them would shift the
// later ones.
engine::GameObject& GameOnlineMultiplayerMessagesItem::buildTemplate(ScreenKit& kit, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameOnlineMultiplayerMessagesItem", 280.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    engine::GameObject& cardBox = rowsteps::group(content, "CardBox", {0.0f, 0.0f}, {0.14f, 1.0f}, 4.0f);
    engine::Button& card = rowsteps::tappablePicture(cardBox, "SenderCard", {0.0f, 0.25f}, {1.0f, 0.75f});
    // The card wears the same icon in each row, so it is set once here and the fill function
    // leaves it alone.
    card.gameObject().getComponent<engine::Image>()->setSprite("Sprites/drawable-xxxhdpi/icon_greendot");
    engine::GameObject& messageBox = rowsteps::group(content, "MessageBox", {0.14f, 0.0f}, {0.62f, 1.0f}, 4.0f);
    engine::GameObject& bubble = rowsteps::group(messageBox, "Bubble", {0.0f, 0.0f}, {1.0f, 1.0f});
    bubble.addComponent<engine::Image>().color = th.panel;
    // Edge has to come before the text: it takes index 0 in Bubble and leaves index 1 for
    // kMessage.
    rowsteps::group(bubble, "Edge", {0.0f, 0.0f}, {0.02f, 1.0f}).addComponent<engine::Image>().color = th.accent;
    rowsteps::sentence(bubble, "SenderMessageTxt", th.small, {0.0f, 0.0f}, {1.0f, 1.0f}, 8.0f);
    engine::GameObject& senderBox = rowsteps::group(content, "SenderBox", {0.62f, 0.0f}, {0.74f, 1.0f}, 4.0f);
    rowsteps::picture(senderBox, "CountryFlagSender", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::GameObject& receiverBox = rowsteps::group(content, "ReceiverBox", {0.74f, 0.0f}, {0.86f, 1.0f}, 4.0f);
    rowsteps::picture(receiverBox, "CountryFlagReceiver", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::GameObject& replyBox = rowsteps::group(content, "ReplyBox", {0.86f, 0.2f}, {1.0f, 0.8f}, 4.0f);
    // The handler is empty, so the template gives the button no action of its own.
    engine::Button& reply = kit.button(replyBox, "ReplyMessage", &LanguageData::_GAMEUPDATE1390, [] {});
    reply.gameObject().rect().stretch();

    // Added after the elements, since onCreate looks them up by path.
    row.addComponent<GameOnlineMultiplayerMessagesItem>();
    return row;
}

const std::vector<RowPath>& GameOnlineMultiplayerMessagesItem::paths() {
    using K = RowPath::Kind;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<RowPath> table{
        {kCard, K::Button}, {kMessage, K::Text}, {kSender, K::Image}, {kReceiver, K::Image}, {kReply, K::Button}};
    return table;
}

void fillGameOnlineMultiplayerMessagesRow(engine::GameObject& copy, const GameOnlineMultiplayerMessagesData& record,
                                          const RowFill& how) {
    rowsteps::setText(copy, kMessage, record.SenderMessageTxt);
    rowsteps::setPicture(copy, kSender, record.CountryFlagSender);
    rowsteps::setPicture(copy, kReceiver, record.CountryFlagReceiver);
    // The spoken labels go to the two buttons and use fixed key texts, the same for each record.
    if (how.accessible) {
        rowsteps::speak(copy, kCard, rowsteps::shown(rowsteps::keyText(&LanguageData::_MULTIPL206)));
        rowsteps::speak(copy, kReply, rowsteps::shown(rowsteps::keyText(&LanguageData::_GAMEUPDATE1390)));
    }
}
