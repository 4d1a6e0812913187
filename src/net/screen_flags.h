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

// The online game lobby: its one forced reload between two visits of the worlds lobby, which
// clears makeSurePlayerTurnReloadOnce; and a finished turn the server has not taken yet (the
// connection failed or the reply was unusable), sent again before any fetch may replace it.
struct GameLobbyFlags {
    static inline bool makeSurePlayerTurnReloadOnce = false;
    static inline bool uploadPending = false;
    // The world that turn belongs to: the tables hold another world's game once it is left.
    static inline int uploadPendingWorld = 0;
};

}  // namespace net
