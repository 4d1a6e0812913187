/*
 * Asks the system for facts about the machine and user, with a plain fallback for each question it
 * can't answer. Reachability is judged separately from a given interface list, so it makes no
 * system call itself.
 */
#include "engine/services/system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <vector>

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
    // Multiplied as long long, as the byte count can exceed a 32-bit long: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<long>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string localUserName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error: the call returns 0 and leaves found null.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        found->pw_name[0] != '\0') {
        return found->pw_name;
    }
    return "Player";
}

std::vector<NetworkInterface> networkInterfaces() {
    std::vector<NetworkInterface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        if (i->ifa_name) found.push_back({i->ifa_name, i->ifa_flags});
    }
    freeifaddrs(list);
    return found;
}

NetworkReachability reachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    for (const NetworkInterface& i : interfaces) {
        // Both flags are required; an interface that is up but not running doesn't count.
        if ((i.flags & IFF_LOOPBACK) == 0 && (i.flags & kWorking) == kWorking)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace engine
