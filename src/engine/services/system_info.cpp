#include "engine/services/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace engine {

std::string operatingSystemDescription() {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

long physicalMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<long>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
