#pragma once
// What filing a United Nations resolution does the same way whoever files it, the player on the
// United Nations screen or a computer country in the world turn: the working fields cleared first,
// and the target's counter-bribe.
class RandomSource;
class Zimo_Handler;

namespace un_proposal {

// Sets the handler's thirteen resolution working fields to 0.
void clearResolutionFields(Zimo_Handler& h);

// The target (targetCountry, loaded into slot Y here) answers: with at least kMoneyForBribes it
// sets a drawn share of its money aside as resolutionTargetBribe, then draws the rate
// resolutionTargetBribeCiv, pays and stores slot Y; poorer, it sets nothing aside. A target that is
// not a country of the map (an ownership code) answers nothing.
void targetSetsCounterBribe(Zimo_Handler& h, RandomSource& random);

}  // namespace un_proposal
