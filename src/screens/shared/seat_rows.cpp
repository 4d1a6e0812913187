/*
 * Builds the pieces from which seat screens are put together, on top of ScreenKit and the gamerows
 * helpers, and keeps no state of its own. A screen first makes its frame or heading, then the
 * button band and the seat list, and for a seat a row root into which number, status, message and
 * player cells are placed at offsets the caller gives. The builders return references or pointers
 * to the created objects, so the screen can fill in texts, colours and actions later; paintStatus
 * does that for a status cell. These handles own nothing and last only as long as the game objects
 * behind them.
 */
#include "screens/shared/seat_rows.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/rows/game_row_parts.h"

namespace seatrows {

namespace {

constexpr const char* kSpriteFolder = "Sprites/drawable-xxxhdpi/";
constexpr float kDotSide = 50.0f;
constexpr float kCellPad = 16.0f;

}  // namespace

// Seats outside 1 to kSeats never show, whatever the player count. Seats 1 and 2 pass on the first
// test even in a game of one; beyond them the count must reach the seat: with 4 playing, seat 4
// shows (4 > 3) and seat 5 doesn't (4 > 4 fails).
bool seatRowShown(int playersPlaying, int seat) {
    if (seat < 1 || seat > kSeats) return false;
    return seat <= kAlwaysShownSeats || playersPlaying > seat - 1;
}

// The subtitle takes its text from a language key here, while lobbyHeading creates it without one
// and leaves the wording to the caller. Nothing reports where the band ends, so the screen has to
// keep its own content below subtitleHeight plus the spacing.
engine::kit::ScreenFrame seatsFrame(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                    ScreenKit::Key subtitle, float subtitleHeight, std::function<void()> back) {
    const engine::Theme& th = engine::theme();
    engine::kit::ScreenFrame frame = kit.frame(screen, title, std::move(back));
    frame.title.gameObject().setName("title");
    engine::Text& sub = kit.text(frame.body, "subTitleTop", subtitle, th.body);
    fittedText(sub, th.body, engine::TextAlignment::MiddleCenter, true);
    sub.color = th.textMuted;
    sub.gameObject().rect().topBand(subtitleHeight, th.spacing, th.padding, th.padding);
    return frame;
}

engine::Button& startButton(ScreenKit& kit, engine::GameObject& holder, std::string name, std::string captionName,
                            std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    engine::Button& start = kit.button(holder, std::move(name), &LanguageData::_start_game, std::move(action));
    start.gameObject().rect().stretch();
    start.normalColor = th.accent;
    start.pressedColor = th.primaryPressed;
    // The accent colour goes on the Image as well as into normalColor, so both hold the same
    // colour from the start. The Image is dereferenced unchecked: kit.button must have put one on
    // the button's object.
    start.gameObject().getComponent<engine::Image>()->color = th.accent;
    start.label()->gameObject().setName(std::move(captionName));
    start.label()->color = th.background;
    return start;
}

LobbyHeading lobbyHeading(ScreenKit& kit, engine::GameObject& body, float subtitleHeight, const std::string& panelName,
                          const std::string& textName, float panelHeight) {
    const engine::Theme& th = engine::theme();
    engine::Text& subtitle = kit.text(body, "subTitleTop", th.body);
    fittedText(subtitle, th.body, engine::TextAlignment::MiddleCenter, true);
    subtitle.color = th.textMuted;
    subtitle.gameObject().rect().topBand(subtitleHeight, th.spacing, th.padding, th.padding);

    engine::GameObject& panel = body.createChild(panelName);
    // The panel starts one spacing below the subtitle, which itself starts one spacing down. With
    // spacing 10, a subtitle of 60 and a panel of 100, the subtitle covers 10 to 70, the panel 80
    // to 180, and the returned bottom is 190, a further spacing below the panel.
    panel.rect().topBand(panelHeight, subtitleHeight + 2 * th.spacing, th.padding, th.padding);
    panel.addComponent<engine::Image>().color = th.panel;
    engine::Text& information = kit.text(panel, textName, th.body);
    fittedText(information, th.body, engine::TextAlignment::MiddleLeft, true);
    information.gameObject().rect().stretch(th.padding, th.spacing, th.padding, th.spacing);
    return {subtitle, information, subtitleHeight + panelHeight + 3 * th.spacing};
}

engine::GameObject& buttonBand(engine::GameObject& body, float height) {
    engine::GameObject& band = body.createChild("Buttons");
    engine::RectTransform& r = band.rect();
    // Both anchors lie on the parent's bottom edge, from its left to its right side, so a
    // sizeDelta of 0 across means full width. The pivot on the same edge makes the height grow
    // upward from the bottom.
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    r.sizeDelta = {0.0f, height};
    band.addComponent<engine::Image>().color = engine::theme().titleBar;
    return band;
}

SeatList seatList(ScreenKit& kit, engine::GameObject& body) {
    engine::GameObject& area = body.createChild("Seats");
    engine::kit::ScrollList list = kit.scrollList(area, "scrollViewCheck");
    return {area, list.content};
}

engine::GameObject& seatRowRoot(engine::GameObject& list, int seat, float height) {
    return gamerows::rowRoot(list, "TRplayer" + std::to_string(seat), height);
}

// The text box starts at the row's top and takes the given height, so the centred number stands
// mid-row when the caller passes the row's height.
engine::Text& seatNumber(ScreenKit& kit, engine::GameObject& row, int seat, float left, float width, float height) {
    const engine::Theme& th = engine::theme();
    engine::Text& number = gamerows::text(kit, row, "seatNumber" + std::to_string(seat), left, 0.0f, width, height);
    fittedText(number, th.heading, engine::TextAlignment::MiddleCenter);
    number.color = th.textMuted;
    number.setText(std::to_string(seat));
    return number;
}

StatusCell statusCell(ScreenKit& kit, engine::GameObject& row, const StatusCellNames& names, float left, float top,
                      float width, float height) {
    const engine::Theme& th = engine::theme();
    StatusCell cell;
    // Dot and text become children of the fill, so their offsets count from the fill's corner and
    // they move with it. The fill's Image gets no colour here; paintStatus gives it one.
    cell.fill = &gamerows::placed(row, names.fill, left, top, width, height);
    cell.fill->addComponent<engine::Image>();
    // Equal gaps above and below centre the dot: in a cell 90 high it starts at (90 - 50) / 2 =
    // 20.
    cell.dot = &gamerows::picture(kit, *cell.fill, names.dot, "", kCellPad, (height - kDotSide) / 2, kDotSide);
    cell.dot->raycastTarget = false;
    // One pad before the dot and one after it: 16 * 2 + 50 = 82. In a cell 300 wide the text then
    // gets 300 - 82 - 16 = 202, which leaves a pad at the far end too.
    const float textLeft = kCellPad * 2 + kDotSide;
    cell.text = &gamerows::text(kit, *cell.fill, names.text, textLeft, 0.0f, width - textLeft - kCellPad, height);
    fittedText(*cell.text, th.button, engine::TextAlignment::MiddleLeft, /*wrap=*/true);
    cell.text->color = th.text;
    return cell;
}

// Needs a cell filled by statusCell: the pointers of a default StatusCell are null and are used
// here without a check.
void paintStatus(const StatusCell& cell, engine::Color fill, const std::string& dotSprite, const std::string& text) {
    cell.fill->getComponent<engine::Image>()->color = fill;
    cell.dot->setSprite(sprite(dotSprite));
    cell.text->setText(text);
}

MessageButton messageButton(ScreenKit& kit, engine::GameObject& row, const std::string& name,
                            const std::string& pictureName, float left, float top, float side, float pictureSide) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& message = gamerows::placed(row, name, left, top, side, side);
    message.addComponent<engine::Image>().color = th.primary;
    engine::Button& button = message.addComponent<engine::Button>();
    button.normalColor = th.primary;
    button.pressedColor = th.primaryPressed;
    button.disabledColor = th.disabled;
    engine::Image& picture = kit.picture(message, pictureName, sprite("icon_envelope_send"));
    picture.gameObject().rect().anchorAt({0.5f, 0.5f}, {pictureSide, pictureSide});
    // The envelope covers the middle of the button, so it must not catch the press meant for the
    // button beneath it.
    picture.raycastTarget = false;
    return {button, picture};
}

