// The pictures of home countries and seat results, as resource names.
#include <string>
#include <string_view>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_final_status.h"
#include "multiplayer/multiplayer_home_countries.h"

namespace {

constexpr std::string_view kSpriteFolder = "Sprites/drawable-xxxhdpi/";

std::string picture(std::string_view name) { return std::string(kSpriteFolder) + std::string(name); }
// Prefix and name are joined first and the folder goes in front of both: "flag_" and "x" give
// "Sprites/drawable-xxxhdpi/flag_x".
std::string picture(std::string_view prefix, std::string_view name) {
    return picture(std::string(prefix) + std::string(name));
}

}  // namespace

std::string Multiplayer::CountryFlagImageOnline(int CountryID) {
    if (const multiplayer::HomeCountry* country = multiplayer::homeCountry(CountryID))
        return picture("flag_", country->picture);
    // An emblem's row holds the whole picture name, so no prefix is added here.
    if (const multiplayer::Emblem* emblem = multiplayer::emblem(CountryID)) return picture(emblem->flag);
    // This code lies outside both tables, so both lookups above have already come back null for
    // it.
    if (CountryID == multiplayer::kWhiteFlag) return picture("flag_white");
    return picture("flag_unknown");
}

// The white flag has no branch here, so code 777 ends at "leader_unknown".
std::string Multiplayer::CountryLeaderImageOnline(int CountryID) {
    if (const multiplayer::HomeCountry* country = multiplayer::homeCountry(CountryID))
        return picture("leader_", country->picture);
    if (const multiplayer::Emblem* emblem = multiplayer::emblem(CountryID)) return picture(emblem->leader);
    return picture("leader_unknown");
}

// A status outside the table still yields a picture, because finalStatus falls back to its open
// row.
std::string Multiplayer::getFinalGameStatusImage(int status) {
    return picture(multiplayer::finalStatus(status).picture);
}
