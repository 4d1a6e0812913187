/*
 * Builds the create-world form's texts as plain strings from a language table and the handler's
 * choices, changing neither. The small helpers look up a key and join label and value; summary
 * strings their results together line by line, leaving out most choices not yet made. The password
 * functions work from the worldPassword number alone, so the typed password never reaches a text.
 */
#include "screens/online/create_world_texts.h"

#include "multiplayer/multiplayer.h"
#include "screens/shared/sandbox_texts.h"
#include "state/codes/sandbox_choice.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace create_world_texts {

namespace {

using L = LanguageData;

constexpr int kPasswordSet = 1;
constexpr const char* kLineEnd = "\r\n";

// The key is a pointer to a member, so the same key reads from whichever table is passed in.
std::string text(const LanguageData& texts, LanguageText LanguageData::*key) { return (texts.*key).InnerText(); }

std::string line(const std::string& label, const std::string& value) { return label + ": " + value + kLineEnd; }

bool isChoice(int value) { return value == SandboxChoice::Kept || value == SandboxChoice::Removed; }

}  // namespace

// A count of 0 or less gives the words alone, so no "0" is shown before a choice is made.
std::string counted(int count, const LanguageText& words) {
    return count < 1 ? words.InnerText() : std::to_string(count) + " " + words.InnerText();
}

std::string passwordSetting(const LanguageData& texts, int worldPassword) {
    if (worldPassword == kPasswordSet) return text(texts, &L::_MULTIPL14) + ": " + text(texts, &L::_GAMEUPDATE1217);
    return text(texts, &L::_MULTIPL14);
}

std::string summary(const LanguageData& texts, const Zimo_Handler& h) {
    if (h.playersPlaying < 1) return {};
    std::string s = text(texts, &L::_GAMEUPDATE1307) + " " + text(texts, &L::_GAMEDETX51) + kLineEnd;
    s += counted(h.playersPlaying, texts._MULTIPL8) + kLineEnd;
    s += counted(h.AIPlayersSelect, texts._MULTIPL9) + kLineEnd;
    // Added without a test, unlike the settings below it, which appear only from code 1 up.
    s += line(text(texts, &L::_sandbox_7), Map::selectedAIAggressiveness(h.custom1));
    if (h.selectedTurnTime >= 1)
        s += line(text(texts, &L::_MULTIPL11), Multiplayer::selectedTurnTime(h.selectedTurnTime));
    if (h.gameScenario >= 1)
        s += line(text(texts, &L::_GAMEUPDATE1314), Map::selectedGameScenario(h.gameScenario, h.customScenarioSet));
    if (h.selectedWinConditions >= 1)
        s += line(text(texts, &L::_GAMEUPDATE1284), Multiplayer::selectedWinConditions(h.selectedWinConditions));
    // A value that is neither Kept nor Removed, such as 0 for never chosen, gets no line.
    if (isChoice(h.custom8)) s += sandbox_texts::massDestructionOption(texts, h.custom8) + kLineEnd;
    if (isChoice(h.custom9)) s += sandbox_texts::unitedNationsOption(texts, h.custom9) + kLineEnd;
    // Both states get a line, 1 with one word and 0 with the other; any other value adds nothing.
    if (h.worldPassword == 0 || h.worldPassword == kPasswordSet)
        s += line(text(texts, &L::_MULTIPL14),
                  text(texts, h.worldPassword == kPasswordSet ? &L::_GAMEUPDATE1217 : &L::_GAMEUPDATE1218));
    return s;
}

std::string passwordTitle(const LanguageData& texts, int worldPassword) {
    if (worldPassword == 0) return text(texts, &L::_MULTIPL14) + " " + text(texts, &L::_GAMEUPDATE1218);
    return text(texts, &L::_MULTIPL14) + ": " + text(texts, &L::_GAMEUPDATE1217);
}

std::string passwordMessage(const LanguageData& texts, int worldPassword) {
    if (worldPassword == kPasswordSet) return text(texts, &L::_MULTIPL14) + " " + text(texts, &L::_GAMEUPDATE1217);
    return text(texts, &L::_MULTIPL43) + kLineEnd + text(texts, &L::_GAMEUPDATE1292);
}

}  // namespace create_world_texts
