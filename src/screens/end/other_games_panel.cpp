/*
 * Builds one button per game once, then at each show turns on those with a store link and lays
 * them side by side. Games count from 1 and the button array from 0, hence the shift by one in
 * both loops. build must run before show, which uses the panel and button pointers unchecked.
 */
#include "screens/end/other_games_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "state/config_keys.h"
#include "state/configuration.h"

namespace {

constexpr float kPanelHeight = 150.0f;

// The store pages carry the games' names; the buttons name them by number, in every language.
std::string captionOf(int GameID) { return "Game " + std::to_string(GameID); }

}  // namespace

// A number out of range never reaches the configuration, and a key that isn't found gives the same
// empty text.
std::string otherGameLink(const Configuration& config, int GameID) {
    if (GameID < 1 || GameID > kOtherGames) return {};
    return config.findText(ConfigKeys::otherGameStorePage(GameID)).value_or(std::string{});
}

void OtherGamesPanel::build(engine::GameObject& parent, std::function<void(int)> open) {
    const engine::Theme& th = engine::theme();
    panel_ = &parent.createChild("OtherGames");
    panel_->rect().topBand(kPanelHeight);
    panel_->addComponent<engine::Image>().color = th.panel;
    for (int game = 1; game <= kOtherGames; ++game) {
        engine::Button& b = engine::kit::button(*panel_, "MoreGames" + std::to_string(game), captionOf(game));
        b.onClick([open, game] { open(game); });
        b.gameObject().addComponent<engine::ScreenReaderLabel>(captionOf(game));
        b.label()->autoSize = true;
        b.label()->maxSize = th.small;
        buttons_[static_cast<std::size_t>(game - 1)] = &b;
    }
}

void OtherGamesPanel::show(const Configuration& config) {
    const engine::Theme& th = engine::theme();
    // Gathers the visible buttons without gaps, so a button's place follows its rank among them
    // and not its game number.
    std::array<engine::Button*, kOtherGames> shown{};
    std::size_t count = 0;
    for (int game = 1; game <= kOtherGames; ++game) {
        engine::Button* b = buttons_[static_cast<std::size_t>(game - 1)];
        const bool on = !otherGameLink(config, game).empty();
        b->gameObject().setActive(on);
        if (on) shown[count++] = b;
    }
    panel_->setActive(count > 0);
    // With links for games 2 and 5 only, share is 0.5: game 2 spans 0 to 0.5 of the width and game
    // 5 spans 0.5 to 1. The fallback avoids dividing by zero.
    const float share = count > 0 ? 1.0f / static_cast<float>(count) : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        engine::RectTransform& r = shown[i]->gameObject().rect();
        // Half a spacing on each side leaves one full spacing between neighbours.
        r.stretch(th.spacing * 0.5f, th.spacing, th.spacing * 0.5f, th.spacing);
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
    }
}
