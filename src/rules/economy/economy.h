#pragma once
// A country's monthly income: the domestic income its civilians' money yields with the Education
// and Banks bonuses, the trade line with each partner by relation level, the month's budget that
// sums both, the texts of the trade levels and the pictures of the economy news. No state; the
// budget reads the relation row the caller loaded into the handler's relation slot X or Y,
// nothing is changed.
//
// Arithmetic: products and sums in single precision, converted to 32-bit integers with halves to
// the even neighbour (saturating at the ends of the 32-bit range); divisions truncate.
#include <cstdint>
#include <string>

class Zimo_Handler;

class Economy {
public:
    // Money one civilian yields per month: 1-17 the country's rate, any other id the risk mode's
    // (the callers pass 10000 in the risk mode). gameScenario does not change it.
    static double CalcCivilianMoney(int CountryID, int gameScenario);

    // The monthly budget money of a trade partner: 1-17 the country's, any other id the risk
    // mode's 3000 (the outside powers and the United Nations included).
    static int MonthlyBudgetMoney(int CountryID);

    // countryID equal to PlayerIDX: the domestic income. Otherwise the trade line with countryID
    // at level Relations: factor of the level (outside powers 18-99 have their own column) times
    // the smaller of the partner's budget money / 100 and CivlianMoney / 100.
    static int CalcTradeProfits(std::int64_t CivlianMoney, int Education, int Banks, int PlayerIDX, int countryID,
                                int Relations);

    // The domestic income (the taxes): CivlianMoney plus Education percent when Education is 2 or
    // more, plus ten percent with banks (Banks exactly 1). countryID is not read: every caller
    // passes the country's own id.
    static int CalcExtraMoneyX(std::int64_t CivlianMoney, int Education, int Banks, int PlayerIDX, int countryID);
    static int CalcExtraMoneyY(std::int64_t CivlianMoney, int Education, int Banks, int PlayerIDX, int countryID);

    // The month's budget, never below 0: the domestic income plus the trade lines with every
    // country 1-17 but PlayerIDX itself, by the levels of the handler's relation slot X
    // (TotalBudgetX) or Y (TotalBudgetY). The outside powers do not enter it. An entry the row
    // lacks adds nothing.
    static int TotalBudgetX(const Zimo_Handler& handler, std::int64_t CivlianMoney, int Education, int Banks,
                            int PlayerIDX);
    static int TotalBudgetY(const Zimo_Handler& handler, std::int64_t CivlianMoney, int Education, int Banks,
                            int PlayerIDX);

    // The name of a trade level in the current language: levels 1-10, 100 (the taxes), 1001-1180
    // (held by the country value - 1000); any other value the unknown-level text.
    static std::string EconomyTradeLevelText(int Relations);

    // "Sprites/drawable-xxxhdpi/..." of an economy news row; "icon_economy" for every pair
    // outside the tables. The screen loads the picture.
    static std::string economyNewsTypeImageSprite(int newsType, int newsExtraType);
};
