// The computer war pass: who acts, the draws of each attempt in order, the bands of the war
// actions, the screening of targets, and the ballistic launch with its warhead. The operations
// the pass admits are recorded instead of resolved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/war/war.h"
#include "state/random.h"
#include "turn/computer_war_choices.h"
#include "turn/pass_turn_wars_start.h"
#include "turn/turn_fixture.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using S = PlayerDataSlot;

// These ids double as indexes into the per-country arrays, which have 18 slots with slot 0 unused.
constexpr int kHuman = 1;
constexpr int kIraq = 8;
constexpr int kKuwait = 9;
constexpr int kSaudi = 10;
constexpr int kBorderGroup = 6;  // border values per country

// One admitted operation, with equality so that whole lists can be compared in order. The route is
// the handler's borderAction: 0 when none applies, otherwise the way the attack reaches its
// target.
struct Sent {
    int mission, target, route;
    friend bool operator==(const Sent&, const Sent&) = default;
};
// Lets a failed comparison print readable triples instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << "{" << s.mission << ", " << s.target << ", " << s.route << "}";
}

// Gives each test a quiet world in which nobody is hostile or at war, and swaps the resolving of
// operations for a recorder. Tests then set relations, borders and forces, queue the draws in the
// order in which the pass asks for them, and compare both the ranges asked for and the operations
// sent.
class WarPassTest : public TurnFixture {
protected:
    WarPassTest() {
        // Level 5 is neither war (1), cease-fire (2) nor hostile (3), so a country has no reason
        // to act until a test calls relate.
        addRelationRows(5);
        for (int c = 1; c <= 17; ++c) addCountry(c, 1'000'000);
        for (int c = 0; c <= 17; ++c) db.addBorders(std::make_shared<TblBorders>(c, IntArray::zeros(108)));
        handler.CheckActivePlayer = byCountry(1);
        handler.WarBallisticCID = byCountry(0);
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        // The handler is read inside the callback because the pass reuses these fields for its
        // next operation. onSend runs after the recording, so a test can change the world between
        // two operations.
        PassTurnWarsStart::operationSender = [this] {
            sent.push_back({handler.selectedMission, handler.targetCountry, handler.borderAction});
            if (onSend) onSend();
        };
    }
    // The callback is static and captures this fixture, so it must be dropped before the fixture
    // goes; an empty callback also leaves operations to the war rule itself.
    ~WarPassTest() override { PassTurnWarsStart::operationSender = nullptr; }

    // Replaces the whole record: every slot not listed becomes 0, so a second call for the same
    // country loses the forces given by the first. The values are written after the civilians and
    // would override them if they named that slot.
    void setCountry(int id, std::int64_t civilians, std::vector<std::pair<S, std::int64_t>> values = {},
                    int difficulty = 2) {
        LongArray data = LongArray::zeros(kPlayerDataStoredSize);
        data[slot(S::Civilians)] = civilians;
        for (auto [s, value] : values) data[slot(s)] = value;
        db.updatePlayerData(std::make_shared<TblCountry>(id, difficulty, 100 + id, data, 0, 0, 0, 0));
    }
    // Writes both rows, since each country holds its own view of the relation; setRelation alone
    // changes just one side.
    void relate(int a, int b, int level) {
        setRelation(a, b, level);
        setRelation(b, a, level);
    }
    void border(int a, int b) {
        // Marks the border in a's record only, by setting the first value of b's group. For Kuwait
        // that is index 9 * 6 = 54; the highest group, 17 * 6 = 102, still fits in the 108 values.
        db.getBorderDataByPlayerID(a).at(0)->BorderData[static_cast<std::size_t>(b * kBorderGroup)] = 1;
    }
    // Leaves a news row with a as attacker and b as target, which is how the pass recognises an
    // earlier attack. The id is the list size plus one, so repeated calls stay distinct.
    void attackedBefore(int a, int b) {
        db.addWarNews(std::make_shared<TblWarNews>(static_cast<int>(db.getWarNews().size()) + 1, a, b, A::CyberAttack,
                                                   1, 0, LongArray::zeros(49), 0));
    }

    std::vector<Sent> sent;
    std::function<void()> onSend;
};

// --- who acts ---------------------------------------------------------------------------------------------

