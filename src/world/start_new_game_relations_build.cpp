/*
 * Draws a starting level for every pair of the 17 countries and writes the levels out as relation
 * rows 0 to 17, row 0 being all zeros. BeginJob walks the pair table and stores each level in that
 * pair's static field, then fills the rows by asking keptLevel for every cell, so both directions
 * of a pair read the same field. The difficulty band in StartNewGame must be set before BeginJob,
 * because half of the rules take it. The fields are static and keep their levels after the build,
 * until the next BeginJob draws over them.
 */
#include "world/start_new_game_relations_build.h"

#include <array>
#include <memory>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "world/relations.h"
#include "world/start_new_game.h"

// One field for each unordered pair, named with the lower id first: 17 countries give 17 * 16 / 2
// = 136 fields. The starting 0 lies outside the levels 1 to 10, so it can't be mistaken for a
// drawn level. Egypt has id 1 and so comes first in all 16 of its pairs. Four of them follow the
// difficulty band: Iran, Turkey, Yemen and Israel.
int StartNewGameRelationsBuild::EgyptRelationsPalestine = 0;
int StartNewGameRelationsBuild::EgyptRelationsIran = 0;
int StartNewGameRelationsBuild::EgyptRelationsLebanon = 0;
int StartNewGameRelationsBuild::EgyptRelationsSyria = 0;
int StartNewGameRelationsBuild::EgyptRelationsTurkey = 0;
int StartNewGameRelationsBuild::EgyptRelationsJordan = 0;
int StartNewGameRelationsBuild::EgyptRelationsIraq = 0;
int StartNewGameRelationsBuild::EgyptRelationsKuwait = 0;
int StartNewGameRelationsBuild::EgyptRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::EgyptRelationsUAE = 0;
int StartNewGameRelationsBuild::EgyptRelationsYemen = 0;
int StartNewGameRelationsBuild::EgyptRelationsOman = 0;
int StartNewGameRelationsBuild::EgyptRelationsQatar = 0;
int StartNewGameRelationsBuild::EgyptRelationsIsrael = 0;
int StartNewGameRelationsBuild::EgyptRelationsBahrain = 0;
int StartNewGameRelationsBuild::EgyptRelationsCyprus = 0;
// Palestine (2) with the 15 higher ids; its pair with Egypt is in the group above. From here on a
// country's relations are spread over several groups, so go through keptLevel to read them by id.
// Six of these follow the band: Syria, Jordan, Saudi Arabia, the UAE, Yemen and Israel.
int StartNewGameRelationsBuild::PalestineRelationsIran = 0;
int StartNewGameRelationsBuild::PalestineRelationsLebanon = 0;
int StartNewGameRelationsBuild::PalestineRelationsSyria = 0;
int StartNewGameRelationsBuild::PalestineRelationsTurkey = 0;
int StartNewGameRelationsBuild::PalestineRelationsJordan = 0;
int StartNewGameRelationsBuild::PalestineRelationsIraq = 0;
int StartNewGameRelationsBuild::PalestineRelationsKuwait = 0;
int StartNewGameRelationsBuild::PalestineRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::PalestineRelationsUAE = 0;
int StartNewGameRelationsBuild::PalestineRelationsYemen = 0;
int StartNewGameRelationsBuild::PalestineRelationsOman = 0;
int StartNewGameRelationsBuild::PalestineRelationsQatar = 0;
int StartNewGameRelationsBuild::PalestineRelationsIsrael = 0;
int StartNewGameRelationsBuild::PalestineRelationsBahrain = 0;
int StartNewGameRelationsBuild::PalestineRelationsCyprus = 0;
// Iran (3) with the 14 higher ids. Eight follow the band: Turkey, Jordan, Iraq, Kuwait, Saudi
// Arabia, the UAE, Israel and Bahrain. A rule may carry the two names the other way round:
// IranRelationsBahrain is filled by Relations::BahrainRelationsIran. That is harmless, since a
// level has no direction.
int StartNewGameRelationsBuild::IranRelationsLebanon = 0;
int StartNewGameRelationsBuild::IranRelationsSyria = 0;
int StartNewGameRelationsBuild::IranRelationsTurkey = 0;
int StartNewGameRelationsBuild::IranRelationsJordan = 0;
int StartNewGameRelationsBuild::IranRelationsIraq = 0;
int StartNewGameRelationsBuild::IranRelationsKuwait = 0;
int StartNewGameRelationsBuild::IranRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::IranRelationsUAE = 0;
int StartNewGameRelationsBuild::IranRelationsYemen = 0;
int StartNewGameRelationsBuild::IranRelationsOman = 0;
int StartNewGameRelationsBuild::IranRelationsQatar = 0;
int StartNewGameRelationsBuild::IranRelationsIsrael = 0;
int StartNewGameRelationsBuild::IranRelationsBahrain = 0;
int StartNewGameRelationsBuild::IranRelationsCyprus = 0;
// Lebanon (4) with the 13 higher ids. Seven follow the band: Syria, Turkey, Jordan, Saudi Arabia,
// the UAE, Qatar and Israel.
int StartNewGameRelationsBuild::LebanonRelationsSyria = 0;
int StartNewGameRelationsBuild::LebanonRelationsTurkey = 0;
int StartNewGameRelationsBuild::LebanonRelationsJordan = 0;
int StartNewGameRelationsBuild::LebanonRelationsIraq = 0;
int StartNewGameRelationsBuild::LebanonRelationsKuwait = 0;
int StartNewGameRelationsBuild::LebanonRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::LebanonRelationsUAE = 0;
int StartNewGameRelationsBuild::LebanonRelationsYemen = 0;
int StartNewGameRelationsBuild::LebanonRelationsOman = 0;
int StartNewGameRelationsBuild::LebanonRelationsQatar = 0;
int StartNewGameRelationsBuild::LebanonRelationsIsrael = 0;
int StartNewGameRelationsBuild::LebanonRelationsBahrain = 0;
int StartNewGameRelationsBuild::LebanonRelationsCyprus = 0;
// Syria (5) with the 12 higher ids. Only Kuwait, Yemen, Oman and Cyprus have rules of their own;
// the other eight move with the difficulty.
int StartNewGameRelationsBuild::SyriaRelationsTurkey = 0;
int StartNewGameRelationsBuild::SyriaRelationsJordan = 0;
int StartNewGameRelationsBuild::SyriaRelationsIraq = 0;
int StartNewGameRelationsBuild::SyriaRelationsKuwait = 0;
int StartNewGameRelationsBuild::SyriaRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::SyriaRelationsUAE = 0;
int StartNewGameRelationsBuild::SyriaRelationsYemen = 0;
int StartNewGameRelationsBuild::SyriaRelationsOman = 0;
int StartNewGameRelationsBuild::SyriaRelationsQatar = 0;
int StartNewGameRelationsBuild::SyriaRelationsIsrael = 0;
int StartNewGameRelationsBuild::SyriaRelationsBahrain = 0;
int StartNewGameRelationsBuild::SyriaRelationsCyprus = 0;
// Turkey (6) with the 11 higher ids. Four follow the band: Jordan, Iraq, Israel and Cyprus. The
// last is the only pair of Cyprus that does; its other 15 have rules of their own.
int StartNewGameRelationsBuild::TurkeyRelationsJordan = 0;
int StartNewGameRelationsBuild::TurkeyRelationsIraq = 0;
int StartNewGameRelationsBuild::TurkeyRelationsKuwait = 0;
int StartNewGameRelationsBuild::TurkeyRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::TurkeyRelationsUAE = 0;
int StartNewGameRelationsBuild::TurkeyRelationsYemen = 0;
int StartNewGameRelationsBuild::TurkeyRelationsOman = 0;
int StartNewGameRelationsBuild::TurkeyRelationsQatar = 0;
int StartNewGameRelationsBuild::TurkeyRelationsIsrael = 0;
int StartNewGameRelationsBuild::TurkeyRelationsBahrain = 0;
int StartNewGameRelationsBuild::TurkeyRelationsCyprus = 0;
// Jordan (7) with the 10 higher ids. Saudi Arabia, the UAE, Bahrain and Cyprus have rules of their
// own; the other six follow the band.
int StartNewGameRelationsBuild::JordanRelationsIraq = 0;
int StartNewGameRelationsBuild::JordanRelationsKuwait = 0;
int StartNewGameRelationsBuild::JordanRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::JordanRelationsUAE = 0;
int StartNewGameRelationsBuild::JordanRelationsYemen = 0;
int StartNewGameRelationsBuild::JordanRelationsOman = 0;
int StartNewGameRelationsBuild::JordanRelationsQatar = 0;
int StartNewGameRelationsBuild::JordanRelationsIsrael = 0;
int StartNewGameRelationsBuild::JordanRelationsBahrain = 0;
int StartNewGameRelationsBuild::JordanRelationsCyprus = 0;
// Iraq (8) with the nine higher ids. Six follow the band; Oman, Bahrain and Cyprus do not.
int StartNewGameRelationsBuild::IraqRelationsKuwait = 0;
int StartNewGameRelationsBuild::IraqRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::IraqRelationsUAE = 0;
int StartNewGameRelationsBuild::IraqRelationsYemen = 0;
int StartNewGameRelationsBuild::IraqRelationsOman = 0;
int StartNewGameRelationsBuild::IraqRelationsQatar = 0;
int StartNewGameRelationsBuild::IraqRelationsIsrael = 0;
int StartNewGameRelationsBuild::IraqRelationsBahrain = 0;
int StartNewGameRelationsBuild::IraqRelationsCyprus = 0;
// Kuwait (9) with the eight higher ids, split evenly: Saudi Arabia, Yemen, Qatar and Israel follow
// the band, the UAE, Oman, Bahrain and Cyprus do not.
int StartNewGameRelationsBuild::KuwaitRelationsSaudiArabia = 0;
int StartNewGameRelationsBuild::KuwaitRelationsUAE = 0;
int StartNewGameRelationsBuild::KuwaitRelationsYemen = 0;
int StartNewGameRelationsBuild::KuwaitRelationsOman = 0;
int StartNewGameRelationsBuild::KuwaitRelationsQatar = 0;
int StartNewGameRelationsBuild::KuwaitRelationsIsrael = 0;
int StartNewGameRelationsBuild::KuwaitRelationsBahrain = 0;
int StartNewGameRelationsBuild::KuwaitRelationsCyprus = 0;
// Saudi Arabia (10) with the seven higher ids. The rules mostly shorten the name, so
// SaudiArabiaRelationsYemen is filled by Relations::SaudiRelationsYemen; find a field's rule
// through the pair table instead of searching for the same name. Yemen, Oman, Qatar and Israel
// follow the band.
int StartNewGameRelationsBuild::SaudiArabiaRelationsUAE = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsYemen = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsOman = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsQatar = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsIsrael = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsBahrain = 0;
int StartNewGameRelationsBuild::SaudiArabiaRelationsCyprus = 0;
// The UAE (11) with the six higher ids. Yemen, Oman and Qatar follow the band. Its pair with
// Israel does not, which Israel otherwise shares only with Bahrain and Cyprus.
int StartNewGameRelationsBuild::UAERelationsYemen = 0;
int StartNewGameRelationsBuild::UAERelationsOman = 0;
int StartNewGameRelationsBuild::UAERelationsQatar = 0;
int StartNewGameRelationsBuild::UAERelationsIsrael = 0;
int StartNewGameRelationsBuild::UAERelationsBahrain = 0;
int StartNewGameRelationsBuild::UAERelationsCyprus = 0;
// Yemen (12) with the five higher ids; all but Cyprus follow the band.
int StartNewGameRelationsBuild::YemenRelationsOman = 0;
int StartNewGameRelationsBuild::YemenRelationsQatar = 0;
int StartNewGameRelationsBuild::YemenRelationsIsrael = 0;
int StartNewGameRelationsBuild::YemenRelationsBahrain = 0;
int StartNewGameRelationsBuild::YemenRelationsCyprus = 0;
// Oman (13) with the four higher ids; Qatar and Israel follow the band.
int StartNewGameRelationsBuild::OmanRelationsQatar = 0;
int StartNewGameRelationsBuild::OmanRelationsIsrael = 0;
int StartNewGameRelationsBuild::OmanRelationsBahrain = 0;
int StartNewGameRelationsBuild::OmanRelationsCyprus = 0;
// Qatar (14) with the three higher ids; Israel and Bahrain follow the band.
int StartNewGameRelationsBuild::QatarRelationsIsrael = 0;
int StartNewGameRelationsBuild::QatarRelationsBahrain = 0;
int StartNewGameRelationsBuild::QatarRelationsCyprus = 0;
// Israel (15) with the two higher ids, neither following the band. Its 14 other pairs are in the
// groups above.
int StartNewGameRelationsBuild::IsraelRelationsBahrain = 0;
int StartNewGameRelationsBuild::IsraelRelationsCyprus = 0;
// The last pair, 16 with 17. Cyprus has the highest id, so it has no group of its own and closes
// each of the others.
int StartNewGameRelationsBuild::BahrainRelationsCyprus = 0;

