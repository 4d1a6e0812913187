#pragma once
// What a computer country's spy mission does beyond the spy rule: the relations a framing or
// rigged elections change. Both work on the handler's mission fields and relation slots.
class Zimo_Handler;

namespace spy_pass {

// After a successful framing of targetCountry by x: a third country whose relation with the
// target lies between 4 and 8 takes the blame and both their relations drop by DataHolder2,
// which then names that country. Without one the mission is recorded as failed (SpyIndex 18).
void blameThirdCountry(Zimo_Handler& h, int x);

// After elections of targetCountry rigged by x: the two become allies. Slot X holds x's
// stored row afterwards.
void allyAfterRiggedElections(Zimo_Handler& h, int x);

}  // namespace spy_pass
