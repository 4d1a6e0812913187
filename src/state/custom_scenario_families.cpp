/*
 * Lets code work on the numbered field families of the scenario editor by index instead of by
 * spelled-out field name. Two constant tables hold pointers to members of ScenarioEditorFields,
 * one row per alliance or relation group, so a loop over the rows can apply the same steps to each
 * family on whichever editor object it is given. Two small helpers read and write per-country
 * marks in an integer array indexed by country id. They share the rule that an invalid country is
 * ignored, and the writer brings the array to the size that the ids need.
 */
#include "state/custom_scenario_families.h"

#include "state/countries.h"
#include "state/handler/scenario_editor_fields.h"

namespace {

using H = ScenarioEditorFields;

}  // namespace

// Row n - 1 describes alliance n, so alliance 3 is at index 2 and its fields are the ones numbered
// 3. A row holds no values, only which member to use; the value comes from applying the pointer to
// an editor object, as in fields.*pointer. The nested list follows the same pattern: its entry 0
// is the member ending in Selected1 and entry 29 the one ending in Selected30.
const std::array<ScenarioAlliance, 5>& scenarioAlliances() {
    // The entries are matched to the members of ScenarioAlliance by position, so each row must
    // keep the same order. Two pointers of the same type that trade places, or a digit copied
    // wrongly from another row, still compile and make one alliance read or change the fields of
    // another. If the array size is raised without adding a row, the last row is left with null
    // member pointers, which must not be applied to an object.
    static const std::array<ScenarioAlliance, 5> table{{
        {&H::allianceType1,
         &H::allianceMembers1,
         &H::allianceName1,
         &H::selectedCountriesAlliance1,
         &H::allianceCountries1,
         {&H::a1Selected1,  &H::a1Selected2,  &H::a1Selected3,  &H::a1Selected4,  &H::a1Selected5,  &H::a1Selected6,
          &H::a1Selected7,  &H::a1Selected8,  &H::a1Selected9,  &H::a1Selected10, &H::a1Selected11, &H::a1Selected12,
          &H::a1Selected13, &H::a1Selected14, &H::a1Selected15, &H::a1Selected16, &H::a1Selected17, &H::a1Selected18,
          &H::a1Selected19, &H::a1Selected20, &H::a1Selected21, &H::a1Selected22, &H::a1Selected23, &H::a1Selected24,
          &H::a1Selected25, &H::a1Selected26, &H::a1Selected27, &H::a1Selected28, &H::a1Selected29, &H::a1Selected30}},
        {&H::allianceType2,
         &H::allianceMembers2,
         &H::allianceName2,
         &H::selectedCountriesAlliance2,
         &H::allianceCountries2,
         {&H::a2Selected1,  &H::a2Selected2,  &H::a2Selected3,  &H::a2Selected4,  &H::a2Selected5,  &H::a2Selected6,
          &H::a2Selected7,  &H::a2Selected8,  &H::a2Selected9,  &H::a2Selected10, &H::a2Selected11, &H::a2Selected12,
          &H::a2Selected13, &H::a2Selected14, &H::a2Selected15, &H::a2Selected16, &H::a2Selected17, &H::a2Selected18,
          &H::a2Selected19, &H::a2Selected20, &H::a2Selected21, &H::a2Selected22, &H::a2Selected23, &H::a2Selected24,
          &H::a2Selected25, &H::a2Selected26, &H::a2Selected27, &H::a2Selected28, &H::a2Selected29, &H::a2Selected30}},
        {&H::allianceType3,
         &H::allianceMembers3,
         &H::allianceName3,
         &H::selectedCountriesAlliance3,
         &H::allianceCountries3,
         {&H::a3Selected1,  &H::a3Selected2,  &H::a3Selected3,  &H::a3Selected4,  &H::a3Selected5,  &H::a3Selected6,
          &H::a3Selected7,  &H::a3Selected8,  &H::a3Selected9,  &H::a3Selected10, &H::a3Selected11, &H::a3Selected12,
          &H::a3Selected13, &H::a3Selected14, &H::a3Selected15, &H::a3Selected16, &H::a3Selected17, &H::a3Selected18,
          &H::a3Selected19, &H::a3Selected20, &H::a3Selected21, &H::a3Selected22, &H::a3Selected23, &H::a3Selected24,
          &H::a3Selected25, &H::a3Selected26, &H::a3Selected27, &H::a3Selected28, &H::a3Selected29, &H::a3Selected30}},
        {&H::allianceType4,
         &H::allianceMembers4,
         &H::allianceName4,
         &H::selectedCountriesAlliance4,
         &H::allianceCountries4,
         {&H::a4Selected1,  &H::a4Selected2,  &H::a4Selected3,  &H::a4Selected4,  &H::a4Selected5,  &H::a4Selected6,
          &H::a4Selected7,  &H::a4Selected8,  &H::a4Selected9,  &H::a4Selected10, &H::a4Selected11, &H::a4Selected12,
          &H::a4Selected13, &H::a4Selected14, &H::a4Selected15, &H::a4Selected16, &H::a4Selected17, &H::a4Selected18,
          &H::a4Selected19, &H::a4Selected20, &H::a4Selected21, &H::a4Selected22, &H::a4Selected23, &H::a4Selected24,
          &H::a4Selected25, &H::a4Selected26, &H::a4Selected27, &H::a4Selected28, &H::a4Selected29, &H::a4Selected30}},
        {&H::allianceType5,
         &H::allianceMembers5,
         &H::allianceName5,
         &H::selectedCountriesAlliance5,
         &H::allianceCountries5,
         {&H::a5Selected1,  &H::a5Selected2,  &H::a5Selected3,  &H::a5Selected4,  &H::a5Selected5,  &H::a5Selected6,
          &H::a5Selected7,  &H::a5Selected8,  &H::a5Selected9,  &H::a5Selected10, &H::a5Selected11, &H::a5Selected12,
          &H::a5Selected13, &H::a5Selected14, &H::a5Selected15, &H::a5Selected16, &H::a5Selected17, &H::a5Selected18,
          &H::a5Selected19, &H::a5Selected20, &H::a5Selected21, &H::a5Selected22, &H::a5Selected23, &H::a5Selected24,
          &H::a5Selected25, &H::a5Selected26, &H::a5Selected27, &H::a5Selected28, &H::a5Selected29, &H::a5Selected30}},
    }};
    // The table is a function-local static, so the reference stays valid until the program ends
    // and repeated calls give the same table.
    return table;
}

