// The headline and detail of a diplomatic operation.
#include "news/news.h"

#include <utility>

#include "rules/diplomacy.h"
#include "state/codes/diplomacy_operation.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::compose;
using keytext::finish;
using keytext::Key;
using keytext::plain;

namespace Op = DiplomacyOperation;

// Stands for a missing headline or detail. It is one space and not an empty string, so a test for
// emptiness on it would not match.
constexpr const char* kBlank = " ";

// Null means that the code has no headline, and RelationsNewsText1 must test for it before asking
// for the text. The keys do not follow the order of the codes, so a new operation needs its own
// case.
Key headlineKey(std::int32_t code) {
    switch (code) {
        case Op::CeaseFire: return &L::_GAMEDETX375;
        case Op::DeclareWar: return &L::_GAMEDETX380;
        case Op::Threaten: return &L::_GAMEDETX382;
        case Op::ImproveRelations: return &L::_GAMEDETX386;
        case Op::SignPeace: return &L::_GAMEDETX387;
        case Op::SignAlliance: return &L::_GAMEDETX389;
        case Op::EndAlliance: return &L::_GAMEDETX390;
        case Op::BreakPeace: return &L::_GAMEDETX388;
        case Op::SourRelations: return &L::_GAMEDETX391;
        case Op::SendMoney: return &L::_sent_aid_news;
        case Op::SendMilitaryAidPackage: return &L::_GAMEDETX540;
        case Op::MilitaryAidBroughtBack: return &L::_GAMEDETX554;
        case Op::AskForHelp: return &L::_GAMEDETX757;
        case Op::GiveIndependence: return &L::_GAMEDETX754;
        case Op::RebuildCountry: return &L::_GAMEDETX907;
        case Op::AlliesSourRelations: return &L::_new_option_10;
        case Op::AlliesToWar: return &L::_new_option_11;
        case Op::PressForCeaseFire: return &L::_new_option_12;
        case Op::MilitaryAssistance: return &L::_GAMEUPDATE1268;
        default: return nullptr;
    }
}

// The fixed package of code 14, whatever the record holds.
std::string militaryAidPackage() {
    // The counts are literals, so this text does not follow a change made elsewhere to what the
    // package delivers; both have to be edited together.
    return compose({"\r\n", amount(20000),   " ", &L::_GAMEDETX54, ", ", amount(750), " ", &L::_GAMEDETX576,
                    ", ",   amount(500),     " ", &L::_GAMEDETX55, ", ", amount(500), " ", &L::_GAMEDETX57,
                    "\r\n", amount(48),      " ", &L::_GAMEDETX59, ", ", amount(24),  " ", &L::_GAMEDETX58,
                    "\r\n", &L::_GAMEDETX541});
}

// Code 16: what the asked country gave.
std::string helpAnswer(std::int32_t answer, std::int32_t given) {
    // The answer picks both the word and the use of given: a sum in millions for Money, a unit
    // count for APCs, Tanks and Artillery. JoinWar and the default ignore given, and any unlisted
    // answer takes the default text.
    switch (answer) {
        case HelpAnswer::Money: return compose({". \r\n", &L::_GAMEDETX752, " $", amount(given), " ", &L::_million});
        case HelpAnswer::APCs: return compose({". \r\n", &L::_GAMEDETX752, " ", amount(given), " ", &L::_GAMEDETX576});
        case HelpAnswer::Tanks: return compose({". \r\n", &L::_GAMEDETX752, " ", amount(given), " ", &L::_GAMEDETX659});
        case HelpAnswer::Artillery:
            return compose({". \r\n", &L::_GAMEDETX752, " ", amount(given), " ", &L::_GAMEDETX57});
        case HelpAnswer::JoinWar: return compose({". \r\n", &L::_GAMEDETX758, " "});
        default: return compose({". \r\n", &L::_GAMEDETX753});
    }
}

// Code 34: only the kinds that were sent; the APCs open the list, every later kind follows ", ".
std::string militaryAssistance(std::int32_t apcs, std::int32_t tanks, std::int32_t artillery, std::int32_t antiAir,
                               std::int32_t helicopters, std::int32_t jets, std::int32_t ships,
                               std::int32_t submarines) {
    // This opening is written even when every count is below 1.
    std::string detail = compose({". \r\n", &L::_GAMEUPDATE1269, "\r\n"});
    if (apcs >= 1) detail += compose({&L::_apcs, ": ", amount(apcs)});
    // Each word sits beside its count, so the order of the pairs sets only the order of the list.
    // With 10 APCs, no tanks and 5 artillery, the line reads the _apcs word, ": 10, ", the
    // _GAMEDETX57 word and ": 5".
    const std::pair<Key, std::int32_t> rest[] = {{&L::_GAMEDETX55, tanks},     {&L::_GAMEDETX57, artillery},
                                                 {&L::_GAMEDETX56, antiAir},   {&L::_GAMEDETX59, helicopters},
                                                 {&L::_GAMEDETX58, jets},      {&L::_GAMEDETX60, ships},
                                                 {&L::_GAMEDETX61, submarines}};
    for (const auto& [word, count] : rest)
        if (count >= 1) detail += compose({", ", word, ": ", amount(count)});
    return detail;
}

