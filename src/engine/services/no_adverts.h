#pragma once
// The desktop build shows no adverts: nothing ever loads.
#include <string>

#include "engine/services/adverts.h"

namespace engine {

class NoAdverts : public Adverts {
public:
    void load(const std::string&) override {}
    bool isLoaded() const override { return false; }
    bool show() override { return false; }
    bool takeClosed() override { return false; }
};

}  // namespace engine
