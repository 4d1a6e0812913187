/*
 * Builds each credits line as one string from the values passed in, reading nothing else but the
 * game's version constant.
 */
#include "screens/maintenance/credits_lines.h"

#include <sstream>

#include "state/constants.h"

std::string creditsVersionLine(const std::string& osDescription, int uID) {
    return "Game: Kestrion \r\nOperating System: " + osDescription +
           " - Game version: " + std::string(Constants::GameVersionNum) + " - PlayerID: " + std::to_string(uID);
}

std::string creditsScreenMetricsLine(const engine::ScreenInfo& screen) {
    return "Screen Metrics - ScreenHeight: " + std::to_string(screen.height) +
           ", ScreenWidth: " + std::to_string(screen.width);
}

std::string creditsScreenDensityLine(const engine::ScreenInfo& screen) {
    // A stream drops trailing zeros, so a density of 96 reads "96" and 96.5 reads "96.5", where
    // std::to_string would print a floating-point 96 as "96.000000".
    std::ostringstream dpi;
    dpi << screen.dpi;
    return "Screen Density: " + dpi.str();
}

std::string creditsScreenSizeLine(const engine::ScreenInfo& screen) {
    // Width comes first here, while the metrics line puts height first.
    return "Screen Size: " + std::to_string(screen.width) + " x " + std::to_string(screen.height) + " @ " +
           std::to_string(screen.refreshRate) + "Hz";
}

std::string creditsNetworkLine(engine::NetworkReachability reachability) {
    return std::string("Network Connectivity: ") + engine::reachabilityName(reachability);
}
