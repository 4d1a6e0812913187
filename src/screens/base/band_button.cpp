/*
 * Builds a full-width button in two layers: a band object fixes the place and height under the
 * parent, and the kit's button stretches to fill it.
 */
#include "screens/base/band_button.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"

engine::Button& bandButton(ScreenKit& kit, engine::GameObject& parent, float top, float height, std::string name,
                           std::string captionName, ScreenKit::Key caption, std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    // The name is copied here and moved into the button below, so the band must be created first.
    engine::GameObject& band = parent.createChild(name + "Band");
    band.rect().topBand(height, top, th.padding, th.padding);
    engine::Button& button = kit.button(band, std::move(name), caption, std::move(action));
    button.gameObject().rect().stretch();
    button.label()->gameObject().setName(std::move(captionName));
    fittedText(*button.label(), th.heading, engine::TextAlignment::MiddleCenter, true);
    return button;
}
