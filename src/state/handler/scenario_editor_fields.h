/*
 * Keeps everything the custom scenario editor works on as flat, numbered fields: up to five
 * alliances and up to ten relation groups, followed by the editor's own state. The number in a
 * name is the link between fields, so the type, name, country array, name list and member slots of
 * alliance 3 all carry a 3. The struct has no methods and enforces nothing, so code that changes
 * one field of a set has to keep the others in step itself. Numbers start at 0 and texts start
 * empty.
 */
#pragma once
// Custom scenario editor: alliances, relation groups and the editor's state.
#include <string>
#include <vector>

#include "state/shared_array.h"

// Alliances and relation groups differ in size: 5 alliances of 30 slots make 150 slot fields, and
// 10 groups of 10 slots make 100. The limits exist only as field names, so a sixth alliance would
// need a whole new set of fields, and code that picks a field by number would need a new case.
struct ScenarioEditorFields {
    // Alliances.
    int alliancesNumber = 0, allianceType1 = 0, allianceType2 = 0, allianceType3 = 0, allianceType4 = 0,
        allianceType5 = 0;
    // Numbering starts at 1, as in the other alliance fields. Code that counts alliances from 0
    // has to add 1 before it picks a field.
    int allianceMembers1 = 0, allianceMembers2 = 0, allianceMembers3 = 0, allianceMembers4 = 0, allianceMembers5 = 0;
    // One name per alliance, separate from allianceCountries1 to allianceCountries5 below, which
    // hold the names of the members.
    std::string allianceName1, allianceName2, allianceName3, allianceName4, allianceName5;
    // These arrays exist beside the single slot fields a1Selected1 to a5Selected30. Nothing in
    // this struct copies one form to the other.
    IntArray selectedCountriesAlliance1, selectedCountriesAlliance2, selectedCountriesAlliance3,
        selectedCountriesAlliance4, selectedCountriesAlliance5;
    // The member names the editor hub lists, by alliance; never stored.
    std::vector<std::string> allianceCountries1, allianceCountries2, allianceCountries3, allianceCountries4,
        allianceCountries5;
    // Member slots of alliances 1 to 5.
    int a1Selected1 = 0, a1Selected2 = 0, a1Selected3 = 0, a1Selected4 = 0, a1Selected5 = 0, a1Selected6 = 0;
    // The digit after "a" is the alliance and the number at the end is the slot, so a1Selected12
    // is slot 12 of alliance 1. Six slots stand on a line, so each alliance takes exactly five
    // lines.
    int a1Selected7 = 0, a1Selected8 = 0, a1Selected9 = 0, a1Selected10 = 0, a1Selected11 = 0, a1Selected12 = 0;
    int a1Selected13 = 0, a1Selected14 = 0, a1Selected15 = 0, a1Selected16 = 0, a1Selected17 = 0, a1Selected18 = 0;
    int a1Selected19 = 0, a1Selected20 = 0, a1Selected21 = 0, a1Selected22 = 0, a1Selected23 = 0, a1Selected24 = 0;
    int a1Selected25 = 0, a1Selected26 = 0, a1Selected27 = 0, a1Selected28 = 0, a1Selected29 = 0, a1Selected30 = 0;
    // Alliance 2 starts again at slot 1. The slots are separate named members, not an array, so
    // code should not step from a1Selected30 to a2Selected1 by pointer arithmetic.
    int a2Selected1 = 0, a2Selected2 = 0, a2Selected3 = 0, a2Selected4 = 0, a2Selected5 = 0, a2Selected6 = 0;
    int a2Selected7 = 0, a2Selected8 = 0, a2Selected9 = 0, a2Selected10 = 0, a2Selected11 = 0, a2Selected12 = 0;
    int a2Selected13 = 0, a2Selected14 = 0, a2Selected15 = 0, a2Selected16 = 0, a2Selected17 = 0, a2Selected18 = 0;
    int a2Selected19 = 0, a2Selected20 = 0, a2Selected21 = 0, a2Selected22 = 0, a2Selected23 = 0, a2Selected24 = 0;
    int a2Selected25 = 0, a2Selected26 = 0, a2Selected27 = 0, a2Selected28 = 0, a2Selected29 = 0, a2Selected30 = 0;
    int a3Selected1 = 0, a3Selected2 = 0, a3Selected3 = 0, a3Selected4 = 0, a3Selected5 = 0, a3Selected6 = 0;
    int a3Selected7 = 0, a3Selected8 = 0, a3Selected9 = 0, a3Selected10 = 0, a3Selected11 = 0, a3Selected12 = 0;
    int a3Selected13 = 0, a3Selected14 = 0, a3Selected15 = 0, a3Selected16 = 0, a3Selected17 = 0, a3Selected18 = 0;
    int a3Selected19 = 0, a3Selected20 = 0, a3Selected21 = 0, a3Selected22 = 0, a3Selected23 = 0, a3Selected24 = 0;
    int a3Selected25 = 0, a3Selected26 = 0, a3Selected27 = 0, a3Selected28 = 0, a3Selected29 = 0, a3Selected30 = 0;
    int a4Selected1 = 0, a4Selected2 = 0, a4Selected3 = 0, a4Selected4 = 0, a4Selected5 = 0, a4Selected6 = 0;
    int a4Selected7 = 0, a4Selected8 = 0, a4Selected9 = 0, a4Selected10 = 0, a4Selected11 = 0, a4Selected12 = 0;
    int a4Selected13 = 0, a4Selected14 = 0, a4Selected15 = 0, a4Selected16 = 0, a4Selected17 = 0, a4Selected18 = 0;
    int a4Selected19 = 0, a4Selected20 = 0, a4Selected21 = 0, a4Selected22 = 0, a4Selected23 = 0, a4Selected24 = 0;
    int a4Selected25 = 0, a4Selected26 = 0, a4Selected27 = 0, a4Selected28 = 0, a4Selected29 = 0, a4Selected30 = 0;
    int a5Selected1 = 0, a5Selected2 = 0, a5Selected3 = 0, a5Selected4 = 0, a5Selected5 = 0, a5Selected6 = 0;
    int a5Selected7 = 0, a5Selected8 = 0, a5Selected9 = 0, a5Selected10 = 0, a5Selected11 = 0, a5Selected12 = 0;
    int a5Selected13 = 0, a5Selected14 = 0, a5Selected15 = 0, a5Selected16 = 0, a5Selected17 = 0, a5Selected18 = 0;
    int a5Selected19 = 0, a5Selected20 = 0, a5Selected21 = 0, a5Selected22 = 0, a5Selected23 = 0, a5Selected24 = 0;
    // Slot 30 is the last one for each alliance, so a 31st member has no field to go to.
    int a5Selected25 = 0, a5Selected26 = 0, a5Selected27 = 0, a5Selected28 = 0, a5Selected29 = 0, a5Selected30 = 0;
    // Relation groups.
    int relationsNumber = 0, relationsType1 = 0, relationsType2 = 0, relationsType3 = 0, relationsType4 = 0,
        relationsType5 = 0;
    // The declaration runs from the last types into the first target. relationsTarget1 belongs
    // with relationsType1, not with relationsType10 beside it.
    int relationsType6 = 0, relationsType7 = 0, relationsType8 = 0, relationsType9 = 0, relationsType10 = 0,
        relationsTarget1 = 0;
    int relationsTarget2 = 0, relationsTarget3 = 0, relationsTarget4 = 0, relationsTarget5 = 0, relationsTarget6 = 0,
        relationsTarget7 = 0;
    // Here the targets end and the totals begin. There is one total per relation group, 1 to 10,
    // and none for the five alliances.
    int relationsTarget8 = 0, relationsTarget9 = 0, relationsTarget10 = 0, totalCountries1 = 0, totalCountries2 = 0,
        totalCountries3 = 0;
    int totalCountries4 = 0, totalCountries5 = 0, totalCountries6 = 0, totalCountries7 = 0, totalCountries8 = 0,
        totalCountries9 = 0;
    int totalCountries10 = 0;
    // One text per relation group, split over two declarations, 1 to 6 here and 7 to 10 on the
    // next line.
    std::string relationsTxt1, relationsTxt2, relationsTxt3, relationsTxt4, relationsTxt5, relationsTxt6;
    std::string relationsTxt7, relationsTxt8, relationsTxt9, relationsTxt10;
    // Ten arrays, one per relation group, against five for the alliances. A number from 6 to 10 is
    // therefore valid here but has no alliance field.
    IntArray selectedCountriesRelations1, selectedCountriesRelations2, selectedCountriesRelations3,
        selectedCountriesRelations4, selectedCountriesRelations5, selectedCountriesRelations6;
    IntArray selectedCountriesRelations7, selectedCountriesRelations8, selectedCountriesRelations9,
        selectedCountriesRelations10;
    // The member names the editor hub lists, by group; never stored.
    std::vector<std::string> relationsCountries1, relationsCountries2, relationsCountries3, relationsCountries4,
        relationsCountries5, relationsCountries6, relationsCountries7, relationsCountries8, relationsCountries9,
        relationsCountries10;
    // Member slots of relation groups 1 to 10.
    int r1Selected1 = 0, r1Selected2 = 0, r1Selected3 = 0, r1Selected4 = 0, r1Selected5 = 0, r1Selected6 = 0;
    // A group has ten slots but a line holds six, so groups break in mid-line: group 1 ends here
    // at slot 10 and group 2 begins. The layout repeats after three groups, so groups 4, 7 and 10
    // start on a fresh line.
    int r1Selected7 = 0, r1Selected8 = 0, r1Selected9 = 0, r1Selected10 = 0, r2Selected1 = 0, r2Selected2 = 0;
    int r2Selected3 = 0, r2Selected4 = 0, r2Selected5 = 0, r2Selected6 = 0, r2Selected7 = 0, r2Selected8 = 0;
    int r2Selected9 = 0, r2Selected10 = 0, r3Selected1 = 0, r3Selected2 = 0, r3Selected3 = 0, r3Selected4 = 0;
    int r3Selected5 = 0, r3Selected6 = 0, r3Selected7 = 0, r3Selected8 = 0, r3Selected9 = 0, r3Selected10 = 0;
    int r4Selected1 = 0, r4Selected2 = 0, r4Selected3 = 0, r4Selected4 = 0, r4Selected5 = 0, r4Selected6 = 0;
    int r4Selected7 = 0, r4Selected8 = 0, r4Selected9 = 0, r4Selected10 = 0, r5Selected1 = 0, r5Selected2 = 0;
    int r5Selected3 = 0, r5Selected4 = 0, r5Selected5 = 0, r5Selected6 = 0, r5Selected7 = 0, r5Selected8 = 0;
    int r5Selected9 = 0, r5Selected10 = 0, r6Selected1 = 0, r6Selected2 = 0, r6Selected3 = 0, r6Selected4 = 0;
    int r6Selected5 = 0, r6Selected6 = 0, r6Selected7 = 0, r6Selected8 = 0, r6Selected9 = 0, r6Selected10 = 0;
    int r7Selected1 = 0, r7Selected2 = 0, r7Selected3 = 0, r7Selected4 = 0, r7Selected5 = 0, r7Selected6 = 0;
    int r7Selected7 = 0, r7Selected8 = 0, r7Selected9 = 0, r7Selected10 = 0, r8Selected1 = 0, r8Selected2 = 0;
    int r8Selected3 = 0, r8Selected4 = 0, r8Selected5 = 0, r8Selected6 = 0, r8Selected7 = 0, r8Selected8 = 0;
    int r8Selected9 = 0, r8Selected10 = 0, r9Selected1 = 0, r9Selected2 = 0, r9Selected3 = 0, r9Selected4 = 0;
    int r9Selected5 = 0, r9Selected6 = 0, r9Selected7 = 0, r9Selected8 = 0, r9Selected9 = 0, r9Selected10 = 0;
    // r10Selected1 is slot 1 of group 10, while r1Selected10 above is slot 10 of group 1. The two
    // are easy to swap when names are typed or generated.
    int r10Selected1 = 0, r10Selected2 = 0, r10Selected3 = 0, r10Selected4 = 0, r10Selected5 = 0, r10Selected6 = 0;
    int r10Selected7 = 0, r10Selected8 = 0, r10Selected9 = 0, r10Selected10 = 0;
    // Editor state.
    int typeFlagSelect = 0, allianceSetup = 0, relationsSetup = 0, redirectInformation = 0,
        relationsRedirectInformation = 0, customScenarioChange = 0;
    // These two and the fields just above exist once for the whole editor, not once per alliance
    // or group.
    int customScenarioSet = 0, selectedCustomScenario = 0;
};
