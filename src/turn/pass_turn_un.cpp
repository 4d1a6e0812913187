// The United Nations in the world turn: the resolutions age once per turn, and a computer country
// at war with many countries (or, at peace, now and then) files one resolution against another
// country, paying the filing price and a bribe pool; the target may set a counter-bribe aside.
// The vote itself happens in the United Nations screens.
#include "turn/pass_turn_un.h"

#include <cstdint>

#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "turn/un_filing.h"
#include "turn/un_proposal_bands.h"
#include "turn/un_resolution_ageing.h"
#include "world/map.h"

namespace {

constexpr int kAgeingCountry = 1;
constexpr int kZombieRecord = 999;
// While a resolution numbered above this is stored, no computer country files one.
constexpr int kMostStoredToFile = 1;
constexpr int kSlotXRow = 2;                    // the map queries read relationsDataX
constexpr int kLastMassDestructionAllowed = 1;  // custom8: 2 removes those weapons

// The sender's filing price and bribe pool, from slot X; stores the slot.
void senderPays(Zimo_Handler& h, RandomSource& random) {
    using namespace un_proposal;
    std::int64_t paid = 0;
    if (h.MoneyX >= kMoneyForBribes) {
        const std::int64_t pool =
            std::int64_t{random.draw(kSenderPoolMin, kSenderPoolMax)} * (h.MoneyX / kMoneyPerBribeStep);
        h.resolutionSenderBribe = turn_amounts::clampToInt32(pool);
        h.resolutionSenderBribeCiv = random.draw(kBribePerCivMin, kBribePerCivMax);
        paid = pool + kLeastMoney;
    } else if (h.MoneyX > kLeastMoney) {
        paid = kLeastMoney;
    }
    h.MoneyX = turn_amounts::clampToInt32(std::int64_t{h.MoneyX} - paid);
    h.updatePlayerCountryDataX();
}

}  // namespace

void PassTurnUN::run(const TurnContext& turn, int x) {
    using namespace un_proposal;
    Zimo_Handler& h = turn.handler;
    if (x == kAgeingCountry) un_pass::ageResolutions(h);

    unCountryID = x;
    if (!countries::isCountry(x) || turn_amounts::entryOf(h.CheckActivePlayer, x) != 1 ||
        PassTurnFunctions::verifyHumanPlayer(h, x) || h.db->checkUNResolutionsTable() > kMostStoredToFile)
        return;

    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
    const int wars = Map::CountriesAtWar(h, kSlotXRow);
    // The draw is made also for a country that goes on whatever it shows.
    const int d0 = turn.random.draw(1, kDrawMax);
    if (wars < kWarsToAlwaysTry && d0 > kChanceAtPeace) return;

    clearResolutionFields(h);
    if (h.MoneyX < kLeastMoney || h.IsPlayerX == kZombieRecord || h.db->checkSentUNResolutions(x) > 0) return;

    const int a = turn.random.draw(1, kDrawMax);
    const int b = turn.random.draw(1, kDrawMax);

    const Category category = categoryFor(wars, a);
    const RelationBand band = bandFor(category);
    const int picked = Map::selectRandomTargetCountry(h, turn.random, x, band.above, band.below,
                                                      PassTurnFunctions::getHumanPlayerNumber(h), kSlotXRow);
    // A country to free is named by its ownership code; none found gives the bare 1000.
    h.targetCountry = category == Category::Liberation ? Map::ConquerCountry(picked) : picked;

    h.getZombiesData();
    if (h.db->checkTargetUNResolutions(h.targetCountry) > 0) return;
    if (h.targetCountry <= 0 || h.targetCountry == Map::ConquerCountry(0)) return;
    // The zombie check reads the flag of a country of the map only; an ownership code is none.
    if (countries::isCountry(h.targetCountry) && Map::checkZombie(h, h.targetCountry) != 0) return;

    const int type = typeFor(category, b, h.custom8 <= kLastMassDestructionAllowed);
    h.resolutionTurnsLeft = turnsFor(type);
    if (type != ResolutionType::FreeHeldCountry) {
        senderPays(h, turn.random);
        if (targetAnswers(type)) targetSetsCounterBribe(h, turn.random);
    }

    h.unTargetID = h.targetCountry;
    h.selectedUNType = type;
    h.unSenderID = x;
    h.addUNResolutionDataPassTurn();
}
