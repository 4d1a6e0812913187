#include "screens/diplomacy/diplomatic_action.h"

#include "screens/diplomacy/diplomatic_action_branches.h"
#include "screens/diplomacy/diplomatic_action_checks.h"
#include "screens/shared/region_filter.h"
#include "state/codes/diplomacy_operation.h"
#include "state/zimo_handler.h"

namespace {

namespace Op = DiplomacyOperation;
using End = DiplomaticActionEnd;

// The list's filters for the views of the target's relations.
namespace ListFilter {
constexpr int AllRelations = 0;
constexpr int Allies = 1;
constexpr int Wars = 2;
}  // namespace ListFilter

bool isView(int code) { return code == Op::ViewAllies || code == Op::ViewWars || code == Op::ViewAllRelations; }

int viewFilter(int code) {
    if (code == Op::ViewAllies) return ListFilter::Allies;
    if (code == Op::ViewWars) return ListFilter::Wars;
    return ListFilter::AllRelations;
}

bool hasBranch(int action) {
    switch (action) {
        case Op::SendMilitaryAidPackage:
        case Op::AskForHelp:
        case Op::GiveIndependence:
        case Op::RebuildCountry:
        case Op::AlliesSourRelations:
        case Op::AlliesToWar:
        case Op::PressForCeaseFire: return true;
        default: return action >= Op::CeaseFire && action <= Op::SendMoney;
    }
}

// The one record of the actions that write a record of their own: the player toward the target,
// before = the relation the menu read.
void recordAction(Zimo_Handler& h, int action, int relationsStatus) {
    diplomatic_action::recordNews(h, h.RPlayerIDX, h.RPlayerIDY, action, relationsStatus, h.opRelationsImprove,
                                  h.opCeaseFireData, h.opThreatenData, h.sendingMoneyAmount);
}

}  // namespace

DiplomaticActionOutcome performDiplomaticAction(Zimo_Handler& h, DiplomaticActionMenu& menu, int code) {
    if (code <= 99) h.relationsSelected = code;
    if (const MoneyShareRow* share = moneyShareRow(code)) {
        h.relationsSelected = Op::SendMoney;
        h.sendAidLevel = share->percent;
    }
    h.diplomacyTypeShow = 0;
    const int t = h.DCountryID;
    if (isView(code)) {
        h.selectedRegionDone = RegionCode::EveryCountry;
        h.diplomacyCountryID = t;
        h.diplomacyTypeShow = viewFilter(code);
        return {End::DiplomacyList};
    }
    if (code == Op::MilitaryAssistance) return {End::MilitaryAid};

    const int action = h.relationsSelected;
    menu.totalPrice = diplomaticActionPrice(h, action);
    if (!hasBranch(action)) return {End::Nothing};
    if (const int refusal = diplomaticActionRefusal(h, action, menu.totalPrice); refusal != ErrorMessageCode::None)
        return {End::Refused, refusal};

    h.sendingMoneyAmount = 0;
    h.opRelationsImprove = 0;
    h.opCeaseFireData = 0;
    h.opThreatenData = 0;
    h.getPlayingCountryDataY(t);
    h.getBlockadeData();

    const int before = menu.reading.relationsStatus;
    switch (action) {
        case Op::SendMilitaryAidPackage:
            diplomatic_action::sendPackage(h);
            recordAction(h, action, before);
            break;
        case Op::AskForHelp:
            diplomatic_action::askForHelp(h, menu.reading.CountriesAtWarY);
            recordAction(h, action, before);
            break;
        case Op::GiveIndependence:
        case Op::RebuildCountry:
            diplomatic_action::freeCountry(h, action);
            recordAction(h, action, before);
            break;
        case Op::AlliesSourRelations: diplomatic_action::sourWithAllies(h); break;
        case Op::AlliesToWar: diplomatic_action::callAlliesToWar(h); break;
        case Op::PressForCeaseFire: diplomatic_action::pressForCeaseFire(h); break;
        default:
            diplomatic_action::ruleAction(h, action, menu.totalPrice);
            recordAction(h, action, before);
            break;
    }
    return {End::Result};
}

void diplomatic_action::recordNews(Zimo_Handler& h, int actor, int target, int operation, int before, int improvement,
                                   int ceaseFire, int threat, int money) {
    h.actualTurnNumber = h.TurnPassX;
    h.addDiplomacyNews(actor, target, operation, before, IntArray{improvement, ceaseFire, threat, money});
}
