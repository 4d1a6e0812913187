#pragma once
// The acts of a computer country's diplomacy ladder that go out as a diplomatic operation
// (threats, treaties, alliances, souring, money), and what they share. Each act reloads the
// country's relation row before it picks a target; an act without a target does nothing and
// costs nothing.
class RandomSource;
class Zimo_Handler;

namespace diplomacy_acts {

// Whether the target country is played by a person: a seat country in hot seat and online
// games, the country of the seat to play otherwise.
bool targetIsPerson(Zimo_Handler& h, int target);

// Sets the operation fields (RelationsImprove 0) and sends the operation from x to TargetID.
void send(Zimo_Handler& h, RandomSource& random, int x, int operation, int ceaseFireData, int threatenData,
          int moneySent);

// Each takes its price from researchBudget when it sends.
void threaten(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);
void improveRelations(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);
void signPeace(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);
void signAlliance(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);
void cancelAlliance(Zimo_Handler& h, RandomSource& random, int x);
void breakPeace(Zimo_Handler& h, RandomSource& random, int x);
void sourRelations(Zimo_Handler& h, RandomSource& random, int x);
void sendMoney(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget);

}  // namespace diplomacy_acts
