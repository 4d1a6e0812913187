#pragma once
// Shows a full-screen interstitial advert at most once per turn. The controller never decides on
// its own that an advert is due: screens raise the handler's advert flags, and the controller
// reads them every frame. Its steps are plain functions over the slots they change, so they run
// without a scene; the component only hands them the scene's slots.
//
//   AdvertSlots slots{handler, saves, adverts, log, unitId, &showGameNewsEconomy::reloadScreen};
//   bool on = startAdverts(slots, screenReaderOn);
//   if (on) advertFrame(slots);  // every frame
//   endAdverts(slots, on);       // at the end of the scene
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Adverts;
class DebugLog;
}  // namespace engine
class SaveManager;
class Zimo_Handler;

struct AdvertSlots {
    Zimo_Handler& handler;
    // The player's settings are read through it each time: a load replaces them.
    SaveManager& saves;
    engine::Adverts& adverts;
    engine::DebugLog& log;
    std::string unitId;
    // The first news page's refresh request, raised when a load fails so it redraws.
    bool* newsPageReload = nullptr;
};

// Whether adverts may be served in this run. Off with the screen reader on, and off on a
// platform that serves none; otherwise the service is started, muted when the player has the
// sound off.
bool startAdverts(AdvertSlots& slots, bool screenReaderOn);
// One frame: the service's events first, then request, show and discard, in that order.
void advertFrame(AdvertSlots& slots);
// The end of the scene: a loaded advert that was never shown is discarded.
void endAdverts(AdvertSlots& slots, bool checkNetworkConnection);

class AdvertController : public engine::ComponentOf<AdvertController> {
public:
    // Adverts may be served: decided once, when the scene starts.
    bool checkNetworkConnection = true;
    // The first news page's refresh request; set by the scene as it adds the controller.
    bool* newsPageReload = nullptr;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // The game scene's slots; none in a scene without the game.
    std::optional<AdvertSlots> slots_;
};
