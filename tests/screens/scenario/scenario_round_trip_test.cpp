// A custom scenario built, saved, loaded in a fresh run and played, all through the screens as a
// player reaches them: the single-player setup, the scenario menu, the editor hub, both editors
// with their dialogs and the flag picker, the save and load menus, and the loading screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screens/base/screen_id.h"
#include "screens/scenario/scenario_slot_string.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

// Drives the screens by pressing named controls, so that the scenario passes from the dialogs into
// the handler, into slot 4 of the save file and out again in a second game. Player turns one
// editing step into a series of presses and relies on the caller to have opened the right screen
// first. The first block leaves three things for the second: a copy of the save file, the
// scenario's state and the hub's summary text. The second compares what it loads with them, then
// starts the game and reads the relations between countries.
constexpr const char* kHub = "showGameCustomScenarioMain/";
constexpr const char* kAlliances = "showGameAllianceMain/";
constexpr const char* kGroups = "showGameCustomScenarioRelationsMain/";
constexpr const char* kPicker = "showGameAllianceSelectFlags/";

std::string n(int value) { return std::to_string(value); }

// What a saved scenario brings back: the slot string of its 312 fields and every mark.
struct ScenarioState {
    std::string slotString;
    std::vector<std::vector<int>> marks;
    bool operator==(const ScenarioState&) const = default;
};

// Marks are added in table order, alliances first and then groups, so equal positions in two
// states belong to the same alliance or group. They are compared apart from the string because it
// does not carry them: a read rebuilds them from the slots.
ScenarioState stateOf(const Zimo_Handler& h) {
    ScenarioState state{writeScenarioSlotString(h), {}};
    for (const ScenarioAlliance& a : scenarioAlliances()) state.marks.push_back((h.*a.marks).toVector());
    for (const ScenarioRelationGroup& g : scenarioRelationGroups()) state.marks.push_back((h.*g.marks).toVector());
    return state;
}

class Player {
public:
    explicit Player(GameDriver& game) : game_(game) {}

    // A failed ASSERT leaves only this method and not the test that called it, so the message
    // carries the control's name to show which step went wrong.
    void press(const std::string& control) {
        ASSERT_TRUE(game_.pressButton(control)) << control;
        game_.runFrames(1);  // the screen opened rebuilds in its first frame
    }
    void expectShown(ScreenId id) { ASSERT_EQ(game_.shownScreens(), std::vector<ScreenId>{id}); }

    // From the start screen to the single-player setup with Syria and normal difficulty chosen.
    void openSetup() {
        press("showGameStartScreen/loadStartSinglePlayerScreen");
        press("showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer");
        expectShown(ScreenId::showGameStartNewSinglePlayer);
        press("showGameStartNewSinglePlayer/loadMenuSelectCountry");
        press("menuSelectCountry/selectCountry5");
        press("showGameStartNewSinglePlayer/loadMenuSelectDifficulty");
        press("menuSelectDifficulty/selectedDifficulty2");
        expectShown(ScreenId::showGameStartNewSinglePlayer);
    }
    void openHub() {
        press("showGameStartNewSinglePlayer/loadMenuSelectScenario");
        press("menuSelectScenario/selectedScenario100");
        game_.runFrames(1);  // the hub's first use rebuilds once more
        expectShown(ScreenId::showGameCustomScenarioMain);
    }

    // The button that opens the picker must be pressed first; that button, not the picker, settles
    // whether the country becomes a member or a target.
    void pick(int country) {
        expectShown(ScreenId::showGameAllianceSelectFlags);
        press(kPicker + std::string("flagSelection") + n(country));
    }

    // The alliances editor must be open and enough alliances chosen, with k counted from 1.
    // Members are added one at a time and each takes the first free slot, so {Jordan, Iraq,
    // Cyprus} puts Iraq in slot 2.
    void buildAlliance(int k, const std::string& name, int type, std::vector<int> members) {
        press(kAlliances + std::string("setAllianceName") + n(k));
        game_.typeInto("popSetAllianceName/InputField_alliance_name", name);
        press("popSetAllianceName/UpdateData");
        press(kAlliances + std::string("setAllianceType") + n(k));
        press("menuSelectAllianceType/makeSelection" + n(type));
        for (int country : members) {
            press(kAlliances + std::string("addCountryToAlliance") + n(k));
            pick(country);
        }
        expectShown(ScreenId::showGameAllianceMain);
    }

    // The type is also the level the started game shows between the target and each member: types
    // 1 and 7 come out as levels 1 and 7.
    void buildGroup(int k, int target, int type, std::vector<int> members) {
        press(kGroups + std::string("targetCountry") + n(k));
        pick(target);
        press(kGroups + std::string("setRelationsType") + n(k));
        press("menuSelectCustomScenarioRelationsType/makeSelection" + n(type));
        for (int country : members) {
            press(kGroups + std::string("addCountryToRelations") + n(k));
            pick(country);
        }
        expectShown(ScreenId::showGameCustomScenarioRelationsMain);
    }

    std::string summary() {
        // With both texts empty only the separator is left, so "|" stands for a hub that has
        // nothing to report.
        return game_.textOf(kHub + std::string("worldStatus1_txt")) + "|" +
               game_.textOf(kHub + std::string("worldStatus2_txt"));
    }

private:
    GameDriver& game_;
};

int level(GameDriver& game, int c, int k) {
    // Each country has its own row, so level(c, k) and level(k, c) are two separate numbers. at(0)
    // throws if country c has no row.
    return game.context().db->getRelationsDataID(c).at(0)->RelationsCountryData[static_cast<std::size_t>(k)];
}

