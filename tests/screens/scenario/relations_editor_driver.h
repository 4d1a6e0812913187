#pragma once
// The relation groups editor shown alone on a freshly reset scenario, as the editor hub opens it,
// with every text its key's name; and the flag picker's part played by hand (its pick written
// as the picker writes it, then the way back to the editor).
#include <gtest/gtest.h>

#include <string>

#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "screens/start/scenario_data.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace relationseditor {

using engine::testing::GameDriver;

inline constexpr const char* kEditor = "showGameCustomScenarioRelationsMain/";

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        customScenarioReset(h());
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
    }

    Zimo_Handler& h() { return game.handler(); }

    // Hides every screen and shows one, then lets its first frame rebuild it.
    void showOnly(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.screenObject(id).setActive(true);
        game.runFrames(2);
    }
    // Presses a control of the editor (or of any screen, given a full path) and lets the next
    // frame rebuild what it changed.
    void press(const std::string& name) {
        const std::string path = name.find('/') == std::string::npos ? kEditor + name : name;
        ASSERT_TRUE(game.pressButton(path)) << path;
        game.runFrames(1);
    }
    std::string text(const std::string& name) { return game.textOf(kEditor + name); }
    bool visible(const std::string& name) { return game.isVisible(kEditor + name); }
    bool showsOnly(ScreenId id) { return game.shownScreens() == std::vector<ScreenId>{id}; }

    // A looping sound, for a control to stop or keep; returns the stops counted so far.
    int playLoopingSound() {
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::Technology), true));
        game.runFrames(1);
        return game.fakes().sound->stops;
    }

    // The picker's side of a pick: it writes the pick and returns to the editor.
    void pickTarget(int group, int country) {
        ASSERT_TRUE(game.shows(ScreenId::showGameAllianceSelectFlags));
        setGroupTarget(h(), group, country);
        backFromPicker();
    }
    void pickMember(int group, int country) {
        ASSERT_TRUE(game.shows(ScreenId::showGameAllianceSelectFlags));
        ASSERT_TRUE(addGroupMember(h(), group, country));
        backFromPicker();
    }
    // Fields written by hand, then the rebuild a change of them asks for.
    void setNumber(int n) {
        h().relationsNumber = n;
        rebuild();
    }
    void rebuild() {
        showGameCustomScenarioRelationsMain::updateData = true;
        game.runFrames(1);
    }
    void backFromPicker() {
        showGameCustomScenarioRelationsMain::updateData = true;
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
    }

    // A group built through the editor's controls: its target, then its type, then its members.
    void buildGroup(int group, int target, int type, std::initializer_list<int> members) {
        const std::string k = std::to_string(group);
        press("targetCountry" + k);
        pickTarget(group, target);
        if (type > 0) {
            press("setRelationsType" + k);
            press("menuSelectCustomScenarioRelationsType/makeSelection" + std::to_string(type));
        }
        for (int country : members) {
            press("addCountryToRelations" + k);
            pickMember(group, country);
        }
    }
    void chooseNumber(int n) {
        press("selectRelationsNumber");
        ASSERT_TRUE(game.shows(ScreenId::menuSelectCustomScenarioRelationsNumber));
        press("menuSelectCustomScenarioRelationsNumber/selectoptionText" + std::to_string(n));
    }

    GameDriver game;
};

}  // namespace relationseditor
