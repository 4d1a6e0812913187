#pragma once
// A spy centre mission the spy rule settles (every mission but the satellite and the UAVs).
class Zimo_Handler;

// Sends selectedMission at `price` from the player's country (slot X) against targetCountry, or
// against the player's own country for an infiltration of the rebels: the rule's result written
// back, both countries stored (only the player's for an infiltration), the target marked as
// spied this turn (not after an infiltration), a framed country's and rigged elections'
// relations changed, the spy news row added for the player's turn, and the country of an
// assassinated leader lost after its news.
void sendSpyRuleMission(Zimo_Handler& h, int price);
