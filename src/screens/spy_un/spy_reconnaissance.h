#pragma once
// The two missions the spy centre settles by itself, without the spy rule: a spy satellite and a
// reconnaissance by UAVs. Neither adds a spy news row or marks the target, so both may be sent
// again against the same country within a turn.
class Zimo_Handler;

// The chance in percent that UAVs of technology level techUAVs get through a target of
// anti-air technology techAntiAir holding antiAirUnits, with the player's general in command.
// May pass 100 with a general (such a reconnaissance always succeeds).
int uavReconnaissanceChance(int techUAVs, int techAntiAir, int antiAirUnits, int general);

// Mission 14 against targetCountry (slot Y loaded): the score and the price, the player's
// country stored, defenderID the target, checkSpy the satellite's mark for the results screen.
void launchSpySatellite(Zimo_Handler& h, int price);

// Mission 15 against targetCountry: the score and the price, one draw from 1 to 100 against the
// chance, a UAV lost when a failure met anti-air units with anti-air technology, the player's
// country stored, and UAVResults and UAVTarget left for the UAV view.
void reconnoitreByUAVs(Zimo_Handler& h, int price);
