#pragma once
// The diplomacy menu's two declarations of war, on every neighbour and on every country: each
// country at a level of 2 to 10 with the player's (allies too) goes to war with it in both rows.
// They cost nothing, leave the score alone and make no news.
class Zimo_Handler;

void declareWarOnNeighbours(Zimo_Handler& handler);
void declareWarOnEveryCountry(Zimo_Handler& handler);
