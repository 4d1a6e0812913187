#pragma once
// What must hold of the world after any turn: every country row present, no negative money,
// people or units, money within 32 bits, relation rows of 18 entries holding only levels 1-10,
// 100, ownership codes 1001-1017 and loss codes 10001-10003, with entry 0 and row 0 all zero.
#include <string>

class Database;

// The first fault found, or an empty text.
std::string worldInvariantFault(Database& db);
