#pragma once
// The United Nations vote: the playing country's vote, the votes of every other country by the
// fixed rule, the decision and the effect of a passed resolution. Plain functions over the
// handler's slots and the record store, apart from the screen that calls them: the vote screen
// takes the vote and then shows the resolution view, which reads what these stored.
#include <cstdint>
#include "state/codes/error_message_code.h"

class Zimo_Handler;

namespace un_vote {

// The annexed country of a type-10 target code (1001..1017), the country itself for the other
// types; 0 for a code that names no country, so nothing indexes a row with it.
int targetCountryOf(int resolutionType, int targetCode);

// The counter-bribe pool of the loaded resolution as money. A declined counter-bribe is stored as
// pool 1 and rate 1 (saved games and the list read that marker); it buys nothing.
int counterBribePool(const Zimo_Handler& h);
// What one side pays a voting country for its vote: its civilians times the side's rate, per
// million civilians.
std::int32_t bribePrice(std::int64_t civilians, int rate);

// The bribe the playing country (slot X) is offered on the loaded resolution for a yes and for a
// no vote: the price, or the whole pool when the pool is smaller.
int bribeMoneyGetYES(const Zimo_Handler& h);
int bribeMoneyGetNO(const Zimo_Handler& h);

// The playing country's vote on resolution resolutionIDGet (1 yes, 2 no, 3 abstain), then the
// others' votes and the decision (activateRequest). allowToVote is cleared while a vote is handled
// and set again once the resolution is decided; a refused vote leaves it clear and stores nothing.
// Answers ErrorMessageCode::None or the refusal's message code.
int sendVote(Zimo_Handler& h, int voteGet, bool& allowToVote);

// Every other country that takes part votes, the resolution is decided, a passed one takes
// effect, and the resolution row is stored. The loaded resolution's fields hold the outcome.
void activateRequest(Zimo_Handler& h);

// The relation effect of a passed resolution of type 2, 3, 4 or 7, and the freedom of the
// annexed country of a passed type 10 (held by checkWhoIsOwner, as the votes found it).
void updateCountryRelations(Zimo_Handler& h);

}  // namespace un_vote
