#include "engine/services/offline_game_services.h"

namespace engine {

void OfflineGameServices::signIn() {
    // Answered at once so a screen waiting for the outcome doesn't wait forever.
    if (listener_) listener_(false);
}

}  // namespace engine
