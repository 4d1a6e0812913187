/*
 * Holds the country rows in one compile-time array and hands out references to it, either whole or
 * one row by id. A lookup is plain arithmetic on the id with no search, which works only because
 * the build stops when the rows are out of id order.
 */
#include "state/countries.h"

#include "state/constants.h"

namespace countries {

namespace {

using namespace Constants;

constexpr std::array<CountryEntry, kCountryCount> kTable{{
    {Egypt, "Egypt", "COUNTYID1", "CAPITAL1", "flag_egypt", "leader_egypt", colorEgypt, false, "Egypt"},
    {Palestine, "Palestine", "COUNTYID2", "CAPITAL2", "flag_palestine", "leader_palestine", colorPalestine, false,
     "Palestine"},
    {Iran, "Iran", "COUNTYID3", "CAPITAL3", "flag_iran", "leader_iran", colorIran, false, "Iran"},
    {Lebanon, "Lebanon", "COUNTYID4", "CAPITAL4", "flag_lebanon", "leader_lebanon", colorLebanon, false, "Lebanon"},
    {Syria, "Syria", "COUNTYID5", "CAPITAL5", "flag_syria", "leader_syria", colorSyria, false, "Syria"},
    {Turkey, "Turkey", "COUNTYID6", "CAPITAL6", "flag_turkey", "leader_turkey", colorTurkey, true, "Turkey"},
    {Jordan, "Jordan", "COUNTYID7", "CAPITAL7", "flag_jordan", "leader_jordan", colorJordan, false, "Jordan"},
    {Iraq, "Iraq", "COUNTYID8", "CAPITAL8", "flag_iraq", "leader_iraq", colorIraq, false, "Iraq"},
    {Kuwait, "Kuwait", "COUNTYID9", "CAPITAL9", "flag_kuwait", "leader_kuwait", colorKuwait, true, "Kuwait"},
    {SaudiArabia, "Saudi Arabia", "COUNTYID10", "CAPITAL10", "flag_saudiarabia", "leader_saudiarabia", colorSaudi,
     false, "SaudiArabia"},
    {UnitedArabEmirates, "United Arab Emirates", "COUNTYID11", "CAPITAL11", "flag_uae", "leader_uae", colorUAE, false,
     "UnitedArabEmirates"},
    {Yemen, "Yemen", "COUNTYID12", "CAPITAL12", "flag_yemen", "leader_yemen", colorYemen, false, "Yemen"},
    {Oman, "Oman", "COUNTYID13", "CAPITAL13", "flag_oman", "leader_oman", colorOman, false, "Oman"},
    {Qatar, "Qatar", "COUNTYID14", "CAPITAL14", "flag_qatar", "leader_qatar", colorQatar, false, "Qatar"},
    {Israel, "Israel", "COUNTYID15", "CAPITAL15", "flag_israel", "leader_israel", colorIsrael, true, "Israel"},
    {Bahrain, "Bahrain", "COUNTYID16", "CAPITAL16", "flag_bahrain", "leader_bahrain", colorBahrain, true, "Bahrain"},
    {Cyprus, "Cyprus", "COUNTYID17", "CAPITAL17", "flag_cyprus", "leader_cyprus", colorCyprus, false, "Cyprus"},
}};

// Row k - 1 is country k: the lookups index by id.
constexpr bool inIdOrder() {
    // Index 2, for example, must hold id 1 + 2 = 3, Iran. A row left out is caught too: the array
    // would be filled up at its end with a row whose id is 0, which matches no position.
    for (std::size_t k = 0; k < kTable.size(); ++k)
        if (kTable[k].id != kFirstCountry + static_cast<int>(k)) return false;
    return true;
}
static_assert(inIdOrder());

// Ties the separately named total to the count derived from the id range, so changing one without
// the other fails to compile.
static_assert(gameTotalCountries == kCountryCount);

}  // namespace

const std::array<CountryEntry, kCountryCount>& table() { return kTable; }

// The id is not checked here. Id 17 gives index 16, the last row, but id 0 gives -1, which the
// cast turns into a huge index far past the end, so test an id of unknown origin with isCountry
// first.
const CountryEntry& of(int id) { return kTable[static_cast<std::size_t>(id - kFirstCountry)]; }

}  // namespace countries
