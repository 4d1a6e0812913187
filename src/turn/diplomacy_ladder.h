#pragma once
// The diplomacy ladder of a computer country: one draw o from 1 to 1000 falls into at most one
// band, which names the act tried. The war band (o up to RelationsChanceForWar) comes first and
// holds no act of the ladder itself.
#include <array>

#include "state/zimo_handler.h"

enum class LadderAct {
    None,
    Threaten,
    ImproveRelations,
    SignPeace,
    SignAlliance,
    CancelAlliance,
    BreakPeace,
    SourRelations,
    SendMoney,
    SendMilitaryAid,
    MilitaryAssistance,
    AskForHelp,
    GiveIndependence,
};

struct LadderBand {
    LadderAct act;
    int Zimo_Handler::*endsAt;  // the band holds o above the previous band's end, up to this
};

// The bands in rising order, after the war band.
inline const std::array<LadderBand, 12>& ladderBands() {
    using H = Zimo_Handler;
    static const std::array<LadderBand, 12> bands{{
        {LadderAct::Threaten, &H::RelationsChanceForThreaten},
        {LadderAct::ImproveRelations, &H::RelationsChanceForImprove},
        {LadderAct::SignPeace, &H::RelationsChanceForSignPeace},
        {LadderAct::SignAlliance, &H::RelationsChanceForSignAlliance},
        {LadderAct::CancelAlliance, &H::RelationsChanceForCancelAlliance},
        {LadderAct::BreakPeace, &H::RelationsChanceForBreakPeace},
        {LadderAct::SourRelations, &H::RelationsChanceForSourRelations},
        {LadderAct::SendMoney, &H::RelationsChanceForSendMoney},
        {LadderAct::SendMilitaryAid, &H::RelationsChanceForSendMilitaryAid},
        {LadderAct::MilitaryAssistance, &H::RelationsChanceForMilitaryAssistance},
        {LadderAct::AskForHelp, &H::RelationsChanceForAskForHelp},
        {LadderAct::GiveIndependence, &H::RelationsChanceForGiveIndependence},
    }};
    return bands;
}

// The act whose band holds o; None in the war band or beyond the last band.
inline LadderAct ladderActFor(const Zimo_Handler& h, int o) {
    int previousEnd = h.RelationsChanceForWar;
    for (const LadderBand& band : ladderBands()) {
        const int end = h.*band.endsAt;
        if (o > previousEnd && o <= end) return band.act;
        previousEnd = end;
    }
    return LadderAct::None;
}