TEST(CustomScenarioRoundTrip, BuiltSavedLoadedInAFreshRunAndPlayed) {
    // Declared outside both blocks so that the folder outlives the first game; the copied save
    // file must still be there when the second one starts.
    engine::testing::TempFolder kept;
    std::filesystem::path saveFile;
    ScenarioState saved;
    std::string savedSummary;
    {
        GameDriver game;
        game.start(GameDriver::Texts::KeyNames);
        Player player(game);
        player.press("menuSelectLanguage/English");
        player.openSetup();
        player.openHub();

        // Two alliances, one member removed from the first and the gap filled again.
        player.press(std::string(kHub) + "loadAlliancesMain");
        player.press(std::string(kAlliances) + "selectAllianceNumber");
        player.press("menuSelectAlliancesNumber/selectoptionText2");
        player.buildAlliance(1, "Northern League", 1, {Jordan, Iraq, Cyprus});
        const Zimo_Handler& h = game.handler();
        ASSERT_EQ(h.a1Selected2, Iraq);
        player.press(std::string(kAlliances) + "a1FlagShowImg2");  // Iraq leaves slot 2
        // The count falls from 3 to 2 but the slots do not close up: Cyprus stays in slot 3, which
        // is why Lebanon can land in slot 2 below.
        EXPECT_EQ(h.allianceMembers1, 2);
        player.press(std::string(kAlliances) + "addCountryToAlliance1");
        player.pick(Lebanon);
        EXPECT_EQ(h.a1Selected2, Lebanon) << "the gap is filled first";
        player.buildAlliance(2, "Gulf Pact", 2, {Kuwait, Cyprus});
        player.press(std::string(kAlliances) + "ExitIcon");

        // Two relation groups, each with a target, a type and members.
        player.press(std::string(kHub) + "loadRelationsMain");
        player.press(std::string(kGroups) + "selectRelationsNumber");
        player.press("menuSelectCustomScenarioRelationsNumber/selectoptionText2");
        player.buildGroup(1, Iran, 1, {Kuwait, Turkey});
        // Cyprus shares alliance 1 with Jordan and Lebanon, so these pairs are covered by both an
        // alliance and a group, and the started game must show which one wins.
        player.buildGroup(2, Cyprus, 7, {Jordan, Lebanon});
        player.press(std::string(kGroups) + "ExitIcon");
        player.expectShown(ScreenId::showGameCustomScenarioMain);
        savedSummary = player.summary();
        EXPECT_NE(savedSummary, "|");

        // Saved into slot 4 under a name: the setup opens and the file holds the record.
        player.press(std::string(kHub) + "saveCustomScenario");
        player.press("menuSelectCustomScenarioSave/selectoptionText4");
        game.typeInto("popSetCustomScenarioName/scenarioNameInputField", "Round trip");
        player.press("popSetCustomScenarioName/UpdateData");
        player.expectShown(ScreenId::showGameStartNewSinglePlayer);
        saved = stateOf(h);
        saveFile = kept.path() / SaveManager::kFileName;
        std::filesystem::copy_file(game.saveFile(), saveFile);
    }
    {
        // A fresh run on the same save file: the scenario is read back from slot 4 only.
        GameDriver game;
        // Must come before start, so that the game begins with the saved file. It then opens on
        // the start screen, where the first run had to choose a language.
        game.useSaveFile(saveFile);
        game.start(GameDriver::Texts::KeyNames);
        Player player(game);
        player.expectShown(ScreenId::showGameStartScreen);
        player.openSetup();
        player.openHub();
        EXPECT_EQ(player.summary(), "|") << "a new setup starts from an empty scenario";
        const Zimo_Handler& h = game.handler();
        player.press(std::string(kHub) + "loadCustomScenario");
        EXPECT_EQ(game.textOf("menuSelectCustomScenarioLoad/optionText4"), "Round trip");
        player.press("menuSelectCustomScenarioLoad/optionBtn4");
        player.expectShown(ScreenId::showGameCustomScenarioMain);
        game.runFrames(1);
        EXPECT_EQ(stateOf(h), saved);
        EXPECT_EQ(player.summary(), savedSummary);
        EXPECT_EQ(h.gameScenario, 100);

        // The game built through the loading screen starts from the scenario's relations.
        player.press(std::string(kHub) + "goBackScreen");
        player.expectShown(ScreenId::showGameStartNewSinglePlayer);
        ASSERT_TRUE(game.pressButton("showGameStartNewSinglePlayer/startSinglePlayerGame"));
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::popEnterGameMessage); }, 30));

        struct Pair {
            int a, b, level;
            const char* why;
        };
        // The levels follow from the types chosen above: alliance type 1 gives 10 and type 2 gives
        // 9, while a group writes its own type. Jordan and Cyprus would have 10 from alliance 1,
        // but group 2 is applied over it and leaves 7.
        const Pair pairs[] = {
            {Jordan, Lebanon, 10, "alliance 1, type 1"},    {Kuwait, Cyprus, 9, "alliance 2, type 2"},
            {Kuwait, Iran, 1, "group 1 over nothing"},      {Turkey, Iran, 1, "group 1"},
            {Jordan, Cyprus, 7, "group 2 over alliance 1"}, {Lebanon, Cyprus, 7, "group 2 over alliance 1"},
        };
        for (const Pair& p : pairs) {
            EXPECT_EQ(level(game, p.a, p.b), p.level) << p.why;
            EXPECT_EQ(level(game, p.b, p.a), p.level) << p.why << ", the other way";
        }
        // Alliances and groups must not touch a country's relation to itself, which stays 100 even
        // for members such as Jordan.
        for (int c = kFirstCountry; c <= kLastCountry; ++c) EXPECT_EQ(level(game, c, c), 100) << "own entry of " << c;
    }
}

}  // namespace
