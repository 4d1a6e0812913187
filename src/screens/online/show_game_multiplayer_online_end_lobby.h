#pragma once
// The end lobby: the outcome of one online world, the world just finished or one picked in the
// history, with a block of the world's settings and a row per seat (the player, a short profile,
// the seat's country and figures, its final status). A seat row opens that player's card; Back
// and Escape lead to the history lobby for a world of the history and to the online hub
// otherwise.
#include <array>

#include "screens/base/screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineEndLobby : public engine::ComponentOf<showGameMultiplayerOnlineEndLobby, Screen> {
public:
    using ComponentOf::ComponentOf;

    void goBackScreen();
    // The seat button of seat playerNum (1 to 8).
    void checkPlayerInformation(int playerNum);

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackScreen(); }

private:
    static constexpr int kSeats = 8;
    struct Seat {
        engine::GameObject* row = nullptr;     // TRplayerN
        engine::GameObject* button = nullptr;  // playerDataABN
        engine::Text* name = nullptr;          // playerDataNameN_txt
        engine::Text* fromA = nullptr;         // home country
        engine::Text* fromB = nullptr;         // skill
        engine::Text* fromC = nullptr;         // rank
        engine::Text* gameData = nullptr;      // gameDataN_txt
        engine::Text* status = nullptr;        // gameStatusN_txt
        engine::Image* leader = nullptr;       // gameDataN_icon
        engine::Image* statusIcon = nullptr;   // gameStatusN_icon
    };
    void buildSeat(ScreenKit& kit, engine::GameObject& list, int seat);

    engine::Text* title_ = nullptr;
    engine::Text* subTitleTop_ = nullptr;
    std::array<engine::Text*, 2> worldData_{};  // worldData_txt and its second column
    std::array<Seat, kSeats> seats_{};
    bool mirrored_ = false;
};
