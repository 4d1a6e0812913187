#pragma once
// The game server's requests the screens start through the handler. The server client fills this
// in; until it runs, a recorder stands in (the state layer does not depend on the client). A
// starter returns at once; the reply, when one comes, sets the request's status field of the
// handler on a later frame.
#include <string>
#include <vector>

class ServerRequests {
public:
    virtual ~ServerRequests() = default;
    // The version check and the connect request of the online hub.
    virtual void versionCheck() = 0;
    virtual void connect() = 0;
    // The game check, game create and game data requests of a new online game.
    virtual void checkGame() = 0;
    virtual void createGame() = 0;
    virtual void getGameData() = 0;
    // The game state upload after a turn, and a seat's result.
    virtual void updateGameData() = 0;
    virtual void updatePlayerStatus() = 0;
    // The player's nickname and the two contact permission steps.
    virtual void updateNickname() = 0;
    virtual void contactAllowStep1() = 0;
    virtual void contactAllowStep2() = 0;
    // Deleting, leaving and kicking a seat of the current world.
    virtual void deleteWorld() = 0;
    virtual void worldLeave() = 0;
    virtual void worldKick() = 0;
    // Creating, joining and reloading a world, choosing a seat's country, and the repair of two
    // seats holding one country.
    virtual void createWorld() = 0;
    virtual void joinWorld() = 0;
    virtual void reloadWorld() = 0;
    virtual void worldSelectCountry() = 0;
    virtual void worldRepairDuplicates() = 0;
    // The lists: worlds found, the player's own worlds, friends, players, a world's messages and
    // the worlds history.
    virtual void searchWorld() = 0;
    virtual void continuePlayWorlds() = 0;
    virtual void friendsList() = 0;
    virtual void playersList() = 0;
    virtual void messagesList() = 0;
    virtual void worldsHistory() = 0;
    // Friendship invitation, approval and removal, and sending a canned message.
    virtual void friendsSendInvite() = 0;
    virtual void friendApproved() = 0;
    virtual void friendRemove() = 0;
    virtual void messageSend() = 0;
    // Reads the replies that have come, each in one go; called once per frame before the screens
    // update (the game scene does it first thing in its frame).
    virtual void poll() {}
    // Forgets every request still waiting for its reply: a reply that comes later changes nothing.
    virtual void dropPendingReplies() = 0;
};

// Records what was asked and never answers: the stand-in until the server client runs.
class RecordingServerRequests : public ServerRequests {
public:
    void versionCheck() override { asked.emplace_back("versionCheck"); }
    void connect() override { asked.emplace_back("connect"); }
    void checkGame() override { asked.emplace_back("checkGame"); }
    void createGame() override { asked.emplace_back("createGame"); }
    void getGameData() override { asked.emplace_back("getGameData"); }
    void updateNickname() override { asked.emplace_back("updateNickname"); }
    void contactAllowStep1() override { asked.emplace_back("contactAllowStep1"); }
    void contactAllowStep2() override { asked.emplace_back("contactAllowStep2"); }
    void deleteWorld() override { asked.emplace_back("deleteWorld"); }
    void worldLeave() override { asked.emplace_back("worldLeave"); }
    void worldKick() override { asked.emplace_back("worldKick"); }
    void friendsSendInvite() override { asked.emplace_back("friendsSendInvite"); }
    void friendApproved() override { asked.emplace_back("friendApproved"); }
    void friendRemove() override { asked.emplace_back("friendRemove"); }
    void messageSend() override { asked.emplace_back("messageSend"); }
    void updateGameData() override { asked.emplace_back("updateGameData"); }
    void updatePlayerStatus() override { asked.emplace_back("updatePlayerStatus"); }
    void createWorld() override { asked.emplace_back("createWorld"); }
    void joinWorld() override { asked.emplace_back("joinWorld"); }
    void reloadWorld() override { asked.emplace_back("reloadWorld"); }
    void worldSelectCountry() override { asked.emplace_back("worldSelectCountry"); }
    void worldRepairDuplicates() override { asked.emplace_back("worldRepairDuplicates"); }
    void searchWorld() override { asked.emplace_back("searchWorld"); }
    void continuePlayWorlds() override { asked.emplace_back("continuePlayWorlds"); }
    void friendsList() override { asked.emplace_back("friendsList"); }
    void playersList() override { asked.emplace_back("playersList"); }
    void messagesList() override { asked.emplace_back("messagesList"); }
    void worldsHistory() override { asked.emplace_back("worldsHistory"); }
    void dropPendingReplies() override { asked.emplace_back("dropPendingReplies"); }

    std::vector<std::string> asked;
};