PlayerCell playerCell(ScreenKit& kit, engine::GameObject& row, int seat, const PlayerCellPlace& place,
                      std::function<void(int)> open) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    engine::GameObject& cell =
        gamerows::placed(row, "playerData" + n, place.left, place.top, place.width, place.height);
    cell.addComponent<engine::Image>().color = th.panel;
    engine::Button& button = cell.addComponent<engine::Button>();
    button.normalColor = th.panel;
    button.pressedColor = th.panelBorder;
    // A seat's controls that do not apply keep the row's look: the fills tell the state.
    button.disabledColor = th.panel;
    // The seat is bound to the action here, so one handler can serve the cells of several seats
    // and still learn which was pressed.
    button.onClick(std::move(open), seat);
    cell.addComponent<engine::ScreenReaderLabel>();
    // The name takes the upper half and the origin the lower: in a cell 100 high they cover 0 to
    // 50 and 50 to 100. A pad of 10 in a width of 300 leaves both texts 280.
    const float half = place.height / 2;
    const float textWidth = place.width - 2 * place.pad;
    engine::Text& name = gamerows::text(kit, cell, "playerDataName" + n + "_txt", place.pad, 0.0f, textWidth, half);
    fittedText(name, th.button, place.nameAlignment);
    name.color = th.text;
    engine::Text& from = gamerows::text(kit, cell, "playerDataFrom" + n + "_txt", place.pad, half, textWidth, half);
    fittedText(from, th.small, place.fromAlignment);
    from.color = th.textMuted;
    return {button, name, from};
}

std::string sprite(const std::string& name) { return kSpriteFolder + name; }

}  // namespace seatrows
