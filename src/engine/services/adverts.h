#pragma once
// Interstitial adverts: load one, show it when loaded, learn when the player closed it.
#include <string>

namespace engine {

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded advert; false when none is loaded. A shown advert is used up.
    virtual bool show() = 0;
    // True once after a shown advert was closed; polled by the screen that showed it.
    virtual bool takeClosed() = 0;
};

}  // namespace engine
