#pragma once
// The credits screen's lines about the game and the device it runs on, in fixed English.
#include <string>

#include "engine/services/application.h"

// "Game: Kestrion \r\nOperating System: <os> - Game version: 4.4.1 - PlayerID: <uID>".
std::string creditsVersionLine(const std::string& osDescription, int uID);
// "Screen Metrics - ScreenHeight: 1920, ScreenWidth: 1080".
std::string creditsScreenMetricsLine(const engine::ScreenInfo& screen);
// "Screen Density: 96" (the dots per inch, decimals only where it has them).
std::string creditsScreenDensityLine(const engine::ScreenInfo& screen);
// "Screen Size: 1080 x 1920 @ 60Hz".
std::string creditsScreenSizeLine(const engine::ScreenInfo& screen);
// "Network Connectivity: ReachableViaLocalAreaNetwork".
std::string creditsNetworkLine(engine::NetworkReachability reachability);
