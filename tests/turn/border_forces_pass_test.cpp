// The border-forces pass of one country: the military industry's output and recruits, troops
// and reserves against the active-duty level, the call-up for a war, the forces sent to the land
// fronts and by sea, a computer country's new sea invasion (its one draw pinned with the scripted
// generator) and the return of forces from fronts where the war is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/border_forces_amounts.h"
#include "turn/pass_turn_borders_check.h"
#include "turn/turn_fixture.h"
#include "world/borders.h"

namespace {

// Countries 8 and 10 therefore stand for enemies on a land front in these tests, and 1, 2, 3 and
// 12 for enemies that can be reached by sea alone.
constexpr int kX = 9;      // Kuwait: land neighbours 8 and 10, base troops 15,500
constexpr int kHuman = 1;  // the single player's country
constexpr int kTurn = 3;
// Upper end of the pick's draw, which starts at 1. With five draws for each of 17 countries, 1 to
// 85 land on a country and 86 to 900 on none.
constexpr int kWindow = 900;
constexpr int kPerUpkeepLevel = 25'000;
constexpr int kMax32 = std::numeric_limits<int>::max();

// The pick's draw that lands on country k (each country owns five draws).
constexpr int windowOf(int k) { return 5 * k; }

// Entries of one country's group in a stored border row.
enum BorderEntry : std::size_t { Flag, Troops, Tanks, Artillery, APCs, Robots, PerCountry };

// The forces on one front, in the order of the border row: tanks and artillery come before APCs.
// Most stat lists below name APCs earlier, so read positional values with care: {120'000, 0, 0,
// 600, 500} means 600 APCs and 500 robots.
struct Front {
    int troops = 0, tanks = 0, artillery = 0, apcs = 0, robots = 0;
    friend bool operator==(const Front&, const Front&) = default;
};
// Lets a failed comparison print the forces by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Front& f) {
    return os << "{troops " << f.troops << ", tanks " << f.tanks << ", artillery " << f.artillery << ", APCs " << f.apcs
              << ", robots " << f.robots << "}";
}

// One stored war news record copied into plain values, so a whole list can be compared at once,
// order included.
struct WarNewsRow {
    int attacker, defender, type, win, status;
    std::vector<std::int64_t> data;
    int turn;
    friend bool operator==(const WarNewsRow&, const WarNewsRow&) = default;
};
std::ostream& operator<<(std::ostream& os, const WarNewsRow& n) {
    return os << "{" << n.attacker << " -> " << n.defender << ", type " << n.type << ", win " << n.win << ", status "
              << n.status << ", " << n.data.size() << " values, turn " << n.turn << "}";
}

class BorderPassTest : public TurnFixture {
protected:
    // The world is ready before each test body, so a test with a single case needs no set-up call.
    // Tables that need a clean start for each case call resetWorld.
    BorderPassTest() { buildWorld(); }

    // Every country with 1,000,000 civilians, relations 5, its land borders and no sea invasion;
    // noBorderRowOf gets no border row.
    void buildWorld(int noBorderRowOf = 0) {
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        handler.actualTurnNumber = kTurn;
        // Every country is in the game, but none is marked for a look at its fronts. A test that
        // wants forces brought home has to set the mark for country X itself.
        handler.CheckActivePlayer = byCountry(1);
        handler.checkBordersForActions = byCountry(0);
        addAllCountries(1'000'000);
        addRelationRows(5);
        for (int c = 1; c <= 17; ++c) {
            // The row has a group of six entries for each country index, 0 included. Country 8's
            // group starts at 48, so its neighbour flag is entry 48 and the troops sent against it
            // are entry 49.
            IntArray row = IntArray::zeros(Borders::kBorderRowSize);
            for (int k : Borders::landNeighbours(c)) row[PerCountry * static_cast<std::size_t>(k) + Flag] = 1;
            if (c != noBorderRowOf) db.addBorders(std::make_shared<TblBorders>(c, row));
            // Indexed by country number, hence 18 entries for 17 countries, with entry 0 unused.
            db.addInvadeData(std::make_shared<TblSeaInvade>(c, IntArray::zeros(18)));
        }
    }
    // A fresh world for the next case of a table.
    void resetWorld(int noBorderRowOf = 0) {
        // buildWorld adds rows rather than replacing them, so the old ones must go first. Clearing
        // the record of draws lets each case check its own draws alone.
        db.emptyPlayersData();
        draws().asked.clear();
        buildWorld(noBorderRowOf);
    }

    // Writes straight into the stored row and leaves the other stats as they are. In a table
    // without resetWorld, whatever a case doesn't set carries over from the case before it.
    void setStat(int id, S s, std::int64_t value) { stored(id)->PlayerData[slot(s)] = value; }
    void setStats(int id, std::vector<std::pair<S, std::int64_t>> values) {
        for (auto [s, v] : values) setStat(id, s, v);
    }
    // The active-duty level of country X through its army upkeep (above its base troops).
    void setDuty(int duty) { setStat(kX, S::TechArmyUpkeep, duty / kPerUpkeepLevel); }
    // Each country keeps its own view of a relation, so a war has to be written in both rows.
    void war(int a, int b) {
        setRelation(a, b, 1);
        setRelation(b, a, 1);
    }

