/*
 * Turns a world's option values into label-and-state lines, each made of two language keys chosen
 * here and put together by joined().
 */
#include "screens/rows/online/world_option_texts.h"

#include "screens/rows/row_steps.h"

namespace worldoptions {
namespace {
std::string joined(ScreenKit::Key first, ScreenKit::Key second) {
    return rowsteps::shown(rowsteps::keyText(first) + " " + rowsteps::keyText(second));
}
}  // namespace

// Both 0 and 1 keep the option; any other value, negative ones included, reads as removed.
bool allowed(int optionValue) { return optionValue == 0 || optionValue == 1; }

std::string wmdLine(int worldRemoveWMD) {
    return joined(&LanguageData::_GAMEUPDATE1213,
                  allowed(worldRemoveWMD) ? &LanguageData::_GAMEUPDATE1214 : &LanguageData::_GAMEUPDATE1215);
}

// The kept state uses _GAMEUPDATE1217, which passwordLine also uses, so a change to that text
// shows in both lines.
std::string unitedNationsLine(int worldRemoveUnitedNations) {
    return joined(&LanguageData::_united_nations_1,
                  allowed(worldRemoveUnitedNations) ? &LanguageData::_GAMEUPDATE1217 : &LanguageData::_GAMEUPDATE1218);
}

std::string passwordLine(int worldPassword) {
    return joined(&LanguageData::_MULTIPL14,
                  worldPassword != 0 ? &LanguageData::_GAMEUPDATE1217 : &LanguageData::_GAMEUPDATE1317);
}

}  // namespace worldoptions
