#pragma once
// The alliances editor and its dialogs in the game scene, as a player reaches them from the
// scenario editor's hub on a freshly reset custom scenario, every text showing its key's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_alliance_select_flags.h"
#include "screens/scene/screen_table.h"
#include "screens/start/scenario_data.h"
#include "state/custom_scenario_families.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace alliancescreens {

using engine::testing::GameDriver;

inline constexpr const char* kEditor = "showGameAllianceMain/";

struct Editor {
    GameDriver game;

    Editor() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        handler().gameScenario = 100;
        customScenarioReset(handler());
    }

    Zimo_Handler& handler() { return game.handler(); }
    const ScenarioAlliance& alliance(int k) { return scenarioAlliances()[static_cast<std::size_t>(k - 1)]; }
    int& members(int k) { return handler().*alliance(k).members; }
    int& slot(int k, int n) { return handler().*alliance(k).slots[static_cast<std::size_t>(n - 1)]; }
    int mark(int k, int country) { return scenarioMark(handler().*alliance(k).marks, country); }

    // Opens the editor as the hub does, and lets its first frame rebuild it.
    void openEditor() {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        showGameAllianceMain::updateData = true;
        handler().showGameAllianceMainReloadOnce = true;
        game.screenObject(ScreenId::showGameAllianceMain).setActive(true);
        game.runFrames(1);
    }
    bool press(const std::string& control) { return game.pressButton(kEditor + control); }
    std::string text(const std::string& name) { return game.textOf(kEditor + name); }
    bool visible(const std::string& name) { return game.isVisible(kEditor + name); }

    // Adds a member through the flag picker: the editor's add control opens it, and the pick
    // fills the alliance and returns here, as the picker does.
    void addThroughPicker(int k, int country) {
        ASSERT_TRUE(press("addCountryToAlliance" + std::to_string(k)));
        ASSERT_TRUE(game.shows(ScreenId::showGameAllianceSelectFlags));
        EXPECT_EQ(handler().typeFlagSelect, 1);
        EXPECT_EQ(handler().allianceSetup, k);
        EXPECT_EQ(handler().relationsSetup, 0);
        addAllianceMember(handler(), handler().allianceSetup, country);
        openEditor();
    }

    // A looping sound, so that a control has one to stop or to leave playing.
    void playSound() {
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::Technology), true));
        game.runFrames(1);
    }
    int stops() { return game.fakes().sound->stops; }
};

}  // namespace alliancescreens
