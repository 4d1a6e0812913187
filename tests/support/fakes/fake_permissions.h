#pragma once
// Permissions the test grants up front (granted) or lets a request decide (grantOnRequest).
#include <set>
#include <string>
#include <vector>

#include "engine/services/permissions.h"

namespace engine::testing {

class FakePermissions : public Permissions {
public:
    bool has(const std::string& name) const override { return granted.count(name) > 0; }
    void request(const std::string& name, Answer answer) override {
        requests.push_back(name);
        if (grantOnRequest) granted.insert(name);
        if (answer) answer(has(name));
    }

    std::set<std::string> granted;
    bool grantOnRequest = true;
    std::vector<std::string> requests;
};

}  // namespace engine::testing
