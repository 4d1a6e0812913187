#pragma once
// A share sheet that records each request. It answers at once with shareSucceeds, unless
// answerAtOnce is false: then the test calls finish() to answer the oldest open request.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/share_sheet.h"

namespace engine::testing {

class FakeShareSheet : public ShareSheet {
public:
    struct Request {
        std::string text;
        std::string link;
        std::filesystem::path screenshot;
    };

    void share(const std::string& text, const std::string& link, const std::filesystem::path& screenshot,
               Completion completion) override {
        requests.push_back({text, link, screenshot});
        if (answerAtOnce) {
            if (completion) completion(shareSucceeds);
        } else {
            pending.push_back(std::move(completion));
        }
    }

    void finish(bool shared) {
        if (pending.empty()) return;
        Completion completion = std::move(pending.front());
        pending.erase(pending.begin());
        if (completion) completion(shared);
    }

    std::vector<Request> requests;
    bool answerAtOnce = true;
    bool shareSucceeds = true;
    std::vector<Completion> pending;
};

}  // namespace engine::testing