// Works like the alliance table but with ten rows of ten selection members each: group 10 is at
// index 9, and its last selection member, r10Selected10, is at index 9 of the nested list. That
// list is shorter than the range of country ids, so it can't be indexed by country; ids 10 to 17
// would fall past its end.
const std::array<ScenarioRelationGroup, 10>& scenarioRelationGroups() {
    // Here too the position decides the meaning: type, target, total, text, the two country
    // members, then the selection list. The row number shows up in each name of a row, which is
    // the quickest way to check a new or edited one.
    static const std::array<ScenarioRelationGroup, 10> table{{
        {&H::relationsType1,
         &H::relationsTarget1,
         &H::totalCountries1,
         &H::relationsTxt1,
         &H::selectedCountriesRelations1,
         &H::relationsCountries1,
         {&H::r1Selected1, &H::r1Selected2, &H::r1Selected3, &H::r1Selected4, &H::r1Selected5, &H::r1Selected6,
          &H::r1Selected7, &H::r1Selected8, &H::r1Selected9, &H::r1Selected10}},
        {&H::relationsType2,
         &H::relationsTarget2,
         &H::totalCountries2,
         &H::relationsTxt2,
         &H::selectedCountriesRelations2,
         &H::relationsCountries2,
         {&H::r2Selected1, &H::r2Selected2, &H::r2Selected3, &H::r2Selected4, &H::r2Selected5, &H::r2Selected6,
          &H::r2Selected7, &H::r2Selected8, &H::r2Selected9, &H::r2Selected10}},
        {&H::relationsType3,
         &H::relationsTarget3,
         &H::totalCountries3,
         &H::relationsTxt3,
         &H::selectedCountriesRelations3,
         &H::relationsCountries3,
         {&H::r3Selected1, &H::r3Selected2, &H::r3Selected3, &H::r3Selected4, &H::r3Selected5, &H::r3Selected6,
          &H::r3Selected7, &H::r3Selected8, &H::r3Selected9, &H::r3Selected10}},
        {&H::relationsType4,
         &H::relationsTarget4,
         &H::totalCountries4,
         &H::relationsTxt4,
         &H::selectedCountriesRelations4,
         &H::relationsCountries4,
         {&H::r4Selected1, &H::r4Selected2, &H::r4Selected3, &H::r4Selected4, &H::r4Selected5, &H::r4Selected6,
          &H::r4Selected7, &H::r4Selected8, &H::r4Selected9, &H::r4Selected10}},
        {&H::relationsType5,
         &H::relationsTarget5,
         &H::totalCountries5,
         &H::relationsTxt5,
         &H::selectedCountriesRelations5,
         &H::relationsCountries5,
         {&H::r5Selected1, &H::r5Selected2, &H::r5Selected3, &H::r5Selected4, &H::r5Selected5, &H::r5Selected6,
          &H::r5Selected7, &H::r5Selected8, &H::r5Selected9, &H::r5Selected10}},
        {&H::relationsType6,
         &H::relationsTarget6,
         &H::totalCountries6,
         &H::relationsTxt6,
         &H::selectedCountriesRelations6,
         &H::relationsCountries6,
         {&H::r6Selected1, &H::r6Selected2, &H::r6Selected3, &H::r6Selected4, &H::r6Selected5, &H::r6Selected6,
          &H::r6Selected7, &H::r6Selected8, &H::r6Selected9, &H::r6Selected10}},
        {&H::relationsType7,
         &H::relationsTarget7,
         &H::totalCountries7,
         &H::relationsTxt7,
         &H::selectedCountriesRelations7,
         &H::relationsCountries7,
         {&H::r7Selected1, &H::r7Selected2, &H::r7Selected3, &H::r7Selected4, &H::r7Selected5, &H::r7Selected6,
          &H::r7Selected7, &H::r7Selected8, &H::r7Selected9, &H::r7Selected10}},
        {&H::relationsType8,
         &H::relationsTarget8,
         &H::totalCountries8,
         &H::relationsTxt8,
         &H::selectedCountriesRelations8,
         &H::relationsCountries8,
         {&H::r8Selected1, &H::r8Selected2, &H::r8Selected3, &H::r8Selected4, &H::r8Selected5, &H::r8Selected6,
          &H::r8Selected7, &H::r8Selected8, &H::r8Selected9, &H::r8Selected10}},
        {&H::relationsType9,
         &H::relationsTarget9,
         &H::totalCountries9,
         &H::relationsTxt9,
         &H::selectedCountriesRelations9,
         &H::relationsCountries9,
         {&H::r9Selected1, &H::r9Selected2, &H::r9Selected3, &H::r9Selected4, &H::r9Selected5, &H::r9Selected6,
          &H::r9Selected7, &H::r9Selected8, &H::r9Selected9, &H::r9Selected10}},
        {&H::relationsType10,
         &H::relationsTarget10,
         &H::totalCountries10,
         &H::relationsTxt10,
         &H::selectedCountriesRelations10,
         &H::relationsCountries10,
         {&H::r10Selected1, &H::r10Selected2, &H::r10Selected3, &H::r10Selected4, &H::r10Selected5, &H::r10Selected6,
          &H::r10Selected7, &H::r10Selected8, &H::r10Selected9, &H::r10Selected10}},
    }};
    return table;
}

