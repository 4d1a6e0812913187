/*
 * Strips the contact texts from four multiplayer tables while leaving the game state passed in as
 * it was. The public function starts from a whole copy, then replaces each of those tables with
 * one built by the helper, which runs a small per-table lambda on a fresh copy of each row.
 */
#include "state/contact_addresses.h"

#include <memory>
#include <string>

namespace {

template <class T, class Blank>
Table<T> blankedCopy(const Table<T>& table, Blank blank) {
    Table<T> rows;
    rows.reserve(table.size());
    for (const auto& row : table) {
        // The copied state still points at the caller's rows, so clearing a text on the row itself
        // would erase it in the caller's game too.
        auto copy = std::make_shared<T>(*row);
        blank(*copy);
        rows.push_back(std::move(copy));
    }
    return rows;
}

}  // namespace

GameStateData withoutContactAddresses(const GameStateData& game) {
    GameStateData out = game;
    out.tblMultiplayerFriends =
        blankedCopy(game.tblMultiplayerFriends, [](TblMultiplayerFriends& r) { r.friendContactOption.clear(); });
    out.tblMultiplayerMessages =
        blankedCopy(game.tblMultiplayerMessages, [](TblMultiplayerMessages& r) { r.mContactOption.clear(); });
    out.tblMultiplayerPlayersList = blankedCopy(game.tblMultiplayerPlayersList,
                                                [](TblMultiplayerPlayersList& r) { r.playerContactOption.clear(); });
    out.tblMultiplayerHistory = blankedCopy(game.tblMultiplayerHistory, [](TblMultiplayerHistory& r) {
        // A history row carries eight such texts; one left out of this list would stay in the
        // result.
        for (std::string* option :
             {&r.playerContactOption1, &r.playerContactOption2, &r.playerContactOption3, &r.playerContactOption4,
              &r.playerContactOption5, &r.playerContactOption6, &r.playerContactOption7, &r.playerContactOption8}) {
            option->clear();
        }
    });
    return out;
}
