#pragma once
// The language ids (langID, Language::GlobalLanguageVariable): the index of a language's text
// table, 0 to 40. Ids 0, 34, 38 and 39 are spare tables that show English.
namespace LanguageId {
enum : int {
    English = 1,
    Arabic = 2,
    Hebrew = 3,
    Spanish = 4,
    Turkish = 5,
    Vietnamese = 6,
    Russian = 7,
    Indonesian = 8,
    Romanian = 9,
    French = 10,
    German = 11,
    Dutch = 12,
    Italian = 13,
    Portuguese = 14,
    ChineseSimplified = 15,
    Bangla = 16,
    Slovak = 17,
    Persian = 18,
    Greek = 19,
    Polish = 20,
    ChineseTraditional = 21,
    Urdu = 22,
    Georgian = 23,
    Bosnian = 24,
    Serbian = 25,
    Malay = 26,
    Hungarian = 27,
    Czech = 28,
    Latvian = 29,
    Azerbaijani = 30,
    Albanian = 31,
    Uzbek = 32,
    Bulgarian = 33,
    Thai = 35,
    Korean = 36,
    Hindi = 37,
    PortugueseBrazil = 40,
};

// The languages written in Arabic script: shaped, and set in the Arabic font.
constexpr bool isArabicScript(int id) { return id == Arabic || id == Persian || id == Urdu; }
// The languages written right to left.
constexpr bool isRightToLeft(int id) { return isArabicScript(id) || id == Hebrew; }
}  // namespace LanguageId
