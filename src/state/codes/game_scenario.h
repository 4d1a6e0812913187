#pragma once
// The scenario of a game or an online world (gameScenario, worldScenario): none, one of the
// listed scenarios, or the custom scenario of the editor.
namespace GameScenario {
enum : int {
    None = 0,
    FirstListed = 1,
    LastListed = 29,
    Custom = 100,
};

constexpr bool isScenario(int code) {
    return code == None || (code >= FirstListed && code <= LastListed) || code == Custom;
}
}  // namespace GameScenario
