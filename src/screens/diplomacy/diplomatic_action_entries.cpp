#include "screens/diplomacy/diplomatic_action_entries.h"

#include "screens/diplomacy/diplomatic_action_amounts.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/constants.h"
#include "state/functions.h"

namespace {

using L = LanguageData;
namespace Op = DiplomacyOperation;

// Rebuilding a lost country is offered for an empty entry or a loss code.
constexpr int kLostCountryFrom = 1200;

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

const std::vector<DiplomaticActionEntry>& diplomaticActionEntries() {
    static const std::vector<DiplomaticActionEntry> entries{
        {Op::CeaseFire, "1", &L::_GAMEDETX176, &L::_GAMEDETX178, Constants::CeaseFireCost, 0},
        {Op::DeclareWar, "2", &L::_GAMEDETX163, nullptr, 0, 0},
        {Op::Threaten, "3", &L::_GAMEDETX164, nullptr, Constants::ThreatenCost, 0},
        {Op::ImproveRelations, "4", &L::_GAMEDETX169, nullptr, Constants::TradeCost, 0},
        {Op::SignPeace, "5", &L::_GAMEDETX167, nullptr, Constants::PeaceCost, 0},
        {Op::SignAlliance, "6", &L::_GAMEDETX170, nullptr, Constants::AllianceCost, 0},
        {Op::EndAlliance, "7", &L::_relations_option7, nullptr, 0, 0},
        {Op::BreakPeace, "8", &L::_GAMEDETX173, nullptr, 0, 0},
        {Op::SourRelations, "9", &L::_GAMEDETX171, nullptr, 0, 0},
        {105, "10Aid5", &L::_GAMEDETX706, nullptr, 0, 5},
        {110, "10Aid10", &L::_GAMEDETX707, nullptr, 0, 10},
        {120, "10Aid20", &L::_GAMEDETX708, nullptr, 0, 20},
        {135, "10Aid35", &L::_GAMEDETX709, nullptr, 0, 35},
        {150, "10Aid50", &L::_GAMEDETX710, nullptr, 0, 50},
        {175, "10Aid75", &L::_GAMEDETX711, nullptr, 0, 75},
        // All of the money: its amount is not shown.
        {200, "10Aid100", &L::_GAMEDETX489, nullptr, 0, 0},
        {Op::SendMilitaryAidPackage, "14", &L::_GAMEDETX532, nullptr, 0, 0},
        {Op::AskForHelp, "16", &L::_GAMEDETX741, nullptr, 0, 0},
        {Op::GiveIndependence, "17", &L::_GAMEDETX745, nullptr, 0, 0},
        {Op::RebuildCountry, "18", &L::_GAMEDETX903, nullptr, 0, 0},
        {Op::AlliesSourRelations, "31", &L::_new_option_1, nullptr, 0, 0},
        {Op::AlliesToWar, "32", &L::_new_option_9, nullptr, 0, 0},
        {Op::PressForCeaseFire, "33", &L::_new_option_8, nullptr, diplomatic_action_amounts::kPressurePrice, 0},
        {Op::MilitaryAssistance, "34", &L::_GAMEUPDATE1260, nullptr, 0, 0},
        {Op::ViewAllies, "20", &L::_GAMEDETX898, nullptr, 0, 0},
        {Op::ViewWars, "21", &L::_GAMEDETX899, nullptr, 0, 0},
        {Op::ViewAllRelations, "22", &L::_GAMEDETX900, nullptr, 0, 0},
    };
    return entries;
}

bool diplomaticActionOffered(int code, const DiplomacyMenuReading& r) {
    const int st = r.relationsStatus;
    if (moneyShareRow(code) != nullptr)
        return within(st, RelationEntry::AtPeace, RelationEntry::Allied) && r.MoneyX >= 1;
    switch (code) {
        case Op::CeaseFire: return st == RelationEntry::AtWar;
        case Op::DeclareWar: return within(st, 2, 6);
        case Op::Threaten: return within(st, 2, 4);
        case Op::ImproveRelations: return within(st, 2, 8);
        case Op::SignPeace: return st == 7;
        case Op::SignAlliance: return st == RelationEntry::AtPeace;
        case Op::EndAlliance: return st == RelationEntry::Allied;
        case Op::BreakPeace: return st == 8;
        case Op::SourRelations: return within(st, 3, 9);
        case Op::SendMilitaryAidPackage: return within(st, RelationEntry::AtPeace, RelationEntry::Allied);
        case Op::AskForHelp: return within(st, RelationEntry::AtPeace, RelationEntry::Allied) && r.CountriesAtWarX >= 1;
        case Op::GiveIndependence: {
            // Offered only to a liberator who can pay what the freed country starts with.
            constexpr diplomatic_action_amounts::Independence grant = diplomatic_action_amounts::kIndependence;
            return RelationEntry::isOwnership(st) && RelationEntry::ownerOf(st) == r.PlayerIDX &&
                   r.TroopsX >= grant.troops && r.APCsX >= grant.APCs && r.MoneyX >= grant.price;
        }
        case Op::RebuildCountry: return st == 0 || st > kLostCountryFrom;
        case Op::AlliesSourRelations: return within(st, 5, 8);
        case Op::AlliesToWar: return st == RelationEntry::AtWar && r.CountriesAtWarX >= 1;
        case Op::PressForCeaseFire: return within(st, 2, 10) && r.CountriesAtWarY >= 1;
        case Op::MilitaryAssistance: return within(st, 8, 10);
        case Op::ViewAllies:
        case Op::ViewWars:
        case Op::ViewAllRelations: return RelationEntry::isLevel(st);
        default: return false;
    }
}

std::string diplomaticActionLabel(const DiplomaticActionEntry& entry, const LanguageData& texts, int money) {
    std::string label = (texts.*entry.key).InnerText();
    if (entry.sharePercent > 0)
        return label + " - ($" + Functions::getFormatedAmountLong(std::int64_t{money / 100} * entry.sharePercent) + ")";
    if (entry.secondLine != nullptr) label += "\r\n" + (texts.*entry.secondLine).InnerText();
    if (entry.priceShown > 0)
        label += "\r\n" + texts._GAMEDETX49.InnerText() + " - $" + Functions::getFormatedAmount(entry.priceShown) +
                 " " + texts._million.InnerText();
    return label;
}
