#pragma once
// A handler with seats, country rows and holding marks for the multiplayer rules, which get the
// handler passed to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "multiplayer/multiplayer_seat_table.h"
#include "state/codes/relation_entry.h"
#include "state/player_data_slots.h"
#include "state/state_fixture.h"

// One seat: its country, its status and its online player id.
struct SeatSetup {
    int country = 0;
    int status = 0;
    int playerID = 0;
};

class MultiplayerFixture : public StateFixture {
protected:
    MultiplayerFixture() { handler.relationsIDX = byCountry(5); }

    // Seats 1 onward as given; the seats after them empty.
    void setSeats(const std::vector<SeatSetup>& seats) {
        for (int n = 1; n <= multiplayer::kSeats; ++n) {
            const SeatSetup s =
                n <= static_cast<int>(seats.size()) ? seats[static_cast<std::size_t>(n - 1)] : SeatSetup{};
            handler.*multiplayer::seat(n).countrySelect = s.country;
            handler.*multiplayer::seat(n).playerStatus = s.status;
            handler.*multiplayer::seat(n).playerID = s.playerID;
        }
    }

    // Marks `held` as held by `holder` in the relation row of working slot X.
    void hold(int holder, std::initializer_list<int> held) {
        for (int k : held) handler.relationsIDX[static_cast<std::size_t>(k)] = RelationEntry::ownershipCode(holder);
    }

    void addCountry(int id, int land, std::int64_t civilians, int score) {
        LongArray data = LongArray::zeros(kPlayerDataStoredSize);
        data[static_cast<std::size_t>(PlayerDataSlot::Civilians)] = civilians;
        db.addPlayerData(std::make_shared<TblCountry>(id, 2, land, data, 0, score, 0, 0));
    }
};
