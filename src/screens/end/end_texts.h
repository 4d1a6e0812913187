#pragma once
// The end screen's composed texts in the current language, before the direction check: the title
// with the date reached, the outcome (the reason of a loss, or the conquests of a win; in the
// zombies mode whether the country survived) and the score block.
#include <string>

#include "screens/end/end_outcome.h"

struct LanguageData;
class Zimo_Handler;

std::string endTitle(const LanguageData& texts, int TurnPassX, int startYear);
std::string endOutcomeText(const LanguageData& texts, const Zimo_Handler& h, EndFigures figures);
std::string endScoreText(const LanguageData& texts, const Zimo_Handler& h, EndFigures figures);
