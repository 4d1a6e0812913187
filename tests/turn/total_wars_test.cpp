// The total-war pass: who fights whom, how the battle's result lands in the countries, their
// border rows, the blockade record and the news, and the order and ranges of its draws.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/war/full_scale_arrays.h"
#include "rules/war/war_attack_by_unit.h"
#include "turn/pass_turn_total_wars_start.h"
#include "turn/total_war_battle_data.h"
#include "turn_fixture.h"
#include "world/borders.h"
#include "world/map.h"

namespace {

namespace Arg = FullScaleAttackArg;
namespace Out = FullScaleAttackOut;
namespace Data = TotalWarBattleData;

// Answers every draw with its range's low end, except the draws whose number is scripted; records every range asked. The battle's many draws are pinned this way, and the
// pass's own draws that follow them are scripted by their number.
class FixedDice final : public RandomSource {
public:
    // A draw's number is the count of ranges recorded before it, so the first draw is 0 and
    // scripted[o.draws] answers the first draw after a battle of o.draws draws. A scripted answer
    // is returned as it stands, without a check against the range, so a test that scripts one
    // should also assert the range in asked.
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        const std::size_t n = asked.size();
        asked.push_back({min, max});
        if (auto it = scripted.find(n); it != scripted.end()) return it->second;
        // Taking the smaller bound gives the low end even if a range is asked with its bounds
        // swapped.
        return std::min(min, max);
    }
    std::map<std::size_t, std::int32_t> scripted;
    std::vector<engine::testing::ScriptedRandom::Range> asked;
};

using Args = std::array<std::int64_t, Arg::Count>;
using Texts = WarAttackByUnit::Texts;

// Narrows without a check. The largest figure these tests send through it is far below the 32-bit
// limit; troop counts bypass it and stay 64-bit.
std::int32_t i32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// Spreads the named slots of Args over the battle's long parameter list. Nearly all parameters are
// plain integers, so two swapped arguments would still compile and quietly give a different
// battle; keep the order in step with FullScaleAttack. The draws come from gameRandom(), so the
// dice scope in force at the call decides the result.
Texts fullScale(const Args& a) {
    return WarAttackByUnit::FullScaleAttack(
        gameRandom(), i32(a[Arg::AttackerCountryLandMass]), i32(a[Arg::TargetCountryLandMass]), a[Arg::Troops],
        i32(a[Arg::Tanks]), i32(a[Arg::Jets]), i32(a[Arg::AntiAir]), i32(a[Arg::Ships]), i32(a[Arg::Artillery]),
        i32(a[Arg::Helicopters]), i32(a[Arg::Submarines]), i32(a[Arg::TroopsTech]), i32(a[Arg::TanksTech]),
        i32(a[Arg::JetsTech]), i32(a[Arg::AntiAirTech]), i32(a[Arg::ShipsTech]), i32(a[Arg::ArtilleryTech]),
        i32(a[Arg::HelicoptersTech]), i32(a[Arg::SubmarinesTech]), a[Arg::TroopsY], i32(a[Arg::TanksY]),
        i32(a[Arg::JetsY]), i32(a[Arg::AntiAirY]), i32(a[Arg::ShipsY]), i32(a[Arg::ArtilleryY]),
        i32(a[Arg::HelicoptersY]), i32(a[Arg::SubmarinesY]), i32(a[Arg::TroopsTechY]), i32(a[Arg::TanksTechY]),
        i32(a[Arg::JetsTechY]), i32(a[Arg::AntiAirTechY]), i32(a[Arg::ShipsTechY]), i32(a[Arg::ArtilleryTechY]),
        i32(a[Arg::HelicoptersTechY]), i32(a[Arg::SubmarinesTechY]), i32(a[Arg::APCs]), i32(a[Arg::Robots]),
        i32(a[Arg::APCsY]), i32(a[Arg::RobotsY]), i32(a[Arg::TechAPCs]), i32(a[Arg::TechAPCsY]),
        i32(a[Arg::TechRobots]), i32(a[Arg::TechRobotsY]), i32(a[Arg::AircraftCarriers]),
        i32(a[Arg::AircraftCarriersY]), i32(a[Arg::TechAircraftCarriers]), i32(a[Arg::TechAircraftCarriersY]),
        i32(a[Arg::SeaInvadeStatus]), i32(a[Arg::Reserves]), i32(a[Arg::ReservesY]), i32(a[Arg::GeneralsX]),
        i32(a[Arg::GeneralsY]));
}

// The battle answers in texts. Parsing stops at the first character that is not part of the
// number, and a text with no leading number, or one too large for 64 bits, leaves v at 0, so a 0
// read here can also mean an unreadable text.
std::int64_t value(const Texts& t, std::size_t k) {
    std::int64_t v = 0;
    std::from_chars(t[k].data(), t[k].data() + t[k].size(), v);
    return v;
}

// What the battle answers under low-end dice, and how many draws it made.
struct Oracle {
    Texts texts;
    // Doubles as the number of the first draw the pass makes after the battle, because numbering
    // starts at 0.
    std::size_t draws = 0;
    std::int64_t operator[](std::size_t k) const { return value(texts, k); }
};

