#pragma once
// Steps of a country's month that live in their own files; each works on slot X of the handler,
// loaded with country x.
class RandomSource;
class Zimo_Handler;

namespace month_steps {

// The running world mission is settled and reported.
void settleWorldMission(Zimo_Handler& h, RandomSource& random, int x);

// The rebels' victory test, a rebel action or a random event, and a computer country's attack
// on its own rebels; the victory and attack draws come from random.
void rebelsAndEvents(Zimo_Handler& h, RandomSource& random, int x);

// Money, people and every unit count of slot X below 0 become 0.
void floorAmounts(Zimo_Handler& h);

}  // namespace month_steps
