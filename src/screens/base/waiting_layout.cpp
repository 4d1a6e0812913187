/*
 * Lays out a waiting screen in steps: waitingPanel makes the frame and the waiting line, then
 * either waitingBar or waitingHeading fills the space above that line. The structs handed back
 * hold references into the screen's objects, so they are usable only while those objects exist.
 * Progress goes through WaitingBar::show, which updates the bar and the percent text together.
 */
#include "screens/base/waiting_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace {

// Vertical positions count from the panel's centre. The waiting line, 180 high at -220, covers
// -130 to -310 and so stays inside the panel's lower edge at -360.
constexpr float kPanelWidth = 960.0f, kPanelHeight = 720.0f;
constexpr float kInnerWidth = kPanelWidth - 80.0f;
constexpr float kBarHeight = 72.0f, kBarY = 60.0f;
constexpr float kValueHeight = 90.0f, kValueY = -40.0f;
constexpr float kWaitingHeight = 180.0f, kWaitingY = -220.0f;
// A panel with a heading in place of the bar closes up around its two lines.
constexpr float kHeadingPanelHeight = 480.0f, kHeadingHeight = 160.0f, kHeadingY = 100.0f,
                kWaitingUnderHeadingY = -110.0f;

// Lets a text wrap and shrink from size down to half the theme's small size, so long translations
// fit their box.
void fitInBox(engine::Text& text, int size) {
    text.alignment = engine::TextAlignment::MiddleCenter;
    text.wrap = true;
    text.autoSize = true;
    text.maxSize = size;
    text.minSize = engine::theme().small / 2;
}

}  // namespace

WaitingPanel waitingPanel(ScreenKit& kit, engine::GameObject& screen, std::function<void()> back) {
    const engine::Theme& th = engine::theme();
    engine::kit::ScreenFrame frame = kit.frame(screen, &LanguageData::app_name, std::move(back));
    engine::GameObject& panel = frame.body.createChild("WaitingPanel");
    panel.rect().anchorAt({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
    panel.addComponent<engine::Image>().color = th.panel;

    engine::Text& waiting = kit.text(panel, "waitingToGameStart", &LanguageData::_pass_turn12, th.body);
    waiting.gameObject().rect().anchorAt({0.5f, 0.5f}, {kInnerWidth, kWaitingHeight}, {0.0f, kWaitingY});
    fitInBox(waiting, th.body);
    waiting.color = th.textMuted;
    return {panel, waiting};
}

// Changes the panel it is given: it shrinks it and moves the waiting line up. The heading covers
// 20 to 180 above the centre, where waitingBar would put its bar, so a panel takes one or the
// other.
engine::Text& waitingHeading(ScreenKit& kit, const WaitingPanel& panel, std::string name, ScreenKit::Key key) {
    const int size = engine::theme().heading;
    panel.root.rect().sizeDelta.y = kHeadingPanelHeight;
    panel.waitingToGameStart.gameObject().rect().anchoredPosition.y = kWaitingUnderHeadingY;
    engine::Text& heading = kit.text(panel.root, std::move(name), key, size);
    heading.gameObject().rect().anchorAt({0.5f, 0.5f}, {kInnerWidth, kHeadingHeight}, {0.0f, kHeadingY});
    fitInBox(heading, size);
    return heading;
}

WaitingBar waitingBar(ScreenKit& kit, engine::GameObject& panel, int maxProgress) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& slider = panel.createChild("slider");
    slider.rect().anchorAt({0.5f, 0.5f}, {kInnerWidth, kBarHeight}, {0.0f, kBarY});
    slider.addComponent<engine::Image>().color = th.panelBorder;
    engine::GameObject& fill = slider.createChild("Fill");
    // Both anchors sit on the left edge, so the fill starts with no width and grows rightwards.
    fill.rect().anchorMin = {0.0f, 0.0f};
    fill.rect().anchorMax = {0.0f, 1.0f};
    fill.rect().pivot = {0.0f, 0.5f};
    fill.rect().sizeDelta = {0.0f, 0.0f};
    fill.addComponent<engine::Image>().color = th.accent;
    engine::ProgressBar& bar = slider.addComponent<engine::ProgressBar>();
    bar.setRange(0.0f, static_cast<float>(maxProgress));

    engine::Text& value = kit.text(panel, "progressValue", th.heading);
    value.gameObject().rect().anchorAt({0.5f, 0.5f}, {kInnerWidth, kValueHeight}, {0.0f, kValueY});
    fitInBox(value, th.heading);
    value.color = th.accent;
    WaitingBar shown{slider, bar, value};
    // Gives the percent text a value before the caller's first update.
    shown.show(0);
    return shown;
}

// The maximum is read back from the bar, so the percentage uses the range set in waitingBar.
void WaitingBar::show(int progress) const {
    bar.setValue(static_cast<float>(progress));
    progressValue.setText(progressPercentText(progress, static_cast<int>(bar.maxValue())));
}

std::string progressPercentText(int progress, int maxProgress) {
    // Avoids a division by zero, and std::clamp needs a lower bound that is not above the upper
    // one.
    if (maxProgress <= 0) return "0%";
    // The wider type keeps the multiplication by 100 from overflowing. The division rounds down,
    // so 299 of 300 gives 99%.
    const long long clamped = std::clamp(progress, 0, maxProgress);
    return std::to_string(clamped * 100 / maxProgress) + "%";
}
