// Country pictures, map colours and start statistics by identifier.
#include <array>

#include "state/constants.h"
#include "state/countries.h"
#include "state/country_data.h"
#include "world/map.h"

namespace {

// A country's row supplies the whole file name after this folder, while powers and special
// identifiers get the flag or leader prefix plus a short name.
constexpr const char* kSpriteFolder = "Sprites/drawable-xxxhdpi/";
constexpr const char* kFlagPrefix = "Sprites/drawable-xxxhdpi/flag_";
constexpr const char* kLeaderPrefix = "Sprites/drawable-xxxhdpi/leader_";
constexpr const char* kUnknownPicture = "unknown";

// USA, Russia, Europe, China: 55 to 58.
constexpr std::array<const char*, 4> kPowers{"usa", "russia", "europe", "china"};

// A null result means the identifier is not a power, and both picture methods test for it before
// using the name. Identifier 57 gives index 2, "europe".
const char* powerPicture(int id) {
    if (id >= 55 && id <= 58) return kPowers[static_cast<std::size_t>(id - 55)];
    return nullptr;
}

// An identifier without a start row gets the risk-mode row, so the getters below always have a row
// to read and give its figures instead of failing. The result is a reference, not a copy.
const CountryData::CountryStartData& startOf(int id) {
    const CountryData::CountryStartData* row = CountryData::startData(id);
    return row ? *row : CountryData::riskModeStartData();
}

}  // namespace

std::string Map::CountryImageSprite(int CountryID) {
    if (countries::isCountry(CountryID)) return kSpriteFolder + std::string(countries::of(CountryID).flag);
    const char* name = kUnknownPicture;
    if (const char* power = powerPicture(CountryID))
        name = power;
    else if (CountryID == 777)
        name = "white";
    // Identifier 56 ends in "flag_russia" and 777 in "flag_white"; one that matches nothing ends
    // in "flag_unknown".
    return std::string(kFlagPrefix) + name;
}

std::string Map::CountryLeaderImageSprite(int CountryID) {
    if (countries::isCountry(CountryID)) return kSpriteFolder + std::string(countries::of(CountryID).leader);
    const char* name = kUnknownPicture;
    if (const char* power = powerPicture(CountryID))
        name = power;
    else if (CountryID >= 10001 && CountryID <= 10004)
        name = kPowers[static_cast<std::size_t>(CountryID - 10001)];
    // The powers answer to two ranges here: 57 and 10003 both end in "leader_europe". The flag
    // method does not know the second range, and 777 has no leader picture of its own.
    return std::string(kLeaderPrefix) + name;
}

std::string Map::CountryBaseColor(int CountryID) {
    if (countries::isCountry(CountryID)) return std::string(countries::of(CountryID).color);
    // An identifier raised by 1000 takes the colour of the country beneath it, so 1012 is coloured
    // like country 12. OwnerCountryText uses the same offset.
    if (countries::isCountry(CountryID - 1000)) return std::string(countries::of(CountryID - 1000).color);
    return std::string(Constants::colorLostCountry);
}

// Map's land-mass queries sum this figure, so a change to the start rows or to the risk-mode row
// changes their totals too.
int Map::CountryBaseLand(int CountryID) { return startOf(CountryID).Land; }
// Civilians come back in 64 bits while the military figures are int; sums that mix them should
// stay in 64 bits.
std::int64_t Map::CountryBaseCivilians(int CountryID) { return startOf(CountryID).Civilians; }
double Map::CountryBaseBirthRate(int CountryID) { return startOf(CountryID).BirthRate; }
int Map::CountryBaseTroops(int CountryID) { return startOf(CountryID).Troops; }
int Map::CountryBaseReserves(int CountryID) { return startOf(CountryID).Reserves; }
int Map::CountryBaseAPCs(int CountryID) { return startOf(CountryID).APCs; }
int Map::CountryBaseTanks(int CountryID) { return startOf(CountryID).Tanks; }
int Map::CountryBaseAntiAir(int CountryID) { return startOf(CountryID).AntiAir; }
int Map::CountryBaseArtillery(int CountryID) { return startOf(CountryID).Artillery; }
int Map::CountryBaseHelicopters(int CountryID) { return startOf(CountryID).Helicopters; }
int Map::CountryBaseJets(int CountryID) { return startOf(CountryID).Jets; }
int Map::CountryBaseShips(int CountryID) { return startOf(CountryID).Ships; }
int Map::CountryBaseSubmarines(int CountryID) { return startOf(CountryID).Submarines; }
int Map::CountryBaseBallisticMissiles(int CountryID) { return startOf(CountryID).BallisticMissiles; }
