#pragma once
// Interstitial adverts: start the service, load one advert at a time, show it when loaded, and
// learn when it failed to load or the player closed it. The game is single-threaded, so the
// service's events are read by polling, once per frame, by the one controller that uses it.
#include <optional>
#include <string>

namespace engine {

class Adverts {
public:
    virtual ~Adverts() = default;

    // False when this platform serves no adverts at all: the controller then stays off and
    // touches nothing else, the network included.
    virtual bool servesAdverts() const = 0;
    // Starts the service, with no preference about child-directed treatment; the outcome is not
    // waited for (a service that failed to start only fails its loads).
    virtual void initialise() = 0;
    // Plays the adverts without sound.
    virtual void mute() = 0;

    // Discards any advert held and loads a new one for the unit.
    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded advert; false when none is loaded. A shown advert is used up.
    virtual bool show() = 0;
    // Discards the advert held, loaded or not.
    virtual void destroy() = 0;

    // The service's message, once, after the advert in hand failed to load.
    virtual std::optional<std::string> takeLoadFailure() = 0;
    // True once after a shown advert was closed.
    virtual bool takeClosed() = 0;
};

}  // namespace engine
