#pragma once
// The seventeen countries of the map: their identifiers, the range every per-country array and
// loop uses, and one row per country with what the rest of the game looks up by identifier.
//
// Text keys are held by name ("COUNTYID1"): this layer sits below the text tables, which resolve
// the names to their own fields.
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

namespace countries {

// Identifiers, in the map's order.
inline constexpr int Egypt = 1;
inline constexpr int Palestine = 2;
inline constexpr int Iran = 3;
inline constexpr int Lebanon = 4;
inline constexpr int Syria = 5;
inline constexpr int Turkey = 6;
inline constexpr int Jordan = 7;
inline constexpr int Iraq = 8;
inline constexpr int Kuwait = 9;
inline constexpr int SaudiArabia = 10;
inline constexpr int UnitedArabEmirates = 11;
inline constexpr int Yemen = 12;
inline constexpr int Oman = 13;
inline constexpr int Qatar = 14;
inline constexpr int Israel = 15;
inline constexpr int Bahrain = 16;
inline constexpr int Cyprus = 17;

inline constexpr int kFirstCountry = Egypt;
inline constexpr int kLastCountry = Cyprus;
inline constexpr int kCountryCount = kLastCountry - kFirstCountry + 1;

// Arrays indexed by country id have one entry per id 0 to kLastCountry: entry k for country k,
// entry 0 for no country.
inline constexpr std::size_t kByCountry = static_cast<std::size_t>(kLastCountry) + 1;
template <class T>
using ByCountry = std::array<T, kByCountry>;

// For any integer type, so a 64-bit or unsigned id is never narrowed into range first.
constexpr bool isCountry(std::integral auto id) {
    return std::cmp_greater_equal(id, kFirstCountry) && std::cmp_less_equal(id, kLastCountry);
}

// The ids first to last (or last to first) for a range-for. A small range of our own: clang 14
// can't compile the standard library's iota view.
class CountryIds {
public:
    class iterator {
    public:
        constexpr iterator(int id, int step) : id_(id), step_(step) {}
        constexpr int operator*() const { return id_; }
        constexpr iterator& operator++() {
            id_ += step_;
            return *this;
        }
        constexpr bool operator==(const iterator& other) const { return id_ == other.id_; }

    private:
        int id_;
        int step_;
    };
    constexpr explicit CountryIds(bool reversed) : reversed_(reversed) {}
    constexpr iterator begin() const { return reversed_ ? iterator(kLastCountry, -1) : iterator(kFirstCountry, 1); }
    constexpr iterator end() const {
        return reversed_ ? iterator(kFirstCountry - 1, -1) : iterator(kLastCountry + 1, 1);
    }

private:
    bool reversed_;
};

// The ids 1 to 17 in order.
constexpr CountryIds all() { return CountryIds(false); }
// The ids 17 to 1.
constexpr CountryIds allReversed() { return CountryIds(true); }

struct CountryEntry {
    int id;
    std::string_view name;        // English, for logs and tests; the screens show nameKey's text
    std::string_view nameKey;     // text key of the name
    std::string_view capitalKey;  // text key of the capital
    std::string_view flag;        // picture names under the sprite folder
    std::string_view leader;
    std::string_view color;    // "#RRGGBB", the map fill while the country (or what it holds) is its own
    bool whiteLabel;           // its colour is dark enough that a map label on it is white, not black
    std::string_view outline;  // the name of the map outline record drawn for it
};

// Row k - 1 is country k.
const std::array<CountryEntry, kCountryCount>& table();

// The row of a country; isCountry(id) must hold.
const CountryEntry& of(int id);

}  // namespace countries
