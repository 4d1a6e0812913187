#include "screens/hotseat/seat_rows.h"

#include "engine/core/game_object.h"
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

bool seatRowShown(int playersPlaying, int seat) {
    if (seat < 1 || seat > kSeats) return false;
    return seat <= kAlwaysShownSeats || playersPlaying > seat - 1;
}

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
    start.gameObject().getComponent<engine::Image>()->color = th.accent;
    start.label()->gameObject().setName(std::move(captionName));
    start.label()->color = th.background;
    return start;
}

engine::GameObject& buttonBand(engine::GameObject& body, float height) {
    engine::GameObject& band = body.createChild("Buttons");
    engine::RectTransform& r = band.rect();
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
    cell.fill = &gamerows::placed(row, names.fill, left, top, width, height);
    cell.fill->addComponent<engine::Image>();
    cell.dot = &gamerows::picture(kit, *cell.fill, names.dot, "", kCellPad, (height - kDotSide) / 2, kDotSide);
    cell.dot->raycastTarget = false;
    const float textLeft = kCellPad * 2 + kDotSide;
    cell.text = &gamerows::text(kit, *cell.fill, names.text, textLeft, 0.0f, width - textLeft - kCellPad, height);
    fittedText(*cell.text, th.button, engine::TextAlignment::MiddleLeft);
    cell.text->color = th.text;
    return cell;
}

void paintStatus(const StatusCell& cell, engine::Color fill, const std::string& dotSprite, const std::string& text) {
    cell.fill->getComponent<engine::Image>()->color = fill;
    cell.dot->setSprite(sprite(dotSprite));
    cell.text->setText(text);
}

std::string sprite(const std::string& name) { return kSpriteFolder + name; }

}  // namespace seatrows