namespace {

// This job's share of the 354 that buildTables adds to progressBar in all. Changing it alone
// shifts that total.
constexpr int kProgress = 10;

// A pair's level comes from exactly one of the two: its own rule, or a rule over the difficulty band.
struct Pair {
    // The ids of the pair, with c lower than k in every entry. The entries are filled by position,
    // so the order of these members has to match the table.
    int c, k;
    // Points at the pair's static field, so a level written through the table is the one the named
    // field then holds.
    int* kept;
    // Draws from random alone, so the difficulty has no direct part in it. Null in the 68 entries
    // that use the band.
    int (*own)(RandomSource& random);
    // Takes the band with the maximum before the minimum. Both are plain ints, so a swapped call
    // would still compile. Null in the 68 entries that have a rule of their own.
    int (*banded)(RandomSource& random, int difficultySelectedMax, int difficultySelectedMin);
};

// Every pair once, lower id first; the order only fixes the sequence of draws.
const std::array<Pair, 136>& pairs() {
    // Built on the first call and kept for the rest of the program. The size must match the number
    // of entries: with more the code doesn't compile, while with fewer the rest are filled with
    // null pointers, and BeginJob would write through a null kept. A new country with id 18 would
    // need 17 more entries, 153 in all, and a field for each.
    static const std::array<Pair, 136> list{
        {{1, 2, &StartNewGameRelationsBuild::EgyptRelationsPalestine, &Relations::EgyptRelationsPalestine, nullptr},
         {1, 3, &StartNewGameRelationsBuild::EgyptRelationsIran, nullptr, &Relations::EgyptRelationsIran},
         {1, 4, &StartNewGameRelationsBuild::EgyptRelationsLebanon, &Relations::EgyptRelationsLebanon, nullptr},
         {1, 5, &StartNewGameRelationsBuild::EgyptRelationsSyria, &Relations::EgyptRelationsSyria, nullptr},
         {1, 6, &StartNewGameRelationsBuild::EgyptRelationsTurkey, nullptr, &Relations::EgyptRelationsTurkey},
         {1, 7, &StartNewGameRelationsBuild::EgyptRelationsJordan, &Relations::EgyptRelationsJordan, nullptr},
         {1, 8, &StartNewGameRelationsBuild::EgyptRelationsIraq, &Relations::EgyptRelationsIraq, nullptr},
         {1, 9, &StartNewGameRelationsBuild::EgyptRelationsKuwait, &Relations::EgyptRelationsKuwait, nullptr},
         {1, 10, &StartNewGameRelationsBuild::EgyptRelationsSaudiArabia, &Relations::EgyptRelationsSaudiArabia,
          nullptr},
         {1, 11, &StartNewGameRelationsBuild::EgyptRelationsUAE, &Relations::EgyptRelationsUAE, nullptr},
         {1, 12, &StartNewGameRelationsBuild::EgyptRelationsYemen, nullptr, &Relations::EgyptRelationsYemen},
         {1, 13, &StartNewGameRelationsBuild::EgyptRelationsOman, &Relations::EgyptRelationsOman, nullptr},
         {1, 14, &StartNewGameRelationsBuild::EgyptRelationsQatar, &Relations::EgyptRelationsQatar, nullptr},
         {1, 15, &StartNewGameRelationsBuild::EgyptRelationsIsrael, nullptr, &Relations::EgyptRelationsIsrael},
         {1, 16, &StartNewGameRelationsBuild::EgyptRelationsBahrain, &Relations::EgyptRelationsBahrain, nullptr},
         {1, 17, &StartNewGameRelationsBuild::EgyptRelationsCyprus, &Relations::EgyptRelationsCyprus, nullptr},
         {2, 3, &StartNewGameRelationsBuild::PalestineRelationsIran, &Relations::IranRelationsPalestine, nullptr},
         {2, 4, &StartNewGameRelationsBuild::PalestineRelationsLebanon, &Relations::LebanonRelationsPalestine, nullptr},
         {2, 5, &StartNewGameRelationsBuild::PalestineRelationsSyria, nullptr, &Relations::PalestineRelationsSyria},
         {2, 6, &StartNewGameRelationsBuild::PalestineRelationsTurkey, &Relations::PalestineRelationsTurkey, nullptr},
         {2, 7, &StartNewGameRelationsBuild::PalestineRelationsJordan, nullptr, &Relations::JordanRelationsPalestine},
         {2, 8, &StartNewGameRelationsBuild::PalestineRelationsIraq, &Relations::IraqRelationsPalestine, nullptr},
         {2, 9, &StartNewGameRelationsBuild::PalestineRelationsKuwait, &Relations::KuwaitRelationsPalestine, nullptr},
         {2, 10, &StartNewGameRelationsBuild::PalestineRelationsSaudiArabia, nullptr,
          &Relations::PalestineRelationsSaudi},
         {2, 11, &StartNewGameRelationsBuild::PalestineRelationsUAE, nullptr, &Relations::PalestineRelationsUAE},
         {2, 12, &StartNewGameRelationsBuild::PalestineRelationsYemen, nullptr, &Relations::PalestineRelationsYemen},
         {2, 13, &StartNewGameRelationsBuild::PalestineRelationsOman, &Relations::OmanRelationsPalestine, nullptr},
         {2, 14, &StartNewGameRelationsBuild::PalestineRelationsQatar, &Relations::PalestineRelationsQatar, nullptr},
         {2, 15, &StartNewGameRelationsBuild::PalestineRelationsIsrael, nullptr, &Relations::IsraelRelationsPalestine},
         {2, 16, &StartNewGameRelationsBuild::PalestineRelationsBahrain, &Relations::BahrainRelationsPalestine,
          nullptr},
         {2, 17, &StartNewGameRelationsBuild::PalestineRelationsCyprus, &Relations::CyprusRelationsPalestine, nullptr},
         {3, 4, &StartNewGameRelationsBuild::IranRelationsLebanon, &Relations::IranRelationsLebanon, nullptr},
         {3, 5, &StartNewGameRelationsBuild::IranRelationsSyria, &Relations::IranRelationsSyria, nullptr},
         {3, 6, &StartNewGameRelationsBuild::IranRelationsTurkey, nullptr, &Relations::IranRelationsTurkey},
         {3, 7, &StartNewGameRelationsBuild::IranRelationsJordan, nullptr, &Relations::IranRelationsJordan},
         {3, 8, &StartNewGameRelationsBuild::IranRelationsIraq, nullptr, &Relations::IranRelationsIraq},
         {3, 9, &StartNewGameRelationsBuild::IranRelationsKuwait, nullptr, &Relations::IranRelationsKuwait},
         {3, 10, &StartNewGameRelationsBuild::IranRelationsSaudiArabia, nullptr, &Relations::IranRelationsSaudi},
         {3, 11, &StartNewGameRelationsBuild::IranRelationsUAE, nullptr, &Relations::IranRelationsUAE},
         {3, 12, &StartNewGameRelationsBuild::IranRelationsYemen, &Relations::IranRelationsYemen, nullptr},
         {3, 13, &StartNewGameRelationsBuild::IranRelationsOman, &Relations::IranRelationsOman, nullptr},
         {3, 14, &StartNewGameRelationsBuild::IranRelationsQatar, &Relations::IranRelationsQatar, nullptr},
         {3, 15, &StartNewGameRelationsBuild::IranRelationsIsrael, nullptr, &Relations::IranRelationsIsrael},
         {3, 16, &StartNewGameRelationsBuild::IranRelationsBahrain, nullptr, &Relations::BahrainRelationsIran},
         {3, 17, &StartNewGameRelationsBuild::IranRelationsCyprus, &Relations::CyprusRelationsIran, nullptr},
         {4, 5, &StartNewGameRelationsBuild::LebanonRelationsSyria, nullptr, &Relations::LebanonRelationsSyria},
         {4, 6, &StartNewGameRelationsBuild::LebanonRelationsTurkey, nullptr, &Relations::LebanonRelationsTurkey},
         {4, 7, &StartNewGameRelationsBuild::LebanonRelationsJordan, nullptr, &Relations::JordanRelationsLebanon},
         {4, 8, &StartNewGameRelationsBuild::LebanonRelationsIraq, &Relations::IraqRelationsLebanon, nullptr},
         {4, 9, &StartNewGameRelationsBuild::LebanonRelationsKuwait, &Relations::KuwaitRelationsLebanon, nullptr},
         {4, 10, &StartNewGameRelationsBuild::LebanonRelationsSaudiArabia, nullptr, &Relations::LebanonRelationsSaudi},
         {4, 11, &StartNewGameRelationsBuild::LebanonRelationsUAE, nullptr, &Relations::LebanonRelationsUAE},
         {4, 12, &StartNewGameRelationsBuild::LebanonRelationsYemen, &Relations::LebanonRelationsYemen, nullptr},
         {4, 13, &StartNewGameRelationsBuild::LebanonRelationsOman, &Relations::LebanonRelationsOman, nullptr},
         {4, 14, &StartNewGameRelationsBuild::LebanonRelationsQatar, nullptr, &Relations::LebanonRelationsQatar},
         {4, 15, &StartNewGameRelationsBuild::LebanonRelationsIsrael, nullptr, &Relations::IsraelRelationsLebanon},
         {4, 16, &StartNewGameRelationsBuild::LebanonRelationsBahrain, &Relations::BahrainRelationsLebanon, nullptr},
         {4, 17, &StartNewGameRelationsBuild::LebanonRelationsCyprus, &Relations::CyprusRelationsLebanon, nullptr},
         {5, 6, &StartNewGameRelationsBuild::SyriaRelationsTurkey, nullptr, &Relations::SyriaRelationsTurkey},
         {5, 7, &StartNewGameRelationsBuild::SyriaRelationsJordan, nullptr, &Relations::JordanRelationsSyria},
         {5, 8, &StartNewGameRelationsBuild::SyriaRelationsIraq, nullptr, &Relations::IraqRelationsSyria},
         {5, 9, &StartNewGameRelationsBuild::SyriaRelationsKuwait, &Relations::KuwaitRelationsSyria, nullptr},
         {5, 10, &StartNewGameRelationsBuild::SyriaRelationsSaudiArabia, nullptr, &Relations::SaudiRelationsSyria},
         {5, 11, &StartNewGameRelationsBuild::SyriaRelationsUAE, nullptr, &Relations::SyriaRelationsUAE},
         {5, 12, &StartNewGameRelationsBuild::SyriaRelationsYemen, &Relations::SyriaRelationsYemen, nullptr},
         {5, 13, &StartNewGameRelationsBuild::SyriaRelationsOman, &Relations::OmanRelationsSyria, nullptr},
         {5, 14, &StartNewGameRelationsBuild::SyriaRelationsQatar, nullptr, &Relations::QatarRelationsSyria},
         {5, 15, &StartNewGameRelationsBuild::SyriaRelationsIsrael, nullptr, &Relations::IsraelRelationsSyria},
         {5, 16, &StartNewGameRelationsBuild::SyriaRelationsBahrain, nullptr, &Relations::BahrainRelationsSyria},
         {5, 17, &StartNewGameRelationsBuild::SyriaRelationsCyprus, &Relations::CyprusRelationsSyria, nullptr},
         {6, 7, &StartNewGameRelationsBuild::TurkeyRelationsJordan, nullptr, &Relations::JordanRelationsTurkey},
         {6, 8, &StartNewGameRelationsBuild::TurkeyRelationsIraq, nullptr, &Relations::IraqRelationsTurkey},
         {6, 9, &StartNewGameRelationsBuild::TurkeyRelationsKuwait, &Relations::KuwaitRelationsTurkey, nullptr},
         {6, 10, &StartNewGameRelationsBuild::TurkeyRelationsSaudiArabia, &Relations::SaudiRelationsTurkey, nullptr},
         {6, 11, &StartNewGameRelationsBuild::TurkeyRelationsUAE, &Relations::TurkeyRelationsUAE, nullptr},
         {6, 12, &StartNewGameRelationsBuild::TurkeyRelationsYemen, &Relations::TurkeyRelationsYemen, nullptr},
         {6, 13, &StartNewGameRelationsBuild::TurkeyRelationsOman, &Relations::OmanRelationsTurkey, nullptr},
         {6, 14, &StartNewGameRelationsBuild::TurkeyRelationsQatar, &Relations::QatarRelationsTurkey, nullptr},
         {6, 15, &StartNewGameRelationsBuild::TurkeyRelationsIsrael, nullptr, &Relations::IsraelRelationsTurkey},
         {6, 16, &StartNewGameRelationsBuild::TurkeyRelationsBahrain, &Relations::BahrainRelationsTurkey, nullptr},
         {6, 17, &StartNewGameRelationsBuild::TurkeyRelationsCyprus, nullptr, &Relations::CyprusRelationsTurkey},
         {7, 8, &StartNewGameRelationsBuild::JordanRelationsIraq, nullptr, &Relations::IraqRelationsJordan},
         {7, 9, &StartNewGameRelationsBuild::JordanRelationsKuwait, nullptr, &Relations::JordanRelationsKuwait},
         {7, 10, &StartNewGameRelationsBuild::JordanRelationsSaudiArabia, &Relations::JordanRelationsSaudi, nullptr},
         {7, 11, &StartNewGameRelationsBuild::JordanRelationsUAE, &Relations::JordanRelationsUAE, nullptr},
         {7, 12, &StartNewGameRelationsBuild::JordanRelationsYemen, nullptr, &Relations::JordanRelationsYemen},
         {7, 13, &StartNewGameRelationsBuild::JordanRelationsOman, nullptr, &Relations::JordanRelationsOman},
         {7, 14, &StartNewGameRelationsBuild::JordanRelationsQatar, nullptr, &Relations::JordanRelationsQatar},
         {7, 15, &StartNewGameRelationsBuild::JordanRelationsIsrael, nullptr, &Relations::IsraelRelationsJordan},
         {7, 16, &StartNewGameRelationsBuild::JordanRelationsBahrain, &Relations::BahrainRelationsJordan, nullptr},
         {7, 17, &StartNewGameRelationsBuild::JordanRelationsCyprus, &Relations::CyprusRelationsJordan, nullptr},
         {8, 9, &StartNewGameRelationsBuild::IraqRelationsKuwait, nullptr, &Relations::IraqRelationsKuwait},
         {8, 10, &StartNewGameRelationsBuild::IraqRelationsSaudiArabia, nullptr, &Relations::IraqRelationsSaudi},
         {8, 11, &StartNewGameRelationsBuild::IraqRelationsUAE, nullptr, &Relations::IraqRelationsUAE},
         {8, 12, &StartNewGameRelationsBuild::IraqRelationsYemen, nullptr, &Relations::IraqRelationsYemen},
         {8, 13, &StartNewGameRelationsBuild::IraqRelationsOman, &Relations::IraqRelationsOman, nullptr},
         {8, 14, &StartNewGameRelationsBuild::IraqRelationsQatar, nullptr, &Relations::IraqRelationsQatar},
         {8, 15, &StartNewGameRelationsBuild::IraqRelationsIsrael, nullptr, &Relations::IraqRelationsIsrael},
         {8, 16, &StartNewGameRelationsBuild::IraqRelationsBahrain, &Relations::BahrainRelationsIraq, nullptr},
         {8, 17, &StartNewGameRelationsBuild::IraqRelationsCyprus, &Relations::CyprusRelationsIraq, nullptr},
         {9, 10, &StartNewGameRelationsBuild::KuwaitRelationsSaudiArabia, nullptr, &Relations::KuwaitRelationsSaudi},
         {9, 11, &StartNewGameRelationsBuild::KuwaitRelationsUAE, &Relations::KuwaitRelationsUAE, nullptr},
         {9, 12, &StartNewGameRelationsBuild::KuwaitRelationsYemen, nullptr, &Relations::KuwaitRelationsYemen},
         {9, 13, &StartNewGameRelationsBuild::KuwaitRelationsOman, &Relations::KuwaitRelationsOman, nullptr},
         {9, 14, &StartNewGameRelationsBuild::KuwaitRelationsQatar, nullptr, &Relations::KuwaitRelationsQatar},
         {9, 15, &StartNewGameRelationsBuild::KuwaitRelationsIsrael, nullptr, &Relations::IsraelRelationsKuwait},
         {9, 16, &StartNewGameRelationsBuild::KuwaitRelationsBahrain, &Relations::BahrainRelationsKuwait, nullptr},
         {9, 17, &StartNewGameRelationsBuild::KuwaitRelationsCyprus, &Relations::CyprusRelationsKuwait, nullptr},
         {10, 11, &StartNewGameRelationsBuild::SaudiArabiaRelationsUAE, &Relations::SaudiRelationsUAE, nullptr},
         {10, 12, &StartNewGameRelationsBuild::SaudiArabiaRelationsYemen, nullptr, &Relations::SaudiRelationsYemen},
         {10, 13, &StartNewGameRelationsBuild::SaudiArabiaRelationsOman, nullptr, &Relations::OmanRelationsSaudi},
         {10, 14, &StartNewGameRelationsBuild::SaudiArabiaRelationsQatar, nullptr, &Relations::QatarRelationsSaudi},
         {10, 15, &StartNewGameRelationsBuild::SaudiArabiaRelationsIsrael, nullptr, &Relations::IsraelRelationsSaudi},
         {10, 16, &StartNewGameRelationsBuild::SaudiArabiaRelationsBahrain, &Relations::BahrainRelationsSaudi, nullptr},
         {10, 17, &StartNewGameRelationsBuild::SaudiArabiaRelationsCyprus, &Relations::CyprusRelationsSaudi, nullptr},
         {11, 12, &StartNewGameRelationsBuild::UAERelationsYemen, nullptr, &Relations::UAERelationsYemen},
         {11, 13, &StartNewGameRelationsBuild::UAERelationsOman, nullptr, &Relations::OmanRelationsUAE},
         {11, 14, &StartNewGameRelationsBuild::UAERelationsQatar, nullptr, &Relations::QatarRelationsUAE},
         {11, 15, &StartNewGameRelationsBuild::UAERelationsIsrael, &Relations::IsraelRelationsUAE, nullptr},
         {11, 16, &StartNewGameRelationsBuild::UAERelationsBahrain, &Relations::BahrainRelationsUAE, nullptr},
         {11, 17, &StartNewGameRelationsBuild::UAERelationsCyprus, &Relations::CyprusRelationsUAE, nullptr},
         {12, 13, &StartNewGameRelationsBuild::YemenRelationsOman, nullptr, &Relations::OmanRelationsYemen},
         {12, 14, &StartNewGameRelationsBuild::YemenRelationsQatar, nullptr, &Relations::QatarRelationsYemen},
         {12, 15, &StartNewGameRelationsBuild::YemenRelationsIsrael, nullptr, &Relations::IsraelRelationsYemen},
         {12, 16, &StartNewGameRelationsBuild::YemenRelationsBahrain, nullptr, &Relations::BahrainRelationsYemen},
         {12, 17, &StartNewGameRelationsBuild::YemenRelationsCyprus, &Relations::CyprusRelationsYemen, nullptr},
         {13, 14, &StartNewGameRelationsBuild::OmanRelationsQatar, nullptr, &Relations::OmanRelationsQatar},
         {13, 15, &StartNewGameRelationsBuild::OmanRelationsIsrael, nullptr, &Relations::IsraelRelationsOman},
         {13, 16, &StartNewGameRelationsBuild::OmanRelationsBahrain, &Relations::BahrainRelationsOman, nullptr},
         {13, 17, &StartNewGameRelationsBuild::OmanRelationsCyprus, &Relations::CyprusRelationsOman, nullptr},
         {14, 15, &StartNewGameRelationsBuild::QatarRelationsIsrael, nullptr, &Relations::IsraelRelationsQatar},
         {14, 16, &StartNewGameRelationsBuild::QatarRelationsBahrain, nullptr, &Relations::BahrainRelationsQatar},
         {14, 17, &StartNewGameRelationsBuild::QatarRelationsCyprus, &Relations::CyprusRelationsQatar, nullptr},
         {15, 16, &StartNewGameRelationsBuild::IsraelRelationsBahrain, &Relations::BahrainRelationsIsrael, nullptr},
         {15, 17, &StartNewGameRelationsBuild::IsraelRelationsCyprus, &Relations::CyprusRelationsIsrael, nullptr},
         {16, 17, &StartNewGameRelationsBuild::BahrainRelationsCyprus, &Relations::BahrainRelationsCyprus, nullptr}}};
    return list;
}

}  // namespace