// One side's forces as the fixture stores them.
struct Forces {
    std::int64_t troops = 0;
    // These land weapons are the stock at home. What stands on a front is set separately with
    // setFront, and args takes the fighting troops, tanks and artillery as its own parameters.
    int tanks = 0, artillery = 0, apcs = 0, robots = 0;
    int jets = 0, antiAir = 0, ships = 0, submarines = 0, reserves = 0;
    int techTroops = 0, techTanks = 0;
};

}  // namespace

class TotalWarsTest : public TurnFixture {
public:
    using TurnFixture::stored;

    TotalWarsTest() : battleScope(makeDice()) {
        // The base situation for every test here: relations, active countries, turn 7 (expected
        // again in the news) and a blockade record of zeros. Armies, border rows and wars are
        // added by each test.
        addRelationRows(5);
        handler.CheckActivePlayer = byCountry(1);
        handler.typeOfGamePlaying = 1;
        handler.actualTurnNumber = 7;
        addBlockade(byCountry(0));
    }

    // The scope takes ownership of the dice, so the fixture keeps only a raw pointer for scripting
    // answers and reading the ranges asked. It must not be used once battleScope has ended.
    std::unique_ptr<RandomSource> makeDice() {
        auto d = std::make_unique<FixedDice>();
        dice = d.get();
        return d;
    }

    // The relation is stored once for each direction, so both entries are set to 1.
    void war(int a, int b) {
        setRelation(a, b, 1);
        setRelation(b, a, 1);
    }

    // Stores the home army and national stocks only; no front is filled. The returned row lets a
    // test set the Score in the same statement.
    Row<TblCountry> addArmy(int id, std::int64_t civilians, const Forces& f, int money = 0) {
        return addCountry(id, civilians,
                          {{S::Money, money},
                           {S::Troops, f.troops},
                           {S::Tanks, f.tanks},
                           {S::Artillery, f.artillery},
                           {S::APCs, f.apcs},
                           {S::Robots, f.robots},
                           {S::Jets, f.jets},
                           {S::AntiAir, f.antiAir},
                           {S::Ships, f.ships},
                           {S::Submarines, f.submarines},
                           {S::Reserves, f.reserves},
                           {S::TechTroops, f.techTroops},
                           {S::TechTanks, f.techTanks}});
    }

    // The border row of c: the flags of its land neighbours, no forces.
    void addBorderRow(int c) {
        // 18 countries, numbered 0 to 17, with six numbers each make 108. The block of country k
        // starts at 6 * k: the border flag, then troops, tanks, artillery, APCs and robots. For
        // country 7 the flag is at 42 and the troops are at 43.
        IntArray row = IntArray::zeros(108);
        for (int k : Borders::landNeighbours(c)) row[static_cast<std::size_t>(6 * k)] = 1;
        db.addBorders(std::make_shared<TblBorders>(c, row));
    }
    // Removes the row from the saved tables and leaves the handler alone, so fronts the handler
    // has already loaded survive this call. Afterwards borderRow(c) throws, since at(0) finds no
    // row.
    void dropBorderRow(int c) {
        auto& rows = saves.saveData().gameState.tblBorders;
        std::erase_if(rows, [c](const auto& row) { return row->CID == c; });
    }
    IntArray borderRow(int c) { return db.getBorderDataByPlayerID(c).at(0)->BorderData; }
    // c's front against k: troops, tanks, artillery, APCs, robots.
    void setFront(int c, int k, std::int64_t troops, int tanks = 0, int artillery = 0, int apcs = 0, int robots = 0) {
        // The border row must exist already. The flag at offset 0 is left as it is, while each
        // weapon not passed is overwritten with 0, so a second call replaces the whole front
        // instead of adding to it.
        IntArray row = borderRow(c);
        const auto at = static_cast<std::size_t>(6 * k);
        row[at + 1] = static_cast<int>(troops);
        row[at + 2] = tanks;
        row[at + 3] = artillery;
        row[at + 4] = apcs;
        row[at + 5] = robots;
    }
    // Index 0 of the result is the border flag, 1 the troops, 2 the tanks, then artillery, APCs
    // and robots. Tests that read [0] ask about the border, those that read [1] about survivors.
    std::array<int, 6> front(int c, int k) {
        IntArray row = borderRow(c);
        const auto at = static_cast<std::size_t>(6 * k);
        return {row[at], row[at + 1], row[at + 2], row[at + 3], row[at + 4], row[at + 5]};
    }
    void addInvasions(int c, std::initializer_list<int> targets) {
        // One flag for each country number. Every call adds a row of its own, so all targets of
        // one country belong in a single call.
        IntArray row = IntArray::zeros(18);
        for (int k : targets) row[static_cast<std::size_t>(k)] = 1;
        db.addInvadeData(std::make_shared<TblSeaInvade>(c, row));
    }

