#pragma once
// A fresh, uniquely named folder under the system temp folder, removed with everything in it
// when the object goes. Tests running in parallel each get their own.
#include <filesystem>

namespace engine::testing {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
