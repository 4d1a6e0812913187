// The handler's identity in the scene and its static values.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "state/zimo_handler.h"

// Does not own the handler. It is set by onCreate or onEnable, and the destructor resets it only
// for the registered handler.
Zimo_Handler* Zimo_Handler::Instance = nullptr;
const std::string Zimo_Handler::TAG_SUCCESS = "success";
const std::string Zimo_Handler::TAG_USER = "user";
const std::string Zimo_Handler::TAG_TOTALWORLDS = "totalWorlds";
const std::string Zimo_Handler::TAG_WORLDSDATA = "worldsData";
int Zimo_Handler::CurrentSelectedCountry = 0;
int Zimo_Handler::CurrentDifficulty = 0;

// Null while no handler is registered, so callers must check.
const Zimo_Handler* Zimo_Handler::sceneHandler() { return Instance; }

Zimo_Handler::Zimo_Handler() = default;
// A copy does not register itself, so destroying it leaves Instance on the original.
Zimo_Handler::Zimo_Handler(const Zimo_Handler&) = default;

// A destroyed handler must not stay reachable through Instance.
Zimo_Handler::~Zimo_Handler() {
    if (Instance == this) Instance = nullptr;
}

// The first handler keeps the place; a second one only logs a warning and stays unregistered.
void Zimo_Handler::onCreate() {
    if (Instance && Instance != this) {
        engine().log().warning("Warning: multiple " + gameObject().name() + " in scene!");
        return;
    }
    Instance = this;
}

// Also registers when Instance is null, so a handler turned away in onCreate can take over once
// the first is destroyed.
void Zimo_Handler::onEnable() {
    if (!Instance || Instance == this) {
        Instance = this;
        return;
    }
    engine().log().warning("Warning: multiple " + gameObject().name() + " in scene!");
}
