#pragma once
// Facts about the machine, for bug reports and quality settings.
#include <string>
#include <vector>

#include "engine/services/application.h"

namespace engine {

// "Linux 6.1.0-18-amd64 x86_64" (system, release, machine); "unknown" when uname fails.
std::string operatingSystemDescription();

// Physical memory in MiB; 0 when unknown.
long physicalMemoryMB();

// The login name of the user running the game; "Player" when the system doesn't know it.
std::string localUserName();

// A network interface as the system lists it: its name and its SIOCGIFFLAGS flags.
struct NetworkInterface {
    std::string name;
    unsigned flags = 0;
};
// The interfaces the system lists now (one entry per address, so names repeat); empty when it
// can't tell.
std::vector<NetworkInterface> networkInterfaces();
// Reachable through a local network while an interface other than the loopback is up and running.
// A desktop can't tell a carrier's data network from any other link, so it never reports one.
NetworkReachability reachabilityOf(const std::vector<NetworkInterface>& interfaces);

}  // namespace engine
