#pragma once
// The lines the online world lists show for a world's options, in the current language, each
// after the direction check. An option value of 0 or 1 keeps the option in the world.
#include <string>

namespace worldoptions {

bool allowed(int optionValue);
// Weapons of mass destruction allowed or removed.
std::string wmdLine(int worldRemoveWMD);
// The United Nations kept or removed.
std::string unitedNationsLine(int worldRemoveUnitedNations);
// A password asked or not (worldPassword greater than 0 asks).
std::string passwordLine(int worldPassword);

}  // namespace worldoptions
