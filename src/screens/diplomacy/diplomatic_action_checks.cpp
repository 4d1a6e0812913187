#include "screens/diplomacy/diplomatic_action_checks.h"

#include <cstdint>

#include "screens/diplomacy/diplomatic_action_amounts.h"
#include "state/codes/diplomacy_operation.h"
#include "state/constants.h"
#include "state/zimo_handler.h"
#include "world/map_rows.h"

namespace {

namespace Op = DiplomacyOperation;
namespace amounts = diplomatic_action_amounts;

constexpr int kWholeMoney = 100;

bool isPaid(int action) {
    switch (action) {
        case Op::CeaseFire:
        case Op::Threaten:
        case Op::ImproveRelations:
        case Op::SignPeace:
        case Op::SignAlliance:
        case Op::SendMoney:
        case Op::GiveIndependence:
        case Op::RebuildCountry:
        case Op::PressForCeaseFire: return true;
        default: return false;
    }
}

bool tooFewForPackage(const Zimo_Handler& h) {
    const amounts::Package& p = amounts::kPackage;
    return h.TroopsX < p.troops || h.TanksX < p.tanks || h.ArtilleryX < p.artillery || h.APCsX < p.APCs ||
           h.HelicoptersX < p.helicopters || h.JetsX < p.jets;
}

bool tooFewToRebuild(const Zimo_Handler& h) {
    const amounts::Rebuilding& r = amounts::kRebuilding;
    return h.TroopsX < r.troops || h.TanksX < r.tanks || h.ArtilleryX < r.artillery || h.APCsX < r.APCs ||
           h.CiviliansX < r.civilians || h.MoneyX < r.price;
}

}  // namespace

int diplomaticActionPrice(const Zimo_Handler& h, int action) {
    switch (action) {
        case Op::CeaseFire: return Constants::CeaseFireCost;
        case Op::Threaten: return Constants::ThreatenCost;
        case Op::ImproveRelations: return Constants::TradeCost;
        case Op::SignPeace: return Constants::PeaceCost;
        case Op::SignAlliance: return Constants::AllianceCost;
        case Op::GiveIndependence: return amounts::kIndependence.price;
        case Op::RebuildCountry: return amounts::kRebuilding.price;
        case Op::PressForCeaseFire: return amounts::kPressurePrice;
        case Op::SendMoney:
            if (h.sendAidLevel < 1 || h.sendAidLevel >= kWholeMoney) return h.MoneyX;
            return h.sendAidLevel * (h.MoneyX / kWholeMoney);
        default: return 0;
    }
}

int diplomaticActionRefusal(Zimo_Handler& h, int action, int totalPrice) {
    if (isPaid(action) && (totalPrice > h.MoneyX || h.MoneyX < 1)) return ErrorMessageCode::NotEnoughMoneyForAction;
    h.getPlayerRelationsOPX(h.PlayerIDX);
    h.getPlayerRelationsActions(h.PlayerIDX);
    const int t = h.DCountryID;
    if (action == Op::SendMilitaryAidPackage) {
        if (world::entry(h.relationsCIDX, t) >= 1) return ErrorMessageCode::PackageStillOut;
        if (tooFewForPackage(h)) return ErrorMessageCode::TooFewForPackage;
    }
    if (action == Op::RebuildCountry && tooFewToRebuild(h)) return ErrorMessageCode::TooFewToRebuild;
    if (action == Op::AskForHelp && world::entry(h.relationsAID, t) >= 1) return ErrorMessageCode::HelpAlreadyAsked;
    return ErrorMessageCode::None;
}