    // The returned array shares its cells with the stored row: setFront and setInvade write
    // through such a copy and rely on that. A test that needs values from before the pass has to
    // take them with toVector.
    IntArray borderRow(int c) { return db.getBorderDataByPlayerID(c).at(0)->BorderData; }
    Front front(int c, int k) {
        const IntArray row = borderRow(c);
        const auto at = [&](BorderEntry e) { return row[PerCountry * static_cast<std::size_t>(k) + e]; };
        return {at(Troops), at(Tanks), at(Artillery), at(APCs), at(Robots)};
    }
    void setFront(int c, int k, const Front& f) {
        const IntArray row = borderRow(c);
        const auto at = [&](BorderEntry e) -> int& { return row[PerCountry * static_cast<std::size_t>(k) + e]; };
        at(Troops) = f.troops;
        at(Tanks) = f.tanks;
        at(Artillery) = f.artillery;
        at(APCs) = f.apcs;
        at(Robots) = f.robots;
    }
    IntArray invadeRow(int c) { return db.getInvadeData(c).at(0)->InvadeData; }
    void setInvade(int c, int k, int v) { invadeRow(c)[static_cast<std::size_t>(k)] = v; }

    std::vector<WarNewsRow> warNews() {
        std::vector<WarNewsRow> rows;
        for (const auto& r : db.getWarNews())
            rows.push_back({r->PrimaryWPlayerID, r->TargetWPlayerID, r->WarType, r->WarWin, r->WarStatus,
                            r->WarBattleData.toVector(), r->WarTurnNumber});
        return rows;
    }

    // Queues the draws in the order in which the pass will take them, runs the pass for one
    // country and fails if any is left over. A case that queues a draw thus also proves that the
    // pass asked for it.
    void run(const std::vector<int>& queued = {}, int x = kX) {
        for (int d : queued) draws().queue(d);
        PassTurnBordersCheck::run(context(), x);
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
    }
};

// --- who is looked at ---------------------------------------------------------------------------

