#pragma once

class RandomSource;
class Zimo_Handler;

// Helpers the passes of the world turn share. Static operations over the
// handler's slots; the statics hold the arguments of the call in progress.
class PassTurnFunctions {
public:
    // Human test of a country: a seat country in hot seat / online (0 counts
    // when a seat has no country), else the single player's vPlayerID.
    static bool verifyHumanPlayer(Zimo_Handler& h, int checkPlayerID);
    // Country of the seat to play (hot seat / online), else vPlayerID.
    static int getHumanPlayerNumber(Zimo_Handler& h);

    // Clears the shared scratch fields of the passes.
    static void resetAllVars(Zimo_Handler& h);
    // Clears the war-result fields before a war operation.
    static void resetDataWarOp(Zimo_Handler& h);

    // Computer settings of the turn: budgets, diplomacy thresholds and the
    // money per conquered civilian, by difficulty or sandbox level.
    static void defineGameSettings(Zimo_Handler& h);

    // Counts down the aid that playerCheck keeps in cc (the caller loaded the
    // giver's operations row with getPlayerRelationsOPX).
    static void militaryAidCheck(Zimo_Handler& h, int playerCheck, int cc);
    // Moves one aid package of forces from tCID back to pCID, with news.
    static void bringBackForcesMilitaryAid(Zimo_Handler& h, int pCID, int tCID);

    // Allies of the slot-X country act against its lowest-numbered enemy;
    // PlayerID is never asked to act.
    static void alliesGoingToWar(Zimo_Handler& h, RandomSource& random, int PlayerID);
    // One computer diplomatic operation of cIDT towards cIDY from the
    // handler's operation fields, with its news.
    static void RelationsUpdateSent(Zimo_Handler& h, RandomSource& random, int cIDT, int cIDY);

    static inline bool checkIfHumanAction = false;
    static inline int macPlayerCheck = 0;
    static inline int bbfmapCID = 0;
    static inline int bbfmatCID = 0;
    static inline int ruscIDT = 0;
    static inline int ruscIDY = 0;
};
