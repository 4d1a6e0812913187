#pragma once
// The look of the game's waiting screens: the game's title in the title bar, and below it a panel
// with a wide bar filling with the progress, the progress in percent, and the waiting line.
//
//   WaitingPanel panel = waitingPanel(kit, gameObject(), [this] { back(); });
//   WaitingBar bar = waitingBar(kit, panel.root, Constants::maxValueProgressBar);
//   bar.slider.addComponent<PassTurnProcess>();  // the bar object carries the work it shows
//   bar.show(PassTurnProcess::shownProgress);    // every frame
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

namespace engine {
class GameObject;
class ProgressBar;
class Text;
}  // namespace engine

struct WaitingPanel {
    engine::GameObject& root;
    engine::Text& waitingToGameStart;  // bound to _pass_turn12
};
// The frame (title app_name; back: what its back button does, as these screens count presses)
// and the panel with the waiting line at its foot.
WaitingPanel waitingPanel(ScreenKit& kit, engine::GameObject& screen, std::function<void()> back);

// A heading in place of the bar, for a wait without a progress.
engine::Text& waitingHeading(ScreenKit& kit, const WaitingPanel& panel, std::string name, ScreenKit::Key key);

struct WaitingBar {
    engine::GameObject& slider;  // the bar object
    engine::ProgressBar& bar;
    engine::Text& progressValue;

    // The bar and its value for a progress from 0 to the bar's maximum.
    void show(int progress) const;
};
WaitingBar waitingBar(ScreenKit& kit, engine::GameObject& panel, int maxProgress);

// The progress as the whole percent reached ("42%"); 100% only once done.
std::string progressPercentText(int progress, int maxProgress);