// Finds the level of two countries in either order by a linear search of the pair table. It reads
// the static fields and not the stored rows, so it gives what BeginJob drew, and 0 for a valid
// pair before the first draw.
int StartNewGameRelationsBuild::keptLevel(int c, int k) {
    // Turns away ids that are not countries, among them 0, the index of the placeholder row. The
    // caller gets 0 and not an error.
    if (!countries::isCountry(c) || !countries::isCountry(k)) return 0;
    // The table has no entry for a country with itself, so the diagonal is settled before the
    // search. Without this line the search would run to its end and the diagonal would be 0.
    if (c == k) return RelationEntry::Independent;
    for (const Pair& p : pairs()) {
        // Entries hold the lower id first, so both orders are tested. keptLevel(3, 1) matches the
        // entry {1, 3} through the second half and returns EgyptRelationsIran, just as
        // keptLevel(1, 3) does through the first. This is what makes the stored rows symmetric.
        if ((p.c == c && p.k == k) || (p.c == k && p.k == c)) return *p.kept;
    }
    // Reached only if a pair is missing from the table; with all 136 entries there, every two
    // different countries are found above.
    return 0;
}

// Works in two steps: all levels are drawn into the fields first, then the rows are built from
// them. The rows can't be filled while drawing, because country 1's row needs 16 levels but
// country 17's needs one from each of the other groups. The rows are appended to db, so this is
// meant to run once for each new store.
void StartNewGameRelationsBuild::BeginJob(Database& db, RandomSource& random) {
    // Each entry makes exactly one call, to its own rule if it has one and else to the banded rule
    // with the current band. An entry with neither would call through a null pointer. The level is
    // stored as the rule returns it, with no range check here, so keeping it a valid level is up
    // to the rule.
    for (const Pair& p : pairs())
        *p.kept = p.own ? p.own(random)
                        : p.banded(random, StartNewGame::difficultySelectedMax, StartNewGame::difficultySelectedMin);
    // Row 0 belongs to no country and stays all zeros. It goes in first, so the rows are added in
    // the order of their ids, starting from 0.
    db.addRelationsData(std::make_shared<TblRelations>(0, db.getFreshArray()));
    for (int c : countries::all()) {
        // Each country gets an array of its own, so filling one row can't change the levels of a
        // row already added.
        IntArray row = db.getFreshArray();
        // The country's id is the index, so entry 0 is never written and keeps its 0. Over all
        // rows this fills 17 * 17 = 289 cells: 17 on the diagonal and 272 for the pairs, each of
        // the 136 fields landing in two rows. For the pair of 1 and 3, that is entry 3 of row 1
        // and entry 1 of row 3.
        for (int k : countries::all()) row[static_cast<std::size_t>(k)] = keptLevel(c, k);
        // Added only once the row is full, so the store gets no half-filled row.
        db.addRelationsData(std::make_shared<TblRelations>(c, row));
    }
    // Counted once for the whole job, after the last row, and not for each country.
    StartNewGame::progressBar += kProgress;
}
