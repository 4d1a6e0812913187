#pragma once
// The platform share sheet: hands text, a link and a screenshot to another app.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class ShareSheet {
public:
    using Completion = std::function<void(bool shared)>;

    virtual ~ShareSheet() = default;

    // screenshot may be empty for none. completion is called exactly once, possibly later.
    virtual void share(const std::string& text, const std::string& link, const std::filesystem::path& screenshot,
                       Completion completion) = 0;
};

}  // namespace engine
