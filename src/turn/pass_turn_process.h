#pragma once
// Drives one pass of the turn from the pass-turn screen. Each activation starts runBeforeAll at
// the next frame update: it prepares the turn (in hot-seat and online games it hands the turn to
// the next seat) and, when the world turn runs, yields one frame and then runs the seven passes
// over the countries 1 to 17 within a single frame. The shown progress reaches exactly 1460 when
// everything is done; the screen's own bar shows that value and the screen waits for it.
#include "engine/core/component.h"
#include "turn/pass_turn_borders_check.h"
#include "turn/pass_turn_spy_start.h"
#include "turn/pass_turn_start.h"
#include "turn/pass_turn_total_wars_start.h"
#include "turn/pass_turn_un.h"
#include "turn/pass_turn_wars_start.h"
#include "turn/turn_context.h"
#include "turn/update_power.h"

class SaveManager;
class Zimo_Handler;

// The seven passes of the world turn, in their order; each runs for one country.
struct WorldTurnPasses {
    using Pass = void (*)(const TurnContext&, int);
    Pass wars = PassTurnWarsStart::run;
    Pass month = PassTurnStart::run;
    Pass espionage = PassTurnSpyStart::run;
    Pass unitedNations = PassTurnUN::run;
    Pass borders = PassTurnBordersCheck::run;
    Pass totalWars = PassTurnTotalWarsStart::run;
    Pass bookkeeping = UpdatePower::run;
};

class PassTurnProcess : public engine::ComponentOf<PassTurnProcess> {
public:
    // The value the pass-turn screen's bar shows, 0 to Constants::maxValueProgressBar (the pass
    // is done).
    static inline int shownProgress = 0;
    // The running progress value of the current pass.
    static inline int progressBar = 0;
    // Start the routine at the next frame update.
    static inline bool runUpdate = false;
    // The passes the world turn runs (replaceable, so the routine can be driven on its own).
    static inline WorldTurnPasses passes{};

    // The world turn runs in this pass.
    bool checkIfCanRunAI = false;
    // The scene's handler the turn runs on; without one (or without its store) nothing runs.
    Zimo_Handler* handler = nullptr;
    // Whose player settings hold the advert flag; none leaves the flag alone.
    SaveManager* saveManager = nullptr;

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    engine::Routine runBeforeAll();

private:
    // The first step; false when no world turn runs (the bar then shows 1460).
    bool prepare(const TurnContext& turn);
    void handSeats(const TurnContext& turn);
    void runWorldTurn(const TurnContext& turn);
    void setAdvertFlag(int buy);
    static void showProgress(int value);
};
