#pragma once
// What the spy report does with one spy operation against the player: it loads the operation
// into the spy working fields, composes its details, and lets the player investigate once who
// sent the spy, by the country's counter-espionage level.
#include <string>

class Zimo_Handler;
struct LanguageData;

// The chance of finding the sender never falls below this, whatever the level.
inline constexpr int kLeastInvestigationChance = 3;

// Loads spy news row spyID into the spy working fields (Zimo_Handler::getSpyNewsID). The fields
// the row's result code doesn't fill start from 0, not from an earlier report's values: a report
// of a cyber attack, whose data holds only the levels destroyed, names no technology kind.
void loadSpyReport(Zimo_Handler& h, int spyID);

// The one investigation of a report: marks it made and draws from the game's generator whether it
// found the sender: it does when the larger of TechCounterEspionageX and the least chance is at
// least a roll of 1 to 100. Answers whether it found the sender.
bool investigateSpy(Zimo_Handler& h);

// The report's details of the loaded operation, in the current language (not yet shaped for
// display): what the result code's text needs from the working fields.
std::string spyReportDetails(const Zimo_Handler& h);

// The outcome of the investigation under the details: the sender's name when it was found, then
// that the operation leaves the news.
std::string spyInvestigationResult(const LanguageData& texts, const Zimo_Handler& h);
