#pragma once
// A new single-player game built at once, as the loading screen's builder builds it over its
// frames: for tests that need a game under way without driving the setup.
class Zimo_Handler;

namespace newgame {

void build(Zimo_Handler& handler, int country, int difficulty, int scenario = 0);

}  // namespace newgame
