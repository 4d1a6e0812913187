#pragma once
// Reading a war news item back into the handler's war result fields, the working result of a war
// operation, so the war news rows and the war report compose their texts from the same fields the
// war room writes them from.
class Zimo_Handler;
struct TblWarNews;

// Sets every battle result field the item's battle data can carry to 0 (the outcome, the sides
// and the war status stay).
void clearWarResults(Zimo_Handler& h);

// Copies the item's header and its battle data (the array itself) into the handler, then its
// battle values by the data's layout: 25 values for a total war or a sea invasion battle, 46, 47
// or 49 for a war operation (older saves hold the first 46 or 47). Any other battle data leaves
// the results at 0.
void loadWarNewsRow(Zimo_Handler& h, const TblWarNews& item);
