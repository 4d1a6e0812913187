// The war action menu as a player meets it: the rows of the war room's window, the ones that
// need a technology only once it is taken, the weapons of mass destruction gone from a custom
// game that removes them, an unknown window empty; picking a row stores its code and returns to
// the war room; with game help on the action's card comes first and its Select picks the action;
// Back and Escape return to the war room; labels and spoken labels.
#include "screens/warroom/menu_select_war_action.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/screen.h"
#include "screens/news/news_screens_fixture.h"
#include "screens/shared/help_cards.h"
#include "screens/warroom/war_action_rows.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/country_records.h"
#include "state/save_data.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"

namespace {

namespace A = WarAction;
namespace W = WarRoomWindow;
using Codes = std::vector<int>;

constexpr const char* kMenu = "menuSelectWarAction/";
constexpr int kEnemy = countries::Iraq;

// Every row's parts end in its action code, so a test can address a row by code. Parts without a
// code, such as menuTitle and ExitIcon, are named from kMenu directly.
std::string part(const char* name, int code) { return kMenu + std::string(name) + std::to_string(code); }

class WarActionMenu : public ::testing::Test {
protected:
    newsscreens::Game g;

    Zimo_Handler& h() { return g.handler(); }
    Database& db() { return *g.game.context().db; }

    // Loads the player's country, applies the change and stores it, so the menu meets the change
    // as saved data.
    void player(const std::function<void(Zimo_Handler&)>& change) {
        h().getPlayingCountryData();
        change(h());
        h().updatePlayerCountryDataX();
    }
    // Sets the custom game's choice on weapons of mass destruction. In the cases below, 0 and 1
    // keep the warhead rows and 2 removes them.
    void massDestruction(int custom8) {
        h().getSandboxInformation();
        h().custom8 = custom8;
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void.
        ASSERT_TRUE(h().updateSandBoxInformation());
    }
    // The player at war with the enemy, and sea-invading it or not.
    void atWarWithEnemy(bool seaInvaded) {
        const int p = newsscreens::kPlayer;
        db().getRelationsDataID(p).at(0)->RelationsCountryData[static_cast<std::size_t>(kEnemy)] = 1;
        // Written for false as well, so that an invasion set by an earlier case in the same game
        // is cleared.
        db().getInvadeData(p).at(0)->InvadeData[static_cast<std::size_t>(kEnemy)] = seaInvaded ? 1 : 0;
    }
    // The window is set before opening because the menu takes its rows from it.
    void openMenu(int window) {
        h().windowType = window;
        g.open(ScreenId::menuSelectWarAction);
    }
    // The war room's sound playing, as it plays while the war room is open.
    void warRoomSoundPlays() {
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::WarRoom), true));
        // Gives the started routine a frame to run before a test begins counting stops.
        g.game.runFrames(1);
    }
    int warRoomRefreshes() { return g.game.screen<Screen>(ScreenId::showGameWarRoom).refreshCount(); }
    // Collects the codes of the visible rows in the order of the row table. The result is compared
    // as a vector, so the expected lists must keep that order too.
    Codes offered() {
        Codes codes;
        for (const WarActionMenuRow& row : warActionMenuRows())
            if (g.game.isVisible(part("activedMission", row.code))) codes.push_back(row.code);
        return codes;
    }
};

// The attacks that need no technology. Weather control and the two sea invasion rows are left out,
// and the cases add them where they are expected.
const Codes kAttacks{A::ArtilleryBarrage, A::SeekAndDestroy, A::NavalAttack,        A::DeepSea,
                     A::Blackjack,        A::StealthAttack,  A::SeaPowerBattle,     A::CommandoAttack,
                     A::CyberAttack,      A::RebelsAttack,   A::BombMilitary,       A::BombIndustry,
                     A::BombCivilians,    A::BombWarheads,   A::SwarmOfAttackDrones};