// The parameters carry different things by code. ceaseFire, threaten and money hold what their
// names say only for some operations: AskForHelp reads threaten as the answer and money as the
// quantity given, while MilitaryAssistance reads all three as unit counts. Only MilitaryAssistance
// uses e1 to e5.
std::string relationsDetail(std::int32_t code, std::int32_t ceaseFire, std::int32_t threaten, std::int32_t money,
                            std::int32_t e1, std::int32_t e2, std::int32_t e3, std::int32_t e4, std::int32_t e5) {
    switch (code) {
        case Op::CeaseFire:
            // 1 and 0 are the two known outcomes; any other value gives the blank detail instead
            // of picking one of them.
            if (ceaseFire == 1) return compose({". \r\n", &L::_GAMEDETX376, " ", &L::_GAMEDETX379});
            if (ceaseFire == 0) return compose({". \r\n", &L::_GAMEDETX377, " ", &L::_GAMEDETX378});
            return kBlank;
        // The full stop and the line break are part of the detail; RelationsNewsText1 does not add
        // them to the headline.
        case Op::DeclareWar: return compose({". \r\n", &L::_GAMEDETX381});
        case Op::Threaten:
            // Both outcomes share the first key, and only the second one differs.
            if (threaten == ThreatOutcome::Succeeded) return compose({" ", &L::_GAMEDETX383, " ", &L::_GAMEDETX385});
            if (threaten == ThreatOutcome::Failed) return compose({" ", &L::_GAMEDETX383, " ", &L::_GAMEDETX384});
            return kBlank;
        case Op::EndAlliance:
        case Op::BreakPeace:
        case Op::SourRelations: return compose({". \r\n", &L::_GAMEDETX392});
        case Op::SendMoney: return compose({". \r\n", &L::_aid, " $", amount(money), " ", &L::_million});
        case Op::SendMilitaryAidPackage: return militaryAidPackage();
        case Op::AskForHelp: return helpAnswer(threaten, money);
        case Op::GiveIndependence: return compose({". \r\n", &L::_GAMEDETX755});
        case Op::RebuildCountry: return compose({". \r\n", &L::_GAMEDETX908});
        case Op::AlliesSourRelations:
            // Here threaten is a number to print, not a ThreatOutcome; AlliesToWar below prints
            // money as a second such number, without a currency sign.
            return compose({". \r\n", &L::_new_option_15, ": ", plain(threaten), "\r\n", &L::_new_option_14});
        case Op::AlliesToWar:
            return compose({". \r\n", &L::_new_option_16, ": ", plain(threaten), "\r\n", &L::_new_option_17, ": ",
                            plain(money), "\r\n", &L::_new_option_14});
        case Op::PressForCeaseFire:
            // Unlike CeaseFire, this detail starts directly with its key, with no full stop or
            // line break in front.
            if (ceaseFire == 1) return compose({&L::_new_option_13, "\r\n", &L::_new_option_18});
            if (ceaseFire == 0) return compose({&L::_new_option_13, "\r\n", &L::_new_option_19});
            return kBlank;
        case Op::MilitaryAssistance: return militaryAssistance(ceaseFire, threaten, money, e1, e2, e3, e4, e5);
        // ImproveRelations, SignPeace, SignAlliance and MilitaryAidBroughtBack end here too: they
        // have a headline but no detail.
        default: return kBlank;
    }
}

}  // namespace

std::string News::RelationsNewsText1(std::int32_t relationsTypeText) {
    Key key = headlineKey(relationsTypeText);
    // The null key is replaced before any text lookup, so an unknown code reads as a blank
    // headline.
    return finish(key ? keytext::text(key) : kBlank);
}

std::string News::RelationsNewsText2(std::int32_t relationsTypeText, std::int32_t opCeaseFireData,
                                     std::int32_t opThreatenData, std::int32_t sendingMoneyAmount,
                                     std::int32_t extraData1, std::int32_t extraData2, std::int32_t extraData3,
                                     std::int32_t extraData4, std::int32_t extraData5) {
    // The arguments are matched by position and all have the same type, so a swapped pair would
    // compile and print the wrong numbers.
    return finish(relationsDetail(relationsTypeText, opCeaseFireData, opThreatenData, sendingMoneyAmount, extraData1,
                                  extraData2, extraData3, extraData4, extraData5));
}
