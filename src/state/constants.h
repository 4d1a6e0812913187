/*
 * Gives the program one set of compile-time numbers and strings, with no code that runs and no
 * state. The values are inline constexpr, so the header can be included in many source files
 * without duplicate definitions, and the integers can serve as array sizes or case labels. Many
 * values work only as families: ladders of upper ends that must keep rising, shares that add up to
 * 100, least and most pairs, and price, chance and score sets tied together by the tail of their
 * names. Some families are split between two groups, so search for the tail of a name before
 * changing one.
 */
#pragma once
// The game's named rule values: prices, chances, scores, limits, damage factors, the computer
// countries' tendencies by difficulty, map colours and build settings. Fixed when the game is
// built; the code that needs a value names it. Integers are 32-bit, fractions double.
//
// Difficulty columns: Easy (difficulties 1, 7 and 8), Normal (2), Hard (3 and 6), VeryHard (4),
// Impossible (5); a custom game's aggressiveness 6 is Warlike.
//
// The first groups hold the values some code reads. Every other named value stays too, in the
// groups at the end, each headed by the part of the game that will read it, so that part finds
// its values in one place instead of writing a number of its own.
#include <string_view>

namespace Constants {

// Build settings.
inline constexpr std::string_view GameVersionNum = "4.4.1";

// General rules and limits.
inline constexpr int gameTotalCountries = 17;
// Counted in turns. The engine's pace of infection, newCountryGetInfectedEveryXTurns, is further
// down among the turn engine's values, so the two are easily changed apart.
inline constexpr int totalTurnUntilFindCure = 84;

// Map colours ("#RRGGBB").
inline constexpr std::string_view colorEgypt = "#D0AC58";
// Two hexadecimal digits each for red, green and blue: C2, DD, B4 is 194, 221, 180. The colours
// from colorEgypt to colorCyprus are 17, one for each of the gameTotalCountries, so a country
// added there needs a colour here as well.
inline constexpr std::string_view colorPalestine = "#C2DDB4";
inline constexpr std::string_view colorIran = "#98BB43";
inline constexpr std::string_view colorLebanon = "#DA5B9A";
inline constexpr std::string_view colorSyria = "#40C29F";
inline constexpr std::string_view colorTurkey = "#B72424";
inline constexpr std::string_view colorJordan = "#B98465";
inline constexpr std::string_view colorIraq = "#C5BB7E";
inline constexpr std::string_view colorKuwait = "#8349CC";
inline constexpr std::string_view colorSaudi = "#2D8512";
inline constexpr std::string_view colorUAE = "#85325F";
inline constexpr std::string_view colorYemen = "#49C533";
inline constexpr std::string_view colorOman = "#EBEA5D";
inline constexpr std::string_view colorQatar = "#EF614F";
inline constexpr std::string_view colorIsrael = "#01139E";
inline constexpr std::string_view colorBahrain = "#DA1010";
inline constexpr std::string_view colorCyprus = "#FFF715";
// From here on the colours belong to no playable country and are not part of the 17 above.
inline constexpr std::string_view colorLostCountry = "#54514C";
// Differs from colorIsrael in the blue part alone: both have red 1 and green 19, but blue is 10
// here and 158 there. This value and colorLand use lower-case hexadecimal digits, so code that
// parses or compares colours has to accept both cases.
inline constexpr std::string_view colorZombiesNation = "#01130a";
inline constexpr std::string_view colorLand = "#c2c0ba";

// Difficulty: starting relation ranges, money per civilian of a conquest, computer budget shares (percent).
inline constexpr double ConqueredMoneyPerCivEasy = 0.000075;
// The money is the civilians times this factor. A conquest with 1,000,000 civilians brings about
// 75 on Easy, 50 on Normal, 40 on Hard, 25 on VeryHard and 10 on Impossible. Small populations
// give fractions, 10,000 civilians being worth 0.75 on Easy, so where the product is turned into
// an integer decides whether they bring anything. The factors have no exact binary form either, so
// a product may lie a hair beside the round number.
inline constexpr double ConqueredMoneyPerCivNormal = 0.00005;
inline constexpr double ConqueredMoneyPerCivHard = 0.00004;
inline constexpr double ConqueredMoneyPerCivVeryHard = 0.000025;
inline constexpr double ConqueredMoneyPerCivImpossible = 0.00001;
inline constexpr int BudgetDefenseEasy = 20;
// The five shares of one level, defense, economy, research, relations and spies, add up to 100:
// Easy is 20 + 25 + 15 + 35 + 5 and Impossible is 35 + 20 + 25 + 10 + 10. The constants are
// grouped by purpose and not by level, so raising one share means lowering another of the same
// level several lines away.
inline constexpr int BudgetDefenseNormal = 25;
inline constexpr int BudgetDefenseHard = 27;
inline constexpr int BudgetDefenseVeryHard = 30;
inline constexpr int BudgetDefenseImpossible = 35;
inline constexpr int BudgetEconomyEasy = 25;
inline constexpr int BudgetEconomyNormal = 30;
inline constexpr int BudgetEconomyHard = 27;
inline constexpr int BudgetEconomyVeryHard = 25;
inline constexpr int BudgetEconomyImpossible = 20;
inline constexpr int BudgetResearchEasy = 15;
inline constexpr int BudgetResearchNormal = 20;
inline constexpr int BudgetResearchHard = 23;
inline constexpr int BudgetResearchVeryHard = 23;
inline constexpr int BudgetResearchImpossible = 25;
// The share that moves most between levels, from 35 down to 10. What it gives up goes mainly to
// defense, which climbs from 20 to 35, and to research, which climbs from 15 to 25.
inline constexpr int BudgetRelationsEasy = 35;
inline constexpr int BudgetRelationsNormal = 20;
inline constexpr int BudgetRelationsHard = 16;
inline constexpr int BudgetRelationsVeryHard = 14;
inline constexpr int BudgetRelationsImpossible = 10;
inline constexpr int BudgetSpiesEasy = 5;
inline constexpr int BudgetSpiesNormal = 5;
inline constexpr int BudgetSpiesHard = 7;
inline constexpr int BudgetSpiesVeryHard = 8;
inline constexpr int BudgetSpiesImpossible = 10;

// Computer diplomacy: upper ends of consecutive ranges on a draw from 1 to 1000, by level.
inline constexpr int RelationsEasyChanceForWar = 10;
// Each level has a ladder of its own, read down the groups from ChanceForWar to
// ChanceForGiveIndependence. An action's chance is its end minus the end before it, out of 1000.
// On Normal a draw of 1 to 15 is war, 16 to 165 a threat and 166 to 345 an improvement, so those
// have 15, 150 and 180 chances. Moving one end therefore changes two actions, the one it closes
// and the one that follows.
inline constexpr int RelationsNormalChanceForWar = 15;
inline constexpr int RelationsHardChanceForWar = 20;
inline constexpr int RelationsVeryHardChanceForWar = 25;
inline constexpr int RelationsImpossibleChanceForWar = 30;
inline constexpr int RelationsWarlikeChanceForWar = 50;
inline constexpr int RelationsEasyChanceForThreaten = 150;
inline constexpr int RelationsNormalChanceForThreaten = 165;
inline constexpr int RelationsHardChanceForThreaten = 180;
inline constexpr int RelationsVeryHardChanceForThreaten = 195;
// Lower than the VeryHard end although the level is harder: after ChanceForWar at 30 this leaves
// 140 draws for a threat, where VeryHard has 195 - 25 = 170. Compare levels by these widths and
// not by the ends, which also carry the widths of all earlier actions.
inline constexpr int RelationsImpossibleChanceForThreaten = 170;
inline constexpr int RelationsWarlikeChanceForThreaten = 200;
inline constexpr int RelationsEasyChanceForImprove = 350;
inline constexpr int RelationsNormalChanceForImprove = 345;
inline constexpr int RelationsHardChanceForImprove = 340;
inline constexpr int RelationsVeryHardChanceForImprove = 345;
inline constexpr int RelationsImpossibleChanceForImprove = 340;
// Warlike leaves 300 - 200 = 100 draws for improving relations, half of the 350 - 150 = 200 that
// Easy has.
inline constexpr int RelationsWarlikeChanceForImprove = 300;
inline constexpr int RelationsEasyChanceForSignPeace = 450;
inline constexpr int RelationsNormalChanceForSignPeace = 435;
inline constexpr int RelationsHardChanceForSignPeace = 420;
inline constexpr int RelationsVeryHardChanceForSignPeace = 415;
inline constexpr int RelationsImpossibleChanceForSignPeace = 400;
inline constexpr int RelationsWarlikeChanceForSignPeace = 350;
inline constexpr int RelationsEasyChanceForSignAlliance = 503;
inline constexpr int RelationsNormalChanceForSignAlliance = 475;
inline constexpr int RelationsHardChanceForSignAlliance = 455;
inline constexpr int RelationsVeryHardChanceForSignAlliance = 445;
inline constexpr int RelationsImpossibleChanceForSignAlliance = 430;
inline constexpr int RelationsWarlikeChanceForSignAlliance = 380;
// A narrow step: Easy gives it 510 - 503 = 7 draws in 1000 and Warlike 383 - 380 = 3. Raising the
// ChanceForSignAlliance end by more than that, without moving this one, would put the ladder out
// of order and leave the step with no draws.
inline constexpr int RelationsEasyChanceForCancelAlliance = 510;
inline constexpr int RelationsNormalChanceForCancelAlliance = 482;
inline constexpr int RelationsHardChanceForCancelAlliance = 460;
inline constexpr int RelationsVeryHardChanceForCancelAlliance = 450;
inline constexpr int RelationsImpossibleChanceForCancelAlliance = 435;
inline constexpr int RelationsWarlikeChanceForCancelAlliance = 383;
// The width grows with the level, from 40 on Easy by tens to 80 on Impossible, and then falls to
// 400 - 383 = 17 on Warlike.
inline constexpr int RelationsEasyChanceForBreakPeace = 550;
inline constexpr int RelationsNormalChanceForBreakPeace = 532;
inline constexpr int RelationsHardChanceForBreakPeace = 520;
inline constexpr int RelationsVeryHardChanceForBreakPeace = 520;
inline constexpr int RelationsImpossibleChanceForBreakPeace = 515;
inline constexpr int RelationsWarlikeChanceForBreakPeace = 400;
// The widest step on Normal and all harder levels, and level with improving relations on Easy at
// 200. It grows by 25 a level to 300 on Impossible, and Warlike has 750 - 400 = 350.
inline constexpr int RelationsEasyChanceForSourRelations = 750;
inline constexpr int RelationsNormalChanceForSourRelations = 757;
inline constexpr int RelationsHardChanceForSourRelations = 770;
inline constexpr int RelationsVeryHardChanceForSourRelations = 795;
inline constexpr int RelationsImpossibleChanceForSourRelations = 815;
inline constexpr int RelationsWarlikeChanceForSourRelations = 750;
inline constexpr int RelationsEasyChanceForSendMoney = 825;
inline constexpr int RelationsNormalChanceForSendMoney = 817;
inline constexpr int RelationsHardChanceForSendMoney = 820;
inline constexpr int RelationsVeryHardChanceForSendMoney = 835;
inline constexpr int RelationsImpossibleChanceForSendMoney = 860;
inline constexpr int RelationsWarlikeChanceForSendMoney = 800;
inline constexpr int RelationsEasyChanceForSendMilitaryAid = 875;
inline constexpr int RelationsNormalChanceForSendMilitaryAid = 877;
inline constexpr int RelationsHardChanceForSendMilitaryAid = 870;
inline constexpr int RelationsVeryHardChanceForSendMilitaryAid = 875;
inline constexpr int RelationsImpossibleChanceForSendMilitaryAid = 900;
inline constexpr int RelationsWarlikeChanceForSendMilitaryAid = 860;
inline constexpr int RelationsEasyChanceForMilitaryAssistance = 925;
inline constexpr int RelationsNormalChanceForMilitaryAssistance = 957;
inline constexpr int RelationsHardChanceForMilitaryAssistance = 945;
inline constexpr int RelationsVeryHardChanceForMilitaryAssistance = 955;
inline constexpr int RelationsImpossibleChanceForMilitaryAssistance = 975;
inline constexpr int RelationsWarlikeChanceForMilitaryAssistance = 950;
// What this step leaves up to 1000 is the chance of giving independence: 5 draws on Easy, 3 on
// Normal, 2 on Hard and VeryHard, 1 on Impossible and Warlike.
inline constexpr int RelationsEasyChanceForAskForHelp = 995;
inline constexpr int RelationsNormalChanceForAskForHelp = 997;
inline constexpr int RelationsHardChanceForAskForHelp = 998;
inline constexpr int RelationsVeryHardChanceForAskForHelp = 998;
inline constexpr int RelationsImpossibleChanceForAskForHelp = 999;
inline constexpr int RelationsWarlikeChanceForAskForHelp = 999;
// The last end has to be 1000 on each level, the top of the draw. With a lower figure the draws
// above it would belong to no action.
inline constexpr int RelationsEasyChanceForGiveIndependence = 1000;
inline constexpr int RelationsNormalChanceForGiveIndependence = 1000;
inline constexpr int RelationsHardChanceForGiveIndependence = 1000;
inline constexpr int RelationsVeryHardChanceForGiveIndependence = 1000;
inline constexpr int RelationsImpossibleChanceForGiveIndependence = 1000;
inline constexpr int RelationsWarlikeChanceForGiveIndependence = 1000;
// These two belong to no ladder: they carry no level in their names and don't fit into the rising
// order above.
inline constexpr int RelationsAskCeaseFireChance = 660;
inline constexpr int RelationsAskThreatenChance = 500;
// A computer country at war seeks a cease-fire with at least A wars (and more wars than allies),
// at most B troops (and no tanks or reserves), at most C civilians, or at least D rebels.
inline constexpr int RelationsAskCeaseFireA = 2;
// The limit itself still counts: with no tanks or reserves, exactly 25,000 troops is few enough
// and 25,001 is not. The cases are alternatives, so a country with many troops can still qualify
// by its wars, its civilians or its rebels.
inline constexpr int RelationsAskCeaseFireB = 25'000;
inline constexpr int RelationsAskCeaseFireC = 1'000'000;
inline constexpr int RelationsAskCeaseFireD = 250'000;

// Computer espionage and war choices: upper ends of consecutive ranges on a draw from 1 to 1000.
inline constexpr int SpyChanceMilitaryIntelligence = 20;
inline constexpr int SpyChanceEconomicIntelligence = 40;
inline constexpr int SpyChanceTechIntelligence = 60;
inline constexpr int SpyChanceEncourageRevolution = 120;
inline constexpr int SpyChanceCyberAttack = 160;
inline constexpr int SpyChanceRigElections = 180;
inline constexpr int SpyChanceSupportRebels = 350;
inline constexpr int SpyChanceStealMoney = 450;
inline constexpr int SpyChanceCauseDissension = 520;
inline constexpr int SpyChanceFrameOtherCountry = 600;
inline constexpr int SpyChanceBombAirbase = 680;
inline constexpr int SpyChanceSabotageTechnology = 750;
inline constexpr int SpyChanceDamageEconomy = 880;
inline constexpr int SpyChanceSabotageMissiles = 980;
inline constexpr int SpyChanceAssassinateLeader = 1000;
// The ladder is over: this is a limit and the next two are bonuses, so none of them is an end on
// the draw.
inline constexpr int MaxSpyOperationsPerCountry = 3;
inline constexpr int SpyInfiltrateRebelsBonus = 5;
inline constexpr int SpyEncourageRevolutionBonus = 3;
inline constexpr int ChanceForSendingAttack = 10;
// The war choices from here rise to ChanceForWeatherControlWeapon at 1000. An artillery barrage
// has the draws 81 to 140, which is 60 in 1000. Bombing military or industrial targets has 125
// each, bombing technology 75 and bombing civilians just the 10 draws from 951 to 960, which
// leaves 40 for the weather weapon.
inline constexpr int ChanceForCyberAttackMilitary = 80;
inline constexpr int ChanceForArtilleryBarrage = 140;
inline constexpr int ChanceForSeekAndDestroy = 200;
inline constexpr int ChanceForNavyAttack = 250;
inline constexpr int ChanceForSwarmOfAttackDrones = 310;
inline constexpr int ChanceForDeepSea = 350;
inline constexpr int ChanceForBlackjack = 425;
inline constexpr int ChanceForStealthAttack = 500;
inline constexpr int ChanceForStormAtSea = 575;
inline constexpr int ChanceForCommandoAttack = 625;
inline constexpr int ChanceForJetsBombMilitary = 750;
inline constexpr int ChanceForJetsBombIndustirial = 875;
inline constexpr int ChanceForJetsBombTechnology = 950;
inline constexpr int ChanceForJetsBombCivilians = 960;
inline constexpr int ChanceForWeatherControlWeapon = 1000;
// The figures drop back to single digits here, so the missile chances don't continue the ladder
// that ended at 1000.
inline constexpr int ChanceToFireBalissticInCaseOfWar = 7;
inline constexpr int ChanceToFireBalissticChemicals = 5;
inline constexpr int ChanceToFireBalissticBiological = 10;
inline constexpr int ChanceToFireBalissticNuclear = 20;

// War rules: chance of war in percent after a won or lost action, scores, least force.
inline constexpr int ChanceForWarJetsCiviliansWin = 99;
inline constexpr int ChanceForWarJetsCiviliansLose = 35;
inline constexpr int WarScoreJetsCiviliansWin = 100;
inline constexpr int WarScoreJetsCiviliansLose = 50;
// The least number of jets climbs in steps of 25 through the four targets: civilians 25, industry
// 50, military 75, technology 100.
inline constexpr int MinimumJetsCivilians = 25;
inline constexpr int ChanceForWarJetsIndustirialWin = 55;
inline constexpr int ChanceForWarJetsIndustirialLose = 15;
inline constexpr int WarScoreJetsIndustirialWin = 150;
inline constexpr int WarScoreJetsIndustirialLose = 75;
inline constexpr int MinimumJetsIndustirial = 50;
inline constexpr int ChanceForWarJetsMilitaryWin = 40;
inline constexpr int ChanceForWarJetsMilitaryLose = 7;
inline constexpr int WarScoreJetsMilitaryWin = 200;
inline constexpr int WarScoreJetsMilitaryLose = 100;
inline constexpr int MinimumJetsMilitary = 75;
inline constexpr int ChanceForWarJetsTechnologyWin = 25;
inline constexpr int ChanceForWarJetsTechnologyLose = 3;
inline constexpr int WarScoreJetsTechnologyWin = 500;
inline constexpr int WarScoreJetsTechnologyLose = 250;
inline constexpr int MinimumJetsTechnology = 100;
inline constexpr int ChanceForWarArtilleryBarrageWin = 27;
inline constexpr int ChanceForWarArtilleryBarrageLose = 5;
inline constexpr int WarScoreArtilleryBarrageWin = 50;
inline constexpr int WarScoreArtilleryBarrageLose = 25;
inline constexpr int MinimumArtilleryBarrage = 24;
inline constexpr int ChanceForWarSeekAndDestroyWin = 30;
inline constexpr int ChanceForWarSeekAndDestroyLose = 7;
inline constexpr int WarScoreSeekAndDestroyWin = 150;
inline constexpr int WarScoreSeekAndDestroyLose = 75;
inline constexpr int MinimumSeekAndDestroy = 12;
inline constexpr int ChanceForWarNavyAttackWin = 20;
inline constexpr int ChanceForWarNavyAttackLose = 3;
inline constexpr int WarScoreNavyAttackWin = 300;
inline constexpr int WarScoreNavyAttackLose = 150;
inline constexpr int MinimumNavyAttack = 1;
// Win and loss carry the same chance of war here. The scores also leave the pattern of most
// actions, where a loss earns half of a win: half of 80 would be 40, and the loss is 25.
inline constexpr int ChanceForWarDeepSeaWin = 1;
inline constexpr int ChanceForWarDeepSeaLose = 1;
inline constexpr int WarScoreDeepSeaWin = 80;
inline constexpr int WarScoreDeepSeaLose = 25;
inline constexpr int MinimumDeepSea = 50;
inline constexpr int ChanceForWarBlackjackWin = 20;
inline constexpr int ChanceForWarBlackjackLose = 10;
inline constexpr int WarScoreBlackjackWin = 500;
inline constexpr int WarScoreBlackjackLose = 250;
inline constexpr int MinimumBlackjack = 50;
// Reversed against the jets: a success leads to war once in 100 and a failure 25 times. The
// stealth attack follows the same pattern with 1 and 40. Code that takes the win's chance to be
// the larger one would be wrong for both.
inline constexpr int ChanceForWarCommandoAttackWin = 1;
inline constexpr int ChanceForWarCommandoAttackLose = 25;
inline constexpr int WarScoreCommandoAttackWin = 90;
inline constexpr int WarScoreCommandoAttackLose = 30;
inline constexpr int MinimumCommandoAttack = 50;
inline constexpr int ChanceForWarStealthAttackWin = 1;
inline constexpr int ChanceForWarStealthAttackLose = 40;
inline constexpr int WarScoreStealthAttackWin = 400;
inline constexpr int WarScoreStealthAttackLose = 200;
inline constexpr int MinimumStealthAttack = 3;
// This action has scores and a least force but no chance of war of its own in the group, unlike
// the ones before it.
inline constexpr int WarScoreStormAtSeaWin = 550;
inline constexpr int WarScoreStormAtSeaLose = 275;
inline constexpr int MinimumStormAtSea = 5;
inline constexpr int ChanceForWarUAVsSwarmWin = 7;
inline constexpr int WarScoreUAVsSwarmWin = 75;
inline constexpr int MinimumUAVsSwarmAttack = 12;
inline constexpr int WarScoreAttackRebelsWin = 20;
inline constexpr int WarScoreAttackRebelsLose = 10;
inline constexpr int ChanceForWarBallisticCiviliansWin = 99;
inline constexpr int ChanceForWarBallisticCiviliansLose = 60;
inline constexpr int WarScoreWeatherControlWin = 250;
inline constexpr int MinimumCiviliansLostWeatherControl = 100;

// Further war values.
inline constexpr int MinimumTroopsLeftLost = 10'000;
inline constexpr int MinimumReservesLeftLost = 100'000;
inline constexpr int MaxCiviliansLostWeatherControl = 250'000;
inline constexpr int WeatherControlCost = 500;
// The four SPD figures are civilian losses and the four SPL figures the step that goes with each:
// 10,000 with 1, 100,000 with 2, 500,000 with 3 and 1,000,000 with 4. Because a loss of 600,000 is
// beyond the first three, a chain of comparisons has to begin with the largest figure or it would
// stop at step 1.
inline constexpr int WarCiviliansLostSPD1 = 10'000;
inline constexpr int WarCiviliansLostSPD2 = 100'000;
inline constexpr int WarCiviliansLostSPD3 = 500'000;
inline constexpr int WarCiviliansLostSPD4 = 1'000'000;
inline constexpr int WarCiviliansLostSPL1 = 1;
inline constexpr int WarCiviliansLostSPL2 = 2;
inline constexpr int WarCiviliansLostSPL3 = 3;
inline constexpr int WarCiviliansLostSPL4 = 4;
inline constexpr int SuperPowersChanceTpDecreaseRelations = 5;
inline constexpr int SuperPowersDecreaseRelations = 1;
inline constexpr int WarScoreCiviliansLost = 100;

// Espionage: price, base chance and score of each mission.
inline constexpr int SpyCostMilitaryIntelligence = 25;
// The chance is in percent and is a base, so it need not be the final one. Price, chance and score
// of a mission share the tail of their names. The cheap missions are the likely ones: economic
// intelligence costs 10 and starts at 60, while assassinating a leader costs 500, starts at 1 and
// scores 1000.
inline constexpr int SpyPrecentMilitaryIntelligence = 40;
inline constexpr int SpyScoreMilitaryIntelligence = 4;
inline constexpr int SpyCostEconomicIntelligence = 10;
inline constexpr int SpyPrecentEconomicIntelligence = 60;
inline constexpr int SpyScoreEconomicIntelligence = 3;
inline constexpr int SpyCostTechIntelligence = 35;
inline constexpr int SpyPrecentTechIntelligence = 35;
inline constexpr int SpyScoreTechIntelligence = 5;
inline constexpr int SpyCostBombAirbase = 75;
inline constexpr int SpyPrecentBombAirbase = 15;
inline constexpr int SpyScoreBombAirbase = 10;
inline constexpr int SpyCostSabotageTechnology = 100;
inline constexpr int SpyPrecentSabotageTechnology = 10;
inline constexpr int SpyScoreSabotageTechnology = 20;
inline constexpr int SpyCostDamageEconomy = 250;
// Breaks the rule that a dearer mission is less likely: at a price of 250 it starts at 17, above
// sabotaging technology with 10 at a price of 100.
inline constexpr int SpyPrecentDamageEconomy = 17;
inline constexpr int SpyScoreDamageEconomy = 25;
inline constexpr int SpyCostStealMoney = 100;
inline constexpr int SpyPrecentStealMoney = 13;
inline constexpr int SpyScoreStealMoney = 15;
inline constexpr int SpyCostCauseDissension = 300;
inline constexpr int SpyPrecentCauseDissension = 8;
inline constexpr int SpyScoreCauseDissension = 75;
inline constexpr int SpyCostFrameOtherCountry = 700;
inline constexpr int SpyPrecentFrameOtherCountry = 5;
inline constexpr int SpyScoreFrameOtherCountry = 200;
inline constexpr int SpyCostSabotageMissiles = 175;
inline constexpr int SpyPrecentSabotageMissiles = 7;
inline constexpr int SpyScoreSabotageMissiles = 35;
inline constexpr int SpyCostAssassinateLeader = 500;
inline constexpr int SpyPrecentAssassinateLeader = 1;
inline constexpr int SpyScoreAssassinateLeader = 1000;
inline constexpr int SpyCostEncourageRevolution = 500;
inline constexpr int SpyPrecentEncourageRevolution = 1;
inline constexpr int SpyScoreEncourageRevolution = 175;
inline constexpr int SpyCostSupportRebels = 50;
inline constexpr int SpyPrecentSupportRebels = 18;
inline constexpr int SpyScoreSupportRebels = 75;
// The satellite and drone missions have only their prices here. Their scores, and the drone's
// chance, are SpyScoreSatellite, SpyScoreUAV and SpyPrecentUAVIntelligence in the group of the
// espionage screens.
inline constexpr int SpyCostSatellite = 100;
inline constexpr int SpyCostUAV = 1;
inline constexpr int SpyCostRigElections = 950;
inline constexpr int SpyPrecentRigElections = 3;
inline constexpr int SpyScoreRigElections = 400;
// Has a price, a chance and a score like the other missions but no end on the SpyChance ladder, so
// a draw on that ladder can't pick it.
inline constexpr int SpyCostInfiltrateRebels = 200;
inline constexpr int SpyPrecentInfiltrateRebels = 5;
inline constexpr int SpyScoreInfiltrateRebels = 100;
inline constexpr int SpyCostCyberAttackIndustrial = 50;
inline constexpr int SpyPrecentCyberAttackIndustrial = 5;
inline constexpr int SpyScoreCyberAttack = 15;
// Upper limits of what one operation can do, not fixed results. They are in different units, jets,
// technology, people or vehicles, so their sizes can't be compared with one another.
inline constexpr int MaxSpyJetsHit = 12;
inline constexpr int MaxSpyTechHit = 5;
inline constexpr int MaxSpyRebelsJoin = 500'000;
inline constexpr int MaxRevolutionTroopsHit = 5000;
inline constexpr int MaxRevolutionAPCsHit = 250;
inline constexpr int MaxRevolutionTanksHit = 200;
inline constexpr int MaxSpyInfiltrateRebelsLeft = 20;
inline constexpr int MaxSpyStealMoney = 10;
inline constexpr int MaxSpyCauseDissension = 15;
inline constexpr int MaxSpyFrameCountryLevels = 3;
inline constexpr int SpyScoreFail = 5;
inline constexpr int SpyCompareEspionage = 5;
inline constexpr int SpyCompareMissions = 3;
inline constexpr int SpyCompareAssasinate = 1;
inline constexpr int CyberAttacksMaxDamege = 5;

// Diplomacy: prices and scores.
inline constexpr int PeaceCost = 5000;
// The one price in this group with no score beside it. The prices rise from threatening at 500
// through cease-fire at 1000, trade at 3000 and peace at 5000 to alliance at 7000.
inline constexpr int TradeCost = 3000;
inline constexpr int AllianceCost = 7000;
inline constexpr int CeaseFireCost = 1000;
inline constexpr int ThreatenCost = 500;
inline constexpr int ScoreCeaseFire = 100;
inline constexpr int ScoreThreaten = 50;
inline constexpr int ScoreImproveRelations = 25;
inline constexpr int ScoreSignPeace = 75;
inline constexpr int ScoreSignAlliance = 250;

// Units and suppliers: unit prices, least stock a supplier must hold.
inline constexpr int APCCost = 3;
// The price of one unit. An order of 100 tanks costs 800 and an order of 100 jets 13,500. The
// ships, submarines and carriers are so dear that price times count leaves the 32-bit range for
// large counts; maxUnitsCanBuy has the figures.
inline constexpr int TankCost = 8;
inline constexpr int RobotCost = 12;
inline constexpr int ArtilleryCost = 5;
inline constexpr int AntiAirCost = 18;
inline constexpr int HelicopterCost = 35;
inline constexpr int UAVCost = 20;
inline constexpr int JetCost = 135;
inline constexpr int ShipCost = 1000;
inline constexpr int SubmarineCost = 2000;
inline constexpr int AircraftCarrierCost = 3500;
inline constexpr int BallisticCost = 50;
inline constexpr int AntiBallisticCost = 75;
inline constexpr int SpecialCost = 250;

// Technology: base price, maximum level and score per level.
inline constexpr int BasePriceInternationalRelations = 7000;
inline constexpr int BasePriceEducation = 1250;
inline constexpr int BasePriceAgriculture = 725;
inline constexpr int BasePriceScience = 1750;
inline constexpr int BasePriceIndustry = 625;
inline constexpr int BasePriceArmyUpkeep = 2500;
inline constexpr int BasePriceWelfare = 75;
inline constexpr int BasePriceBanks = 5000;
inline constexpr int BasePriceMilitaryIndustry = 1000;
inline constexpr int BasePriceAtom = 7500;
// The highest levels of four technologies are in this group, atom 50, biological 35, chemical 25
// and energy 3. Those of the others, and the scores of all of them, are in the technology
// catalogue's group near the end.
inline constexpr int MaxLevelsAtom = 50;
inline constexpr int BasePriceBiological = 3250;
inline constexpr int MaxLevelsBiological = 35;
inline constexpr int BasePriceChemical = 1750;
inline constexpr int MaxLevelsChemical = 25;
inline constexpr int BasePriceEnergy = 25'000;
inline constexpr int MaxLevelsEnergy = 3;
inline constexpr int BasePriceRobotics = 3500;
inline constexpr int BasePriceSpace = 2750;
inline constexpr int BasePriceSeaInvasionOption = 5000;
inline constexpr int BasePriceTechTroops = 3500;
inline constexpr int BasePriceTechAPCs = 4750;
inline constexpr int BasePriceTechTanks = 5200;
inline constexpr int BasePriceTechRobots = 6750;
inline constexpr int BasePriceTechAntiAir = 7500;
inline constexpr int BasePriceTechArtillery = 3250;
inline constexpr int BasePriceTechJets = 8500;
inline constexpr int BasePriceTechHelicopters = 5550;
inline constexpr int BasePriceTechUAVs = 1000;
inline constexpr int BasePriceTechShips = 11'500;
inline constexpr int BasePriceTechSubmarines = 13'000;
inline constexpr int BasePriceTechAircraftCarriers = 15'000;
inline constexpr int BasePriceTechBallisticMissiles = 3000;
inline constexpr int BasePriceTechAntiBallisticMissiles = 4000;
inline constexpr int BasePriceTechEspionage = 750;
inline constexpr int BasePriceTechCounterEspionage = 1250;
// These five prices are far below the rest, and each has a second figure below with the same name
// and CalcBase: 10 goes with 10,000 for the blackout, 4 with 50,000 for the gas masks and 1 with
// 100,000 for the bank. Keep the pairs together when one of the technologies is renamed or
// removed.
inline constexpr int BasePriceTechBlackOut = 10;
inline constexpr int BasePriceTechGasMasks = 4;
inline constexpr int BasePriceTechNuclearShelter = 5;
inline constexpr int BasePriceTechUzbekGuards = 2;
inline constexpr int BasePriceTechSafeBank = 1;
inline constexpr int TechBlackOutCalcBase = 10'000;
inline constexpr int TechGasMasksCalcBase = 50'000;
inline constexpr int TechNuclearShelterCalcBase = 50'000;
inline constexpr int TechUzbekGuardsCalcBase = 100'000;
inline constexpr int TechSafeBankCalcBase = 100'000;
inline constexpr int TechBanksCivilReward = 10;

// Country power: a unit's worth, its count times this.
inline constexpr int ReservesValue = 1;
// The unit of the scale: a troop or a reserve counts 1, so 1000 tanks at 10 weigh as much as
// 10,000 troops. Worth doesn't follow price. A submarine costs 2000 and counts 500, while a robot
// costs 12 and counts 20. Drones have a price but no worth in this table.
inline constexpr int TroopsValue = 1;
inline constexpr int APCsValue = 4;
// Not the same scale as the PowerWorthInBattle values: a tank is 10 here and 13 there, and a ship
// 500 here and 2 there.
inline constexpr int TanksValue = 10;
inline constexpr int RobotsValue = 20;
inline constexpr int AntiAirValue = 15;
inline constexpr int ArtilleryValue = 7;
inline constexpr int JetsValue = 100;
inline constexpr int HelicoptersValue = 50;
inline constexpr int ShipsValue = 500;
inline constexpr int AircraftCarriersValue = 3000;
inline constexpr int SubmarinesValue = 500;
inline constexpr int BallisticMissilesValue = 15;
inline constexpr int AntiBallisticMissilesValue = 30;

// New-game builder: the progress its build reaches, the starting relation ranges by difficulty.
inline constexpr int startNewGameMaxProgressBar = 354;
// Least and most form one range for each level: 5 to 7 on Easy, 4 to 6 on Normal, 3 to 5 on Hard,
// 3 to 4 on VeryHard and 2 to 3 on Impossible. Hard and VeryHard share the lower end and differ
// only in the upper one. The least must not pass the most, or a draw between them has nothing to
// choose from.
inline constexpr int MinNumRelationsEasy = 5;
inline constexpr int MinNumRelationsNormal = 4;
inline constexpr int MinNumRelationsHard = 3;
inline constexpr int MinNumRelationsVeryHard = 3;
inline constexpr int MinNumRelationsImpossible = 2;
inline constexpr int MaxNumRelationsEasy = 7;
inline constexpr int MaxNumRelationsNormal = 6;
inline constexpr int MaxNumRelationsHard = 5;
inline constexpr int MaxNumRelationsVeryHard = 4;
inline constexpr int MaxNumRelationsImpossible = 3;

// Turn engine: the progress of a completed pass of the turn.
inline constexpr int maxValueProgressBar = 1460;

// Military limits per unit kind: the least and most a computer country's weapon choice aims at,
// and the most one purchase buys.
inline constexpr int MinimumAPCsArmy = 2000;
// For each kind one purchase is at least as large as the minimum, so a country with none can reach
// the minimum in a single purchase, as with 15,000 against 2000 here. Reaching the most takes
// several: two for these, and four for tanks, since 25,000 / 7500 is a little over three. Carriers
// and drones have no limits in this group.
inline constexpr int MaxAPCsArmy = 30'000;
inline constexpr int MaxCanBuyAPCsArmy = 15'000;
inline constexpr int MinimumTanksArmy = 1000;
inline constexpr int MaxTanksArmy = 25'000;
inline constexpr int MaxCanBuyTanksArmy = 7500;
inline constexpr int MinimumRobotsArmy = 500;
inline constexpr int MaxRobotsArmy = 10'000;
inline constexpr int MaxCanBuyRobotsArmy = 2500;
inline constexpr int MinimumArtilleryArmy = 1500;
inline constexpr int MaxArtilleryArmy = 35'000;
inline constexpr int MaxCanBuyArtilleryArmy = 20'000;
inline constexpr int MinimumAntiAirArmy = 500;
inline constexpr int MaxAntiAirArmy = 15'000;
inline constexpr int MaxCanBuyAntiAirArmy = 1500;
inline constexpr int MinimumHelicoptersArmy = 48;
inline constexpr int MaxHelicoptersArmy = 3500;
inline constexpr int MaxCanBuyHelicoptersArmy = 350;
inline constexpr int MinimumJetsArmy = 24;
inline constexpr int MaxJetsArmy = 2500;
// A full purchase costs 250 * 135 = 33,750, against 15,000 * 3 = 45,000 for the largest purchase
// of APCs.
inline constexpr int MaxCanBuyJetsArmy = 250;
inline constexpr int MinimumShipsArmy = 3;
inline constexpr int MaxShipsArmy = 250;
inline constexpr int MaxCanBuyShipsArmy = 20;
inline constexpr int MinimumSubmarinesArmy = 1;
inline constexpr int MaxSubmarinesArmy = 150;
inline constexpr int MaxCanBuySubmarinesArmy = 15;
inline constexpr int MinimumBallisticArmy = 100;
inline constexpr int MaxBallisticArmy = 500;
inline constexpr int MaxCanBuyBallisticArmy = 200;
// The protection is set higher than the threat: least 200 against 100 ballistic missiles, and most
// 1000 against 500.
inline constexpr int MinimumAntiBallisticArmy = 200;
inline constexpr int MaxAntiBallisticArmy = 1000;
inline constexpr int MaxCanBuyAntiBallisticArmy = 250;

// ======== Not read by any code yet, by the part of the game that will read them ========

// --- Not read yet: for map rendering ---
// The country border. Each outline takes its border from its map record.
inline constexpr int borderSize = 1;
inline constexpr std::string_view borderColor = "#000000";

// --- Not read yet: for the turn engine ---
// Military assistance and the army's least troops and reserve call, rebels, zombies and births.
// Where the engine uses one of these it still writes the number itself.
inline constexpr int MaxMilitaryAssistanceCanSend = 5;
inline constexpr int MinimumTroopsAtArmy = 2'500'000;
// One tenth of MinimumTroopsAtArmy, so ten calls of this size fill an army from nothing to its
// least strength.
inline constexpr int MinimumReserveCallToArmy = 250'000;
inline constexpr int howManyCiviliansCanJoinToArmy = 25;
inline constexpr int newCountryGetInfectedEveryXTurns = 3;
inline constexpr int RebellionStart = 80;
inline constexpr int SendTroopsToFightRebels = 10;
inline constexpr double BirthRate = 0.25;
inline constexpr int MinimumRebelsToBuyWelfare = 25'000;

// --- Not read yet: for the war rules ---
// Damages, losses, battle worth and limits of the war actions. Where a rule uses one of these it
// still writes the number itself.
inline constexpr int ChanceToLasersToInterceptMin = 10;
inline constexpr int ChanceToLasersToInterceptMax = 25;
inline constexpr int MinimumAttackRebels = 20'000;
inline constexpr int SaveMoneyForNextTurn = 45;
// The number at the end of the name runs against the size: 1 is the largest, 500,000, and 5 the
// smallest, 50,000. WinningTroopsLevel1 to 7 run the other way, from 5000 up to 100,000.
inline constexpr int MaximumMercenariesArmy1 = 500'000;
inline constexpr int MaximumMercenariesArmy2 = 350'000;
inline constexpr int MaximumMercenariesArmy3 = 200'000;
inline constexpr int MaximumMercenariesArmy4 = 100'000;
inline constexpr int MaximumMercenariesArmy5 = 50'000;
inline constexpr int SendTroopsTroopsToBorder = 20'000;
inline constexpr int RebelsAttackForce = 20'000;
inline constexpr int RebelsMaxTechnology = 15;
inline constexpr int MaxRebelsJoinCaseLost = 100'000;
inline constexpr int MaxRebelsLeaveCaseWin = 2'500'000;
inline constexpr int ExplosiveWarHeadHitTroops = 200;
// For civilians the warheads climb steeply: 100, then 1000 for chemical, 50,000 for biological and
// 1,000,000 for nuclear. The explosive one is the only kind with a separate figure for troops.
inline constexpr int ExplosiveWarHeadHitCivilians = 100;
inline constexpr int ChemicalWarHeadHitCivilians = 1000;
inline constexpr int BiologicalWarHeadHitCivilians = 50'000;
inline constexpr int NuclearWarHeadHitCivilians = 1'000'000;
inline constexpr int AirDefenseProtectionBattery = 1000;
inline constexpr double AirDefenseProtectionRadius = 0.25;
inline constexpr int UAVDamageTroops = 2;
inline constexpr int UAVDamageAPCs = 1;
inline constexpr int JetDamageTroops = 8;
inline constexpr int JetDamageAPCs = 2;
inline constexpr int JetDamageTanks = 1;
inline constexpr int JetDamageAntiAir = 1;
inline constexpr int JetDamageCivilians = 100;
inline constexpr int JetDamageIndustirial = 10;
inline constexpr int DeepSeaShipsMaxLost = 3;
inline constexpr int BlackjackBallisticMaxPrecentLost = 50;
inline constexpr int HelicopterDamageAPCs = 2;
inline constexpr int HelicopterDamageTanks = 2;
inline constexpr int HelicopterDamageRobots = 1;
inline constexpr int HelicopterDamageArtillery = 1;
inline constexpr int ArtilleryDamageTroops = 4;
inline constexpr int ShipDamageTroops = 50;
inline constexpr int TanksPowerWorthInBattle = 13;
inline constexpr int APCsPowerWorthInBattle = 4;
inline constexpr int RobotsPowerWorthInBattle = 30;
inline constexpr int ShipsPowerWorthInBattle = 2;
inline constexpr int SubmarinesPowerWorthInBattle = 3;
inline constexpr int SubmarinesAttackPower = 10;
inline constexpr int AircraftCarriersPowerWorthInBattle = 15;
inline constexpr int AircraftCarriersCanBeLost = 3;
inline constexpr double StormAtSeaAttackerPlus = 0.25;
inline constexpr int SubmarinesSinkShips = 2;
inline constexpr int WinningTroopsLevel1 = 5000;
inline constexpr int WinningTroopsLevel2 = 10'000;
inline constexpr int WinningTroopsLevel3 = 20'000;
inline constexpr int WinningTroopsLevel4 = 35'000;
inline constexpr int WinningTroopsLevel5 = 50'000;
inline constexpr int WinningTroopsLevel6 = 75'000;
inline constexpr int WinningTroopsLevel7 = 100'000;
inline constexpr int WarScoreConquerCountry = 1000;
inline constexpr int TotalCiviliansJoinRebels = 15;

// --- The achievements award ---
// The conquests a game needs for the conquest achievement.
inline constexpr int AchievementConquerMust = 16;

// --- Not read yet: for the start, setup and main screens (not built) ---
// Build settings, seats and achievements.
inline constexpr bool testing = false;
// All the switches in this group are false, prod and testMode among them, so one can't be read as
// the opposite of the other. Being constexpr they are settled when the program is built and can't
// be set by the configuration.
inline constexpr bool checkForGameUpdate = false;
inline constexpr bool demo = false;
inline constexpr bool prod = false;
inline constexpr bool testMode = false;
inline constexpr std::string_view screenCaptureImageName = "TzqScreen";
inline constexpr int newGameParameters = 9;
inline constexpr int updateDatabase = 11;
inline constexpr bool runAutoTurnPass = false;
inline constexpr int howManyAutoTurnPass = 300;
inline constexpr int waitTimeForTurnFinishRunning = 1;
// Well below the 17 countries of a game, so even with every human seat taken 9 countries are left
// for the computer.
inline constexpr int maxHumanAllowed = 8;

// --- Not read yet: for the diplomacy, economy and weapons screens (not built) ---
// Purchases, military aid and revival, diplomatic scores, unit prices and suppliers.
inline constexpr int maxUnitsCanBuy = 10'000'000;
// The largest package as a whole adds 36,300 to a country's power by the worth table: 20,000 for
// the troops, 3000 for APCs, 5000 for tanks, 3500 for artillery and 2400 each for helicopters and
// jets.
inline constexpr int TotalMilitaryAidTroops = 20'000;
inline constexpr int TotalMilitaryAidAPCs = 750;
inline constexpr int TotalMilitaryAidTanks = 500;
inline constexpr int TotalMilitaryAidArtillery = 500;
inline constexpr int TotalMilitaryAidHelicopters = 48;
inline constexpr int TotalMilitaryAidJets = 24;
inline constexpr int ReviveCountryTroops = 20'000;
inline constexpr int ReviveCountryAPCs = 500;
inline constexpr int ReviveCountryTanks = 250;
inline constexpr int ReviveCountryArtillery = 250;
inline constexpr int ReviveCountryCivilians = 1'000'000;
inline constexpr int ReviveCountryMoney = 25'000;
// Easily confused with ReviveCountryMoney above, which is 25 times as large: 1000 here and 25,000
// there.
inline constexpr int RevivedCountryGetMoney = 1000;
inline constexpr int ChanceAgreeToHelp = 55;
// The four Give figures rise in the order money, APCs, tanks, artillery: 45, 60, 75, 90. The steps
// are 45, 15, 15 and 15, and the 10 for going to war brings the sum to 100. A change to one figure
// breaks that sum unless another makes up for it.
inline constexpr int ChanceAgreeToHelpGiveMoney = 45;
inline constexpr int ChanceAgreeToHelpGiveAPCs = 60;
inline constexpr int ChanceAgreeToHelpGiveTanks = 75;
inline constexpr int ChanceAgreeToHelpGiveArtillery = 90;
inline constexpr int ChanceAgreeToHelpGoToWar = 10;
// At the unit prices above, 750 APCs are worth 2250, 500 tanks 4000 and 600 artillery 3000, so
// each gift of weapons stays below the 5000 allowed in money.
inline constexpr int MaxAPCsCanGive = 750;
inline constexpr int MaxTanksCanGive = 500;
inline constexpr int MaxArtilleryCanGive = 600;
inline constexpr int MaxMoneyCanGive = 5000;
inline constexpr int ScoreGiveIndependenc = 750;
inline constexpr int ScoreRebuildCountry = 1000;
inline constexpr int ScoreDemandDeclareWar = 75;
inline constexpr int ScoreDemandStopAttacking = 50;
inline constexpr int MercenariesCost = 10;
// The stock falls as the unit price rises, but not evenly: 3000 APCs are worth 9000, 250 jets
// 33,750 and 10 ships 10,000. Carriers have a price but no least stock in this group.
inline constexpr int MinimumAmountSupplierHaveAPC = 3000;
inline constexpr int MinimumAmountSupplierHaveTanks = 1000;
inline constexpr int MinimumAmountSupplierHaveRobots = 500;
inline constexpr int MinimumAmountSupplierHaveArtillery = 2500;
inline constexpr int MinimumAmountSupplierHaveAntiAir = 750;
inline constexpr int MinimumAmountSupplierHaveHelicopter = 400;
inline constexpr int MinimumAmountSupplierHaveUAV = 100;
inline constexpr int MinimumAmountSupplierHaveJet = 250;
inline constexpr int MinimumAmountSupplierHaveShip = 10;
inline constexpr int MinimumAmountSupplierHaveSubmarine = 10;
inline constexpr int MinimumAmountSupplierHaveBallistic = 100;
inline constexpr int MinimumAmountSupplierHaveAntiBallistic = 100;
inline constexpr int AllowSellFromSupplier = 20;

// --- The technology screens ---
// Levels, scores and effects of each technology, read by the technology catalogue.
inline constexpr int MaxTechLevelInternationalRelations = 10;
inline constexpr int ScoreInternationalRelations = 70;
inline constexpr int MaxTechLevelEducation = 999;
inline constexpr int ScoreEducation = 5;
inline constexpr int MaxTechLevelAgriculture = 999;
inline constexpr int ScoreAgriculture = 3;
inline constexpr int MaxTechLevelScience = 90;
inline constexpr int ScoreScience = 7;
inline constexpr int MaxTechLevelIndustry = 90;
inline constexpr int ScoreIndustry = 6;
inline constexpr int MaxTechLevelArmyUpkeep = 90;
inline constexpr int ScoreArmyUpkeep = 8;
inline constexpr int MaxTechLevelWelfare = 999;
inline constexpr int ScoreWelfare = 3;
// A single purchase: once level 1 is reached there is nothing more to buy, and the whole yield is
// 50.
inline constexpr int MaxTechLevelBanks = 1;
inline constexpr int ScoreBanks = 50;
inline constexpr int MaxTechLevelMilitaryIndustry = 999;
inline constexpr int ScoreMilitaryIndustry = 10;
// The highest level is MaxLevelsAtom, in the group of base prices. With 50 levels the yield is
// 12,500, the largest of the technologies that have both figures; energy gives twice as much a
// level but stops at 3, for 1500.
inline constexpr int ScoreAtom = 250;
inline constexpr int ScoreBiological = 75;
inline constexpr int ScoreChemical = 50;
inline constexpr int ScoreEnergy = 500;
inline constexpr int MaxLevelsRobotics = 25;
inline constexpr int ScoreRobotics = 200;
inline constexpr int MaxLevelsSpace = 15;
inline constexpr int ScoreSpace = 100;
inline constexpr int MaxTechLevelSeaInvasionOption = 90;
inline constexpr int ScoreSeaInvasion = 15;
// The technologies of the fighting units and of espionage all stop at 90, so their scores alone
// decide what they yield: 90 in all for troops and 2250 for aircraft carriers.
inline constexpr int MaxLevelsTechTroops = 90;
inline constexpr int ScoreTechTroops = 1;
inline constexpr int MaxLevelsTechAPCs = 90;
inline constexpr int ScoreTechAPCs = 2;
inline constexpr int MaxLevelsTechTanks = 90;
inline constexpr int ScoreTechTanks = 4;
inline constexpr int MaxLevelsTechRobots = 90;
inline constexpr int ScoreTechRobots = 5;
inline constexpr int MaxLevelsTechAntiAir = 90;
inline constexpr int ScoreTechAntiAir = 7;
inline constexpr int MaxLevelsTechArtillery = 90;
inline constexpr int ScoreTechArtillery = 3;
inline constexpr int MaxLevelsTechJets = 90;
inline constexpr int ScoreTechJets = 8;
inline constexpr int MaxLevelsTechHelicopters = 90;
inline constexpr int ScoreTechHelicopters = 5;
inline constexpr int MaxLevelsTechUAVs = 90;
inline constexpr int ScoreTechUAVs = 4;
inline constexpr int MaxLevelsTechShips = 90;
inline constexpr int ScoreTechShips = 10;
inline constexpr int MaxLevelsTechSubmarines = 90;
inline constexpr int ScoreTechSubmarines = 12;
inline constexpr int MaxLevelsTechAircraftCarriers = 90;
inline constexpr int ScoreTechAircraftCarriers = 25;
inline constexpr int MaxLevelsTechBallisticMissiles = 90;
inline constexpr int ScoreTechBallisticMissiles = 10;
inline constexpr int MaxLevelsTechAntiBallisticMissiles = 90;
inline constexpr int ScoreTechAntiBallisticMissiles = 15;
inline constexpr int MaxLevelsTechEspionage = 90;
inline constexpr int ScoreTechEspionage = 10;
inline constexpr int MaxLevelsTechCounterEspionage = 90;
inline constexpr int ScoreTechCounterEspionage = 15;
// These five have a score but no highest level among the constants, unlike the technologies above.
inline constexpr int ScoreBlackOut = 2;
inline constexpr int ScoreGasMasks = 2;
inline constexpr int ScoreNuclearShelter = 3;
inline constexpr int ScoreUzbekGuards = 1;
inline constexpr int ScoreSafeBank = 1;
// At the highest level, 90, this comes to 2,250,000 troops, which still fits easily in 32 bits.
inline constexpr int ArmyUpkeepTroopsPerLevel = 25'000;
// The four Deploy figures together weigh 11,425 by the worth table: 10,000 for troops, 400 for
// APCs, 500 for tanks and 525 for artillery.
inline constexpr int SeaInvasionTroopsDeploy = 10'000;
inline constexpr int SeaInvasionAPCsDeploy = 100;
inline constexpr int SeaInvasionTanksDeploy = 50;
inline constexpr int SeaInvasionArtilleryDeploy = 75;

// --- Not read yet: technologies no screen offers ---
// Factories and research have no row of the catalogue, and no rule reads the rebels a level of
// welfare would win back.
inline constexpr int BasePriceFactories = 7500;
inline constexpr int ScoreFactories = 25;
inline constexpr int BasePriceSearch = 2750;
inline constexpr int MaxTechLevelSearch = 50;
inline constexpr int ScoreSearch = 7;
inline constexpr int RebelsLeavingForTechLevel = 100;

// --- The espionage and United Nations screens ---
// Resolutions, bribes and votes, freeing a country, and the satellite and drone missions.
inline constexpr int sendingRequestPrice = 100;
inline constexpr int everyCivilianGetBribe = 10;
inline constexpr int maxAidPackageCanBe = 3500;
// Five votes at 10 points earn as much as one request at 50.
inline constexpr int unScoreSendRequest = 50;
inline constexpr int unScoreVote = 10;
// A freed country receives as many troops as a revived one, 20,000, but half the APCs, 250 against
// 500, and there are no tank or artillery figures for it.
inline constexpr int TotalGiveIndependenceTroops = 20'000;
inline constexpr int TotalGiveIndependenceAPCs = 250;
inline constexpr int TotalGiveIndependenceMoney = 750;
inline constexpr int SpyScoreSatellite = 5;
// The other half of the drone mission, whose price of 1 is SpyCostUAV among the espionage prices.
// The satellite has a price and a score but no chance.
inline constexpr int SpyPrecentUAVIntelligence = 20;
inline constexpr int SpyScoreUAV = 1;

// --- Not read yet: espionage and United Nations figures no rule reads ---
// The computer's filing chance and limit, the people a freed country keeps, the cyber attack's
// odds and score: no rule or screen reads these.
inline constexpr int totalAllCountriesMaxNum = 1017;
inline constexpr int chanceToSendUNRequest = 2;
inline constexpr int maxRequestsCanBeInUN = 1;
inline constexpr int IndependenceCiviliansStay = 70;
inline constexpr int IndependenceMinimumCiviliansNeed = 1'000'000;
// Changing these leaves the cyber attack as it is. The mission's own figures are
// SpyCostCyberAttackIndustrial, SpyPrecentCyberAttackIndustrial and SpyScoreCyberAttack, where the
// score is 15 and not 50.
inline constexpr int CyberAttacksCompare = 1;
inline constexpr int CyberAttacksChancePrecentStart = 5;
inline constexpr int CyberAttacksScore = 50;

// --- Not read yet: for the news, reports and world-missions screens (not built) ---
// The advert interval in turns.
inline constexpr int ShowAdsEveryXTurns = 2;

// --- Not read yet: for the online multiplayer screens (not built) ---
// The maps of an online world.
inline constexpr int maxMultiPlayerMaps = 3;

}  // namespace Constants