// The border window's rows do not depend on technologies: the case that uses this list sets
// several and still expects exactly these.
const Codes kBorderMoves{A::AllForcesToBorder,
                         A::TroopsToBorder,
                         A::ForcesToBorder10,
                         A::ForcesToBorder25,
                         A::ForcesToBorder50,
                         A::ForcesToBorder75,
                         A::ForcesToBorder90,
                         A::ForcesBackFromBorder,
                         A::ForcesBack10,
                         A::ForcesBack25,
                         A::ForcesBack50,
                         A::ForcesBack75,
                         A::AllForcesBackFromEveryBorder};
// The two missile rows that stay when no warhead is completed, and also when the custom game
// removes mass destruction.
const Codes kOrdinaryMissiles{A::MissileConventional, A::MissileOnTroops};

// Puts code in front of the first entry equal to before, or at the end if there is none.
// with(kAttacks, A::WeatherControl, A::BombMilitary) places weather control between the rebels'
// attack and the bombing of the military. The list is taken by value, so the shared constants stay
// as they are.
Codes with(Codes codes, int code, int before) {
    for (auto at = codes.begin(); at != codes.end(); ++at)
        if (*at == before) {
            // Inserting invalidates the iterator, so the function returns at once and does not go
            // on with the loop.
            codes.insert(at, code);
            return codes;
        }
    codes.push_back(code);
    return codes;
}

TEST_F(WarActionMenu, TheRowsFollowTheWindowTheTechnologiesAndTheCustomGame) {
    // The defaults let a case name only what matters to it. The designated initialisers have to
    // follow the order in which the members are declared.
    struct Case {
        const char* name;
        int window;
        int energy = 0, seaInvasion = 0, chemical = 0, biological = 0, nuclear = 0;
        int custom8 = 0;
        bool enemySeaInvaded = false;
        Codes offered;
    };
    // Reads from the inside out: chemical is appended first, then biological, then nuclear. The
    // missile cases pass 0 as the entry to look for, so each code goes to the end.
    const Codes atMax =
        with(with(with(kOrdinaryMissiles, A::MissileChemical, 0), A::MissileBiological, 0), A::MissileNuclear, 0);
    // The cases stand on both sides of each threshold: energy 2 and 3, chemical 24 and 25,
    // biological 34 and 35, nuclear 49 and 50. An invasion under way swaps the sea invasion row
    // for the one that stops it, but without the technology neither is offered.
    const std::vector<Case> cases{
        {.name = "attacks", .window = W::Attacks, .offered = kAttacks},
        {.name = "energy 2", .window = W::Attacks, .energy = 2, .offered = kAttacks},
        {.name = "energy 3",
         .window = W::Attacks,
         .energy = 3,
         .offered = with(kAttacks, A::WeatherControl, A::BombMilitary)},
        {.name = "sea invasion, none under way",
         .window = W::Attacks,
         .seaInvasion = 1,
         .offered = with(kAttacks, A::SeaInvasion, A::BombMilitary)},
        {.name = "sea invasion of an enemy under way",
         .window = W::Attacks,
         .seaInvasion = 1,
         .enemySeaInvaded = true,
         .offered = with(kAttacks, A::StopSeaInvasion, A::BombMilitary)},
        {.name = "an invasion without the technology",
         .window = W::Attacks,
         .enemySeaInvaded = true,
         .offered = kAttacks},
        {.name = "missiles", .window = W::BallisticMissiles, .offered = kOrdinaryMissiles},
        {.name = "warheads one level short",
         .window = W::BallisticMissiles,
         .chemical = 24,
         .biological = 34,
         .nuclear = 49,
         .offered = kOrdinaryMissiles},
        {.name = "chemical completed",
         .window = W::BallisticMissiles,
         .chemical = 25,
         .offered = with(kOrdinaryMissiles, A::MissileChemical, 0)},
        {.name = "biological completed",
         .window = W::BallisticMissiles,
         .biological = 35,
         .offered = with(kOrdinaryMissiles, A::MissileBiological, 0)},
        {.name = "nuclear completed",
         .window = W::BallisticMissiles,
         .nuclear = 50,
         .offered = with(kOrdinaryMissiles, A::MissileNuclear, 0)},
        {.name = "every warhead, mass destruction kept",
         .window = W::BallisticMissiles,
         .chemical = 25,
         .biological = 35,
         .nuclear = 50,
         .custom8 = 1,
         .offered = atMax},
        {.name = "every warhead, mass destruction removed",
         .window = W::BallisticMissiles,
         .chemical = 25,
         .biological = 35,
         .nuclear = 50,
         .custom8 = 2,
         .offered = kOrdinaryMissiles},
        {.name = "border forces",
         .window = W::BorderForces,
         .energy = 3,
         .seaInvasion = 1,
         .chemical = 25,
         .offered = kBorderMoves},
        {.name = "no window", .window = 0, .energy = 3, .offered = {}},
        {.name = "an unknown window", .window = 4, .energy = 3, .seaInvasion = 1, .offered = {}},
    };
    // All cases share one game, so each pass writes every setting again, zeros included, before it
    // opens the menu. Otherwise a technology from one case would add rows to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player([&](Zimo_Handler& x) {
            x.TechEnergyX = c.energy;
            x.TechSeaInvasionOptionX = c.seaInvasion;
            x.TechChemicalWarHeadX = c.chemical;
            x.TechBiologicalWarHeadX = c.biological;
            x.TechNuclearWarHeadX = c.nuclear;
        });
        massDestruction(c.custom8);
        atWarWithEnemy(c.enemySeaInvaded);
        openMenu(c.window);
        // Checks both which rows are visible and their order in the table.
        EXPECT_EQ(offered(), c.offered);
        EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "select");
    }
}