    // The battle's arguments for attacker a against defender d: the land forces that fight
    // (troops, tanks, artillery) and the national stocks and technologies of `ax` and `dy`.
    static Args args(int a, int d, const Forces& ax, std::int64_t aTroops, int aTanks, const Forces& dy,
                     std::int64_t dTroops, int dTanks, int S, int aArtillery = 0, int dArtillery = 0) {
        // Slots not named below, such as helicopters, APCs, robots, aircraft carriers and
        // generals, stay 0. A test that gives an army any of these must extend this function, or
        // the oracle would run a different battle from the pass.
        Args v{};
        v[Arg::AttackerCountryLandMass] = Map::CountryBaseLand(a);
        v[Arg::TargetCountryLandMass] = Map::CountryBaseLand(d);
        // The fighting troops come from the parameter and not from ax.troops: over a land border
        // the front fights while the home army stays out. For a defender without front troops, or
        // one attacked from the sea, the caller passes the home figure as dTroops.
        v[Arg::Troops] = aTroops;
        v[Arg::Tanks] = aTanks;
        v[Arg::Artillery] = aArtillery;
        v[Arg::Jets] = ax.jets;
        v[Arg::AntiAir] = ax.antiAir;
        v[Arg::Ships] = ax.ships;
        v[Arg::Submarines] = ax.submarines;
        v[Arg::TroopsTech] = ax.techTroops;
        v[Arg::TanksTech] = ax.techTanks;
        v[Arg::TroopsY] = dTroops;
        v[Arg::TanksY] = dTanks;
        v[Arg::ArtilleryY] = dArtillery;
        v[Arg::JetsY] = dy.jets;
        v[Arg::AntiAirY] = dy.antiAir;
        v[Arg::ShipsY] = dy.ships;
        v[Arg::SubmarinesY] = dy.submarines;
        v[Arg::TroopsTechY] = dy.techTroops;
        v[Arg::TanksTechY] = dy.techTanks;
        // S is 0 for a battle over a land border and 1 for an invasion from the sea.
        v[Arg::SeaInvadeStatus] = S;
        v[Arg::Reserves] = ax.reserves;
        v[Arg::ReservesY] = dy.reserves;
        return v;
    }

    // The battle run alone under the same dice the pass will meet.
    Oracle oracle(const Args& a) {
        Oracle o;
        {
            // Fresh dice, in a block that ends before the pass runs: the oracle's draws are not
            // recorded in the fixture's dice, whose count still starts at 0 when the pass begins.
            engine::testing::ScopedGameRandom scope(std::make_unique<FixedDice>());
            o.texts = fullScale(a);
            // Read while the scope is still open, because gameRandom() is this FixedDice only
            // until then; the cast relies on that.
            o.draws = static_cast<FixedDice&>(gameRandom()).asked.size();
        }
        return o;
    }

    // The size check does not end the test by itself, but with no news at(0) throws, so a missing
    // row fails the test instead of being read out of bounds.
    Row<TblWarNews> onlyNews() {
        auto news = db.getWarNews();
        EXPECT_EQ(news.size(), 1u);
        return news.at(0);
    }

    // Must stay declared before battleScope. Members are initialised in declaration order: dice
    // becomes null first, then makeDice, called for battleScope, sets it. In the other order the
    // null would overwrite the pointer.
    FixedDice* dice = nullptr;
    engine::testing::ScopedGameRandom battleScope;
};

using Range = engine::testing::ScriptedRandom::Range;

namespace {

constexpr int kAttacker = 5;  // borders 4, 6, 7, 8 and 15
constexpr int kDefender = 7;  // borders 2, 5, 8, 10 and 15
// Also a neighbour of the attacker. The tests with two fronts expect its battle after the one
// against kDefender.
constexpr int kOtherFront = 8;

// Carries technology only. Tests copy it and add stocks, so that the same training goes into the
// stored country and into the oracle.
const Forces kTrained{.techTroops = 5, .techTanks = 5};
const Forces kUntrained{};

// The draws from number `from` on. If the pass drew less than the battle alone should, the result
// is empty instead of an invalid iterator, and the comparison with the expected draws fails.
std::vector<Range> tail(const std::vector<Range>& asked, std::size_t from) {
    return from <= asked.size() ? std::vector<Range>(asked.begin() + static_cast<std::ptrdiff_t>(from), asked.end())
                                : std::vector<Range>{};
}

}  // namespace

// --- decisive results ------------------------------------------------------------------------------

struct AttackerWinCase {
    const char* name;
    int loserMoney;
    int human;  // the country of the human on turn
    // Scores before the pass, X for the attacker and Y for the defender, as with newScoreX and
    // newScoreY below.
    int scoreX, scoreY;
    // Counts hundredths of the loser's civilians: k of them become rebels and 100 - k become
    // civilians of the winner.
    int k;                        // the draw that sends a share of the conquered to the rebels
    std::optional<int> lootDraw;  // the loot drawn when 5 % of the loser's money reaches 40,000
    std::int64_t loot, newScoreX, newScoreY;
};

class AttackerWins : public TotalWarsTest, public ::testing::WithParamInterface<AttackerWinCase> {};

