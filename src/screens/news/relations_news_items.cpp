#include "screens/news/relations_news_items.h"

#include <array>
#include <utility>

#include "news/news.h"
#include "screens/rows/row_fill.h"
#include "screens/shared/region_filter.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "world/map.h"

namespace relationsnews {
namespace {

using L = LanguageData;

// Data element 1 is the proposal state; elements 1 to 3 are the sentence's parameters, and a
// military assistance item carries eight amounts in elements 1 to 8.
constexpr std::size_t kProposalElement = 1, kFirstParameter = 1, kParameters = 3, kAmounts = 8;

// Open proposals 2 to 99 can be answered; only 2 to 5 ask a question. An answer turns an open
// state into an odd (accepted) or even (declined) state of 101 to 108.
constexpr int kFirstOpen = 2, kLastOpen = 99, kFirstAnswered = 101, kLastAnswered = 108;

struct ProposalKind {
    int open;
    int accepted;
    int declined;
    keytext::Key option;
};
const std::array<ProposalKind, 4> kProposalKinds{{{2, 101, 102, &L::_relations_cease_fire},
                                                  {3, 103, 104, &L::_relations_option3},
                                                  {4, 105, 106, &L::_relations_option4},
                                                  {5, 107, 108, &L::_relations_option6}}};

const ProposalKind* kindOf(int state) {
    for (const ProposalKind& kind : kProposalKinds)
        if (state == kind.open || state == kind.accepted || state == kind.declined) return &kind;
    return nullptr;
}

bool isOpen(int state) { return state >= kFirstOpen && state <= kLastOpen; }
bool isAnswered(int state) { return state >= kFirstAnswered && state <= kLastAnswered; }

// A proposer the player can still answer: a country of the map whose entry in the player's row is
// an ordinary level, not the player's own entry nor a country another one holds.
bool canBeAnswered(const IntArray& playerRelations, int proposer) {
    if (!countries::isCountry(proposer)) return false;
    const auto entry = static_cast<std::size_t>(proposer);
    return entry < playerRelations.size() && playerRelations[entry] <= RelationEntry::Allied;
}

// The second line of an item: the question of an open proposal to the player, how the player
// answered one, or nothing.
std::string secondLine(Zimo_Handler& h, const TblRelationsNews& item, int state, RelationsAnswerMarks& marks) {
    const ProposalKind* kind = kindOf(state);
    if (item.TargetRPlayerID == h.PlayerIDX && isOpen(state) && h.CiviliansX >= 1) {
        h.getPlayerRelationDataY(h.PlayerIDX);
        if (canBeAnswered(h.relationsIDY, item.PrimaryRPlayerID)) marks.mark(item.RelationsID);
        if (!kind) return {};
        return rowfill::shown(
            keytext::compose({&L::_relation_accept, " / ", &L::_relation_decline, " ", kind->option, " ?"}));
    }
    if (item.TargetRPlayerID == h.PlayerIDX && isAnswered(state)) {
        const keytext::Key answer = state == kind->accepted ? &L::_relation_accept : &L::_relation_decline;
        return rowfill::shown(keytext::compose({answer, " ", kind->option}));
    }
    return {};
}

std::string sentence(const TblRelationsNews& item) {
    const int op = item.RelationsOP;
    const std::size_t given = op == DiplomacyOperation::MilitaryAssistance ? kAmounts : kParameters;
    std::array<int, kAmounts> e{};
    for (std::size_t k = 0; k < given; ++k) e[k] = dataAt(item, kFirstParameter + k);
    const std::string detail = News::RelationsNewsText2(op, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    return " " + Map::CountryText(item.PrimaryRPlayerID) + " " + News::RelationsNewsText1(op) + " " +
           Map::CountryText(item.TargetRPlayerID) + " " + detail;
}

}  // namespace

int dataAt(const TblRelationsNews& item, std::size_t k) {
    return k < item.RelationsData.size() ? item.RelationsData[k] : 0;
}

int proposalState(const TblRelationsNews& item) {
    return item.RelationsOP == DiplomacyOperation::MilitaryAssistance ? 0 : dataAt(item, kProposalElement);
}

int newsIndicator(Database& db, int selectedRegionDone, int DCountryID) {
    if (selectedRegionDone == RegionCode::OneCountry)
        return DCountryID > 0 ? db.checkRelationsNewsByCountryID(DCountryID) : 0;
    return db.countRelationsNews();
}

Table<TblRelationsNews> listedItems(Database& db, int selectedRegionDone, int DCountryID) {
    if (selectedRegionDone == RegionCode::OneCountry && DCountryID > 0)
        return db.getRelationsNewsByCountryID(DCountryID);
    Table<TblRelationsNews> listed;
    for (Row<TblRelationsNews>& item : db.getRelationsNews()) {
        if (db.countRegionCountries(selectedRegionDone, item->PrimaryRPlayerID) >= 1 ||
            db.countRegionCountries(selectedRegionDone, item->TargetRPlayerID) >= 1)
            listed.push_back(std::move(item));
    }
    return listed;
}

GameNewsRelationsData makeRecord(Zimo_Handler& h, const TblRelationsNews& item, RelationsAnswerMarks& marks) {
    const int state = proposalState(item);
    const std::string line = secondLine(h, item, state, marks);
    return GameNewsRelationsData(item.RelationsID, Map::CountryLeaderImageSprite(item.PrimaryRPlayerID),
                                 Map::CountryLeaderImageSprite(item.TargetRPlayerID),
                                 rowfill::shown(sentence(item)) + "\r\n " + line, item.PrimaryRPlayerID,
                                 item.TargetRPlayerID, state);
}

}  // namespace relationsnews