TEST_F(WarPassTest, InactiveHumanAndEmptyCountriesDrawNothing) {
    // Each of the three has a hostile neighbour, so only the condition under test holds it back:
    // Iraq is inactive, country 1 is the human, and Saudi Arabia has no civilians.
    relate(kHuman, kKuwait, 3);
    relate(kIraq, kKuwait, 3);
    relate(kSaudi, kKuwait, 3);
    handler.CheckActivePlayer[kIraq] = 0;
    setCountry(kSaudi, 0);
    for (int x : {kIraq, kHuman, kSaudi}) PassTurnWarsStart::run(context(), x);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(WarPassTest, EveryHostileCountryGivesOneAttemptThatGoesAheadOnTenOrLess) {
    relate(kIraq, kKuwait, 3);
    relate(kIraq, kSaudi, 2);
    relate(kIraq, 7, 1);      // at war: no attempt of its own
    draws().queue({11, 11});  // both attempts end at once
    // Full base civilians mean no losses, so nothing but the two attempts could cause a draw.
    setCountry(kIraq, Map::CountryBaseCivilians(kIraq));
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 100}}));  // no missiles: no launch draw
    EXPECT_FALSE(PassTurnWarsStart::sentAttack);
}

TEST_F(WarPassTest, AnAttemptDrawsItsActionThenItsTargetAndSendsIt) {
    relate(kIraq, kKuwait, 3);
    // 10 is the highest draw that goes ahead, 50 selects the cyber attack, and 900 is the top of
    // the target range, which must still land on Kuwait, the one candidate.
    draws().queue({10, 50, 900});
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 1000}, {1, 900}}));
    EXPECT_EQ(sent, (std::vector<Sent>{{A::CyberAttack, kKuwait, 0}}));
    EXPECT_TRUE(PassTurnWarsStart::sentAttack);
    EXPECT_EQ(handler.PlayerIDX, kIraq);
}

TEST_F(WarPassTest, AnAttemptWithoutAnActionDrawsNoTarget) {
    relate(kIraq, kKuwait, 3);
    relate(kIraq, kSaudi, 1);                       // a = 1
    setCountry(kIraq, 1'000'000, {{S::Jets, 25}});  // civilians bombing wants a = 0
    // 960 asks for civilian bombing, which the war with Saudi Arabia rules out. The action comes
    // back as 0 and the attempt ends before a target is drawn, hence two draws and not three.
    draws().queue({1, 960});
    PassTurnWarsStart::run(context(), kIraq);
    // No launch draw either: Iraq holds no missiles.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 1000}}));
    EXPECT_TRUE(sent.empty());
}

// --- the bands ----------------------------------------------------------------------------------------------

struct BandCase {
    const char* name;
    // d is the draw from 1 to 1000 that picks the band, and a is the number of countries the
    // attacker is at war with.
    int d, a;
    // Slots not named are 0, so a case lists exactly the forces that should matter.
    std::vector<std::pair<S, std::int64_t>> forces;
    // 0 means that neither the band's first choice nor its fallback is possible.
    int action;
};

class WarPassBandTest : public WarPassTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(WarPassBandTest, TheDrawAndTheForcesChooseTheAction) {
    const BandCase& c = GetParam();
    setCountry(kIraq, 1'000'000, c.forces);
    // chooseAction sees forces only through the handler, so the country's data has to be loaded
    // into it after setCountry and before the call.
    handler.getPlayingCountryDataX(kIraq);
    EXPECT_EQ(computer_war_choice::chooseAction(c.d, c.a, handler), c.action);
}

