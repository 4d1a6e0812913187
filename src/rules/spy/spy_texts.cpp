// Names and pictures of the spy missions and of the spy news results.
#include <array>
#include <string>

#include "rules/spy/spy.h"
#include "state/codes/spy_result.h"
#include "text/key_text.h"

namespace {

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";
// Sizes both tables below, at 19 slots for 18 missions. When a mission is added, both need an
// entry: a table left too short still compiles and ends in a null pointer, while one too long
// doesn't compile.
constexpr int kMissionCount = SpyMission::CyberAttack;  // the last mission

// By mission number; slot 0 unused.
const std::array<keytext::Key, kMissionCount + 1> kMissionNames{nullptr,
                                                                &LanguageData::_spy_mission1,
                                                                &LanguageData::_spy_mission2,
                                                                &LanguageData::_spy_mission3,
                                                                &LanguageData::_spy_mission4,
                                                                &LanguageData::_spy_mission5,
                                                                &LanguageData::_spy_mission6,
                                                                &LanguageData::_spy_mission7,
                                                                &LanguageData::_spy_mission8,
                                                                &LanguageData::_GAMEDETX528,
                                                                &LanguageData::_spy_mission10,
                                                                &LanguageData::_spy_mission11,
                                                                &LanguageData::_GAMEUPDATE1029,
                                                                &LanguageData::_GAMEDETX194,
                                                                &LanguageData::_launch_satellite,
                                                                &LanguageData::_GAMEDETX674,
                                                                &LanguageData::_GAMEDETX881,
                                                                &LanguageData::_GAMEDETX889,
                                                                &LanguageData::_new_update11};

// Indexed by mission number like kMissionNames, so both lists must keep the same order. Slot 0 is
// null and is never read, because isMission starts at 1.
const std::array<const char*, kMissionCount + 1> kMissionIcons{nullptr,
                                                               "spy1",
                                                               "spy2",
                                                               "spy3",
                                                               "spy4",
                                                               "spy5",
                                                               "spy6",
                                                               "spy_steal_money",
                                                               "spy_cause_dissension",
                                                               "spy_frame_other_country",
                                                               "spy10",
                                                               "spy11",
                                                               "icon_encourage_revolution",
                                                               "spy13",
                                                               "spy_satellite",
                                                               "spy_uav",
                                                               "spy_rig_elections",
                                                               "spy_infiltrate_rebels",
                                                               "spy_cyber_attack"};

// The guard for both tables. It refuses 0, negative numbers and anything from 19 up, and has to
// run before the cast to std::size_t, which would turn -1 into a huge index.
bool isMission(int mission) { return mission >= 1 && mission <= kMissionCount; }

// The mission whose icon a news result code shows, 0 for none.
int missionOfResult(int code) {
    // A code without a row and a row whose mission is 0 both come out as 0, so callers have a
    // single case to test.
    const SpyResultRow* row = spyResultRow(code);
    return row ? row->mission : 0;
}

}  // namespace

std::string Spy::CheckSpyMissionText(int selectedMission) {
    // Only the chosen side of the conditional is evaluated, so an invalid number never reaches the
    // table. The key is a pointer to a LanguageData member and not a text; the text is looked up
    // on each call, and nothing is cached here when the language changes.
    const keytext::Key key = isMission(selectedMission) ? kMissionNames[static_cast<std::size_t>(selectedMission)]
                                                        : &LanguageData::_choose_mission;
    return keytext::finish(keytext::text(key));
}

std::string Spy::CheckSpyMissionImage(int selectedMission) {
    // Any number outside 1 to 18 gets the general spy icon, so the result is never empty. The
    // explicit std::string is needed because two C strings can't be joined with +.
    if (!isMission(selectedMission)) return std::string(kSpritePrefix) + "spyicon";
    return std::string(kSpritePrefix) + kMissionIcons[static_cast<std::size_t>(selectedMission)];
}

// News codes and mission numbers are different numberings: code 9 belongs to the sabotage of
// weapons technology, which is mission 5, while mission 9 is framing. The code must therefore go
// through its result row before an icon is picked. The test for 0 has to stay ahead of
// CheckSpyMissionImage, which would answer 0 with the general icon instead of an empty string.
std::string Spy::CheckSpyImage(int SpyImage) {
    const int mission = missionOfResult(SpyImage);
    return mission == 0 ? std::string() : CheckSpyMissionImage(mission);
}
