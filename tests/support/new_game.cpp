#include "support/new_game.h"

#include "state/random.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace newgame {

void build(Zimo_Handler& handler, int country, int difficulty, int scenario) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = country;
    handler.selectedDifficultyDone = difficulty;
    handler.gameScenario = scenario;
    handler.addSandBoxInformation();  // the builder reads the settings back from the sandbox row
    StartNewGame::prepareBuild(handler);
    StartNewGame::buildTables(handler, gameRandom());
}

}  // namespace newgame
