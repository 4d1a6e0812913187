// The war news loader: every battle data layout read into the handler's war result fields, the
// fields of an earlier item cleared, and the loaded item's sentence and row record.
#include "screens/news/war_news_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "news/news.h"
#include "screens/news/war_news_rows.h"
#include "state/codes/war_action.h"
#include "state/records/news_records.h"
#include "state/zimo_handler.h"
#include "turn/total_war_battle_data.h"
#include "turn/war_battle_data.h"
#include "world/map.h"

namespace {

namespace B = WarBattleData;
namespace T = TotalWarBattleData;

constexpr int kAttacker = 8, kDefender = 3;

// Values 101, 102, …: each element tells its own position.
LongArray counting(std::size_t n) {
    // With 25 values, element 0 holds 101 and element 24 holds 125, so a value read into the wrong
    // field tells which position it came from, and no element equals 0, the cleared value.
    std::vector<std::int64_t> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = 101 + static_cast<std::int64_t>(i);
    return LongArray(values);
}

TblWarNews item(int warType, LongArray data, int win = 1) {
    return TblWarNews(12, kAttacker, kDefender, warType, win, 1, std::move(data), 4);
}

// The handler's war result fields, in the 49-value layout's order, then LevelWinning.
std::vector<std::int64_t> results(const Zimo_Handler& h) {
    // The order has to follow the layout's indexes, since the expected vectors are built by index:
    // TroopsLostX, fifth here, is element 4. The level is appended because the 49-value layout has
    // no place for it.
    return {h.ChanceForWar,
            h.BallisticWarHead,
            h.HowManyBallisticMissilesHit,
            h.HowManyAntiBallisticMissilesUsed,
            h.TroopsLostX,
            h.TroopsLostY,
            h.TanksLostX,
            h.TanksLostY,
            h.ArtilleryLostX,
            h.ArtilleryLostY,
            h.HelicoptersLostX,
            h.HelicoptersLostY,
            h.JetsLostX,
            h.JetsLostY,
            h.ShipsLostX,
            h.ShipsLostY,
            h.AntiAirLostX,
            h.AntiAirLostY,
            h.BallisticMissilesLostY,
            h.CiviliansLostY,
            h.IndustryLostY,
            h.MilitaryIndustryLostY,
            h.BanksLostY,
            h.NuclearLostY,
            h.BiologicalLostY,
            h.ChemicalLostY,
            h.TechnologyType,
            h.HowManyBallisticMissilesLaunched,
            h.AntiBallisticMissilesLostY,
            h.BlockadeX,
            h.BlockadeY,
            h.RandomChanceForDecreaseRelations,
            h.SuperPowerSelect,
            h.targetCountryFrame,
            h.SubmarinesLostX,
            h.SubmarinesLostY,
            h.RebelsLeaving,
            h.RebelsJoin,
            h.APCsLostX,
            h.APCsLostY,
            h.RobotsLostX,
            h.RobotsLostY,
            h.AircraftCarriersLostX,
            h.AircraftCarriersLostY,
            h.MoneyLostY,
            h.InterceptedByLasers,
            h.RandomIndustrialTarget,
            h.UAVsLostX,
            h.UAVsLostY,
            h.LevelWinning};
}
// LevelWinning sits one past the layout's 49 elements, at index 49.
constexpr std::size_t kLevelWinning = B::Count;

// The results an operation's battle data of n values gives: element i where it is held, else 0.
std::vector<std::int64_t> operationResults(std::size_t n) {
    // One place more than the layout, for LevelWinning, which an operation's data leaves at 0.
    // With n = 46, elements 0 to 45 hold 101 to 146 and the last four stay 0.
    std::vector<std::int64_t> out(B::Count + 1, 0);
    for (std::size_t i = 0; i < n; ++i) out[i] = 101 + static_cast<std::int64_t>(i);
    return out;
}

class WarNewsLoader : public ::testing::Test {
protected:
    // An earlier item left every result field set.
    WarNewsLoader() {
        // Every result field ends up nonzero, so one that a later load fails to clear is noticed.
        // The level is set by hand because this layout does not carry it.
        loadWarNewsRow(h, item(WarAction::Blackjack, counting(B::Count)));
        h.LevelWinning = 9;
    }
    Zimo_Handler h;
};

TEST_F(WarNewsLoader, CopiesTheHeaderAndSharesTheBattleData) {
    // Outcome 0 differs from the 1 of the earlier item, so the header is seen to be replaced.
    const TblWarNews news = item(WarAction::ForcesBackFromBorder, LongArray{0, 0}, 0);
    loadWarNewsRow(h, news);
    EXPECT_EQ(h.WarID, 12);
    EXPECT_EQ(h.PrimaryWPlayerID, kAttacker);
    EXPECT_EQ(h.TargetWPlayerID, kDefender);
    EXPECT_EQ(h.WarType, WarAction::ForcesBackFromBorder);
    EXPECT_EQ(h.WarWin, 0);
    EXPECT_EQ(h.WarStatus, 1);
    EXPECT_EQ(h.WarTurnNumber, 4);
    // The handler shares the array with the news item and holds no copy of its own; a write
    // through one would be seen through the other.
    EXPECT_TRUE(h.NewsData.sameArrayAs(news.WarBattleData));
}

TEST_F(WarNewsLoader, ReadsEachLayoutByItsLengthAndClearsTheRest) {
    struct Case {
        const char* name;
        int warType;
        std::size_t values;
        std::vector<std::int64_t> expected;
    };
    // Starts from zeros because the 25-value layout has no place for about half the results; those
    // must read as cleared.
    std::vector<std::int64_t> totalWar(B::Count + 1, 0);
    // Where each value of the 25-value layout belongs in results(). The two layouts index the
    // losses differently, so the pairs go by name.
    const std::vector<std::pair<T::Index, std::size_t>> totalWarPlaces{
        {T::TroopsLostX, B::TroopsLostX},
        {T::TroopsLostY, B::TroopsLostY},
        {T::TanksLostX, B::TanksLostX},
        {T::TanksLostY, B::TanksLostY},
        {T::JetsLostX, B::JetsLostX},
        {T::JetsLostY, B::JetsLostY},
        {T::AntiAirLostX, B::AntiAirLostX},
        {T::AntiAirLostY, B::AntiAirLostY},
        {T::SubmarinesLostX, B::SubmarinesLostX},
        {T::SubmarinesLostY, B::SubmarinesLostY},
        {T::ShipsLostX, B::ShipsLostX},
        {T::ShipsLostY, B::ShipsLostY},
        {T::ArtilleryLostX, B::ArtilleryLostX},
        {T::ArtilleryLostY, B::ArtilleryLostY},
        {T::HelicoptersLostX, B::HelicoptersLostX},
        {T::HelicoptersLostY, B::HelicoptersLostY},
        {T::BlockadeX, B::BlockadeX},
        {T::BlockadeY, B::BlockadeY},
        {T::LevelWinning, kLevelWinning},
        {T::APCsLostX, B::APCsLostX},
        {T::APCsLostY, B::APCsLostY},
        {T::RobotsLostX, B::RobotsLostX},
        {T::RobotsLostY, B::RobotsLostY},
        {T::AircraftCarriersLostX, B::AircraftCarriersLostX},
        {T::AircraftCarriersLostY, B::AircraftCarriersLostY},
    };
    // The value tells the source position and the place tells the field: what is read from
    // T::BlockadeX is expected as 101 + T::BlockadeX at B::BlockadeX.
    for (const auto& [from, to] : totalWarPlaces) totalWar[to] = 101 + static_cast<std::int64_t>(from);
    const std::vector<std::int64_t> nothing(B::Count + 1, 0);

    // The length chooses the layout. Data of 25 values is read for a total war or a sea invasion
    // but not for a border move; 46, 47 and 49 values are read as an operation, for those two
    // types as well; 0, 2 or 48 values leave each result at zero.
    const std::vector<Case> cases{
        {"forces back, 2 values", WarAction::ForcesBackFromBorder, 2, nothing},
        {"total war, 25 values", WarAction::TotalWar, T::Count, totalWar},
        {"sea invasion battle, 25 values", WarAction::SeaInvasion, T::Count, totalWar},
        {"border move, 25 values", WarAction::AllForcesToBorder, T::Count, nothing},
        {"older save, 46 values", WarAction::Blackjack, 46, operationResults(46)},
        {"older save, 47 values", WarAction::Blackjack, 47, operationResults(47)},
        {"war operation, 49 values", WarAction::Blackjack, B::Count, operationResults(B::Count)},
        {"total war, 49 values", WarAction::TotalWar, B::Count, operationResults(B::Count)},
        {"total war, 46 values", WarAction::TotalWar, 46, operationResults(46)},
        {"sea invasion battle, 47 values", WarAction::SeaInvasion, 47, operationResults(47)},
        {"sea invasion battle, 2 values", WarAction::SeaInvasion, 2, nothing},
        {"48 values", WarAction::Blackjack, 48, nothing},
        {"no battle data", WarAction::Blackjack, 0, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the fields again for each case, so that a result the load should clear cannot pass
        // as zero just because the case before left it so.
        loadWarNewsRow(h, item(WarAction::Blackjack, counting(B::Count)));
        h.LevelWinning = 9;
        loadWarNewsRow(h, item(c.warType, counting(c.values)));
        EXPECT_EQ(results(h), c.expected);
    }
}

TEST_F(WarNewsLoader, OlderSavesLeaveTheLaterFieldsAtZero) {
    // 46 values end at index 45, just before RandomIndustrialTarget at 46. 47 values add that one,
    // expected as 101 + 46 = 147, and still lack both UAV losses.
    loadWarNewsRow(h, item(WarAction::CyberAttack, counting(46)));
    EXPECT_EQ(h.RandomIndustrialTarget, 0);
    EXPECT_EQ(h.UAVsLostX, 0);
    EXPECT_EQ(h.UAVsLostY, 0);
    loadWarNewsRow(h, item(WarAction::CyberAttack, counting(47)));
    EXPECT_EQ(h.RandomIndustrialTarget, 101 + B::RandomIndustrialTarget);
    EXPECT_EQ(h.UAVsLostX, 0);
    EXPECT_EQ(h.UAVsLostY, 0);
}

TEST_F(WarNewsLoader, NegativeTroopLossesReadAsZero) {
    for (const std::size_t values : {std::size_t{T::Count}, std::size_t{B::Count}}) {
        SCOPED_TRACE(values);
        LongArray data = LongArray::zeros(values);
        const bool total = values == T::Count;
        // The same loss has a different index in each layout; this picks the one that fits the
        // length under test.
        const auto at = [total](T::Index totalWar, B::Index operation) {
            return total ? std::size_t{totalWar} : std::size_t{operation};
        };
        data[at(T::TroopsLostX, B::TroopsLostX)] = -40;
        data[at(T::TroopsLostY, B::TroopsLostY)] = -1;
        data[at(T::TanksLostX, B::TanksLostX)] = -3;  // other losses are kept as they stand
        loadWarNewsRow(h, item(WarAction::TotalWar, data));
        EXPECT_EQ(h.TroopsLostX, 0);
        EXPECT_EQ(h.TroopsLostY, 0);
        EXPECT_EQ(h.TanksLostX, -3);
    }
}

TEST_F(WarNewsLoader, TroopsKeepSixtyFourBitsAndTheRestTheirLowThirtyTwo) {
    LongArray data = LongArray::zeros(B::Count);
    // 5,000,000,000 does not fit in 32 bits, so the troops must be carried in 64. The civilians'
    // 2^32 + 7 keeps just its low half and reads as 7.
    data[B::TroopsLostY] = 5'000'000'000;
    data[B::CiviliansLostY] = (std::int64_t{1} << 32) + 7;
    loadWarNewsRow(h, item(WarAction::BombCivilians, data));
    EXPECT_EQ(h.TroopsLostY, 5'000'000'000);
    EXPECT_EQ(h.CiviliansLostY, 7);
}

TEST_F(WarNewsLoader, AnOperationWithoutAKindNamesTheFirstFacilityDestroyed) {
    struct Case {
        std::vector<B::Index> losses;
        int technology;
    };
    // Kinds are numbered nuclear 1, biological 2, chemical 3, industry 4, military industry 5 and
    // banks 6, with 0 when nothing was destroyed. Where a case has two losses the lower number
    // wins: chemical 3 before banks 6, nuclear 1 before biological 2.
    const std::vector<Case> cases{
        {{B::ChemicalLostY, B::BanksLostY}, 3},
        {{B::NuclearLostY, B::BiologicalLostY}, 1},
        {{B::BiologicalLostY}, 2},
        {{B::IndustryLostY, B::BanksLostY}, 4},
        {{B::MilitaryIndustryLostY}, 5},
        {{B::BanksLostY}, 6},
        {{}, 0},
    };
    for (const Case& c : cases) {
        // TechnologyType stays 0 in this data, which is what makes the loader derive the kind from
        // the losses.
        LongArray data = LongArray::zeros(B::Count);
        for (B::Index loss : c.losses) data[loss] = loss == B::ChemicalLostY ? 5 : 2;
        loadWarNewsRow(h, item(WarAction::BombIndustry, data));
        EXPECT_EQ(h.TechnologyType, c.technology) << c.losses.size();
    }
    // A kind other than 0 in the data wins over the losses: 9 stays although the nuclear loss
    // alone would give 1.
    LongArray named = LongArray::zeros(B::Count);
    named[B::TechnologyType] = 9;
    named[B::NuclearLostY] = 1;
    loadWarNewsRow(h, item(WarAction::BombIndustry, named));
    EXPECT_EQ(h.TechnologyType, 9) << "a named kind stays";
}

// What the war operation writes reads back as it stood, the struck kind named from the losses.
TEST_F(WarNewsLoader, AWrittenOperationReadsBackWithItsKindDerived) {
    Zimo_Handler source;
    source.ChanceForWar = 40;
    source.TroopsLostX = -12;
    source.TroopsLostY = 6'000'000'000;
    source.NuclearLostY = 2;
    source.IndustryLostY = 1;
    source.targetCountryFrame = 6;
    source.RandomIndustrialTarget = 9;
    source.UAVsLostY = 3;
    const LongArray data = warOperationBattleData(source);
    ASSERT_EQ(data.size(), std::size_t{B::Count});
    // The writer leaves the kind at 0, so the 1 expected below is worked out by the loader from
    // the losses.
    EXPECT_EQ(data[B::TechnologyType], 0);

    loadWarNewsRow(h, item(WarAction::BombIndustry, data));
    EXPECT_EQ(h.ChanceForWar, 40);
    // The source's -12 comes back as 0, as negative troop losses do.
    EXPECT_EQ(h.TroopsLostX, 0);
    EXPECT_EQ(h.TroopsLostY, 6'000'000'000);
    EXPECT_EQ(h.TechnologyType, 1) << "the nuclear loss comes first";
    EXPECT_EQ(h.targetCountryFrame, 6);
    EXPECT_EQ(h.RandomIndustrialTarget, 9);
    EXPECT_EQ(h.UAVsLostY, 3);
}

TEST_F(WarNewsLoader, ClearingLeavesTheOutcomeAndTheSides) {
    // Neither field is part of results(): clearing must leave them alone, as well as the header
    // the fixture loaded.
    h.AntiAirRange = 4;
    h.RandomWin = 6;
    clearWarResults(h);
    EXPECT_EQ(results(h), std::vector<std::int64_t>(B::Count + 1, 0));
    EXPECT_EQ(h.WarStatus, 1);
    EXPECT_EQ(h.WarType, WarAction::Blackjack);
    EXPECT_EQ(h.PrimaryWPlayerID, kAttacker);
    EXPECT_EQ(h.AntiAirRange, 4);
    EXPECT_EQ(h.RandomWin, 6);
}

// The row's title: no blockade sentence after an annexing victory; a cyber attack names the
// technology it hit and the levels removed.
TEST_F(WarNewsLoader, TheRowTitleTakesTheArgumentsOfItsCase) {
    const std::string x = Map::CountryText(kAttacker), y = Map::CountryText(kDefender),
                      capital = Map::CapitalText(kDefender);
    // Fixes the arguments that are the same in each case, so a call shows what varies: code,
    // technology, both blockades, level and framed country.
    const auto title = [&](int code, int tech, int bx, int by, int level, int frame) {
        return News::TitleTextWarShow(code, x, y, capital, tech, 1, bx, by, 1, level, frame);
    };

    LongArray totalWar = LongArray::zeros(T::Count);
    totalWar[T::BlockadeX] = 1;
    totalWar[T::BlockadeY] = 1;
    // A level of 10 drops both blockades from the title although the data sets them; at 9 they are
    // passed on as 1 and 1.
    totalWar[T::LevelWinning] = 10;
    loadWarNewsRow(h, item(WarAction::TotalWar, totalWar));
    EXPECT_EQ(warNewsRowTitle(h), title(WarAction::TotalWar, 0, 0, 0, 10, 0));
    totalWar[T::LevelWinning] = 9;
    // The changed level reaches the handler's result fields only through another load.
    loadWarNewsRow(h, item(WarAction::TotalWar, totalWar));
    EXPECT_EQ(warNewsRowTitle(h), title(WarAction::TotalWar, 0, 1, 1, 9, 0));

    LongArray cyber = LongArray::zeros(B::Count);
    cyber[B::RandomIndustrialTarget] = 4;
    cyber[B::IndustryLostY] = 3;
    // The title of a cyber attack takes no blockade: this 1 is expected as 0 below, while the
    // industry loss of 3 goes in the place of the level.
    cyber[B::BlockadeX] = 1;
    cyber[B::targetCountryFrame] = 6;
    loadWarNewsRow(h, item(WarAction::CyberAttack, cyber));
    EXPECT_EQ(warNewsRowTitle(h), title(WarAction::CyberAttack, 4, 0, 0, 3, 6));

    const GameNewsWarData record = warNewsRecord(h);
    EXPECT_EQ(record.WarID, 12);
    EXPECT_EQ(record.WarType, WarAction::CyberAttack);
    EXPECT_EQ(record.WarDataDBLength, 49);
    EXPECT_EQ(record.ImgAttacker, "Sprites/drawable-xxxhdpi/leader_unknown") << "a cyber attacker stays hidden";
    EXPECT_EQ(record.ImgDefender, Map::CountryLeaderImageSprite(kDefender));
    EXPECT_EQ(record.TxtWarAction, " " + warNewsRowTitle(h));
}

}  // namespace
