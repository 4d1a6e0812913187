#pragma once
// Putting a general in command of the playing country's forces: free, and locked for a number
// of turns that only the turn engine counts down.
class Zimo_Handler;

inline constexpr int kGeneralLockTurns = 6;

// Puts general k (1 to 24) in command of the country in the X slots and stores its record; while
// the lock of an earlier choice runs, or for a number that is no general, nothing changes and
// nothing is stored. Answers whether the general was put in command.
bool selectGeneral(Zimo_Handler& handler, int k);
