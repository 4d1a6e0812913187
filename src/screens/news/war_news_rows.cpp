/*
 * Composes the war title and the row record from the war fields of the handler, so an item must be
 * loaded before these are called. The row title picks the arguments, the shared title function
 * adds names and outcome, and the record wraps the result for display.
 */
#include "screens/news/war_news_rows.h"

#include "news/news.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {
// A total war won at this level annexes the defender.
constexpr int kAnnexingLevel = 10;
}  // namespace

std::string warNewsTitle(const Zimo_Handler& h, int technologyType, int blockadeX, int blockadeY, int levelWinning) {
    return News::TitleTextWarShow(h.WarType, Map::CountryText(h.PrimaryWPlayerID), Map::CountryText(h.TargetWPlayerID),
                                  Map::CapitalText(h.TargetWPlayerID), technologyType, h.WarWin, blockadeX, blockadeY,
                                  h.WarWin, levelWinning, h.targetCountryFrame);
}

std::string warNewsRowTitle(const Zimo_Handler& h) {
    // Tested first, so it wins over the type. The loader sets LevelWinning only from the total war
    // layout and leaves it 0 for operations.
    if (h.LevelWinning == kAnnexingLevel) return warNewsTitle(h, h.TechnologyType, 0, 0, h.LevelWinning);
    // A cyber attack reuses two slots: target 2 with 3 levels lost is passed as technology kind 2
    // and winning level 3.
    if (h.WarType == WarAction::CyberAttack) return warNewsTitle(h, h.RandomIndustrialTarget, 0, 0, h.IndustryLostY);
    return warNewsTitle(h, h.TechnologyType, h.BlockadeX, h.BlockadeY, h.LevelWinning);
}

GameNewsWarData warNewsRecord(const Zimo_Handler& h) {
    return GameNewsWarData(
        h.WarID, h.WarType, static_cast<int>(h.NewsData.size()),
        gameNewsWarAttackerPicture(h, h.DifficultyX, h.PrimaryWPlayerID, h.WarType, h.WarWin),
        gameNewsWarDefenderPicture(h, h.DifficultyX, h.TargetWPlayerID),
        Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + warNewsRowTitle(h)));
}
