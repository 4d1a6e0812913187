/*
 * Carries one spy news row through its report. Loading fills the handler's spy working fields, the
 * details are composed from those fields, and an investigation leaves its outcome in
 * investigateSpySuccess for the result text to read.
 */
#include "screens/news/spy_news_report.h"

#include <algorithm>

#include "news/spy_result_details.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "world/map.h"

void loadSpyReport(Zimo_Handler& h, int spyID) {
    // The clearing has to come before the load: after it, it would wipe what the row's result code
    // filled in.
    h.SpyData2 = 0;
    h.SpyHitTechType = 0;
    h.getSpyNewsID(spyID);
}

bool investigateSpy(Zimo_Handler& h) {
    h.investigateSpyActivated = 1;
    const int chance = std::max(h.TechCounterEspionageX, kLeastInvestigationChance);
    const int roll = Functions::generateNum(100, 1);
    // At level 0 the chance is 3, so rolls 1, 2 and 3 succeed.
    h.investigateSpySuccess = chance >= roll ? 1 : 0;
    return h.investigateSpySuccess == 1;
}

std::string spyReportDetails(const Zimo_Handler& h) {
    return spyDigestDetail(spyResultFigures(h, h.SpyOPData, h.SpyData2, h.SpyHitTechType, h.TargetSPlayerID));
}

std::string spyInvestigationResult(const LanguageData& texts, const Zimo_Handler& h) {
    const std::string leavesTheNews = "\r\n" + texts._new_update24.InnerText();
    if (h.investigateSpySuccess == 1) {
        return texts._new_update16.InnerText() + " " + texts._new_update18.InnerText() + " " +
               Map::CountryText(h.PrimarySPlayerID) + leavesTheNews;
    }
    return texts._new_update17.InnerText() + leavesTheNews;
}
