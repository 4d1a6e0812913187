#include "screens/diplomacy/diplomacy_result.h"

#include "news/animations.h"
#include "news/news.h"
#include "news/sound.h"
#include "screens/diplomacy/diplomacy_list.h"
#include "screens/rows/row_fill.h"
#include "screens/shared/region_filter.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// The outcome of the action itself, which every way out clears.
void clearOutcome(Zimo_Handler& h) {
    h.selectedOption = 0;
    h.sendAidLevel = 0;
    h.opRelationsImprove = 0;
    h.opCeaseFireData = 0;
    h.opThreatenData = 0;
    h.sendingMoneyAmount = 0;
    h.relationsSelected = 0;
}

}  // namespace

std::string diplomacyResultSentence(const Zimo_Handler& h) {
    return rowfill::shown(Map::CountryText(h.RPlayerIDX) + " " + News::RelationsNewsText1(h.relationsSelected) + " " +
                          Map::CountryText(h.RPlayerIDY) + " " +
                          News::RelationsNewsText2(h.relationsSelected, h.opCeaseFireData, h.opThreatenData,
                                                   h.sendingMoneyAmount, 0, 0, 0, 0, 0));
}

std::string diplomacyResultSound(const Zimo_Handler& h) {
    return Sound::GetRelationsSoundByOP(
        Sound::GetDiplomacySound(h.relationsSelected, h.opCeaseFireData, h.opThreatenData));
}

std::string diplomacyResultAnimation(const Zimo_Handler& h) {
    return Animations::GetDiplomacyOP_Large(h.relationsSelected, h.opCeaseFireData, h.opThreatenData);
}

bool resultOffersTargetRelations(const Zimo_Handler& h) { return h.RPlayerIDY > 0 && h.RPlayerIDY != h.PlayerIDX; }

void clearActionForMenu(Zimo_Handler& h) {
    clearOutcome(h);
    h.RPlayerIDX = 0;
    h.RPlayerIDY = 0;
    h.selectedRegionDone = 0;
    h.diplomacyTypeShow = 0;
    h.DCountryID = 0;
    h.diplomacyCountryID = 0;
}

void clearActionForNewAction(Zimo_Handler& h) {
    clearOutcome(h);
    h.DCountryID = h.RPlayerIDY;
}

void clearActionForDiplomacyList(Zimo_Handler& h) {
    clearOutcome(h);
    h.RPlayerIDX = 0;
    h.RPlayerIDY = 0;
    h.DCountryID = 0;
    viewPlayersRelations(h, DiplomacyShow::EveryRelation);
}
