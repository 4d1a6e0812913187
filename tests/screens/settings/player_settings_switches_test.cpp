// The player's switches kept in the save file, and when the repair of the stored game is offered.
#include <gtest/gtest.h>

#include <memory>

#include "screens/settings/player_settings_switches.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "support/new_game.h"

namespace {

using PlayerSettingsSwitches = StateFixture;

TEST_F(PlayerSettingsSwitches, EachSwitchFlipsItsSettingAndWritesTheFileEachTime) {
    // flip returns the new value of the switch, and setting names the field it must change, both
    // in memory and in the file.
    struct Case {
        const char* name;
        bool (*flip)(SaveManager&);
        bool PlayerSettingsData::*setting;
        bool initial;
    };
    // One switch starts on and the other off, so both directions are tried as a first flip. Sound
    // goes true, false, true, with the file read after each step.
    for (const Case& c : {Case{"sound", &switchSound, &PlayerSettingsData::sound, true},
                          Case{"gameHelp", &switchGameHelp, &PlayerSettingsData::gameHelp, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(saves.PlayerSettings().*c.setting, c.initial);
        EXPECT_EQ(c.flip(saves), !c.initial);
        EXPECT_EQ(fileDocument().playerSettings.*c.setting, !c.initial);
        EXPECT_EQ(c.flip(saves), c.initial);
        EXPECT_EQ(fileDocument().playerSettings.*c.setting, c.initial);
    }
}

TEST_F(PlayerSettingsSwitches, TheRepairIsOfferedOnlyForAStoredGameThatIsNotAHotSeatGame) {
    EXPECT_FALSE(offersGameRepair(db)) << "no game";
    // The same store goes through three states in turn: no game, a single-player game, then that
    // game with a hot-seat row, which takes the offer away again.
    newgame::build(handler, countries::Syria, /*difficulty=*/2);
    EXPECT_TRUE(offersGameRepair(db));
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    db.addHotSeatPlayersData(seats);
    EXPECT_FALSE(offersGameRepair(db)) << "a hot-seat game";
}

}  // namespace
