#pragma once
// Facts about the machine, for bug reports and quality settings.
#include <string>

namespace engine {

// "Linux 6.1.0-18-amd64 x86_64" (system, release, machine); "unknown" when uname fails.
std::string operatingSystemDescription();

// Physical memory in MiB; 0 when unknown.
long physicalMemoryMB();

// The login name of the user running the game; "Player" when the system doesn't know it.
std::string localUserName();

}  // namespace engine
