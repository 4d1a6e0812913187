#pragma once
// What the hot-seat screens share: a band of buttons at the bottom with the seats' list above it,
// and one row per seat, seats 1 to 8, each opening with the seat's number and holding a status
// cell (a coloured fill with a dot and a word), built in left-to-right order and turned round for
// right-to-left languages.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace seatrows {

inline constexpr int kSeats = 8;
// The seats whose rows always show; the others show while the game has that many seats.
inline constexpr int kAlwaysShownSeats = 2;

// Whether the row of seat `seat` (1 to 8) shows in a game of `playersPlaying` seats.
bool seatRowShown(int playersPlaying, int seat);

// The frame of a seats screen: the title bar titled `title` (its text named "title") and the
// subtitle "subTitleTop" in a band `subtitleHeight` high at the top of the body.
engine::kit::ScreenFrame seatsFrame(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                    ScreenKit::Key subtitle, float subtitleHeight, std::function<void()> back);
// The start button filling `holder`, in the accent colour; its caption is named `captionName`.
engine::Button& startButton(ScreenKit& kit, engine::GameObject& holder, std::string name, std::string captionName,
                            std::function<void()> action);
// The top of a lobby's body: the subtitle band ("subTitleTop", `subtitleHeight` high) and below it
// the panel `panelName` of the game's figures (`panelHeight` high) with its text `textName`.
struct LobbyHeading {
    engine::Text& subtitle;
    engine::Text& information;
    // How far below the body's top the heading ends, spacing included.
    float bottom;
};
LobbyHeading lobbyHeading(ScreenKit& kit, engine::GameObject& body, float subtitleHeight, const std::string& panelName,
                          const std::string& textName, float panelHeight);

// A band across the bottom of the screen's body for its buttons, `height` high.
engine::GameObject& buttonBand(engine::GameObject& body, float height);
// The seats' scrolled list ("scrollViewCheck") in its own area of the body, which the screen
// places between its texts and its band.
struct SeatList {
    engine::GameObject& area;
    engine::GameObject& content;
};
SeatList seatList(ScreenKit& kit, engine::GameObject& body);

// The row of seat `seat` ("TRplayer1" …) across the list, with the list's row background.
engine::GameObject& seatRowRoot(engine::GameObject& list, int seat, float height);
// The seat's number at the row's leading edge, from `left`.
engine::Text& seatNumber(ScreenKit& kit, engine::GameObject& row, int seat, float left, float width, float height);

// The status cell: fill, dot and text under their own names, the fill's top-left corner `left`,
// `top` inside the row.
struct StatusCell {
    engine::GameObject* fill = nullptr;
    engine::Image* dot = nullptr;
    engine::Text* text = nullptr;
};
struct StatusCellNames {
    std::string fill;
    std::string dot;
    std::string text;
};
StatusCell statusCell(ScreenKit& kit, engine::GameObject& row, const StatusCellNames& names, float left, float top,
                      float width, float height);
// Paints the cell: its fill's colour, its dot ("icon_greendot" …, in the sprite folder) and its
// word, already prepared for display.
void paintStatus(const StatusCell& cell, engine::Color fill, const std::string& dotSprite, const std::string& text);

// A seat's square message button `name` (the theme's button colours, `side` wide, its top-left
// corner `left`, `top` in the row) with the envelope picture `pictureName` in its middle; the
// screen binds its action and its spoken label.
struct MessageButton {
    engine::Button& button;
    engine::Image& picture;
};
MessageButton messageButton(ScreenKit& kit, engine::GameObject& row, const std::string& name,
                            const std::string& pictureName, float left, float top, float side, float pictureSide);

// An online seat's player cell "playerDataN": a panel button that opens the player's card
// (`open`, given the seat), with his nickname over his home country ("playerDataNameN_txt",
// "playerDataFromN_txt"), each in its half, `pad` in from the sides, aligned as the screen lays
// them out.
struct PlayerCell {
    engine::Button& button;
    engine::Text& name;
    engine::Text& from;
};
struct PlayerCellPlace {
    float left, top, width, height, pad;
    engine::TextAlignment nameAlignment, fromAlignment;
};
PlayerCell playerCell(ScreenKit& kit, engine::GameObject& row, int seat, const PlayerCellPlace& place,
                      std::function<void(int)> open);

// A sprite of the game's picture folder by its name.
std::string sprite(const std::string& name);

}  // namespace seatrows
