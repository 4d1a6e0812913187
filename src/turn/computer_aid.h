#pragma once
class RandomSource;
class Zimo_Handler;

// The acts of a computer country's diplomacy ladder that move forces, money or land directly:
// a fixed military-aid force for a weaker ally, a share of its units for a friend at war, a
// request for help in its own war, and independence for a country it annexed. Slot X holds
// country x; busy is true while x is at war or has declared war this month.
class ComputerAid {
public:
    static void sendMilitaryAid(Zimo_Handler& h, int x, bool busy);
    static void giveMilitaryAssistance(Zimo_Handler& h, RandomSource& random, int x);
    static void askForHelp(Zimo_Handler& h, RandomSource& random, int x);
    static void giveIndependence(Zimo_Handler& h, RandomSource& random, int x, bool busy);
};