// Each band has a first choice, and most cases here test it at its minimum forces or just below.
// When forces or the war count rule it out, a fallback may apply with limits of its own: seek and
// destroy accepts two wars at 141, but as the fallback at 300 it accepts one and gives 0 with two.
// Pairs such as 80 and 81 or 250 and 251 pin the band edges, so moving an edge by one breaks a
// case.
INSTANTIATE_TEST_SUITE_P(
    Bands, WarPassBandTest,
    ::testing::Values(
        BandCase{"cyber whatever the forces", 1, 9, {}, A::CyberAttack},
        BandCase{"cyber to 80", 80, 9, {}, A::CyberAttack},
        BandCase{"barrage", 81, 9, {{S::Artillery, 24}}, A::ArtilleryBarrage},
        BandCase{"barrage short: second cyber", 140, 0, {{S::Artillery, 23}}, A::CyberAttack},
        BandCase{"seek and destroy", 141, 2, {{S::Helicopters, 12}}, A::SeekAndDestroy},
        BandCase{"three at war: second cyber", 141, 3, {{S::Helicopters, 12}}, A::CyberAttack},
        BandCase{"naval", 201, 2, {{S::Ships, 1}}, A::NavalAttack},
        BandCase{"three at war to 250: cyber", 250, 3, {{S::Ships, 1}}, A::CyberAttack},
        BandCase{"drones", 251, 9, {{S::UAVs, 12}}, A::SwarmOfAttackDrones},
        BandCase{"no drones: second naval", 251, 3, {{S::Ships, 1}}, A::NavalAttack},
        BandCase{"no ships: seek and destroy", 300, 1, {{S::Helicopters, 12}}, A::SeekAndDestroy},
        BandCase{"no ships, two at war: nothing", 300, 2, {{S::Helicopters, 12}}, 0},
        BandCase{"deep sea", 311, 9, {{S::Troops, 50}}, A::DeepSea},
        BandCase{"blackjack", 351, 9, {{S::Jets, 50}}, A::Blackjack},
        BandCase{"stealth", 426, 9, {{S::Submarines, 3}}, A::StealthAttack},
        BandCase{"no submarines: second military bombing", 451, 2, {{S::Jets, 75}}, A::BombMilitary},
        BandCase{"sea power", 501, 0, {{S::Ships, 5}, {S::Submarines, 5}}, A::SeaPowerBattle},
        BandCase{"sea power at war: barrage",
                 501,
                 1,
                 {{S::Ships, 5}, {S::Submarines, 5}, {S::Artillery, 24}},
                 A::ArtilleryBarrage},
        BandCase{"commando", 576, 0, {{S::Troops, 50}}, A::CommandoAttack},
        BandCase{"military bombing", 626, 2, {{S::Jets, 75}}, A::BombMilitary},
        BandCase{"industry", 751, 1, {{S::Jets, 50}}, A::BombIndustry},
        BandCase{"industry with two at war: barrage", 751, 2, {{S::Jets, 50}, {S::Artillery, 24}}, A::ArtilleryBarrage},
        BandCase{"industry with two at war, no artillery: nothing", 751, 2, {{S::Jets, 50}}, 0},
        BandCase{"technology", 876, 2, {{S::Jets, 100}}, A::BombWarheads},
        BandCase{"few jets for technology: industry", 876, 0, {{S::Jets, 99}}, A::BombIndustry},
        BandCase{"civilians", 951, 0, {{S::Jets, 25}}, A::BombCivilians},
        BandCase{"civilians at war: nothing", 960, 1, {{S::Jets, 25}}, 0},
        BandCase{"weather", 961, 9, {{S::TechEnergy, 3}, {S::Money, 500}}, A::WeatherControl},
        BandCase{
            "weather unpaid: industry", 961, 0, {{S::TechEnergy, 3}, {S::Money, 499}, {S::Jets, 50}}, A::BombIndustry},
        BandCase{"second civilians", 991, 0, {{S::Jets, 25}}, A::BombCivilians},
        BandCase{"second civilians at war: nothing", 1000, 1, {{S::Jets, 25}}, 0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique within the
        // suite, so two case names that differ only in punctuation would collide. "cyber to 80"
        // becomes cyber_to_80.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// --- screening of the target --------------------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    // The action draw; the other two draws of the attempt are fixed in the test body.
    int d;
    std::vector<std::pair<S, std::int64_t>> attacker;
    std::vector<std::pair<S, std::int64_t>> target;
    // Sets the border from attacker to target only.
    bool bordering;
    // Adds a news row of an earlier attack, which lifts the strength test but no other condition.
    bool attackedBefore;
    // Empty when the screening refuses the target.
    std::vector<Sent> sent;
};

class WarPassScreenTest : public WarPassTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WarPassScreenTest, StrengthBordersAndDefencesAdmitOrRefuse) {
    const ScreenCase& c = GetParam();
    relate(kIraq, kKuwait, 3);
    setCountry(kIraq, 1'000'000, c.attacker);
    setCountry(kKuwait, 1'000'000, c.target);
    if (c.bordering) border(kIraq, kKuwait);
    if (c.attackedBefore) attackedBefore(kIraq, kKuwait);
    // 10 always lets the attempt go ahead and 900 always ends on Kuwait, the one hostile country,
    // so the outcome depends only on the action and its screening.
    draws().queue({10, c.d, 900});
    PassTurnWarsStart::run(context(), kIraq);
    // The target is drawn whatever the screening then decides.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 1000}, {1, 900}}));
    EXPECT_EQ(sent, c.sent);
}

// These are action draws, not action codes: each falls in the band whose first choice is the named
// action, provided the attacker holds the forces for it.
constexpr int kCyber = 50, kBarrage = 81, kNaval = 201, kDeepSea = 311, kMilitary = 626, kWeather = 961;

// A target at least twice as strong is refused: 100 against 199 passes, 100 against 200 does not.
// An attacker of strength 0 is exempt, otherwise it could never act. Deep sea and weather skip
// this test, but a blackout stops weather even after an earlier attack. Route 1 is a barrage or
// deep sea operation over the border, 2 is bombing over the border and 3 is bombing from carriers.
// Carriers without their technology still admit the bombing, with route 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, WarPassScreenTest,
    ::testing::Values(
        ScreenCase{"power 100 against 199 passes",
                   kCyber,
                   {{S::Troops, 100}},
                   {{S::Troops, 199}},
                   false,
                   false,
                   {{A::CyberAttack, kKuwait, 0}}},
        ScreenCase{
            "power 100 against 200 is refused", kCyber, {{S::Troops, 100}}, {{S::Troops, 200}}, false, false, {}},
        ScreenCase{"no power never refuses",
                   kCyber,
                   {},
                   {{S::Troops, 1'000'000}},
                   false,
                   false,
                   {{A::CyberAttack, kKuwait, 0}}},
        ScreenCase{"an attacked target is not tested",
                   kCyber,
                   {{S::Troops, 100}},
                   {{S::Troops, 200}},
                   false,
                   true,
                   {{A::CyberAttack, kKuwait, 0}}},
        ScreenCase{"deep sea ignores strength",
                   kDeepSea,
                   {{S::Troops, 100}},
                   {{S::Troops, 200}},
                   true,
                   false,
                   {{A::DeepSea, kKuwait, 1}}},
        ScreenCase{"weather ignores strength",
                   kWeather,
                   {{S::Troops, 100}, {S::TechEnergy, 3}, {S::Money, 500}},
                   {{S::Troops, 200}},
                   false,
                   false,
                   {{A::WeatherControl, kKuwait, 0}}},
        ScreenCase{"weather against a blackout",
                   kWeather,
                   {{S::TechEnergy, 3}, {S::Money, 500}},
                   {{S::TechBlackout, 1}},
                   false,
                   false,
                   {}},
        ScreenCase{"weather against a blackout of an attacked target",
                   kWeather,
                   {{S::TechEnergy, 3}, {S::Money, 500}},
                   {{S::TechBlackout, 2}},
                   false,
                   true,
                   {}},
        ScreenCase{"a barrage needs the border", kBarrage, {{S::Artillery, 24}}, {}, false, false, {}},
        ScreenCase{"a barrage over the border",
                   kBarrage,
                   {{S::Artillery, 24}},
                   {},
                   true,
                   false,
                   {{A::ArtilleryBarrage, kKuwait, 1}}},
        ScreenCase{"bombing without border or carriers", kMilitary, {{S::Jets, 75}}, {}, false, false, {}},
        ScreenCase{
            "bombing over the border", kMilitary, {{S::Jets, 75}}, {}, true, false, {{A::BombMilitary, kKuwait, 2}}},
        ScreenCase{"bombing from carriers without their technology",
                   kMilitary,
                   {{S::Jets, 75}, {S::AircraftCarriers, 1}},
                   {},
                   false,
                   false,
                   {{A::BombMilitary, kKuwait, 0}}},
        ScreenCase{"bombing from carriers",
                   kMilitary,
                   {{S::Jets, 75}, {S::AircraftCarriers, 1}, {S::TechAircraftCarriers, 1}},
                   {},
                   false,
                   false,
                   {{A::BombMilitary, kKuwait, 3}}},
        ScreenCase{"a naval attack needs no border",
                   kNaval,
                   {{S::Ships, 1}},
                   {},
                   false,
                   false,
                   {{A::NavalAttack, kKuwait, 0}}}),
    [](const auto& info) {
        // Same mapping as for the bands, since these names contain spaces too.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// --- the ballistic launch -------------------------------------------------------------------------------------

struct LaunchCase {
    const char* name;
    // The steps that matter are 20, 10 and 5, one for each kind of warhead; 0 leaves the choice to
    // the draw and the country's strength.
    int lostHundredths;  // civilians lost, in hundredths of the start civilians
    std::vector<std::pair<S, std::int64_t>> attacker;
    std::vector<std::pair<S, std::int64_t>> target;
    // The launch draw from 1 to 100; 7 is the highest value that fires without heavy losses.
    int r;
    // Missiles that hit the attacker earlier, which can turn a conventional launch into a
    // retaliation.
    int hitBefore;
    // The value 2 rules out the warheads of mass destruction.
    int custom8;
    int warhead;  // 0: no launch
};

class WarPassLaunchTest : public WarPassTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(WarPassLaunchTest, LossesStrengthAndDefencesChooseTheWarhead) {
    const LaunchCase& c = GetParam();
    relate(kIraq, kKuwait, 1);  // a = 1, no hostile country: no attempts
    // Losses are measured against the country's start civilians from the map, so the record has to
    // be built from the same number.
    const std::int64_t base = Map::CountryBaseCivilians(kIraq);
    std::vector<std::pair<S, std::int64_t>> attacker = c.attacker;
    // Added to a copy because the parameter is const. Without missiles the launch is never drawn,
    // so no case needs to list them.
    attacker.push_back({S::BallisticMissiles, 40});
    setCountry(kIraq, base - c.lostHundredths * (base / 100), attacker);
    setCountry(kKuwait, 1'000'000, c.target);
    // Indexed by the country that was hit. The pass copies the attacker's own entry into
    // GotHitByBallisticMissiles, which is checked below for launches and refusals alike.
    handler.WarBallisticCID[kIraq] = c.hitBefore;
    handler.custom8 = c.custom8;
    // With no launch the 900 stays in the queue, since the target is drawn only once a launch is
    // decided.
    draws().queue({c.r, 900});

    PassTurnWarsStart::run(context(), kIraq);

    EXPECT_EQ(handler.GotHitByBallisticMissiles, c.hitBefore);
    if (c.warhead == 0) {
        EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}}));
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(handler.WarBallisticCID[kKuwait], 0);
        return;
    }
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 900}}));
    EXPECT_EQ(sent, (std::vector<Sent>{{c.warhead, kKuwait, 0}}));
    // The target's entry grows by the number of missiles fired, here all 40, starting from 0.
    EXPECT_EQ(handler.WarBallisticCID[kKuwait], 40);
}

