/*
 * Builds whole documents and compares them by content. Filler walks the field list each record
 * type declares and draws values from one running counter, without regard to lengths or ranges, so
 * its documents suit comparisons of what was written with what was read. playableGame instead
 * gives a small consistent game, which a test can load as it is or damage in one place.
 * sameContent judges the result, row by row and in order.
 */
#pragma once
// Documents for the tests: every field of every table set to a value of its own, and a deep
// comparison that follows rows and arrays rather than handles.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/save_data.h"

namespace sample {

// The counter runs on through a whole document, so values depend on the order of the calls. Two
// new Fillers give equal documents; reusing one gives different values.
struct Filler {
    std::int64_t next = 1;

    // Flipping the default makes a flag that is lost in reading fall back to the old value and be
    // noticed.
    void fill(bool& value) { value = !value; }
    // The counter has already moved on when the value is taken, so from 1 the results are 2, -3,
    // 4, -5.
    void fill(int& value) { value = static_cast<int>(next++ % 2 ? next : -next); }
    void fill(std::int64_t& value) { value = std::numeric_limits<std::int64_t>::max() - next++; }  // beyond a double
    // Quotes, a backslash, a line break and Arabic letters test the escaping and the UTF-8
    // handling of the JSON text.
    void fill(std::string& value) { value = "t" + std::to_string(next++) + " \"q\" \\ \n مرحبا"; }
    void fill(IntArray& value) {
        value = IntArray{std::numeric_limits<int>::min(), static_cast<int>(next++), std::numeric_limits<int>::max()};
    }
    void fill(LongArray& value) {
        value = LongArray{std::numeric_limits<std::int64_t>::min(), next++, std::numeric_limits<std::int64_t>::max()};
    }
    template <Record R>
    void fill(R& record) {
        // Each field carries a pointer to its member, and the visit picks the overload for that
        // member's type. A field of a type with no overload fails to compile.
        for (const auto& field : R::fields()) std::visit([&](auto member) { fill(record.*member); }, field.member);
    }
    template <Record R>
    void fill(Table<R>& table) {
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_shared<R>();
            fill(*row);
            table.push_back(row);
        }
    }
    void fill(GameStateData& game) {
        forEachTable(game, [&](std::string_view, auto& table) { fill(table); });
    }
    // These parts are listed by hand, here and in sameContent; a part added to SaveData must go
    // into both, or a loss of it passes unnoticed.
    void fill(SaveData& document) {
        fill(document.playerSettings);
        fill(document.tblAchievements);
        fill(document.tblHighScore);
        fill(document.gameState);
        fill(document.backupGameState);
        fill(document.tblCustomScenario);
    }
};

// The branch is chosen by type at compile time; the last one takes tables, whose rows must not be
// null.
template <class T>
bool sameContent(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, SaveData>) {
        return a.playerSettings == b.playerSettings && sameContent(a.tblAchievements, b.tblAchievements) &&
               sameContent(a.tblHighScore, b.tblHighScore) && sameContent(a.gameState, b.gameState) &&
               sameContent(a.backupGameState, b.backupGameState) &&
               sameContent(a.tblCustomScenario, b.tblCustomScenario);
    } else if constexpr (std::is_same_v<T, GameStateData>) {
        bool same = true;
        // The tables have different types and forEachTable walks one game at a time. So each table
        // of b leaves behind a comparer that knows its type, and the walk over a calls them by
        // position. The cast holds because both walks visit the same tables in the same order.
        auto tablesOfB = std::vector<std::function<bool(const void*)>>();
        forEachTable(b, [&](std::string_view, const auto& table) {
            tablesOfB.push_back([&table](const void* other) {
                return sameContent(table, *static_cast<const std::decay_t<decltype(table)>*>(other));
            });
        });
        std::size_t i = 0;
        // After the first difference no comparer is called and i stands still, which is harmless
        // as the answer is settled.
        forEachTable(a, [&](std::string_view, const auto& table) { same = same && tablesOfB[i++](&table); });
        return same;
    } else if constexpr (Record<T>) {
        return a == b;
    } else {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(*a[i] == *b[i])) return false;
        }
        return true;
    }
}

inline SaveData populatedDocument() {
    SaveData document;
    Filler filler;
    filler.fill(document);
    return document;
}

inline GameStateData populatedGame() {
    GameStateData game;
    Filler filler;
    filler.fill(game);
    return game;
}

}  // namespace sample

namespace sample {

// A game as the new-game builder leaves it, in miniature: the placeholder and 17 countries, their
// relations, borders and operation rows, with a few news rows.
inline GameStateData playableGame() {
    GameStateData g;
    // Each call makes a new array, because a shared one would carry a change from one country to
    // the others. Its 18 entries are indexed by country id.
    auto byCountry = [] { return IntArray::zeros(18); };
    for (int id = 0; id <= 17; ++id) {
        auto stats = LongArray::zeros(65);
        stats[1] = 5'000'000'000LL + id;  // civilians beyond 32 bits
        g.tblCountry.push_back(std::make_shared<TblCountry>(id, 3, 1000 * id, stats, id, 0, id, id == 5 ? 1 : 0));
        auto relations = byCountry();
        if (id > 0) relations[id] = 100;
        g.tblRelations.push_back(std::make_shared<TblRelations>(id, relations));
        // The placeholder gets no rows from here on, so in these tables the index is the id less
        // one: tblBorders[2] is country 3.
        if (id == 0) continue;
        g.tblBorders.push_back(std::make_shared<TblBorders>(id, IntArray::zeros(108)));
        g.tblSeaInvade.push_back(std::make_shared<TblSeaInvade>(id, byCountry()));
        g.tblRelationsOP.push_back(std::make_shared<TblRelationsOP>(id, byCountry()));
        g.tblRelationsActions.push_back(std::make_shared<TblRelationsActions>(id, byCountry()));
        g.tblSpyOP.push_back(std::make_shared<TblSpyOP>(id, byCountry()));
        g.tblWarOP.push_back(std::make_shared<TblWarOP>(id, byCountry()));
        g.tblRegion.push_back(std::make_shared<TblRegion>(7, id));
    }
    g.tblBlockade.push_back(std::make_shared<TblBlockade>(1, byCountry()));
    g.tblZombies.push_back(std::make_shared<TblZombies>(1, byCountry()));
    g.tblSandbox.push_back(
        std::make_shared<TblSandbox>(1, IntArray{2, 20, 20, 20, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    g.tblEconomyNews.push_back(std::make_shared<TblEconomyNews>(1, 5, 2, 3, 900, 4, 55, 1));
    g.tblWarNews.push_back(std::make_shared<TblWarNews>(1, 5, 9, 3, 1, 0, LongArray::zeros(49), 1));
    g.tblMultiplayerFriends.push_back(std::make_shared<TblMultiplayerFriends>(1, 42, 1, 0, 3, 1, 0, 1200, 9, 0, "Nadia",
                                                                              1, "nadia@example.org", 4, 2, 33, 50));
    return g;
}

}  // namespace sample