TEST_F(BorderPassTest, ACountryOutOfTheGameIsNotTouched) {
    setStats(kX, {{S::TechMilitaryIndustry, 20}, {S::Troops, 500'000}});
    war(kX, 8);
    // The one thing that holds the pass back. The industry level, the troops above the duty level
    // and the enemy next door would each change the country otherwise.
    handler.CheckActivePlayer[kX] = 0;
    const auto before = stored(kX);
    const auto borders = db.getBorderDataByPlayerID(kX).at(0);
    run();
    EXPECT_EQ(stored(kX), before);  // the very same row: nothing stored
    EXPECT_EQ(db.getBorderDataByPlayerID(kX).at(0), borders);
    EXPECT_EQ(statOf(kX, S::Troops), 500'000);
}

TEST_F(BorderPassTest, WithoutCiviliansTheCountryIsStoredUnchanged) {
    setStats(kX, {{S::Civilians, 0}, {S::TechMilitaryIndustry, 20}, {S::Troops, 500'000}, {S::Reserves, 7}});
    war(kX, 8);
    handler.checkBordersForActions[kX] = 1;
    // The values are copied and the row pointer is kept, because the two checks differ: the pass
    // must store a new row, yet with the same contents. Without the zero civilians, the industry
    // level and the surplus troops would alter it.
    const std::vector<std::int64_t> before = stored(kX)->PlayerData.toVector();
    const auto row = stored(kX);
    run();
    EXPECT_NE(stored(kX), row);
    EXPECT_EQ(stored(kX)->PlayerData.toVector(), before);
    EXPECT_EQ(front(kX, 8), Front{});
}

TEST_F(BorderPassTest, MissingOrShortTurnArraysAreReadAsZeros) {
    const auto row = stored(kX);
    // A missing entry reads as 0, which means out of the game, so neither run may store a new row.
    handler.CheckActivePlayer = IntArray();
    run();
    handler.CheckActivePlayer = IntArray({1, 1, 1});  // country 9 isn't in it
    run();
    EXPECT_EQ(stored(kX), row);

    handler.CheckActivePlayer = byCountry(1);
    handler.checkBordersForActions = IntArray();
    war(kX, 8);
    // With no upkeep the duty level is 25,000, so 35,000 troops go to the reserves and are called
    // straight back for the war. The home share of 40 % would be 24,000, which is under the 25,000
    // needed to keep any at this level, so all 60,000 leave.
    setStats(kX, {{S::Troops, 60'000}});
    run();  // the fronts are still handled; the marks have nowhere to go
    EXPECT_EQ(front(kX, 8).troops, 60'000);
}

// --- military industry and manpower -------------------------------------------------------------

struct IndustryCase {
    int level;
    int apcs, artillery, tanks, antiAir, helicopters, jets, ships, submarines;
};

// The larger levels fit whole divisions rounded down: at 50, a third gives 16 APCs and 16
// artillery, a fifth gives 10 tanks and 10 anti-air, a fifteenth gives 3 helicopters. The low rows
// pin the exceptions, such as the APC at level 2 and the missing anti-air at level 5.
TEST_F(BorderPassTest, TheMilitaryIndustryAddsItsMonthlyOutput) {
    const std::vector<IndustryCase> table{
        {1, 0, 0, 0, 0, 0, 0, 0, 0},      {2, 1, 0, 0, 0, 0, 0, 0, 0},    {3, 1, 1, 0, 0, 0, 0, 0, 0},
        {5, 1, 1, 1, 0, 0, 0, 0, 0},      {6, 2, 2, 1, 0, 0, 0, 0, 0},    {10, 3, 3, 2, 2, 0, 0, 0, 0},
        {15, 5, 5, 3, 3, 1, 0, 0, 0},     {30, 10, 10, 6, 6, 2, 1, 0, 0}, {50, 16, 16, 10, 10, 3, 1, 1, 0},
        {75, 25, 25, 15, 15, 5, 2, 1, 1},
    };
    for (const IndustryCase& c : table) {
        // Every stat that the checks read is set again for each level, so the cases don't add up.
        // Ten million civilians are enough for the recruits of level 75, which are well below a
        // tenth of them.
        setStats(kX, {{S::Civilians, 10'000'000},
                      {S::TechMilitaryIndustry, c.level},
                      {S::Troops, 0},
                      {S::Reserves, 0},
                      {S::APCs, 100},
                      {S::Artillery, 100},
                      {S::Tanks, 100},
                      {S::AntiAir, 100},
                      {S::Helicopters, 100},
                      {S::Jets, 100},
                      {S::Ships, 100},
                      {S::Submarines, 100}});
        run();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(statOf(kX, S::APCs), 100 + c.apcs);
        EXPECT_EQ(statOf(kX, S::Artillery), 100 + c.artillery);
        EXPECT_EQ(statOf(kX, S::Tanks), 100 + c.tanks);
        EXPECT_EQ(statOf(kX, S::AntiAir), 100 + c.antiAir);
        EXPECT_EQ(statOf(kX, S::Helicopters), 100 + c.helicopters);
        EXPECT_EQ(statOf(kX, S::Jets), 100 + c.jets);
        EXPECT_EQ(statOf(kX, S::Ships), 100 + c.ships);
        EXPECT_EQ(statOf(kX, S::Submarines), 100 + c.submarines);
        // Recruits: level x 1,000 civilians join the army (beyond 25,000 they sit in reserve).
        EXPECT_EQ(statOf(kX, S::Civilians), 10'000'000 - 1000 * c.level);
        // The sum is exact because nobody returns to the civilians: at level 75 the 75,000
        // recruits split into 25,000 troops and 50,000 reserves, below the reserve limit of three
        // times the duty level.
        EXPECT_EQ(statOf(kX, S::Troops) + statOf(kX, S::Reserves), 1000 * c.level);
    }
}

// One missile per technology level and month, on top of the stock: 10 + 3 and 1 + 2.
TEST_F(BorderPassTest, MissileTechnologiesAddMissilesEachMonth) {
    setStats(
        kX,
        {{S::TechBallistic, 3}, {S::TechAntiBallistic, 2}, {S::BallisticMissiles, 10}, {S::AntiBallisticMissiles, 1}});
    run();
    EXPECT_EQ(statOf(kX, S::BallisticMissiles), 13);
    EXPECT_EQ(statOf(kX, S::AntiBallisticMissiles), 3);
    EXPECT_EQ(statOf(kX, S::APCs), 0);  // no military industry, no output
}

TEST_F(BorderPassTest, UnitsAddedSaturate) {
    // Both ways to the limit: one APC added to a full stock, and five missiles where there is room
    // for two. The fixture's 1,000,000 civilians are below Kuwait's base, so units are built here
    // although nobody is recruited.
    setStats(
        kX,
        {{S::TechMilitaryIndustry, 2}, {S::APCs, kMax32}, {S::TechBallistic, 5}, {S::BallisticMissiles, kMax32 - 2}});
    run();
    EXPECT_EQ(statOf(kX, S::APCs), kMax32);
    EXPECT_EQ(statOf(kX, S::BallisticMissiles), kMax32);
}

// One case of the recruiting rule: the civilians and industry level before the pass, and whether
// any recruits may be taken.
struct RecruitCase {
    const char* name;
    std::int64_t civilians;
    int level;
    bool recruits;
};

// At 2,900,000 civilians a tenth is 290,000, exactly the recruits of level 290; level 291 would
// need 291,000.
TEST_F(BorderPassTest, RecruitsNeedTheBaseCiviliansAndATenthOfThem) {
    constexpr std::int64_t kBase = 2'875'422;  // Kuwait's start civilians
    const std::vector<RecruitCase> table{
        {"below the base civilians", kBase - 1, 1, false},
        {"at the base civilians", kBase, 1, true},
        {"a tenth just enough", 2'900'000, 290, true},
        {"a tenth too few", 2'900'000, 291, false},
        // The tenth is taken from the low 32 bits: 2^32 + 2,900,000 counts as 2,900,000.
        {"tenth from the low 32 bits", (std::int64_t{1} << 32) + 2'900'000, 291, false},
    };
    for (const RecruitCase& c : table) {
        setDuty(1'000'000);  // room for every recruit in the active troops
        setStats(kX,
                 {{S::Civilians, c.civilians}, {S::TechMilitaryIndustry, c.level}, {S::Troops, 0}, {S::Reserves, 0}});
        run();
        SCOPED_TRACE(c.name);
        // Recruiting is all or nothing: at level 291 nobody is taken, not even the 290,000 that
        // would have fitted.
        const std::int64_t recruited = c.recruits ? 1000 * c.level : 0;
        EXPECT_EQ(statOf(kX, S::Civilians), c.civilians - recruited);
        EXPECT_EQ(statOf(kX, S::Troops), recruited);
    }
}

// The 20,000 troops above 100,000 move over, giving 70,000 reserves. That is far below the limit
// of 300,000, so the civilians don't change.
TEST_F(BorderPassTest, AtPeaceTroopsAboveTheDutyLevelJoinTheReserves) {
    setDuty(100'000);
    setStats(kX, {{S::Troops, 120'000}, {S::Reserves, 50'000}});
    run();
    EXPECT_EQ(statOf(kX, S::Troops), 100'000);
    EXPECT_EQ(statOf(kX, S::Reserves), 70'000);
    EXPECT_EQ(statOf(kX, S::Civilians), 1'000'000);
}

// The surplus troops join first and the limit is applied afterwards: 350,000 + 20,000 is 370,000,
// of which 70,000 go home. In the other order the reserves would end at 320,000, above their
// limit.
TEST_F(BorderPassTest, ReservesAboveThreeTimesTheDutyLevelReturnToTheCivilians) {
    setDuty(100'000);
    setStats(kX, {{S::Troops, 120'000}, {S::Reserves, 350'000}});
    run();
    EXPECT_EQ(statOf(kX, S::Troops), 100'000);
    EXPECT_EQ(statOf(kX, S::Reserves), 300'000);
    EXPECT_EQ(statOf(kX, S::Civilians), 1'000'000 + 70'000);
}

TEST_F(BorderPassTest, TheDutyLevelIsTheBaseTroopsOrTheArmyUpkeep) {
    // Kuwait's base troops are 15,500: upkeep levels below 2 still give 25,000.
    setStats(kX, {{S::Troops, 40'000}, {S::TechArmyUpkeep, 1}});
    run();
    // The level is a static member that keeps the value of the latest run, so it has to be read
    // before the pass runs for another country.
    EXPECT_EQ(PassTurnBordersCheck::activeDutyTroops, 25'000);
    EXPECT_EQ(statOf(kX, S::Troops), 25'000);
    // Iraq's base troops of 200,000 beat an upkeep of 3 levels.
    setStats(8, {{S::Troops, 250'000}, {S::TechArmyUpkeep, 3}});
    run({}, 8);
    // Three upkeep levels are worth 75,000, so the larger base figure decides.
    EXPECT_EQ(PassTurnBordersCheck::activeDutyTroops, 200'000);
    EXPECT_EQ(statOf(8, S::Troops), 200'000);
    // The risk mode's countries all keep the 100,000 of its own code.
    setStats(8, {{S::Troops, 250'000}});
    // The row is fetched anew because the pass stores a new one each time. The fixed 100,000
    // replaces both the base troops of 200,000 and the upkeep's 75,000.
    stored(8)->Difficulty = 6;
    run({}, 8);
    EXPECT_EQ(PassTurnBordersCheck::activeDutyTroops, 100'000);
    EXPECT_EQ(statOf(8, S::Troops), 100'000);
}

// --- war call-up ---------------------------------------------------------------------------------

struct CallUpCase {
    const char* name;
    int duty;
    std::int64_t troops;
    int reserves;
    std::vector<int> enemies;
    std::int64_t enemyTroops;  // of each enemy
    std::int64_t troopsAfter;  // at home and on the fronts together
    int reservesAfter;
    bool noNeighbours = false;
};

// A first group of cases empties the reserves. In the first one, 100,000 surplus troops make
// 200,000 reserves, and all of them return, for 300,000 troops. A stronger country calls up in
// steps: with 150,000 troops and 400,000 reserves it takes 100,000 to reach 250,000 and keeps
// 300,000. Every step is limited by the reserves there are.
TEST_F(BorderPassTest, TheWarCallUpFollowsEnemiesFrontsAndStrength) {
    const std::vector<CallUpCase> table{
        // At war the troops above the duty level go to the reserves first; all-out calls them back.
        {"three enemies", 100'000, 200'000, 100'000, {1, 2, 3}, 1'000, 300'000, 0},
        {"two bordering enemies", 100'000, 200'000, 100'000, {8, 10}, 1'000, 300'000, 0},
        {"no neighbour at all", 100'000, 200'000, 100'000, {1}, 1'000, 300'000, 0, true},
        {"fewer than 50,001 troops", 50'000, 50'000, 100'000, {1}, 1'000, 150'000, 0},
        {"enemies as strong", 100'000, 100'000, 100'000, {1}, 200'000, 200'000, 0},
        {"stronger: troops raised to the duty level", 150'000, 100'000, 400'000, {1}, 1'000, 150'000, 350'000},
        {"stronger: troops raised to 250,000", 150'000, 150'000, 400'000, {1}, 1'000, 250'000, 300'000},
        {"stronger: 250,000 more", 300'000, 300'000, 600'000, {1}, 1'000, 550'000, 350'000},
        {"stronger: the last reserves", 300'000, 300'000, 100'000, {1}, 1'000, 400'000, 0},
        {"stronger: too few reserves for the duty level", 150'000, 100'000, 30'000, {1}, 1'000, 130'000, 0},
        {"stronger: no reserves", 150'000, 150'000, 0, {1}, 1'000, 150'000, 0},
    };
    for (const CallUpCase& c : table) {
        // Wars, fronts and border flags of the last case would otherwise count in this one.
        resetWorld();
        setDuty(c.duty);
        setStats(kX, {{S::Troops, c.troops}, {S::Reserves, c.reserves}});
        for (int e : c.enemies) {
            war(kX, e);
            setStats(e, {{S::Troops, c.enemyTroops}});
        }
        if (c.noNeighbours) {
            const IntArray row = borderRow(kX);
            // Clears the flag of every group through the shared cells, so the stored row itself
            // loses its neighbours.
            for (std::size_t k = 0; k < 18; ++k) row[PerCountry * k + Flag] = 0;
        }
        run();
        SCOPED_TRACE(c.name);
        std::int64_t onFronts = 0;
        for (int e : c.enemies) onFronts += front(kX, e).troops;
        EXPECT_EQ(statOf(kX, S::Reserves), c.reservesAfter);
        EXPECT_EQ(statOf(kX, S::Troops) + onFronts, c.troopsAfter);
        // No sea invasion technology is set, so a war with a distant enemy must not cost a draw.
        // An extra one would shift every later draw of a seeded game.
        EXPECT_TRUE(draws().asked.empty());
    }
}

TEST_F(BorderPassTest, TheEnemiesStrengthIsTheirTroopsAndReserves) {
    war(kX, 1);
    war(kX, 12);
    // Three thousand million doesn't fit in 32 bits, so this also pins that the sum is built in
    // 64.
    setStats(1, {{S::Troops, 3'000'000'000}, {S::Reserves, 500}});
    setStats(12, {{S::Troops, 2'000}, {S::Reserves, 70}});
    // checkWarsRecruit is called directly here, so X's relations have to be loaded into the
    // handler first.
    handler.getPlayerRelationDataX(kX);
    EXPECT_EQ(PassTurnBordersCheck::checkWarsRecruit(handler), 3'000'002'570);
    EXPECT_EQ(handler.PlayerIDT, 12);  // each enemy passed through slot T
}

// --- land deployment -----------------------------------------------------------------------------

TEST_F(BorderPassTest, OneBorderingEnemyGetsWhatExceedsTheHomeShare) {
    setDuty(150'000);
    // The 50,000 troops above the duty level pass through the reserves and are called back before
    // the split. The home share is therefore taken from the full 200,000, and the reserves end at
    // zero.
    setStats(kX, {{S::Troops, 200'000}, {S::APCs, 1'000}, {S::Tanks, 50}, {S::Robots, 500}, {S::Artillery, 101}});
    war(kX, 8);
    run();
    // Home share 40 %: 80,000 troops and 400 APCs; 50 tanks give no share; 101 artillery give 40.
    EXPECT_EQ(front(kX, 8), (Front{120'000, 0, 0, 600, 500}));
    EXPECT_EQ(statOf(kX, S::Troops), 80'000);
    EXPECT_EQ(statOf(kX, S::APCs), 400);
    EXPECT_EQ(statOf(kX, S::Tanks), 50);       // all 50 would go, but 50 is too few to split
    EXPECT_EQ(statOf(kX, S::Artillery), 101);  // 61 would go, too few as well
    EXPECT_EQ(statOf(kX, S::Robots), 0);
    EXPECT_EQ(statOf(kX, S::Reserves), 0);
    // The enemy is marked so that its own fronts get looked at; X's mark stays down.
    EXPECT_EQ(handler.checkBordersForActions[8], 1);
    EXPECT_EQ(handler.TargetIDCheck[8], 1);
    EXPECT_EQ(handler.checkBordersForActions[kX], 0);
}

// 40 % of 50,000 is 20,000. Below a duty level of 100,000, a share under 25,000 troops keeps
// nothing at home, so the APCs all go too. The 80 tanks stay because they are too few to send.
TEST_F(BorderPassTest, ALowDutyLevelWithASmallShareSendsEverything) {
    setDuty(75'000);
    setStats(kX, {{S::Troops, 50'000}, {S::APCs, 150}, {S::Tanks, 80}});
    war(kX, 10);
    run();
    EXPECT_EQ(front(kX, 10), (Front{50'000, 0, 0, 150, 0}));
    EXPECT_EQ(statOf(kX, S::Troops), 0);
    EXPECT_EQ(statOf(kX, S::APCs), 0);
    EXPECT_EQ(statOf(kX, S::Tanks), 80);
}

// Half stays home, and the other half is divided by two in whole numbers. The full half is taken
// from the stock before the division, which is why an odd unit reaches neither front.
TEST_F(BorderPassTest, TwoBorderingEnemiesShareHalfAndTheRemainderIsLost) {
    setDuty(150'000);
    setStats(kX, {{S::Troops, 300'000}, {S::APCs, 1'001}, {S::Robots, 301}, {S::Tanks, 400}});
    war(kX, 8);
    war(kX, 10);
    run();
    EXPECT_EQ(front(kX, 8), (Front{75'000, 100, 0, 250, 150}));
    EXPECT_EQ(front(kX, 10), (Front{75'000, 100, 0, 250, 150}));
    EXPECT_EQ(statOf(kX, S::Troops), 150'000);
    EXPECT_EQ(statOf(kX, S::APCs), 500);  // 501 sent, 500 arrive
    EXPECT_EQ(statOf(kX, S::Robots), 0);  // 301 sent, 300 arrive
    EXPECT_EQ(statOf(kX, S::Tanks), 200);
    EXPECT_EQ(statOf(kX, S::Reserves), 0);
}

// One case of the home share. The stock lists APCs, tanks, artillery, while the expected front
// lists tanks, artillery, APCs.
struct KeptCase {
    int duty;
    std::int64_t troops;
    int apcs, tanks, artillery;
    Front sent;
};

// In the first row 40 % of 60,000 is 24,000, below the 25,000 floor for a duty level of 150,000.
// Fixed amounts then stay instead of the share: 25,000 troops, 250 APCs, 100 tanks and 100
// artillery. That sends 35,000, 400 and 900, while the 50 APCs left over are too few to go. The
// second row has no floor, so the plain share of 24,000 stays and 36,000 leave.
TEST_F(BorderPassTest, TheDutyLevelFixesWhatStaysHomeForASmallShare) {
    const std::vector<KeptCase> table{
        {150'000, 60'000, 300, 500, 1'000, {35'000, 400, 900, 0, 0}},
        {100'000, 60'000, 300, 500, 1'000, {36'000, 300, 600, 180, 0}},  // 100,000 is in no row
        {300'000, 120'000, 1'000, 500, 1'000, {70'000, 250, 750, 500, 0}},
        {600'000, 180'000, 1'000, 1'000, 1'000, {105'000, 500, 500, 250, 0}},
        {800'000, 180'000, 1'000, 1'000, 1'000, {108'000, 600, 600, 600, 0}},  // in no row either
        {1'025'000, 240'000, 2'000, 1'000, 1'000, {140'000, 250, 250, 1'000, 0}},
        {50'000, 60'000, 300, 500, 1'000, {60'000, 500, 1'000, 300, 0}},  // below 100,000: none kept
    };
    for (const KeptCase& c : table) {
        resetWorld();
        setDuty(c.duty);
        setStats(kX, {{S::Troops, c.troops}, {S::APCs, c.apcs}, {S::Tanks, c.tanks}, {S::Artillery, c.artillery}});
        war(kX, 8);
        run();
        SCOPED_TRACE(c.duty);
        EXPECT_EQ(front(kX, 8), c.sent);
        // With a single front nothing is lost in a division, so home and front add up to the
        // start.
        EXPECT_EQ(statOf(kX, S::Troops), c.troops - c.sent.troops);
    }
}

// Takes the duty level and the 40 % share, troops first and APCs second. The share comes back as
// it is unless its troops are under the floor of the duty level's band. The tiny 9, 8 and 7 show
// which happened: a 9 means the share, a 250 the band's fixed amount.
TEST(BorderForcesAmounts, KeptAtHomeBandEdges) {
    using border_pass::keptAtHome;
    EXPECT_EQ(keptAtHome(99'999, {24'999, 9, 8, 7}).troops, 0);
    EXPECT_EQ(keptAtHome(99'999, {25'000, 9, 8, 7}).troops, 25'000);
    // Exactly 100,000 belongs to no band, so even a small share stands. The same holds from
    // 750,001 to 1,000,000.
    EXPECT_EQ(keptAtHome(100'000, {24'999, 9, 8, 7}).troops, 24'999);
    EXPECT_EQ(keptAtHome(100'001, {24'999, 9, 8, 7}).apcs, 250);
    EXPECT_EQ(keptAtHome(250'000, {24'999, 9, 8, 7}).tanks, 100);
    EXPECT_EQ(keptAtHome(250'001, {49'999, 9, 8, 7}).artillery, 250);
    EXPECT_EQ(keptAtHome(750'000, {74'999, 9, 8, 7}).troops, 75'000);
    EXPECT_EQ(keptAtHome(750'001, {74'999, 9, 8, 7}).troops, 74'999);
    EXPECT_EQ(keptAtHome(1'000'000, {99'999, 9, 8, 7}).troops, 99'999);
    EXPECT_EQ(keptAtHome(1'000'001, {99'999, 9, 8, 7}).apcs, 1'000);
    // The floor itself counts as enough: with 100,000 troops the share is kept, and with 99,999
    // the fixed 1,000 APCs replace it.
    EXPECT_EQ(keptAtHome(1'000'001, {100'000, 9, 8, 7}).apcs, 9);
}

TEST_F(BorderPassTest, ForcesAddedToAFrontSaturate) {
    setDuty(75'000);
    setStats(kX, {{S::Troops, 40'000}, {S::APCs, kMax32}, {S::Tanks, kMax32}});
    war(kX, 8);
    // The front has room for 10 more troops and one more APC. All 40,000 troops leave home, and
    // whatever goes beyond the limit is gone instead of wrapping to a negative number.
    setFront(kX, 8, {kMax32 - 10, 0, 0, kMax32 - 1, 0});
    run();
    EXPECT_EQ(front(kX, 8), (Front{kMax32, kMax32, 0, kMax32, 0}));
    EXPECT_EQ(statOf(kX, S::Troops), 0);
    EXPECT_EQ(statOf(kX, S::APCs), 0);
}

TEST_F(BorderPassTest, AMissingBorderRowMeansNoBordersNotAnotherCountrys) {
    // Built without a border row for X. Reading it must clear the slot, or the arrays loaded in
    // the next line would pass for X's own borders.
    resetWorld(kX);
    handler.getBordersData(8);  // another country's border arrays are left in the slot
    setDuty(100'000);
    setStats(kX, {{S::Troops, 100'000}, {S::Reserves, 50'000}});
    war(kX, 10);
    run();
    // No neighbour: all reserves are called up, and nothing leaves for a front.
    EXPECT_EQ(statOf(kX, S::Troops), 150'000);
    EXPECT_EQ(statOf(kX, S::Reserves), 0);
    // The pass must not create the missing row either.
    EXPECT_TRUE(db.getBorderDataByPlayerID(kX).empty());
}

// --- a computer country's sea invasion --------------------------------------------------------------

struct LaunchCase {
    const char* name;
    std::vector<int> enemies;
    std::vector<int> queued;
    int invaded;  // 0: no sea invasion
    int seaLevel = 3;
    std::int64_t targetTroops = 50'000;  // X's power is 100,000
    bool human = false;
};

TEST_F(BorderPassTest, AComputerCountryLaunchesASeaInvasionOnADrawnEnemy) {
    using Ranges = std::vector<Range>;
    // Country 3 owns the draws 11 to 15, so 15 picks it; 56 is the first of country 12's five. A
    // 40 falls on country 8, which is at peace, so the lowest enemy is taken, as it is for 900.
    const std::vector<LaunchCase> table{
        {"the drawn enemy", {1, 3}, {windowOf(3)}, 3},
        {"a draw above 85 takes the lowest", {1, 3}, {kWindow}, 1},
        {"a draw on a country at peace takes the lowest", {3, 12}, {windowOf(8)}, 3},
        {"the first draw of an enemy's window", {12}, {windowOf(12) - 4}, 12},
        {"a target of more than half the power: drawn, then refused", {1}, {windowOf(1)}, 0, 3, 50'001},
        {"sea invasion level 2: no draw", {1}, {}, 0, 2},
        {"a human country: no draw", {1}, {}, 0, 3, 50'000, true},
    };
    for (const LaunchCase& c : table) {
        resetWorld();
        if (c.human) handler.vPlayerID = kX;
        // The 75,000 surplus troops just fit within three times this duty level, and the war calls
        // them back. X thus has its full 100,000 when its power is compared.
        setDuty(25'000);
        setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, c.seaLevel}});
        for (int e : c.enemies) {
            war(kX, e);
            setStats(e, {{S::Troops, c.targetTroops}});
        }
        run(c.queued);
        SCOPED_TRACE(c.name);
        // The refused target still costs its draw. The level and the human player are checked
        // before drawing, so those cases must ask for none.
        const Ranges expected = c.queued.empty() ? Ranges{} : Ranges{{1, kWindow}};
        EXPECT_EQ(draws().asked, expected);
        for (int k = 1; k <= 17; ++k)
            EXPECT_EQ(invadeRow(kX)[static_cast<std::size_t>(k)], k == c.invaded ? 1 : 0) << k;
        if (c.invaded > 0) {
            // Shipped at once: 10,000 troops per sea-invasion level.
            EXPECT_EQ(front(kX, c.invaded).troops, 30'000);
            EXPECT_EQ(statOf(kX, S::Troops), 70'000);
            EXPECT_EQ(handler.checkBordersForActions[static_cast<std::size_t>(c.invaded)], 1);
        }
    }
}

// Two separate reasons for no draw: first a land front with country 8, then an invasion of country
// 3 that is already running and rules out a second one against country 1.
TEST_F(BorderPassTest, NoNewSeaInvasionWithABorderingEnemyOrOneUnderWay) {
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, 3}});
    war(kX, 1);
    war(kX, 8);
    run();
    EXPECT_TRUE(draws().asked.empty());

    resetWorld();
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, 3}});
    war(kX, 1);
    war(kX, 3);
    setInvade(kX, 3, 1);
    run();
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_EQ(invadeRow(kX)[1], 0);
}

TEST_F(BorderPassTest, AShortSeaInvasionRowIsWrittenInFull) {
    // Five entries end at country 4, so the launch against country 12 has no cell to write to. The
    // pass has to store a row of full length in place of this one.
    db.updateInvadeData(std::make_shared<TblSeaInvade>(kX, IntArray({0, 0, 0, 0, 0})));
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, 3}});
    war(kX, 12);
    run({windowOf(12)});
    ASSERT_EQ(invadeRow(kX).size(), 18u);
    EXPECT_EQ(invadeRow(kX)[12], 1);
}

// --- sea shipment ----------------------------------------------------------------------------------

struct ShipCase {
    int duty;
    std::int64_t troops;
    bool ships;
};

// The pairs pin the lowest number of troops for each duty level, such as 50,000 at 150,000. The
// levels 100,000 and 800,000 belong to no band and have no floor, so even 1,000 troops sail there.
TEST_F(BorderPassTest, ACountryTooWeakForItsDutyLevelShipsNothing) {
    const std::vector<ShipCase> table{
        {25'000, 29'999, false},     {25'000, 30'000, true},     {150'000, 49'999, false},  {150'000, 50'000, true},
        {300'000, 99'999, false},    {300'000, 100'000, true},   {600'000, 199'999, false}, {600'000, 200'000, true},
        {1'025'000, 299'999, false}, {1'025'000, 300'000, true}, {100'000, 1'000, true},    {800'000, 1'000, true},
    };
    for (const ShipCase& c : table) {
        resetWorld();
        handler.vPlayerID = kX;  // a human country ships to the invasions of its war room
        setDuty(c.duty);
        setStats(kX, {{S::Troops, c.troops}, {S::TechSeaInvasionOption, 1}});
        war(kX, 1);
        setInvade(kX, 1, 1);
        run();
        SCOPED_TRACE(std::to_string(c.duty) + " / " + std::to_string(c.troops));
        // One technology level carries 10,000 troops. A smaller army sails whole, since no home
        // share is held back for a shipment.
        const std::int64_t shipped = c.ships ? std::min<std::int64_t>(c.troops, 10'000) : 0;
        EXPECT_EQ(front(kX, 1).troops, shipped);
        EXPECT_EQ(statOf(kX, S::Troops), c.troops - shipped);
    }
}

// The load is fixed by the technology level and doesn't grow with the number of targets: two
// invasions get half each.
TEST_F(BorderPassTest, OneShipmentIsSharedAmongTheInvadedEnemies) {
    handler.vPlayerID = kX;
    setDuty(25'000);
    setStats(
        kX,
        {{S::Troops, 100'000}, {S::Tanks, 500}, {S::APCs, 500}, {S::Artillery, 500}, {S::TechSeaInvasionOption, 1}});
    war(kX, 1);
    war(kX, 2);
    setInvade(kX, 1, 1);
    setInvade(kX, 2, 1);
    run();
    // 10,000 troops, 50 tanks, 100 APCs and 75 artillery over two fronts.
    EXPECT_EQ(front(kX, 1), (Front{5'000, 25, 37, 50, 0}));
    EXPECT_EQ(front(kX, 2), (Front{5'000, 25, 37, 50, 0}));
    EXPECT_EQ(statOf(kX, S::Troops), 90'000);
    EXPECT_EQ(statOf(kX, S::Tanks), 450);
    EXPECT_EQ(statOf(kX, S::APCs), 400);
    // 75 artillery over two fronts make 37 each, and 74 are taken from the stock. This differs
    // from the land split, where the remainder is lost.
    EXPECT_EQ(statOf(kX, S::Artillery), 426);  // the odd one stays home
    EXPECT_EQ(handler.checkBordersForActions[1], 1);
    EXPECT_EQ(handler.checkBordersForActions[2], 1);
}

TEST_F(BorderPassTest, NoShipmentAgainstACounterInvasion) {
    handler.vPlayerID = kX;
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, 1}});
    war(kX, 1);
    war(kX, 2);
    setInvade(kX, 1, 1);
    setInvade(kX, 2, 1);
    setInvade(2, 1, 1);  // the highest invaded enemy invades a country X invades too
    run();
    // The whole shipment is dropped, for both targets, and not just the part meant for the country
    // that invades.
    EXPECT_EQ(front(kX, 1), Front{});
    EXPECT_EQ(front(kX, 2), Front{});
    EXPECT_EQ(statOf(kX, S::Troops), 100'000);
}

// The land split keeps 40 % at home and sends 60,000. If the invasion were served as well, the
// front would hold 10,000 more.
TEST_F(BorderPassTest, AnInvadedEnemyAcrossALandBorderGetsOnlyItsLandShare) {
    handler.vPlayerID = kX;
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}, {S::TechSeaInvasionOption, 1}});
    war(kX, 8);
    setInvade(kX, 8, 1);
    run();
    EXPECT_EQ(front(kX, 8).troops, 60'000);
    EXPECT_EQ(statOf(kX, S::Troops), 40'000);
}

// The war, the troops and the invasion entry are all in place, so the zero technology level alone
// stops the shipment.
TEST_F(BorderPassTest, WithoutTheSeaInvasionTechnologyNothingIsShipped) {
    handler.vPlayerID = kX;
    setDuty(25'000);
    setStats(kX, {{S::Troops, 100'000}});
    war(kX, 1);
    setInvade(kX, 1, 1);
    run();
    EXPECT_EQ(front(kX, 1), Front{});
    EXPECT_EQ(statOf(kX, S::Troops), 100'000);
}

// --- forces back from fronts where the war is over -------------------------------------------------

TEST_F(BorderPassTest, FrontsOfEndedWarsComeHomeWithOneNewsEach) {
    // Forces are brought home only for a marked country; the test of the unmarked case below shows
    // the other side.
    handler.checkBordersForActions[kX] = 1;
    setStats(kX, {{S::Troops, 0}, {S::APCs, 1}, {S::Tanks, 2}, {S::Robots, 3}, {S::Artillery, 4}});
    setFront(kX, 8, {5'000, 10, 20, 30, 40});
    setFront(kX, 10, {7'000, 1, 1, 1, 1});
    // 1009 is 1000 plus country 9, X itself as the owner.
    setRelation(kX, 10, 1009);  // annexed by X: that war is over too
    setInvade(kX, 8, 1);
    setInvade(kX, 1, 1);  // an old sea invasion without forces is called off as well
    run();
    EXPECT_EQ(front(kX, 8), Front{});
    EXPECT_EQ(front(kX, 10), Front{});
    EXPECT_EQ(statOf(kX, S::Troops), 12'000);
    EXPECT_EQ(statOf(kX, S::Tanks), 2 + 10 + 1);
    EXPECT_EQ(statOf(kX, S::Artillery), 4 + 20 + 1);
    EXPECT_EQ(statOf(kX, S::APCs), 1 + 30 + 1);
    EXPECT_EQ(statOf(kX, S::Robots), 3 + 40 + 1);
    EXPECT_EQ(invadeRow(kX), IntArray::zeros(18));
    // One record for each front that held forces, in country order. The empty invasion of country
    // 1 is called off without news.
    EXPECT_EQ(warNews(),
              (std::vector<WarNewsRow>{{kX, 8, 107, 1, 0, {0, 0}, kTurn}, {kX, 10, 107, 1, 0, {0, 0}, kTurn}}));
    // No front is left at war, so the mark is taken down and the next pass needn't look again.
    EXPECT_EQ(handler.checkBordersForActions[kX], 0);
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(BorderPassTest, AFrontStillAtWarStaysAndKeepsTheCountryLooking) {
    handler.checkBordersForActions[kX] = 1;
    setDuty(75'000);
    setStats(kX, {{S::Troops, 50'000}});
    setFront(kX, 8, {5'000, 0, 0, 0, 0});
    setFront(kX, 10, {7'000, 0, 0, 0, 0});
    war(kX, 10);
    run();
    EXPECT_EQ(front(kX, 8), Front{});
    EXPECT_EQ(front(kX, 10).troops, 7'000 + 50'000);  // this month's deployment went there too
    // These are the 5,000 back from country 8. They are still home because fronts are emptied
    // after the month's deployment; in the other order they would have left for country 10 as
    // well.
    EXPECT_EQ(statOf(kX, S::Troops), 5'000);
    EXPECT_EQ(warNews().size(), 1u);
    EXPECT_EQ(handler.checkBordersForActions[kX], 1);
}

// Without the mark even forces on a peaceful front stay put. Comparing the pointer shows that the
// row wasn't stored again, which equal contents alone wouldn't prove.
TEST_F(BorderPassTest, UnmarkedAndAtPeaceTheFrontsStayAsTheyAre) {
    setFront(kX, 8, {5'000, 1, 2, 3, 4});
    const auto row = db.getBorderDataByPlayerID(kX).at(0);
    run();
    EXPECT_EQ(db.getBorderDataByPlayerID(kX).at(0), row);
    EXPECT_EQ(front(kX, 8), (Front{5'000, 1, 2, 3, 4}));
    EXPECT_TRUE(warNews().empty());
}

TEST_F(BorderPassTest, ReturningForcesSaturate) {
    handler.checkBordersForActions[kX] = 1;
    // Room for 5 of the 100 returning APCs. The front is emptied all the same, so the other 95 are
    // lost.
    setStats(kX, {{S::APCs, kMax32 - 5}});
    setFront(kX, 8, {5'000, 0, 0, 100, 0});
    run();
    EXPECT_EQ(statOf(kX, S::APCs), kMax32);
    EXPECT_EQ(front(kX, 8), Front{});
}

// Each call must give a new array. Copies share their cells, so with one common array a change to
// one news record's data would show in the others.
TEST(BorderForcesPass, TheNewsDataIsTwoZeros) {
    const LongArray a = PassTurnBordersCheck::getFreshArray();
    const LongArray b = PassTurnBordersCheck::getFreshArray();
    EXPECT_EQ(a.toVector(), (std::vector<std::int64_t>{0, 0}));
    EXPECT_FALSE(a.sameArrayAs(b));
}

}  // namespace
