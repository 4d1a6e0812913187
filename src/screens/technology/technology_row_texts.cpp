/*
 * Works out what a technology's row writes and speaks, and whether it can be bought, from the
 * catalogue row, the country in slot X and the language texts. The handler is only read here.
 * Price texts and buyable share oneLevelPrice, while the written and the spoken price share
 * priceShown, so they agree on when a price exists. The spoken versions reuse the written ones and
 * differ where a symbol or a long list has to be worded otherwise. Rows with special rules are
 * picked out by buy id, the others by their pricing or their way of showing the level.
 */
#include "screens/technology/technology_row_texts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "screens/diplomacy/outside_powers.h"
#include "screens/technology/technology_catalogue.h"
#include "state/codes/difficulty.h"
#include "state/constants.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "turn/border_forces_amounts.h"
#include "turn/month_income.h"
#include "world/map.h"

namespace technologyrows {
namespace {

namespace B = TechnologyBuyID;
using L = LanguageData;
using P = TechnologyPricing;

// Stands for a level or price with nothing to show.
constexpr const char* kNothingMore = "---";
// Army upkeep: the troops each level keeps without pay, and the reserves it allows.
constexpr std::int64_t kUpkeepTroopsPerLevel = Constants::ArmyUpkeepTroopsPerLevel;
// The 64-bit type makes level x reserves a 64-bit product: level 2 gives 150,000.
constexpr std::int64_t kUpkeepReservesPerLevel = 75'000;

// Takes a pointer to a LanguageData member, so one row works with whichever language is passed in.
std::string key(const LanguageData& texts, LanguageData::Place k) { return (texts.*k).InnerText(); }
std::string amount(std::int64_t value) { return Functions::getFormatedAmountLong(value); }

int levelOf(const TechnologyRow& row, const Zimo_Handler& h) { return h.*row.level; }

// Once each outside power's relation is at the top, a right to raise one would have no use. This
// then closes the International relations row and hides its price.
bool anySuperpowerBelowTop(const Zimo_Handler& h) {
    return std::any_of(kOutsidePowers.begin(), kOutsidePowers.end(), [&](const OutsidePower& p) {
        return h.*p.level < Constants::MaxTechLevelInternationalRelations;
    });
}

// Whether the row still has something to sell, whatever the money.
bool openForPurchase(const TechnologyRow& row, const Zimo_Handler& h) {
    // Money is left out on purpose: buyable adds that test.
    const int level = levelOf(row, h);
    switch (row.pricing) {
        case P::Stepped:
        case P::Flat:
        case P::Energy: return level < row.cap;
        case P::Single:
            // Welfare also needs at least one rebel, since winning rebels back is its effect.
            if (row.id == B::Welfare) return level <= row.cap - 1 && h.RebelsX >= 1;
            // A right still pending (level 1) closes the row until it is used.
            if (row.id == B::InternationalRelations) return level == 0 && anySuperpowerBelowTop(h);
            return level <= 0;  // Banks
        case P::Stock: return true;
    }
    // Reached only by a pricing value outside the enum.
    return false;
}

// Where the price reads "---".
bool priceShown(const TechnologyRow& row, const Zimo_Handler& h) {
    // True means that a price is written, false that "---" stands there. A pending right does not
    // hide the price, so this row can show one and still not be buyable.
    if (row.id == B::InternationalRelations) return anySuperpowerBelowTop(h);
    if (row.pricing == P::Stock) return true;
    // Welfare without rebels also keeps its price as long as it is below its cap.
    return levelOf(row, h) < row.cap;
}

std::string outOfCap(int level, int cap) { return amount(level) + "/(" + amount(cap) + ")"; }

// The country's own birth rate (the risk mode's for every country there), before agriculture.
double baseBirthRate(const Zimo_Handler& h) {
    const int country = h.DifficultyX == Difficulty::RiskMode ? border_pass::kRiskModeCountry : h.PlayerIDX;
    return Map::CountryBaseBirthRate(country);
}
// Ten levels of agriculture add one percentage point. Dividing by 10.0 keeps the tenths that
// whole-number division would drop.
double birthRatePercent(const Zimo_Handler& h) { return h.TechAgricultureX / 10.0 + baseBirthRate(h); }

std::string militaryIndustryText(const LanguageData& texts, const Zimo_Handler& h) {
    const int m = h.TechMilitaryIndustryX;
    // Units of a kind the industry delivers for every n levels (at least one).
    const auto every = [m](int n) { return m > n ? m / n : 1; };
    std::string troops;
    if (m >= 1) {
        // Troops need the country's base number of civilians and a tenth of the present civilians
        // to cover 1,000 per level. Level 5 needs 50,000: these give 5,000, which is enough, while
        // 49,999 gives 499 x 10 = 4,990 and the text shows 0 with the reason.
        const bool tooFewPeople =
            h.CiviliansX < Map::CountryBaseCivilians(h.PlayerIDX) || h.CiviliansX / 100 * 10 < std::int64_t{m} * 1000;
        troops = tooFewPeople ? " 0 " + key(texts, &L::_GAMEDETX54) + " (" + key(texts, &L::_MULTIPL94) + " " +
                                    key(texts, &L::_GAMEDETX2) + ") ,"
                              : amount(std::int64_t{m} * 1000) + " " + key(texts, &L::_GAMEDETX54) + ",";
    }
    // A kind is listed once the level is greater than `above`, and its count is the level divided
    // by `per`, rounded down but at least one.
    struct Unit {
        int above;
        int per;
        LanguageData::Place name;
        bool last;
    };
    // Level 10 lists the first four kinds with 3, 3, 2 and 2. Level 2 already lists the first
    // kind, and there the minimum of one replaces 2 / 3 = 0. The order here is the order in the
    // text, and `last` drops the comma after the final kind.
    const Unit units[] = {{1, 3, &L::_GAMEDETX576, false},  {2, 3, &L::_GAMEDETX57, false},
                          {4, 5, &L::_GAMEDETX55, false},   {9, 5, &L::_GAMEDETX56, false},
                          {14, 15, &L::_GAMEDETX59, false}, {29, 30, &L::_GAMEDETX58, false},
                          {49, 50, &L::_GAMEDETX60, false}, {74, 75, &L::_GAMEDETX61, true}};
    std::string text = key(texts, &L::_GAMEDETX17) + "\r\n\r\n" + key(texts, &L::_GAMEDETX672) + "\r\n" + troops;
    for (const Unit& u : units) {
        // The space is added even for a kind that is not listed yet.
        text += " ";
        if (m > u.above) text += amount(every(u.per)) + " " + key(texts, u.name) + (u.last ? "" : ",");
    }
    return text;
}

// What each level of sea invasion lands: troops, APCs, artillery and tanks.
std::vector<std::string> deployments(const LanguageData& texts, int s) {
    using namespace Constants;
    // The parts stay separate because the written text joins them with spaces and the spoken one
    // with nothing.
    return {amount(std::int64_t{s} * SeaInvasionTroopsDeploy) + " " + key(texts, &L::_GAMEDETX54) + ",",
            amount(std::int64_t{s} * SeaInvasionAPCsDeploy) + " " + key(texts, &L::_GAMEDETX576) + ",",
            amount(std::int64_t{s} * SeaInvasionArtilleryDeploy) + " " + key(texts, &L::_GAMEDETX57) + ",",
            amount(std::int64_t{s} * SeaInvasionTanksDeploy) + " " + key(texts, &L::_GAMEDETX55)};
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    // The separator goes in front of a part only when there is text before it, so none leads or
    // trails.
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string seaInvasionHead(const LanguageData& texts) {
    return key(texts, &L::_GAMEDETX575) + "\r\n" + key(texts, &L::_GAMEDETX589);
}

std::string seaInvasionText(const LanguageData& texts, int s) {
    // At level 0 there is nothing to land, so the heading and the amounts are left out.
    if (s < 1) return key(texts, &L::_GAMEDETX575);
    return seaInvasionHead(texts) + "\r\n" + joined(deployments(texts, s), " ");
}

std::string upkeepTroopsLine(const LanguageData& texts, int level) {
    return key(texts, &L::_GAMENEW12) + ": " + amount(level * kUpkeepTroopsPerLevel);
}

std::string stockText(const LanguageData& texts, const TechnologyRow& row, int turns) {
    // Blackout builds its information from three texts and has its own line for having no
    // protection. The other stock rows use their informationKey and a shared line.
    const bool blackout = row.id == B::Blackout;
    const std::string information = blackout ? key(texts, &L::_GAMEUPDATE1013) + "\r\n" +
                                                   key(texts, &L::_GAMEUPDATE1026) + " " + key(texts, &L::_GAMEDETX586)
                                             : key(texts, row.informationKey);
    // With turns left, the text ends with their number instead.
    if (turns <= 0)
        return information + "\r\n" + key(texts, blackout ? &L::_GAMEUPDATE1018 : &L::_GAMEUPDATE1017) + "\r\n" +
               key(texts, &L::_GAMEUPDATE1016);
    return information + "\r\n" + key(texts, &L::_GAMEUPDATE1025) + " " + amount(turns) + " " +
           key(texts, &L::_MULTIPL138);
}

}  // namespace

// Follows the same rule as purchaseTerms for a single level, so a change to one must be made in
// the other. A stepped row at base price 200 costs 200 at level 0 and 800 at level 4, while a flat
// row stays at 200.
std::int64_t oneLevelPrice(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice) {
    const int level = levelOf(row, h);
    const bool stepped = row.pricing == P::Stepped || row.pricing == P::Energy;
    return stepped && level >= 1 ? std::int64_t{level} * basePrice : basePrice;
}

// Tests the price of one level, not of the quantity chosen, so buyTechnology can still refuse a
// larger order. The base price must be at least 1, because a price of 0 would pass the money test.
bool buyable(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice) {
    return oneLevelPrice(row, h, basePrice) <= h.MoneyX && h.MoneyX >= 1 && basePrice >= 1 && openForPurchase(row, h);
}

std::string priceText(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice) {
    return priceShown(row, h) ? "$" + amount(oneLevelPrice(row, h, basePrice)) : kNothingMore;
}

std::string levelText(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h) {
    const int level = levelOf(row, h);
    switch (row.levelShown) {
        case TechnologyLevelShown::OutOfCap: return outOfCap(level, row.cap);
        case TechnologyLevelShown::OutOfCapDashesAtCap:
            return level >= row.cap ? kNothingMore : outOfCap(level, row.cap);
        case TechnologyLevelShown::OutOfCapCompletedAtCap:
            return level >= row.cap ? key(texts, &L::_completed) : outOfCap(level, row.cap);
        case TechnologyLevelShown::BirthRate: {
            char rate[32];
            // One decimal matches the tenth of a point that a level of agriculture adds: 15 levels
            // on a base of 2.0 give "3.5%".
            std::snprintf(rate, sizeof rate, "%.1f", birthRatePercent(h));
            return key(texts, &L::_GAMEDETX702) + "\r\n" + rate + "%";
        }
        // Clamped so that a level outside the row's range still gives a step from "L0" up to the
        // cap.
        case TechnologyLevelShown::EnergyStep: return "L" + std::to_string(std::clamp(level, 0, row.cap));
        case TechnologyLevelShown::Dashes: return kNothingMore;
    }
    return kNothingMore;
}

// Tells whether levelText returns words from the language texts and not just figures or dashes.
// Its cases must follow those of levelText.
bool levelTextIsWorded(const TechnologyRow& row, const Zimo_Handler& h) {
    switch (row.levelShown) {
        case TechnologyLevelShown::BirthRate: return true;
        case TechnologyLevelShown::OutOfCapCompletedAtCap: return levelOf(row, h) >= row.cap;
        default: return false;
    }
}

std::string informationText(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h, bool canBuy) {
    const int level = levelOf(row, h);
    const std::string information = key(texts, row.informationKey);
    switch (row.id) {
        case B::Agriculture:
            // Uses the base rate and the agriculture level separately, since births takes both,
            // and so shows a number of people where the level column shows a percentage.
            return information + "\r\n" + key(texts, &L::_GAMEDETX703) + ": " +
                   amount(month_income::births(baseBirthRate(h), h.TechAgricultureX, h.CiviliansX));
        case B::Robotics: return level >= Constants::MaxLevelsRobotics ? key(texts, &L::_GAMEDETX587) : information;
        case B::Space: return level >= Constants::MaxLevelsSpace ? key(texts, &L::_GAMEDETX588) : information;
        case B::Robots:
            // Looks at the level of Robotics, not at that of Robots.
            return h.TechRoboticsX >= Constants::MaxLevelsRobotics ? key(texts, &L::_GAMEDETX579) : information;
        // Leaves the decision to the caller's canBuy; the added note ends in a count of 0.
        case B::Welfare: return canBuy ? information : information + ". (" + key(texts, &L::_GAMEDETX896) + ": 0)";
        case B::ArmyUpkeep:
            if (level < 1) return information;
            return information + "\r\n" + upkeepTroopsLine(texts, level) + "\r\n" + key(texts, &L::_resource48) + " " +
                   key(texts, &L::_GAMEDETX218) + ": " + amount(level * kUpkeepReservesPerLevel);
        case B::MilitaryIndustry: return militaryIndustryText(texts, h);
        case B::SeaInvasion: return seaInvasionText(texts, level);
        case B::Ballistic:
        case B::AntiBallistic:
            if (level < 1) return information;
            return information + "\r\n" + key(texts, &L::_GAMEDETX64) + " " + std::to_string(level) + " " +
                   key(texts, row.id == B::Ballistic ? &L::_GAMEDETX62 : &L::_GAMEDETX63);
        default: break;
    }
    // Rows that left the switch by break arrive here. The three warheads get the completed mark at
    // their cap, and the stock rows get their turns.
    if (row.levelShown == TechnologyLevelShown::OutOfCapCompletedAtCap && level >= row.cap)
        return information + " (" + key(texts, &L::_completed) + ")";
    if (row.pricing == P::Stock) return stockText(texts, row, level);
    return information;
}

std::string spokenInformation(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h, bool canBuy) {
    const std::string name = key(texts, row.nameKey) + " ";
    const int level = levelOf(row, h);
    // The spoken form leaves out the line on reserves that the written one has.
    if (row.id == B::ArmyUpkeep && level >= 1)
        return name + key(texts, row.informationKey) + "\r\n" + upkeepTroopsLine(texts, level);
    if (row.id == B::SeaInvasion && level >= 1)
        return name + seaInvasionHead(texts) + joined(deployments(texts, level), "");
    return name + informationText(texts, row, h, canBuy);
}

std::string spokenLevel(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h) {
    const int level = levelOf(row, h);
    const std::string head = key(texts, &L::_level);
    switch (row.levelShown) {
        case TechnologyLevelShown::OutOfCap: return head + " " + outOfCap(level, row.cap);
        case TechnologyLevelShown::OutOfCapDashesAtCap:
            // Dashes cannot be spoken usefully, so a row at its cap says completed, without the
            // word for level.
            return level >= row.cap ? key(texts, &L::_completed) : head + " " + outOfCap(level, row.cap);
        case TechnologyLevelShown::OutOfCapCompletedAtCap:
            return head + " " + (level >= row.cap ? key(texts, &L::_completed) : outOfCap(level, row.cap));
        case TechnologyLevelShown::EnergyStep: return head + " " + levelText(texts, row, h);
        // These two are spoken just as levelText writes them.
        case TechnologyLevelShown::BirthRate:
        case TechnologyLevelShown::Dashes: break;
    }
    return levelText(texts, row, h);
}

std::string spokenPrice(const LanguageData& texts, const TechnologyRow& row, const Zimo_Handler& h,
                        std::int32_t basePrice) {
    if (priceShown(row, h)) return key(texts, &L::_price) + " $" + amount(oneLevelPrice(row, h, basePrice));
    // Without a price, Robotics speaks only a blank, where the other rows say completed.
    return row.id == B::Robotics ? " " : key(texts, &L::_completed);
}

}  // namespace technologyrows
