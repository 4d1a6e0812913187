#pragma once
// The diplomatic operation codes: what a player's diplomacy menu selects, what a computer's act
// or an answer performs, and what the relations news stores. Codes 1 to 10 are decided by the
// diplomacy rule; the menu's money shares become SendMoney with their percent.
#include <array>

namespace DiplomacyOperation {
enum : int {
    CeaseFire = 1,
    DeclareWar = 2,
    Threaten = 3,
    ImproveRelations = 4,
    SignPeace = 5,
    SignAlliance = 6,
    EndAlliance = 7,
    BreakPeace = 8,
    SourRelations = 9,
    SendMoney = 10,
    SendMilitaryAidPackage = 14,
    MilitaryAidBroughtBack = 15,
    AskForHelp = 16,
    GiveIndependence = 17,
    RebuildCountry = 18,
    ViewAllies = 20,
    ViewWars = 21,
    ViewAllRelations = 22,
    AlliesSourRelations = 31,
    AlliesToWar = 32,
    PressForCeaseFire = 33,
    MilitaryAssistance = 34,
    ForcesNews = 40,  // told with the border forces' sound and sheet
};
}  // namespace DiplomacyOperation

// What a country asked for help gives (the answer AskForHelp stores); the news, its sound and its
// sheet tell it.
namespace HelpAnswer {
enum : int {
    Nothing = 0,
    Money = 1,
    APCs = 2,
    Tanks = 3,
    Artillery = 4,
    JoinWar = 5,
};
}  // namespace HelpAnswer

// A money share of the menu: its code and the percent of the money it sends.
struct MoneyShareRow {
    int code;
    int percent;
};

inline constexpr std::array<MoneyShareRow, 7> kMoneyShareRows{
    {{105, 5}, {110, 10}, {120, 20}, {135, 35}, {150, 50}, {175, 75}, {200, 100}}};

// The share of a menu code; null for a code that is no money share.
constexpr const MoneyShareRow* moneyShareRow(int code) {
    for (const MoneyShareRow& row : kMoneyShareRows)
        if (row.code == code) return &row;
    return nullptr;
}
