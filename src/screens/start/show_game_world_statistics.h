#pragma once
// The world statistics: the forces each of the countries starts a new game with, one row per
// country (flag, name and eleven amounts), built each time the screen is shown and removed when
// it is hidden. Opened from the single-player setup and from the hot-seat country selection;
// Back and Escape return to the one a game of that kind is set up in.
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/world_military_power_row.h"

namespace engine {
class GameObject;
}

class showGameWorldStatistics : public engine::ComponentOf<showGameWorldStatistics, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The screen reader was on when the screen was shown: each cell reads with its label.
    bool activateAccessible = false;
    // The records of the rows shown, in identifier order.
    std::vector<WorldMilitaryPowerData> DataList;

    // Builds the rows (each showing).
    void UpdatePanel();
    // One row copy showing one record.
    engine::GameObject& SpawnDataPrefab(const WorldMilitaryPowerData& data);
    // Back: to the setup the game is made in.
    void goBackScreen();
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void whenHidden() override;
    void goBack() override { goBackScreen(); }

private:
    engine::GameObject* Container = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;
    // The row template (hidden).
    engine::GameObject* WorldMilitaryPowerItem = nullptr;
};