// 50 is the finished state of the nuclear warhead; a case with 49 shows that one step less does
// not count.
const std::vector<std::pair<S, std::int64_t>> kNuclear{{S::TechNuclearWarHead, 50}};
// Strong takes both parts: more than 100,000 troops and at least one ship. Troops without a fleet
// count as weak.
const std::vector<std::pair<S, std::int64_t>> kStrong{{S::Troops, 100'001}, {S::Ships, 1}};

// Two paths lead to a launch. With a finished warhead, losses of 20 (nuclear), 10 (biological) or
// 5 (chemical) hundredths fire it even on a draw of 100. Otherwise the draw must be 7 or less: a
// strong country then fires conventionally unless it was hit before, and a weak one fires its best
// warhead. Shelters, gas masks or custom8 at 2 do not cancel a launch but turn it conventional. At
// 19 lost with only the nuclear warhead, a draw of 8 therefore fires nothing.
INSTANTIATE_TEST_SUITE_P(
    Warheads, WarPassLaunchTest,
    ::testing::Values(
        LaunchCase{"a fifth lost with the nuclear warhead", 20, kNuclear, {}, 100, 0, 0, A::MissileNuclear},
        LaunchCase{"just under a fifth: the draw decides", 19, kNuclear, {}, 8, 0, 0, 0},
        LaunchCase{"a tenth lost with the biological",
                   10,
                   {{S::TechBiologicalWarHead, 35}},
                   {},
                   100,
                   0,
                   0,
                   A::MissileBiological},
        LaunchCase{
            "a twentieth lost with the chemical", 5, {{S::TechChemicalWarHead, 25}}, {}, 100, 0, 0, A::MissileChemical},
        LaunchCase{"an unfinished warhead: the draw decides", 20, {{S::TechNuclearWarHead, 49}}, {}, 8, 0, 0, 0},
        LaunchCase{"shelters stop the nuclear",
                   20,
                   kNuclear,
                   {{S::TechNuclearShelters, 1}},
                   100,
                   0,
                   0,
                   A::MissileConventional},
        LaunchCase{"no mass destruction", 20, kNuclear, {}, 100, 0, 2, A::MissileConventional},
        LaunchCase{"gas masks stop the chemical",
                   5,
                   {{S::TechChemicalWarHead, 25}},
                   {{S::TechGasMasks, 1}},
                   100,
                   0,
                   0,
                   A::MissileConventional},
        LaunchCase{"a strong country fires conventionally",
                   0,
                   {{S::Troops, 100'001}, {S::Ships, 1}, {S::TechNuclearWarHead, 50}},
                   {},
                   7,
                   0,
                   0,
                   A::MissileConventional},
        LaunchCase{"a strong country hit before retaliates",
                   0,
                   {{S::Troops, 100'001}, {S::Ships, 1}, {S::TechChemicalWarHead, 25}},
                   {},
                   7,
                   3,
                   0,
                   A::MissileChemical},
        LaunchCase{"a weak country fires its best", 0, kNuclear, {}, 7, 0, 0, A::MissileNuclear},
        LaunchCase{"without a fleet its best",
                   0,
                   {{S::Troops, 100'001}, {S::TechBiologicalWarHead, 35}},
                   {},
                   1,
                   0,
                   0,
                   A::MissileBiological},
        LaunchCase{"a draw above 7 fires nothing", 0, kStrong, {}, 8, 5, 0, 0}),
    [](const auto& info) {
        // Reached once per case when the suite is registered; the copy is edited, not the case's
        // own name.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(WarPassTest, InRiskModeLossesCountAgainstTheRiskModeCivilians) {
    relate(kIraq, kKuwait, 1);
    const std::int64_t riskBase = Map::CountryBaseCivilians(10000);
    ASSERT_EQ(riskBase, 5'000'000);
    // If both bases were equal, the test would pass whichever one the pass used.
    ASSERT_NE(Map::CountryBaseCivilians(kIraq), riskBase);
    // A loss of 20 * 50,000 = 1,000,000 leaves 4,000,000 civilians, exactly a fifth below the risk
    // mode base. The last argument, 6, is the difficulty that selects this mode.
    setCountry(kIraq, riskBase - 20 * (riskBase / 100), {{S::BallisticMissiles, 3}, {S::TechNuclearWarHead, 50}}, 6);
    // A draw of 100 can never fire by itself, so the launch proves that the losses were measured
    // against the risk mode base.
    draws().queue({100, 900});
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(sent, (std::vector<Sent>{{A::MissileNuclear, kKuwait, 0}}));
}

TEST_F(WarPassTest, ACountryWithoutEnemiesAtWarNeverLaunches) {
    relate(kIraq, kKuwait, 3);
    // Nearly all civilians are lost and the nuclear warhead is finished, so only the missing war
    // prevents a launch. The single draw belongs to the hostile attempt, which 11 ends.
    setCountry(kIraq, 100, {{S::BallisticMissiles, 50}, {S::TechNuclearWarHead, 50}});
    draws().queue(11);
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}}));
    EXPECT_TRUE(sent.empty());
}

TEST_F(WarPassTest, AfterAnAttackTheWarsAreCountedAgainForTheLaunch) {
    relate(kIraq, kKuwait, 3);  // hostile only: a = 0 at the start
    setCountry(kIraq, Map::CountryBaseCivilians(kIraq), {{S::BallisticMissiles, 5}});
    // The operation puts the two at war, as the war rule may.
    onSend = [this] { relate(kIraq, kKuwait, 1); };
    // The first three draws are the attempt, the last two the launch and its target. Had the war
    // count from the start of the pass been kept, the draw of 7 would never be asked for.
    draws().queue({10, 50, 900, 7, 900});
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 1000}, {1, 900}, {1, 100}, {1, 900}}));
    EXPECT_EQ(sent, (std::vector<Sent>{{A::CyberAttack, kKuwait, 0}, {A::MissileConventional, kKuwait, 0}}));
}

TEST_F(WarPassTest, AnIndependentCountryOnlyLaunchesAndAShortHitTableIsNoFault) {
    relate(kIraq, kKuwait, 1);
    setCountry(kIraq, 1000, {{S::BallisticMissiles, 5}});
    handler.WarBallisticCID = IntArray();  // a table not built reads as no hits, writes nothing
    // 1 fires by the draw alone; with no warhead technology the missiles are conventional despite
    // the heavy losses.
    draws().queue({1, 900});
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_EQ(sent, (std::vector<Sent>{{A::MissileConventional, kKuwait, 0}}));
    EXPECT_EQ(handler.GotHitByBallisticMissiles, 0);

    sent.clear();
    // The recorder keeps adding to its list, so it is emptied to show that the second run draws
    // nothing at all.
    draws().asked.clear();
    // A country's own slot in its own row names its conqueror. The war with Kuwait and the
    // missiles are still there, so this value alone stops the run.
    setRelation(kIraq, kIraq, Map::ConquerCountry(kSaudi));  // held by Saudi Arabia
    PassTurnWarsStart::run(context(), kIraq);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(sent.empty());
}

// --- a whole pass with the war rule itself ------------------------------------------------------------------

TEST_F(WarPassTest, AWholePassOfArmedEnemiesRecordsEachPairOnceWithItsBattleValues) {
    // Replaces the scripted draws for the length of this test. The fixed seed makes the pass
    // repeatable, though its details are not asserted, only rules that hold for any outcome.
    engine::testing::ScopedGameRandom seeded(std::make_unique<SeededRandom>(11u));
    // Drops the recorder, so operations are really resolved and leave news and WarOP marks.
    PassTurnWarsStart::operationSender = nullptr;
    // The war rule marks each attacked target in the attacker's row, so every country needs a row
    // before the pass starts.
    for (int c = 0; c <= 17; ++c) db.addWarOP(std::make_shared<TblWarOP>(c, byCountry(0)));
    addBlockade(byCountry(0));
    // Enough of each force for every band's first choice, so the choice of action is limited by
    // the number of wars and not by missing units.
    const std::vector<std::pair<S, std::int64_t>> army{
        {S::Money, 50'000},  {S::Troops, 300'000}, {S::Reserves, 200'000},      {S::Tanks, 900},
        {S::Artillery, 500}, {S::Jets, 150},       {S::Helicopters, 60},        {S::Ships, 10},
        {S::Submarines, 6},  {S::UAVs, 40},        {S::AircraftCarriers, 1},    {S::BallisticMissiles, 30},
        {S::AntiAir, 200},   {S::TechEnergy, 3},   {S::TechChemicalWarHead, 25}};
    // Starts at 2, so the human country keeps the fixture's record without an army.
    for (int c = 2; c <= 17; ++c) setCountry(c, 3'000'000, army);
    // Visits each pair once because relate fills both rows. Countries 2 and 4 give 6 % 3 + 1 = 1,
    // war; 3 and 4 give 2, cease-fire; 2 and 3 give 3, hostile. Country 1 is left out and stays at
    // 5 with everyone.
    for (int a = 2; a <= 16; ++a)
        for (int b = a + 1; b <= 17; ++b) relate(a, b, (a + b) % 3 + 1);  // war, cease-fire or hostile
    for (int a = 2; a <= 17; ++a)
        for (int b = 1; b <= 17; ++b)
            if (a != b) border(a, b);

    // The human country is passed in as well, and the loop over the news checks that it never
    // appears as an attacker.
    for (int x = 1; x <= 17; ++x) PassTurnWarsStart::run(context(), x);

    const auto news = db.getWarNews();
    // Without this check, a pass that did nothing would satisfy every expectation in the loop
    // below.
    EXPECT_FALSE(news.empty());
    std::vector<std::pair<int, int>> pairs;
    for (const auto& row : news) {
        EXPECT_EQ(row->WarBattleData.size(), 49u) << row->WarType;
        EXPECT_NE(row->PrimaryWPlayerID, kHuman);
        // Pairs are ordered by attacker and target, so 2 against 4 and 4 against 2 are different
        // and may both occur.
        pairs.push_back({row->PrimaryWPlayerID, row->TargetWPlayerID});
        EXPECT_EQ(
            db.getWarOPID(row->PrimaryWPlayerID).at(0)->WarCIDData[static_cast<std::size_t>(row->TargetWPlayerID)], 1);
    }
    // Sorting brings equal pairs next to each other, which adjacent_find needs; reaching the end
    // means that no attacker struck the same target twice.
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace
