/*
 * Builds the main screen's texts for the playing country, each a label and value joined first and
 * then passed as one string through the language direction check. The separator is chosen once per
 * call from the language, and the land figure comes from playerLand. The handler is only read, so
 * the caller must have its slot X fields up to date.
 */
#include "screens/ingame/main_screen_values.h"

#include "screens/ingame/end_check.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "text/language_data.h"
#include "world/map.h"

namespace {

constexpr int kArabic = 2, kPersian = 18, kUrdu = 22;

}  // namespace

bool valueOnLabelLine(int langID) { return langID == kArabic || langID == kPersian || langID == kUrdu; }

int playerLand(const Zimo_Handler& h) {
    // The land mass with annexed countries is asked for only after the row check has passed;
    // otherwise the base figure needs just the country number.
    return playerRelationRowFits(h) ? Map::CountryLandMassX(h, h.PlayerIDX) : Map::CountryBaseLand(h.PlayerIDX);
}

MainScreenValues mainScreenValues(const LanguageData& texts, const Zimo_Handler& h, int langID, int startYear) {
    const bool sameLine = valueOnLabelLine(langID);
    // With langID 2 the land text is " label: value km"; with a langID outside the three it is "
    // label", a line break, then " value km".
    const std::string s = sameLine ? ": " : "\r\n ";
    // Money alone needs its own separator, because the dollar sign stands directly before the
    // amount.
    const std::string m = sameLine ? ": $" : "\r\n $";
    auto text = [&](const LanguageText& key) { return key.InnerText(); };
    auto shown = [&](const std::string& value) { return Language::checkLanguageDirection(langID, value); };
    MainScreenValues v;
    v.mCountry = shown(" " + Map::CountryText(h.PlayerIDX));
    v.mLand = shown(" " + text(texts._rpland) + s + Functions::getFormatedAmount(playerLand(h)) + " km");
    v.mCivilian = shown(" " + text(texts._GAMEDETX2) + s + Functions::getFormatedAmountLong(h.CiviliansX));
    v.mMoney =
        shown(" " + text(texts._money) + m + Functions::getFormatedAmount(h.MoneyX) + " " + text(texts._million));
    v.mTurn = shown(" " + text(texts._GAMEDETX345) + s + Functions::showGameDate(h.TurnPassX, startYear));
    v.mRebels = shown(" " + text(texts._GAMEDETX3) + s + Functions::getFormatedAmountLong(h.RebelsX));
    v.mPassTurn = shown(" " + text(texts._GAMEBUTTON8));
    return v;
}
