/*
 * Gives the starting relation level for each pair among seventeen countries, one method per pair,
 * with no state shared between them. A level is a constant, a draw between two numbers written
 * here, or a draw between bounds the caller passes in; only the last kind can follow the chosen
 * difficulty. A pair's method sits under whichever country comes first in the order Egypt,
 * Bahrain, Cyprus, Iran, Iraq, Israel, Jordan, Kuwait, Lebanon, Oman, Palestine, Qatar, Saudi,
 * Syria, Turkey, UAE, Yemen. There is no reverse method to keep in step, so a caller must name the
 * pair in that order.
 */
#include "world/relations.h"

#include "state/functions.h"

// A constant pair leaves the random source untouched but still takes it, so it is called just like
// a pair with a written range. Turning it into a draw would use up a number from the source and so
// change what later draws from it give.
int Relations::EgyptRelationsBahrain(RandomSource& /*random*/) { return 8; }

int Relations::EgyptRelationsCyprus(RandomSource& /*random*/) { return 8; }

// The upper bound comes before the lower one, here and in generateNum, while StartNewGame's Band
// holds min first. Both are plain ints, so a swapped call still compiles.
int Relations::EgyptRelationsIran(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    // Example: a custom game at Hard aggressiveness has the band 4 to 6, so the call is
    // generateNum(random, 6, 4); at Warlike it is generateNum(random, 3, 2).
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Reads as 7 to 9, larger number first. The range is the same at every difficulty, so a harder
// game doesn't lower this pair's level.
int Relations::EgyptRelationsIraq(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

// Draws for itself, so it needn't agree with the Iran pair although both get the same kind of
// bounds: with 6 and 4, one may come out near 4 and the other near 6.
int Relations::EgyptRelationsIsrael(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// A spread of three, here 7 to 10, is the widest written in these methods; wider differences
// between two games come only from the difficulty bounds.
int Relations::EgyptRelationsJordan(RandomSource& random) { return Functions::generateNum(random, 10, 7); }

int Relations::EgyptRelationsKuwait(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

// The constants in these methods are all 7 or 8, which places them inside the custom Easy band of
// 7 to 8 and above the other custom bands, apart from the 7 that tops the default one.
int Relations::EgyptRelationsLebanon(RandomSource& /*random*/) { return 8; }

int Relations::EgyptRelationsOman(RandomSource& /*random*/) { return 8; }

// The levels written here all lie far below 100, the limit under which world::setRelationPair may
// still replace an entry, so a custom scenario can overwrite them later.
int Relations::EgyptRelationsPalestine(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

int Relations::EgyptRelationsQatar(RandomSource& /*random*/) { return 7; }

// With a floor of 9 this pair stays above every custom band, the highest of which ends at 8.
int Relations::EgyptRelationsSaudiArabia(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

// 6 is the lowest number written in these methods. Israel with the UAE and Kuwait with Syria have
// the same 6 to 9 range.
int Relations::EgyptRelationsSyria(RandomSource& random) { return Functions::generateNum(random, 9, 6); }

// Moving a pair between a written range and the difficulty bounds changes its parameter list, so
// the declaration and each caller have to change along with the body.
int Relations::EgyptRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::EgyptRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

// Egypt has four pairs that take bounds: Iran, Israel, Turkey and this one. Its other twelve give
// the same level or range in each game.
int Relations::EgyptRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Bahrain's level with Egypt isn't repeated in this group; it comes from EgyptRelationsBahrain.
// The same holds further down: each group leaves out the countries that already had theirs.
int Relations::BahrainRelationsCyprus(RandomSource& /*random*/) { return 7; }

// The bounds go on as they come, with no check that the maximum is at least the minimum. That rule
// is kept by whoever fills them, as the bands in setDifficultyBand do for custom games.
int Relations::BahrainRelationsIran(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsIraq(RandomSource& /*random*/) { return 7; }

// Israel has just three pairs with a written range, this one and those with Cyprus and the UAE;
// its other thirteen take the difficulty bounds.
int Relations::BahrainRelationsIsrael(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

int Relations::BahrainRelationsJordan(RandomSource& /*random*/) { return 7; }

int Relations::BahrainRelationsKuwait(RandomSource& /*random*/) { return 7; }

int Relations::BahrainRelationsLebanon(RandomSource& /*random*/) { return 7; }

// Palestine stands before Oman in this group only. The order of definitions has no effect on the
// result, as each method is called by name.
int Relations::BahrainRelationsPalestine(RandomSource& /*random*/) { return 7; }

int Relations::BahrainRelationsOman(RandomSource& /*random*/) { return 7; }

// In a custom Easy game the bounds 8 and 7 put this level beside Bahrain's constants of 7; at
// Impossible the bounds 4 and 3 put it at least three below them.
int Relations::BahrainRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// The country is spelled Saudi in this name and the later ones, but SaudiArabia in Egypt's method,
// which matters to anyone adding calls by pattern.
int Relations::BahrainRelationsSaudi(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::BahrainRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsTurkey(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

// This is the one constant 8 outside Egypt's group; Bahrain's other constants are 7.
int Relations::BahrainRelationsUAE(RandomSource& /*random*/) { return 8; }

int Relations::BahrainRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Iran's level with Cyprus keeps to 8 to 9 at any difficulty, while nine of Iran's sixteen pairs
// move with the bounds.
int Relations::CyprusRelationsIran(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::CyprusRelationsIraq(RandomSource& /*random*/) { return 7; }

// Only this range in Cyprus's group reaches 10; the other written ones there are 8 to 9.
int Relations::CyprusRelationsIsrael(RandomSource& random) { return Functions::generateNum(random, 10, 8); }

int Relations::CyprusRelationsJordan(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::CyprusRelationsKuwait(RandomSource& /*random*/) { return 7; }

int Relations::CyprusRelationsLebanon(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::CyprusRelationsOman(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

// Returns without a draw, so the Oman pair before it and the Qatar pair after it take neighbouring
// numbers from the source if called in this order.
int Relations::CyprusRelationsPalestine(RandomSource& /*random*/) { return 7; }

int Relations::CyprusRelationsQatar(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::CyprusRelationsSaudi(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::CyprusRelationsSyria(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

// The only pair of Cyprus that follows the difficulty. At Warlike, with bounds 3 and 2, it lies at
// least four below the lowest of Cyprus's other levels, which is 7.
int Relations::CyprusRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::CyprusRelationsUAE(RandomSource& /*random*/) { return 7; }

int Relations::CyprusRelationsYemen(RandomSource& /*random*/) { return 7; }

// Iran's group has no constants, so each of its thirteen methods calls generateNum once, and the
// group moves the random source on at any difficulty.
int Relations::IranRelationsIraq(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsIsrael(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsJordan(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsKuwait(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// The floor of 9 opens a gap as the game gets harder: with custom Impossible bounds of 4 and 3,
// Iran is at 3 to 4 with Israel but still at 9 to 10 here.
int Relations::IranRelationsLebanon(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::IranRelationsOman(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::IranRelationsPalestine(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::IranRelationsQatar(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

// The bounds arrive as arguments rather than being read from StartNewGame, so this method works
// for any band and has no call order of its own to respect.
int Relations::IranRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsSyria(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::IranRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// The floor is 8 here, one lower than in Iran's 9 to 10 pairs with Lebanon, Palestine, Qatar and
// Syria, so this level can start slightly under theirs.
int Relations::IranRelationsYemen(RandomSource& random) { return Functions::generateNum(random, 10, 8); }

// Nine of the twelve pairs in Iraq's group take the bounds, so a change to one band moves most of
// Iraq's levels at once.
int Relations::IraqRelationsIsrael(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsJordan(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsKuwait(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// One of Iraq's two written ranges in this group; at 8 to 10 it can't fall below the top of any
// custom band.
int Relations::IraqRelationsLebanon(RandomSource& random) { return Functions::generateNum(random, 10, 8); }

// The only constant in Iraq's group: twelve pairs, but eleven draws from the random source.
int Relations::IraqRelationsOman(RandomSource& /*random*/) { return 7; }

int Relations::IraqRelationsPalestine(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::IraqRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Shares nothing with the Turkey pair below except the bounds. Two equal levels are chance, not a
// rule to rely on.
int Relations::IraqRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Ten of the eleven pairs in Israel's group take the bounds, the UAE being the exception, so this
// is where a change of band shows most.
int Relations::IsraelRelationsJordan(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsKuwait(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsLebanon(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsOman(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Example: the default custom band is 6 to 7, so the bounds arrive as 7 and 6; raising the
// aggressiveness to VeryHard makes them 5 and 4.
int Relations::IsraelRelationsPalestine(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Stays at 6 to 9 whatever the band. In a custom Easy game, where Israel's other pairs in this
// group draw from 7 to 8, this one can even come out lowest.
int Relations::IsraelRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 9, 6); }

int Relations::IsraelRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// In Jordan's group only Saudi and the UAE have written ranges; the other eight pairs depend on
// the bounds.
int Relations::JordanRelationsKuwait(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsLebanon(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsOman(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsPalestine(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// At 8 to 10 this pair doesn't get worse in a harder game, unlike Jordan's pairs on either side of
// it.
int Relations::JordanRelationsSaudi(RandomSource& random) { return Functions::generateNum(random, 10, 8); }

int Relations::JordanRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::JordanRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// A fixed 7 lies above the custom Hard band of 4 to 6, so in such a game Kuwait starts better with
// Lebanon than with Qatar, which takes the bounds.
int Relations::KuwaitRelationsLebanon(RandomSource& /*random*/) { return 7; }

int Relations::KuwaitRelationsOman(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

int Relations::KuwaitRelationsPalestine(RandomSource& /*random*/) { return 7; }

int Relations::KuwaitRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Kuwait's bounded pairs in this group are Qatar, Saudi and Yemen. A band changes these three
// together and leaves the other six alone.
int Relations::KuwaitRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// The low floor of 6 lets this pair start under Kuwait's constants of 7, but the same range also
// reaches 9.
int Relations::KuwaitRelationsSyria(RandomSource& random) { return Functions::generateNum(random, 9, 6); }

int Relations::KuwaitRelationsTurkey(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

int Relations::KuwaitRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::KuwaitRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsOman(RandomSource& /*random*/) { return 7; }

// Only this pair, Lebanon with Yemen and Egypt with Jordan use the range 7 to 10.
int Relations::LebanonRelationsPalestine(RandomSource& random) { return Functions::generateNum(random, 10, 7); }

int Relations::LebanonRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Follows the band like Lebanon's pairs with Qatar, Saudi, Turkey and the UAE, each with a draw of
// its own.
int Relations::LebanonRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsYemen(RandomSource& random) { return Functions::generateNum(random, 10, 7); }

// A written 8 to 9, so Oman's level here is always above the 7 it has with Syria and Turkey.
int Relations::OmanRelationsPalestine(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::OmanRelationsQatar(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsSyria(RandomSource& /*random*/) { return 7; }

int Relations::OmanRelationsTurkey(RandomSource& /*random*/) { return 7; }

// Unlike the two constants above, this level needs the bounds, so a caller going through Oman's
// pairs can't treat them all alike.
int Relations::OmanRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Takes no bounds, whereas Palestine's pairs with Saudi, Syria, the UAE and Yemen do; at Warlike
// they draw from 2 to 3 while this stays at 8 to 9.
int Relations::PalestineRelationsQatar(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::PalestineRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// The larger number goes first here too: generateNum(random, 10, 8) asks for 8 to 10.
int Relations::PalestineRelationsTurkey(RandomSource& random) { return Functions::generateNum(random, 10, 8); }

int Relations::PalestineRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsSaudi(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Qatar's only written range in this group. Its floor of 9 keeps it apart from the four bounded
// pairs around it in any custom game.
int Relations::QatarRelationsTurkey(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::QatarRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::SaudiRelationsSyria(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::SaudiRelationsTurkey(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

// Egypt, Saudi and the UAE have 9 to 10 in all three of their pairs, so these methods start the
// three close together at any difficulty; changing one range alone breaks that evenness.
int Relations::SaudiRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 10, 9); }

int Relations::SaudiRelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

// Syria takes the bounds with Turkey and the UAE but not with Yemen, so only the first two follow
// the band.
int Relations::SyriaRelationsTurkey(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::SyriaRelationsUAE(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}

int Relations::SyriaRelationsYemen(RandomSource& random) { return Functions::generateNum(random, 9, 8); }

int Relations::TurkeyRelationsUAE(RandomSource& random) { return Functions::generateNum(random, 9, 7); }

// Neither method of Turkey's group takes bounds. Its levels that depend on difficulty are found
// under the other country's name, such as EgyptRelationsTurkey.
int Relations::TurkeyRelationsYemen(RandomSource& /*random*/) { return 7; }

// The last pair. Yemen has no group of its own, because each of the other sixteen countries
// already names it second.
int Relations::UAERelationsYemen(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(random, difficultySelectedMax, difficultySelectedMin);
}
