#pragma once
// The player's custom scenario applied to a new game's relations: first its alliances, then its
// relation groups, so a group's level wins over an alliance's for the same pair.
class Zimo_Handler;

class StartNewGameCustomScenario {
public:
    // Over h's custom scenario settings and relation rows.
    static void apply(Zimo_Handler& h);
};
