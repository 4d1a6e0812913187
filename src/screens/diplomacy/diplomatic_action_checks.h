#pragma once
// The price of a diplomatic action and the refusals that come before it changes anything.
class Zimo_Handler;

// The messages of the error pop-up a refusal shows.
namespace DiplomacyRefusal {
enum : int {
    None = 0,
    NotEnoughMoney = 1,
    PackageStillOut = 2,
    TooFewForPackage = 3,
    TooFewToRebuild = 4,
    HelpAlreadyAsked = 5,
};
}  // namespace DiplomacyRefusal

// The money the action costs, in millions; action 10 (a money share) by Zimo_Handler::sendAidLevel.
int diplomaticActionPrice(const Zimo_Handler& h, int action);

// The message code of the first refusal, 0 when the action may go ahead. Loads the player's
// operations and actions rows on the way, as the later refusals read them; changes nothing else.
int diplomaticActionRefusal(Zimo_Handler& h, int action, int totalPrice);