// Gives the mark of a country, or 0 when there is none to read, so a caller can't tell a stored 0
// from an invalid country or an array that is too short. An empty array therefore reads as 0 for
// each country, with no set-up needed before the first read.
int scenarioMark(const IntArray& marks, int country) {
    // The size test is needed besides the range test because the array may not have been sized
    // yet. With 18 entries, country 17 passes since 17 is below 18; with 10 entries, country 9 is
    // read and country 10 gives 0. Id 0 is refused although the array has an entry 0, as that
    // entry stands for no country.
    if (!countries::isCountry(country) || static_cast<std::size_t>(country) >= marks.size()) return 0;
    return marks[static_cast<std::size_t>(country)];
}

// Stores a mark so that scenarioMark returns it for the same country. An invalid country returns
// before the size step, so the array then keeps both its contents and its length.
void setScenarioMark(IntArray& marks, int country, int value) {
    if (!countries::isCountry(country)) return;
    // Any length other than 18 (ids 0 to 17) is replaced by a new array of zeros, not extended, so
    // marks held in an array of another length are dropped at the first valid write. Writing 5 for
    // country 3 into an empty array leaves 18 entries with 5 at index 3 and 0 elsewhere. Without
    // this step the write below could land past the end.
    if (marks.size() != countries::kByCountry) marks = IntArray::zeros(countries::kByCountry);
    marks[static_cast<std::size_t>(country)] = value;
}
