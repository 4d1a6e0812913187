/*
 * Performs the steps of entering a turn and composes the text that greets the player. enterTurn
 * changes the handler: it reloads data, applies unlimited money and, on turn 1, sets up the
 * per-country arrays. turnEntryGreeting only reads the handler, so the pop-up can compose the text
 * again on a refresh without repeating those steps. Both treat TurnPassX equal to 1 as the first
 * turn.
 */
#include "screens/popups/turn_entry_message.h"

#include <string_view>

#include "state/codes/difficulty.h"
#include "state/codes/language_id.h"
#include "state/codes/relation_entry.h"
#include "state/codes/sandbox_choice.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using L = LanguageData;

// Length of both arrays set up in enterTurn and the bound of its loop, so country indexes run from
// 0 to 17.
constexpr int kByCountry = 18;

constexpr std::string_view kRulesPicture = "Sprites/drawable-xxxhdpi/game_difficulty";
constexpr std::string_view kZombiesPicture = "Sprites/drawable-xxxhdpi/leader_zombies";

std::string text(const LanguageData& texts, LanguageText LanguageData::*key) { return (texts.*key).InnerText(); }

// The turns until the cure, and the cure's consequence.
std::string cureLine(const LanguageData& t, int turnsLeft) {
    return text(t, &L::_new_update29) + " " + std::to_string(turnsLeft) + " " + text(t, &L::_MULTIPL138) + " " +
           text(t, &L::_new_update30) + "\r\n" + text(t, &L::_new_update31) + "\r\n";
}

std::string infectedLead(const LanguageData& t, const Zimo_Handler& h) {
    // With no infected country there are no names to list, so two fixed lines replace the lead.
    if (h.totalZombiesCountries == 0) return text(t, &L::_new_update32) + "\r\n" + text(t, &L::_new_update33) + "\r\n";
    const auto lead = h.totalZombiesCountries == 1 ? &L::_new_update27 : &L::_new_update34;
    return text(t, lead) + " " + h.zombiesCountries + ". " + text(t, &L::_new_update28) + "\r\n";
}

// Each count follows its own label: "Alliances" the allies, "War" the wars.
std::string summary(const LanguageData& t, const Zimo_Handler& h, Database& db) {
    // Ends without a line break; laterTurnGreeting adds the ending that suits what follows.
    return text(t, &L::_united_nations_74) + "\r\n" + text(t, &L::_MULTIPL16) + ": " +
           std::to_string(Map::CountriesAlliesX(h)) + "\r\n" + text(t, &L::_GAMEDETX153) + ": " +
           std::to_string(Map::CountriesAtWarX(h)) + "\r\n" + text(t, &L::_united_nations_70) + ": " +
           std::to_string(db.checkPlayerRelationsNews(h.PlayerIDX)) + "\r\n" + text(t, &L::_multiplayer518) + ": " +
           std::to_string(db.checkGeneralNews(h.PlayerIDX)) + "\r\n" + text(t, &L::_united_nations_71) + ": " +
           std::to_string(db.checkSpyNews(h.PlayerIDX)) + "\r\n" + text(t, &L::_united_nations_72) + ": " +
           std::to_string(db.countWarNewsPlayer(h.PlayerIDX));
}

std::string voteReminder(const LanguageData& t) {
    // The first break ends the summary's last line, the second leaves a blank line before the
    // reminder.
    return "\r\n\r\n" + text(t, &L::_united_nations_69) + "\r\n" + text(t, &L::_united_nations_73) + "...\r\n";
}

std::string closingInstructions(const LanguageData& t) {
    return text(t, &L::_game_instructions481) + "\r\n" + text(t, &L::_game_instructions482) + "\r\n";
}

