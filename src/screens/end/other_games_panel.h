#pragma once
// The panel of the maker's other games: one button per game 1 to 7 ("MoreGames1" ...), shown only
// while the configuration gives that game a store link; the panel hides when none has one.
#include <array>
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class Configuration;

inline constexpr int kOtherGames = 7;

// The configured store link of game 1 to 7; empty for none or any other number.
std::string otherGameLink(const Configuration& config, int GameID);

class OtherGamesPanel {
public:
    // "OtherGames" at the top of parent (a laid-out list), height for one row of buttons.
    void build(engine::GameObject& parent, std::function<void(int)> open);
    // Only the configured games' buttons, sharing the row.
    void show(const Configuration& config);

private:
    engine::GameObject* panel_ = nullptr;
    std::array<engine::Button*, kOtherGames> buttons_{};
};
