#pragma once
// The steps of a vote that un_vote.cpp runs in order, each in its own file.
class Zimo_Handler;

namespace un_vote {

// One more yes, no or abstention on the loaded resolution.
void countVote(Zimo_Handler& h, int vote);

// The votes of every country but the playing one that takes part (un_voters.cpp): one vote row
// each, counted into the loaded resolution; bribes paid from its pools.
void votesOfOtherCountries(Zimo_Handler& h);

// The effect of the loaded resolution that passed (un_effects.cpp); answers its result number:
// the total aid for type 5, the civilians turned rebels for type 8, 0 for the other types.
int applyPassedResolution(Zimo_Handler& h);

}  // namespace un_vote