TEST_F(WarActionMenu, RowsAreLabelledWithTheirKeysJoinedAndTheWeatherControlPrice) {
    player([](Zimo_Handler& x) { x.TechEnergyX = 3; });
    openMenu(W::Attacks);
    EXPECT_EQ(g.game.textOf(part("selectedMission", A::ArtilleryBarrage)), "war_type10");
    // This row's label carries the action's price after its name.
    EXPECT_EQ(g.game.textOf(part("selectedMission", A::WeatherControl)), "GAMEDETX586 - $500");
    // The missile and border rows are not offered in the attacks window, yet their labels are
    // expected here. Labels are thus filled in for hidden rows as well.
    EXPECT_EQ(g.game.textOf(part("selectedMission", A::MissileChemical)), "chemical - GAMEDETX2");
    // A label made of two keys has them joined by " - ", while a single key stands alone.
    EXPECT_EQ(g.game.textOf(part("selectedMission", A::MissileConventional)), "warhead_type1 - new_update13");
    EXPECT_EQ(g.game.textOf(part("selectedMission", A::AllForcesBackFromEveryBorder)), "bring_forces1");
    EXPECT_FALSE(g.game.spriteOf(part("selectedMissionIcon", A::ArtilleryBarrage) + "/Icon").empty());
}

TEST_F(WarActionMenu, WithTheScreenReaderOnTheIconsSayTheirRowAndBackSaysBack) {
    player([](Zimo_Handler& x) { x.TechEnergyX = 3; });
    // Switched on before the menu opens, so that the opening itself runs with the reader on.
    g.game.fakes().screenReader->on = true;
    openMenu(W::Attacks);
    EXPECT_EQ(g.game.screenReaderLabelOf(part("selectedMissionIcon", A::NavalAttack)), "war_type4 GAMEDETX51");
    // The spoken label leaves out the price that the written one shows, and ends like the others
    // in GAMEDETX51.
    EXPECT_EQ(g.game.screenReaderLabelOf(part("selectedMissionIcon", A::WeatherControl)), "GAMEDETX586 GAMEDETX51");
    EXPECT_EQ(g.game.screenReaderLabelOf(part("selectedMissionIcon", A::MissileOnTroops)),
              "warhead_type1 - new_update1 GAMEDETX51");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "ExitIcon"), "BACK");
}

