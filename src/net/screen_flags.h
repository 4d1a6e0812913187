#pragma once
// The flags a reply raises for the screen that shows its result, kept here so the screens read
// them as their own statics and the requests need no screen header. A flag outlives its screen's
// deactivation; the screen clears it when it has acted.
namespace net {

// The worlds lobby: drop the row views now (clearData) and rebuild them when the reply is in
// (updateData); a fetched game state is ready to be played (continueTheGamePlay).
struct WorldsLobbyFlags {
    static inline bool updateData = false;
    static inline bool clearData = false;
    static inline bool continueTheGamePlay = false;
};

// The lists of the friends, players, messages and history lobbies, as the worlds lobby's.
struct FriendsLobbyFlags {
    static inline bool updateData = false;
    static inline bool clearData = false;
};
struct PlayersLobbyFlags {
    static inline bool updateData = false;
    static inline bool clearData = false;
};
struct MessagesLobbyFlags {
    static inline bool updateData = false;
    static inline bool clearData = false;
};
struct HistoryLobbyFlags {
    static inline bool updateData = false;
    static inline bool clearData = false;
};

// The online countries selection redraws when a reload, a country choice or a repair has stored
// the world.
struct OnlineCountriesSelectFlags {
    static inline bool initiateReload = false;
};

// The message composer: a reply to the message it sent has come, whatever its status.
struct MessageComposerFlags {
    static inline bool messageSent = false;
};

// The contact pop-up and the notifications menu refresh their texts.
struct ContactPopupFlags {
    static inline bool updateStatus = false;
};
struct NotificationsMenuFlags {
    static inline bool updateStatus = false;
};

// The notifications menu: its reload entry has been used since the online settings opened it.
struct NotificationsMenuOpeningFlags {
    static inline bool allowReloadOnce = false;
};

// The online game lobby reloads the seat on turn once per opening of a world; the worlds lobby,
// where every road into a world starts, arms that reload again.
struct OnlineGameLobbyFlags {
    static inline bool makeSurePlayerTurnReloadOnce = false;
};

}  // namespace net
