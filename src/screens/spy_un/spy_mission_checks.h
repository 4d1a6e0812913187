#pragma once
// The refusals of the spy centre's Send, in the order they are checked: the first that applies
// is the message the error pop-up shows, and nothing is charged or stored.
class Zimo_Handler;

// The messages of the error pop-up a refusal shows.
namespace SpyRefusal {
enum : int {
    None = 0,
    NotEnoughMoney = 6,
    NoMission = 16,
    NoTarget = 17,  // also a target that is the player's own country, or no country at all
    AlreadySpied = 18,
    Blackout = 74,
    UzbekGuards = 77,
    SafeBank = 78,
    NoUAVs = 112,
};
}  // namespace SpyRefusal

// The message code of the first refusal of selectedMission against targetCountry at `price`,
// 0 when the mission may go. Slot X and the player's markers must be loaded; loads the target
// into slot Y on the way, as the later checks read it, and changes nothing else.
int spyMissionRefusal(Zimo_Handler& h, int price);