TEST_F(WarActionMenu, PickingARowStoresItsCodeAndReturnsToTheWarRoom) {
    // With help off no card comes between, so the press picks the action directly.
    g.game.context().saves->PlayerSettings().gameHelp = false;
    openMenu(W::Attacks);
    // Taken once the menu is open, so the one refresh expected below can only come from the return
    // to the war room.
    const int refreshes = warRoomRefreshes();
    ASSERT_TRUE(g.game.pressButton(part("selectedMissionIcon", A::CommandoAttack)));
    EXPECT_EQ(h().selectedMission, A::CommandoAttack);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_FALSE(g.game.shows(ScreenId::menuSelectWarAction));
    EXPECT_EQ(warRoomRefreshes(), refreshes + 1) << "opened with its refresh flag set";
}

TEST_F(WarActionMenu, WithGameHelpOnTheCardComesFirstAndItsSelectPicksTheAction) {
    g.game.context().saves->PlayerSettings().gameHelp = true;
    // An earlier pick that differs from the row pressed below. It shows that opening the card
    // leaves the choice alone and that only Select replaces it.
    h().selectedMission = A::ArtilleryBarrage;
    openMenu(W::BorderForces);
    ASSERT_TRUE(g.game.pressButton(part("selectedMissionIcon", A::ForcesToBorder25)));
    EXPECT_TRUE(g.game.shows(ScreenId::popOptionInformation));
    EXPECT_FALSE(g.game.shows(ScreenId::menuSelectWarAction));
    // These two fields tell the card which menu opened it and which action it describes, so its
    // Select has what it needs to pick that action.
    EXPECT_EQ(h().optionInformationScreen, HelpCaller::WarActions);
    EXPECT_EQ(h().optionInformationType, A::ForcesToBorder25);
    EXPECT_EQ(h().selectedMission, A::ArtilleryBarrage) << "nothing picked yet";

    // The card finishes the pick by itself: it stores the code and goes straight to the war room,
    // without passing through the menu again.
    ASSERT_TRUE(g.game.pressButton("popOptionInformation/select_btn_option_information"));
    EXPECT_EQ(h().selectedMission, A::ForcesToBorder25);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
    EXPECT_FALSE(g.game.shows(ScreenId::popOptionInformation));
}

TEST_F(WarActionMenu, TheCardsBackReopensTheMenu) {
    g.game.context().saves->PlayerSettings().gameHelp = true;
    openMenu(W::Attacks);
    ASSERT_TRUE(g.game.pressButton(part("selectedMissionIcon", A::DeepSea)));
    ASSERT_TRUE(g.game.shows(ScreenId::popOptionInformation));
    // Escape on the card goes back one step to the menu, not out to the war room.
    g.game.press(engine::Key::Escape);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectWarAction));
    // The reopened menu must offer the same attacks, so the window has to survive the visit to the
    // card.
    EXPECT_EQ(offered(), kAttacks);
}

TEST_F(WarActionMenu, BackAndEscapeReturnToTheWarRoomWithTheSoundStopped) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        // Set on each pass, so the last check can show that leaving by either way keeps the
        // earlier pick.
        h().selectedMission = A::NavalAttack;
        openMenu(W::Attacks);
        // The sound starts after the menu has opened, and the stops are counted after that. A
        // higher count at the end therefore comes from leaving the menu and not from opening it.
        warRoomSoundPlays();
        const int stops = g.game.fakes().sound->stops;
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
        EXPECT_TRUE(g.game.shows(ScreenId::showGameWarRoom));
        EXPECT_FALSE(g.game.shows(ScreenId::menuSelectWarAction));
        EXPECT_GT(g.game.fakes().sound->stops, stops);
        EXPECT_EQ(h().selectedMission, A::NavalAttack);
    }
}

}  // namespace
