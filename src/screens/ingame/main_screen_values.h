#pragma once
// What the main screen shows of the playing country (slot X): its name, land, civilians, money,
// date and rebels, each a label and its value, ready for display in the given language.
#include <string>

class Zimo_Handler;
struct LanguageData;

struct MainScreenValues {
    std::string mCountry;
    std::string mLand;
    std::string mCivilian;
    std::string mMoney;
    std::string mTurn;
    std::string mRebels;
    std::string mPassTurn;
};

// Arabic, Persian and Urdu put a value on its label's line after ": "; every other language on
// a new line after a space.
bool valueOnLabelLine(int langID);

// The country's land: its own and that of every country it annexed, counted from its relation
// row only when the row is the country's own and whole (end_check.h), else its own land alone.
int playerLand(const Zimo_Handler& h);

// startYear is the year of turn 1 in the game date.
MainScreenValues mainScreenValues(const LanguageData& texts, const Zimo_Handler& h, int langID, int startYear);
