#pragma once
// The desktop asks for no permissions: everything is granted.
#include <string>

#include "engine/services/permissions.h"

namespace engine {

class GrantedPermissions : public Permissions {
public:
    bool has(const std::string&) const override { return true; }
    void request(const std::string&, Answer answer) override {
        if (answer) answer(true);
    }
};

}  // namespace engine
