#include "engine/services/set_aside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "engine/services/small_file.h"

namespace engine {

namespace {

std::string dateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// 0 when lstat can tell whether the name is taken; else why it cannot (a folder beneath a file, one
// that cannot be searched), which holds for every other name beside it as well.
int lookUpError(const std::filesystem::path& name) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 || errno == ENOENT) return 0;
    return errno;
}

}  // namespace

bool nameTaken(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 || errno != ENOENT;
}

std::optional<std::filesystem::path> setFileAside(const std::filesystem::path& file, std::error_code& ec) {
    ec.clear();
    std::filesystem::path keptAs = file;
    keptAs += ".unreadable-" + dateStamp();
    for (int n = 2; nameTaken(keptAs); ++n) {
        if (const int error = lookUpError(keptAs)) {
            ec = std::error_code(error, std::generic_category());
            return std::nullopt;
        }
        keptAs = file;
        keptAs += ".unreadable-" + dateStamp() + "-" + std::to_string(n);
    }
    // link + unlink rather than rename: rename would replace a file that appeared meanwhile.
    bool moved = ::link(file.c_str(), keptAs.c_str()) == 0 && ::unlink(file.c_str()) == 0;
    if (!moved) {
        if (errno == EXDEV || errno == EPERM || errno == ENOTSUP) moved = ::rename(file.c_str(), keptAs.c_str()) == 0;
    }
    if (!moved) {
        ec = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    syncFolder(file.parent_path());
    return keptAs;
}

}  // namespace engine