// A front of 100,000 trained troops against a defender without an army at home or at the front.
TEST_P(AttackerWins, AnnexesTheDefenderWithAllItHeldAndTakesItsPeopleAndMoney) {
    const AttackerWinCase& c = GetParam();
    handler.vPlayerID = c.human;
    Forces ax = kTrained;
    // These 20,000 troops and 10 tanks stay at home and are not passed to the oracle. They show
    // that survivors are added to the home stock and do not replace it.
    ax.troops = 20'000;
    ax.tanks = 10;
    addArmy(kAttacker, 1'000'000, ax, 100)->Score = c.scoreX;
    addArmy(kDefender, 1'234'567, kUntrained, c.loserMoney)->Score = c.scoreY;
    war(kAttacker, kDefender);
    // The defender holds 11 and 16 (16 last): their owners' codes stand in every row.
    setInAllRows(11, 1000 + kDefender);
    setInAllRows(16, 1000 + kDefender);
    // Countries annexed earlier are out of the game already, so only the defender's own entry has
    // to change from 1 to 0.
    handler.CheckActivePlayer[11] = handler.CheckActivePlayer[16] = 0;
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);

    const Oracle o = oracle(args(kAttacker, kDefender, ax, 100'000, 0, kUntrained, 0, 0, 0));
    // Everything below depends on an attacker's win at level 10, the decisive result. Stopping
    // here separates a change in the battle's rules from a fault in how the pass applies them.
    ASSERT_EQ(o[Out::WarWin], 1);
    ASSERT_EQ(o[Out::LevelWinning], 10);
    // The battle takes draws 0 to o.draws - 1, so this is the pass's own first draw; the loot,
    // when it is drawn at all, is the next.
    dice->scripted[o.draws] = c.k;
    if (c.lootDraw) dice->scripted[o.draws + 1] = *c.lootDraw;

    PassTurnTotalWarsStart::run(context(), kAttacker);

    // Exactly these ranges in this order. A loser below the money limit must cause no second draw,
    // since an extra one would shift the answers of all later draws.
    std::vector<Range> expectedDraws{{1, 15}};
    if (c.lootDraw) expectedDraws.push_back({1, 39'999});
    EXPECT_EQ(tail(dice->asked, o.draws), expectedDraws);

    // A sample from the first row to the last: the new owner's code, 1000 plus the country number,
    // has to stand in the rows of bystanders as well as in those of the two at war.
    for (int row : {1, kAttacker, kDefender, 17}) {
        EXPECT_EQ(relationRow(row)[kDefender], 1000 + kAttacker) << row;
        EXPECT_EQ(relationRow(row)[11], 1000 + kAttacker) << row;
        EXPECT_EQ(relationRow(row)[16], 1000 + kAttacker) << row;
    }
    EXPECT_EQ(handler.CheckActivePlayer[kDefender], 0);
    // The defender itself and its holdings 11 and 16 make three; the last one handed over, 16,
    // stays in NewOwnerShip.
    EXPECT_EQ(handler.NewCountriesOwned, 3);
    EXPECT_EQ(handler.NewOwnerShip, 16);

    // 1,234,567 / 100 in whole numbers, so the last 67 people go to neither side. With k = 4 the
    // attacker gains 12,345 * 96 = 1,185,120 civilians and 12,345 * 4 = 49,380 rebels.
    const std::int64_t hundredths = 12'345;
    EXPECT_EQ(statOf(kAttacker, S::Civilians), 1'000'000 + hundredths * (100 - c.k));
    EXPECT_EQ(statOf(kAttacker, S::Rebels), hundredths * c.k);
    EXPECT_EQ(statOf(kAttacker, S::Money), 100 + c.loot);
    EXPECT_EQ(statOf(kAttacker, S::Troops), 20'000 + o[Out::TroopsAfterX]);
    EXPECT_EQ(statOf(kAttacker, S::Tanks), 10 + o[Out::TanksAfterX]);
    EXPECT_EQ(statOf(kDefender, S::Civilians), 0);
    EXPECT_EQ(statOf(kDefender, S::Money), 0);
    EXPECT_EQ(stored(kAttacker)->Score, c.newScoreX);
    EXPECT_EQ(stored(kDefender)->Score, c.newScoreY);

    // The survivors are home; the border row gains the borders of the defender (2, 10) and of
    // the last country passed on (16: 10), not those of the first (11: 13).
    EXPECT_EQ(front(kAttacker, kDefender), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    // Flags only: the conqueror now borders the countries its new land touches, while no forces
    // stand there yet.
    EXPECT_EQ(front(kAttacker, 2)[0], 1);
    EXPECT_EQ(front(kAttacker, 10)[0], 1);
    EXPECT_EQ(front(kAttacker, 13)[0], 0);

    const auto news = onlyNews();
    EXPECT_EQ(news->PrimaryWPlayerID, kAttacker);
    EXPECT_EQ(news->TargetWPlayerID, kDefender);
    // 100 marks a total war over land; a sea invasion is stored as 129.
    EXPECT_EQ(news->WarType, 100);
    EXPECT_EQ(news->WarWin, 1);
    EXPECT_EQ(news->WarStatus, 0);
    EXPECT_EQ(news->WarTurnNumber, 7);
    ASSERT_EQ(news->WarBattleData.size(), 25u);
    EXPECT_EQ(news->WarBattleData[Data::LevelWinning], 10);
    EXPECT_EQ(news->WarBattleData[Data::TroopsLostX], o[Out::TroopsLostX]);
    EXPECT_EQ(news->WarBattleData[Data::TroopsLostY], o[Out::TroopsLostY]);
}

// The loser's money is divided by 100 before it is multiplied by 5, and the remainder is lost:
// 799,999 gives 7,999 * 5 = 39,995, still below 40,000, while 800,000 gives exactly 40,000 and so
// a draw. The values of k include both ends of the range, 1 and 15.
INSTANTIATE_TEST_SUITE_P(
    Loot, AttackerWins,
    ::testing::Values(
        // 5 × 100 = 500 is taken; the human attacker scores.
        AttackerWinCase{"poor", 10'000, kAttacker, 0, 0, 4, std::nullopt, 500, 1000, 0},
        AttackerWinCase{"justBelow", 799'999, kAttacker, 2500, 0, 1, std::nullopt, 39'995, 3500, 0},
        // 5 × 8,000 reaches the limit: the loot is drawn, and may be far less than a poorer loser's.
        AttackerWinCase{"atLimit", 800'000, 0, 0, 0, 15, 7, 7, 0, 0},
        AttackerWinCase{"rich", 2'000'000'000, 0, 0, 0, 9, 39'999, 39'999, 0, 0},
        // A defeated human's score falls by 1000, to 0 from 1000 or less.
        AttackerWinCase{"humanLoserHigh", 10'000, kDefender, 0, 2500, 4, std::nullopt, 500, 0, 1500},
        AttackerWinCase{"humanLoserLow", 10'000, kDefender, 0, 1000, 4, std::nullopt, 500, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A thousand troops against a front of 500,000: the defender annexes the attacker.
TEST_F(TotalWarsTest, DefenderAnnexesTheAttackerAndItsSurvivorsGoHome) {
    // The human is on the losing side this time, so the score of 800 drops to 0 and not below.
    handler.vPlayerID = kAttacker;
    Forces dy = kTrained;
    dy.troops = 3'000;
    addArmy(kAttacker, 500'000, kUntrained, 1'000'000)->Score = 800;
    addArmy(kDefender, 2'000'000, dy, 50);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 1'000);
    setFront(kDefender, kAttacker, 500'000);

    // The defender has troops on the front, so its 3,000 at home are left out of the battle and
    // are still there when the survivors return.
    const Oracle o = oracle(args(kAttacker, kDefender, kUntrained, 1'000, 0, dy, 500'000, 0, 0));
    ASSERT_EQ(o[Out::WarWin], 0);
    ASSERT_EQ(o[Out::LevelWinning], 10);
    // The high end of the range: of 5,000 people per hundredth, 85 shares make 425,000 civilians
    // and 15 shares make 75,000 rebels.
    dice->scripted[o.draws] = 15;
    // 5 % of 1,000,000 is 50,000, which is over the limit, so the loot is drawn and only 123
    // changes hands.
    dice->scripted[o.draws + 1] = 123;

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(tail(dice->asked, o.draws), (std::vector<Range>{{1, 15}, {1, 39'999}}));
    EXPECT_EQ(relationRow(1)[kAttacker], 1000 + kDefender);
    EXPECT_EQ(handler.CheckActivePlayer[kAttacker], 0);
    EXPECT_EQ(statOf(kDefender, S::Civilians), 2'000'000 + 5'000 * 85);
    EXPECT_EQ(statOf(kDefender, S::Rebels), 5'000 * 15);
    EXPECT_EQ(statOf(kDefender, S::Money), 50 + 123);
    EXPECT_EQ(statOf(kDefender, S::Troops), 3'000 + o[Out::TroopsAfterY]);
    EXPECT_EQ(statOf(kAttacker, S::Civilians), 0);
    EXPECT_EQ(statOf(kAttacker, S::Money), 0);
    EXPECT_EQ(stored(kAttacker)->Score, 0);

    // The defender's front is empty (its survivors went home) and gains the attacker's borders.
    EXPECT_EQ(front(kDefender, kAttacker)[1], 0);
    EXPECT_EQ(front(kDefender, 4)[0], 1);
    EXPECT_EQ(front(kDefender, 6)[0], 1);
    // The beaten attacker's row still shows what the battle left of its front; only the winner's
    // survivors are moved home.
    EXPECT_EQ(front(kAttacker, kDefender)[1], o[Out::TroopsAfterX]);
    EXPECT_EQ(onlyNews()->WarWin, 0);
}

// --- partial results -------------------------------------------------------------------------------

struct BlockadeCase {
    const char* name;
    // The attacker has no submarines in any case, so its navy is its ships alone.
    int shipsX, shipsY, submarinesY;
    bool attackerBlockaded, defenderBlockaded;
};

class PartialResult : public TotalWarsTest, public ::testing::WithParamInterface<BlockadeCase> {};

// The defender keeps no troops at its front (only 5 tanks), so its whole home army fights.
TEST_P(PartialResult, BlockadesTheSideWithoutANavyAndLeavesTheSurvivorsOnTheFronts) {
    const BlockadeCase& c = GetParam();
    Forces ax = kTrained;
    ax.ships = c.shipsX;
    Forces dy = kTrained;
    dy.troops = 100'000;
    dy.ships = c.shipsY;
    dy.submarines = c.submarinesY;
    addArmy(kAttacker, 1'000'000, ax);
    addArmy(kDefender, 1'000'000, dy);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    // Zero troops is what brings the home army in. The 5 tanks do not fight, which is why the
    // oracle gets 0 tanks for the defender, and they must still be there after the battle.
    setFront(kDefender, kAttacker, 0, 5);
    // Country 3 takes no part in this war, so its entry shows that the pass changes single entries
    // and does not rebuild the record.
    storedBlockade()[3] = 1;  // an earlier blockade stays

    const Oracle o = oracle(args(kAttacker, kDefender, ax, 100'000, 0, dy, 100'000, 0, 0));
    // Levels 1 to 9 are partial results: both countries live on, and blockades and survivors are
    // settled without an annexation.
    ASSERT_GE(o[Out::LevelWinning], 1);
    ASSERT_LE(o[Out::LevelWinning], 9);

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(dice->asked.size(), o.draws);  // no draws after a partial result
    const IntArray blockade = storedBlockade();
    EXPECT_EQ(blockade[3], 1);
    EXPECT_EQ(blockade[kAttacker], c.attackerBlockaded ? 1 : 0);
    EXPECT_EQ(blockade[kDefender], c.defenderBlockaded ? 1 : 0);

    // The whole home army went into the battle and its survivors now hold the front, so nothing is
    // left at home.
    EXPECT_EQ(statOf(kDefender, S::Troops), 0);
    EXPECT_EQ(front(kDefender, kAttacker)[1], o[Out::TroopsAfterY]);
    EXPECT_EQ(front(kDefender, kAttacker)[2], 5);
    EXPECT_EQ(front(kAttacker, kDefender)[1], o[Out::TroopsAfterX]);
    // Ships belong to the nation and not to a front, so what remains of them is written back to
    // each country's stock.
    EXPECT_EQ(statOf(kAttacker, S::Ships), o[Out::ShipsX]);
    EXPECT_EQ(statOf(kDefender, S::Ships), o[Out::ShipsY]);
    EXPECT_EQ(onlyNews()->WarBattleData[Data::BlockadeX], o[Out::BlockadeX]);
    // No country changes hands after a partial result.
    EXPECT_EQ(handler.OwnerCode, 0);
}

// In these cases a side is blockaded when it has no navy and the other has one, and submarines
// alone count as a navy. With 0 ships against 3 submarines the attacker is blockaded; with nothing
// on either side nobody is.
INSTANTIATE_TEST_SUITE_P(Navies, PartialResult,
                         ::testing::Values(BlockadeCase{"attackerWithoutNavy", 0, 10, 0, true, false},
                                           BlockadeCase{"defenderWithoutNavy", 10, 0, 0, false, true},
                                           BlockadeCase{"defenderSubmarinesOnly", 0, 0, 3, true, false},
                                           BlockadeCase{"bothWithNavies", 10, 10, 0, false, false},
                                           BlockadeCase{"noNavies", 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- sea invasions ---------------------------------------------------------------------------------

// Egypt invades Iran across the sea: the defender's survivors go home, whatever the outcome.
TEST_F(TotalWarsTest, SeaInvasionSendsTheDefendersSurvivorsHome) {
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(1, 1'000'000, kTrained);
    addArmy(3, 1'000'000, dy);
    war(1, 3);
    for (int cty : {1, 3}) addBorderRow(cty);
    addInvasions(1, {3});
    // The landing force stands in the attacker's border row under the target's number, in the same
    // six numbers as a land front.
    setFront(1, 3, 100'000);

    const Oracle o = oracle(args(1, 3, kTrained, 100'000, 0, dy, 100'000, 0, 1));

    PassTurnTotalWarsStart::run(context(), 1);

    // Also shows that the result was not decisive, since an annexation would add at least the draw
    // from 1 to 15.
    EXPECT_EQ(dice->asked.size(), o.draws);
    // The survivors replace the 100,000 that went into battle; the invader's own survivors stay in
    // its row for the target.
    EXPECT_EQ(statOf(3, S::Troops), o[Out::TroopsAfterY]);
    EXPECT_EQ(front(3, 1)[1], 0);
    EXPECT_EQ(front(1, 3)[1], o[Out::TroopsAfterX]);
    EXPECT_EQ(onlyNews()->WarType, 129);
}

// A bordering enemy that is also invaded is fought from the sea: the defender's home army fights
// and its own front stays as it was.
TEST_F(TotalWarsTest, InvadedNeighbourIsFoughtFromTheSea) {
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(kAttacker, 1'000'000, kTrained);
    addArmy(kDefender, 1'000'000, dy);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    addInvasions(kAttacker, {kDefender});
    setFront(kAttacker, kDefender, 100'000);
    // Neither the 30,000 troops nor the 7 tanks may enter the battle: the oracle is given the home
    // army's 100,000 and no tanks.
    setFront(kDefender, kAttacker, 30'000, 7);

    const Oracle o = oracle(args(kAttacker, kDefender, kTrained, 100'000, 0, dy, 100'000, 0, 1));

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(dice->asked.size(), o.draws);
    EXPECT_EQ(onlyNews()->WarType, 129);
    EXPECT_EQ(statOf(kDefender, S::Troops), o[Out::TroopsAfterY]);
    EXPECT_EQ(front(kDefender, kAttacker), (std::array<int, 6>{1, 30'000, 7, 0, 0, 0}));
}

// Without a land enemy only a single readied invasion is fought.
TEST_F(TotalWarsTest, TwoInvasionsWithoutALandEnemyFightNothing) {
    for (int cty : {1, 3, 13}) addArmy(cty, 1'000'000, kTrained);
    war(1, 3);
    war(1, 13);
    for (int cty : {1, 3, 13}) addBorderRow(cty);
    addInvasions(1, {3, 13});
    // Both landing forces are ready, so it is the number of invasions and not a lack of troops
    // that prevents a battle.
    setFront(1, 3, 50'000);
    setFront(1, 13, 50'000);

    PassTurnTotalWarsStart::run(context(), 1);

    EXPECT_TRUE(dice->asked.empty());
    EXPECT_TRUE(db.getWarNews().empty());
    EXPECT_EQ(front(1, 3)[1], 50'000);
}

// --- several fronts --------------------------------------------------------------------------------

// Each front's battle starts from what the one before stored: neither front's result is undone.
TEST_F(TotalWarsTest, TwoFrontsKeepEachBattlesSurvivors) {
    Forces ax = kTrained;
    ax.troops = 20'000;
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(kAttacker, 1'000'000, ax);
    addArmy(kDefender, 1'000'000, dy);
    addArmy(kOtherFront, 1'000'000, dy);
    war(kAttacker, kDefender);
    war(kAttacker, kOtherFront);
    for (int cty : {kAttacker, kDefender, kOtherFront}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    setFront(kAttacker, kOtherFront, 60'000);

    const Oracle first = oracle(args(kAttacker, kDefender, ax, 100'000, 0, dy, 100'000, 0, 0));
    // Can be computed before the pass runs because the attacker's stocks shared by both fronts,
    // such as jets and ships, are 0, so the first battle uses up nothing the second needs. The
    // later draw numbers do not matter either: without scripted answers every draw gives its low
    // end.
    const Oracle second = oracle(args(kAttacker, kOtherFront, ax, 60'000, 0, dy, 100'000, 0, 0));
    ASSERT_LT(first[Out::LevelWinning], 10);
    ASSERT_LT(second[Out::LevelWinning], 10);

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(dice->asked.size(), first.draws + second.draws);
    EXPECT_EQ(front(kAttacker, kDefender)[1], first[Out::TroopsAfterX]);
    EXPECT_EQ(front(kAttacker, kOtherFront)[1], second[Out::TroopsAfterX]);
    // The home army neither fought nor received survivors, as neither front was decided.
    EXPECT_EQ(statOf(kAttacker, S::Troops), 20'000);
    EXPECT_EQ(db.getWarNews().size(), 2u);
}

// A conquest on the first front brings the survivors home; the second battle must not put them
// back on the first front's row.
TEST_F(TotalWarsTest, ConquestOnTheFirstFrontIsNotUndoneByTheSecond) {
    Forces ax = kTrained;
    ax.troops = 20'000;
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(kAttacker, 1'000'000, ax);
    // With 10,000 in money the loot is a fixed 500, so the conquest makes a single draw of its own
    // before the second battle begins.
    addArmy(kDefender, 1'000'000, kUntrained, 10'000);
    addArmy(kOtherFront, 1'000'000, dy);
    war(kAttacker, kDefender);
    war(kAttacker, kOtherFront);
    for (int cty : {kAttacker, kDefender, kOtherFront}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    setFront(kAttacker, kOtherFront, 60'000);

    const Oracle first = oracle(args(kAttacker, kDefender, ax, 100'000, 0, kUntrained, 0, 0, 0));
    ASSERT_EQ(first[Out::LevelWinning], 10);
    // This number lies between the two battles: the second one starts at first.draws + 1.
    dice->scripted[first.draws] = 1;

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(front(kAttacker, kDefender)[1], 0);
    EXPECT_EQ(front(kAttacker, 2)[0], 1);  // gained with the conquest
    // Only the first front's survivors come home, on top of the 20,000 already there.
    EXPECT_EQ(statOf(kAttacker, S::Troops), 20'000 + first[Out::TroopsAfterX]);
    EXPECT_EQ(db.getWarNews().size(), 2u);
}

// --- what stops a battle ---------------------------------------------------------------------------

struct EarlierNewsCase {
    const char* name;
    // The news already stored when the pass starts: who fought whom, and the type of war.
    int primary, target, type;
    bool fights;
};

class EarlierNews : public TotalWarsTest, public ::testing::WithParamInterface<EarlierNewsCase> {};

TEST_P(EarlierNews, LandTotalWarIsFoughtOncePerPairAndTurn) {
    const EarlierNewsCase& c = GetParam();
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(kAttacker, 1'000'000, kTrained);
    addArmy(kDefender, 1'000'000, dy);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    // The battle data is all zeros in every case; the cases differ only in the pair and the type.
    handler.addWarNews(c.primary, c.target, c.type, 1, 0, LongArray::zeros(25));

    PassTurnTotalWarsStart::run(context(), kAttacker);

    // The earlier row is still in the table, so a battle makes two and none leaves one.
    EXPECT_EQ(db.getWarNews().size(), c.fights ? 2u : 1u);
    EXPECT_EQ(dice->asked.empty(), !c.fights);
}

// Only type 100 between the same two countries stops the battle, whichever of them was named
// first. Types 129 and 107, or a land war against another country, leave it to be fought.
INSTANTIATE_TEST_SUITE_P(Types, EarlierNews,
                         ::testing::Values(EarlierNewsCase{"landSameWay", kAttacker, kDefender, 100, false},
                                           EarlierNewsCase{"landOtherWay", kDefender, kAttacker, 100, false},
                                           EarlierNewsCase{"seaInvasion", kAttacker, kDefender, 129, true},
                                           EarlierNewsCase{"forcesBack", kDefender, kAttacker, 107, true},
                                           EarlierNewsCase{"otherPair", kAttacker, 4, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TotalWarsTest, DefendersTurnFindsTheWarAlreadyFought) {
    Forces dy = kTrained;
    dy.troops = 100'000;
    addArmy(kAttacker, 1'000'000, kTrained);
    addArmy(kDefender, 1'000'000, dy);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    // Gives the defender a front of its own. Without it the second run might stop for want of
    // troops, and the test would say little about the earlier battle.
    setFront(kDefender, kAttacker, 40'000);

    PassTurnTotalWarsStart::run(context(), kAttacker);
    const std::size_t draws = dice->asked.size();
    PassTurnTotalWarsStart::run(context(), kDefender);

    EXPECT_EQ(db.getWarNews().size(), 1u);
    EXPECT_EQ(dice->asked.size(), draws);
}

struct NoBattleCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything; they can still name
    // kAttacker and kDefender, which are constants at namespace scope.
    void (*arrange)(TotalWarsTest&, Zimo_Handler&, Database&);
    int country;
};

class NoBattle : public TotalWarsTest, public ::testing::WithParamInterface<NoBattleCase> {
public:
    // A war that is fought when left alone, so the one thing a case changes is what stops it.
    void standardWar() {
        Forces dy = kTrained;
        dy.troops = 100'000;
        addArmy(kAttacker, 1'000'000, kTrained);
        addArmy(kDefender, 1'000'000, dy);
        war(kAttacker, kDefender);
        for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
        setFront(kAttacker, kDefender, 100'000);
    }
};

TEST_P(NoBattle, NothingIsFoughtOrStored) {
    // Must come before arrange, which alters rows that have to exist already.
    standardWar();
    GetParam().arrange(*this, handler, db);

    PassTurnTotalWarsStart::run(context(), GetParam().country);

    EXPECT_TRUE(dice->asked.empty());
    EXPECT_TRUE(db.getWarNews().empty());
}

// Country numbers run from 1 to 17, so 0 and 18 are the nearest values outside on either side.
INSTANTIATE_TEST_SUITE_P(
    Guards, NoBattle,
    ::testing::Values(
        NoBattleCase{"noCountry", [](TotalWarsTest&, Zimo_Handler&, Database&) {}, 0},
        NoBattleCase{"beyondTheMap", [](TotalWarsTest&, Zimo_Handler&, Database&) {}, 18},
        NoBattleCase{"shortActiveList",
                     [](TotalWarsTest&, Zimo_Handler& h, Database&) {
                         // Three entries cover countries 0 to 2, so the attacker's number 5 lies
                         // beyond the end of the list.
                         h.CheckActivePlayer = IntArray({1, 1, 1});
                     },
                     kAttacker},
        NoBattleCase{"attackerOut",
                     [](TotalWarsTest&, Zimo_Handler& h, Database&) { h.CheckActivePlayer[kAttacker] = 0; }, kAttacker},
        NoBattleCase{"attackerLoser",
                     [](TotalWarsTest&, Zimo_Handler&, Database& db) {
                         db.addLoserData(std::make_shared<TblLosers>(kAttacker, 10002));
                     },
                     kAttacker},
        NoBattleCase{"defenderLoser",
                     [](TotalWarsTest&, Zimo_Handler&, Database& db) {
                         db.addLoserData(std::make_shared<TblLosers>(kDefender, 10002));
                     },
                     kAttacker},
        NoBattleCase{"attackerWithoutCivilians",
                     [](TotalWarsTest& t, Zimo_Handler&, Database&) {
                         t.stored(kAttacker)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Civilians)] = 0;
                     },
                     kAttacker},
        NoBattleCase{"noTroopsOnTheFront",
                     [](TotalWarsTest& t, Zimo_Handler&, Database&) { t.setFront(kAttacker, kDefender, 0, 50); },
                     kAttacker},
        NoBattleCase{"defenderWithoutBorderRow",
                     [](TotalWarsTest& t, Zimo_Handler&, Database&) { t.dropBorderRow(kDefender); }, kAttacker},
        // The handler still holds the fronts of a country loaded before; a country without a
        // border row of its own has no fronts.
        NoBattleCase{"attackerWithoutBorderRow",
                     [](TotalWarsTest& t, Zimo_Handler& h, Database&) {
                         // Has to run before the row is dropped: it loads the attacker's fronts
                         // into the handler, which then still holds 100,000 troops for a country
                         // that no longer has a row.
                         h.getBordersData(kAttacker);
                         t.dropBorderRow(kAttacker);
                     },
                     kAttacker}),
    [](const auto& info) { return std::string(info.param.name); });

// The loop names the enemy it deals with even when the losers table stops the battle.
TEST_F(TotalWarsTest, LoserInTheTableStillNamesTheTarget) {
    addArmy(kAttacker, 1'000'000, kTrained);
    addArmy(kDefender, 1'000'000, kTrained);
    war(kAttacker, kDefender);
    for (int cty : {kAttacker, kDefender}) addBorderRow(cty);
    setFront(kAttacker, kDefender, 100'000);
    // The only obstacle in an otherwise complete war, so the loop gets as far as this enemy before
    // it stops.
    db.addLoserData(std::make_shared<TblLosers>(kDefender, 10002));

    PassTurnTotalWarsStart::run(context(), kAttacker);

    EXPECT_EQ(handler.TargetIDAttack, kDefender);
    EXPECT_TRUE(db.getWarNews().empty());
}
