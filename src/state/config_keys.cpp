/*
 * Builds the setting names that end in a number: language 5 gives "links.instructions.5", while
 * 15, absent from the list, gives the English key. The other two functions accept any number
 * unchecked.
 */
#include "state/config_keys.h"

#include <algorithm>

namespace ConfigKeys {

std::string instructionsPage(int langID) {
    bool own = std::find(kLanguagesWithInstructions.begin(), kLanguagesWithInstructions.end(), langID) !=
               kLanguagesWithInstructions.end();
    return own ? "links.instructions." + std::to_string(langID) : std::string(instructionsEnglish);
}

std::string otherGameStorePage(int gameNumber) { return "links.otherGames." + std::to_string(gameNumber); }

std::string achievementId(int achievementNumber) { return "achievements." + std::to_string(achievementNumber); }

}  // namespace ConfigKeys