// Needs no database. It is also the only greeting that sets a line spacing; laterTurnGreeting
// assigns none, and the pop-up then leaves its spacing alone.
TurnEntryGreeting firstTurnGreeting(const Zimo_Handler& h, const LanguageData& t, int language) {
    TurnEntryGreeting g;
    if (h.DifficultyX == Difficulty::Zombies) {
        g.title = &L::_new_update26;
        g.picture = kZombiesPicture;
        // The first turn names the infected countries with the lead of a single one.
        g.message = text(t, &L::_new_update27) + " " + h.zombiesCountries + ". " + text(t, &L::_new_update28) + "\r\n" +
                    cureLine(t, Constants::totalTurnUntilFindCure) + closingInstructions(t);
    } else {
        g.title = &L::_MAINPAGE100;
        g.picture = kRulesPicture;
        g.message = text(t, &L::_game_instructions477) + "\r\n" + text(t, &L::_MAINPAGE102) + "\r\n" +
                    text(t, &L::_MAINPAGE103) + "\r\n" + closingInstructions(t);
    }
    // The right-to-left scripts set their lines closer.
    g.lineSpacing = LanguageId::isRightToLeft(language) ? -1.0f : 1.0f;
    return g;
}

TurnEntryGreeting laterTurnGreeting(const Zimo_Handler& h, Database& db, const LanguageData& t) {
    TurnEntryGreeting g;
    g.title = &L::_MAINPAGE100;
    const bool zombies = h.DifficultyX == Difficulty::Zombies;
    const bool unitedNations = h.custom9 != SandboxChoice::Removed;
    // The vote query runs only while the United Nations is in play.
    const bool votesWaiting = unitedNations && db.checkUNResolutionsIfVote() > 0;
    g.picture = zombies ? kZombiesPicture : kRulesPicture;
    // Were the total 60, turn 12 would announce 48 turns left.
    if (zombies) g.message = infectedLead(t, h) + cureLine(t, Constants::totalTurnUntilFindCure - h.TurnPassX);
    // Appends, because a zombies game already has its lead and cure lines in the message.
    g.message += summary(t, h, db);
    if (votesWaiting) {
        g.message += voteReminder(t);
    } else {
        // Without the United Nations a zombies summary ends with an empty line.
        g.message += zombies && !unitedNations ? "\r\n\r\n" : "\r\n";
    }
    return g;
}

}  // namespace

TurnEntry enterTurn(Zimo_Handler& h, const PlayerSettingsData& settings) {
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    h.getZombiesData();
    h.getSandboxInformation();
    // Runs on every entry, not just the first, so money spent during a turn is topped up again at
    // the next.
    if (h.custom7 > 0) {
        h.MoneyX = kUnlimitedMoney;
        h.updatePlayerCountryDataX();
    }
    h.updateMapUI = true;

    TurnEntry entry;
    entry.firstTurn = h.TurnPassX == 1;
    if (entry.firstTurn) {
        h.CheckActivePlayer = IntArray::zeros(kByCountry);
        h.WarBallisticCID = IntArray::zeros(kByCountry);
        for (int c = 0; c < kByCountry; ++c) {
            const auto k = static_cast<std::size_t>(c);
            h.WarBallisticCID[k] = 0;
            // Both loads are made for country c, and the test below reads relationsIDX and
            // CiviliansX from the shared handler, so loads and test must stay in the same pass.
            h.getPlayingCountryDataX(c);
            h.getPlayerRelationDataX(c);
            // The size check covers a relations list shorter than 18: a country beyond its end
            // counts as not independent. An independent country with no civilians is marked 0 as
            // well.
            const bool independent = k < h.relationsIDX.size() && h.relationsIDX[k] == RelationEntry::Independent;
            h.CheckActivePlayer[k] = independent && h.CiviliansX > 0 ? 1 : 0;
        }
    } else {
        // Turn 1 never reaches this line. Later turns need showAds on and settings.buy at 0; the
        // pop-up then raises showingAds.
        entry.advertDue = h.showAds && settings.buy == 0;
    }
    return entry;
}

TurnEntryGreeting turnEntryGreeting(const Zimo_Handler& h, Database& db, const LanguageData& texts, int language) {
    return h.TurnPassX == 1 ? firstTurnGreeting(h, texts, language) : laterTurnGreeting(h, db, texts);
}
