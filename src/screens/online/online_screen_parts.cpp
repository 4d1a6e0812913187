/*
 * Lays out two buttons side by side in a band, either a given distance below the parent's top or
 * along its bottom. Both public builders size the band and leave the buttons to pairIn, which
 * creates them and places them left to right. For a right-to-left language the caller runs
 * placeButtonPair again on the finished pair.
 */
#include "screens/online/online_screen_parts.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"

namespace onlineparts {

namespace {

engine::Button& halfButton(ScreenKit& kit, engine::GameObject& band, ButtonSpec spec) {
    const engine::Theme& th = engine::theme();
    engine::Button& b = kit.button(band, std::move(spec.name), spec.caption, std::move(spec.action));
    fittedText(*b.label(), th.button, engine::TextAlignment::MiddleCenter);
    return b;
}

// Only one anchor changes after stretch, so the outer edge stays where stretch put it and the
// inner one moves to the middle.
void placeHalf(engine::GameObject& button, bool right) {
    const engine::Theme& th = engine::theme();
    const float half = 0.5f;
    engine::RectTransform& r = button.rect();
    r.stretch();
    if (right)
        r.anchorMin = {half, 0.0f};
    else
        r.anchorMax = {half, 1.0f};
    // Each half gives up half the spacing and shifts outwards by a quarter. With a spacing of 8
    // and a centred pivot, each button is 4 narrower and moves by 2, which leaves the outer edges
    // in place and a gap of 8 between the two.
    r.sizeDelta = {-th.spacing * half, 0.0f};
    r.anchoredPosition = {(right ? th.spacing : -th.spacing) / 4, 0.0f};
}

ButtonPair pairIn(ScreenKit& kit, engine::GameObject& band, ButtonSpec first, ButtonSpec second) {
    // Braces evaluate from left to right, so the first button is created before the second.
    ButtonPair pair{band, halfButton(kit, band, std::move(first)), halfButton(kit, band, std::move(second))};
    placeButtonPair(pair.first.gameObject(), pair.second.gameObject(), false);
    return pair;
}

}  // namespace

ButtonPair buttonPair(ScreenKit& kit, engine::GameObject& parent, std::string name, float fromTop, ButtonSpec first,
                      ButtonSpec second) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = parent.createChild(std::move(name));
    band.rect().topBand(th.buttonHeight, fromTop, th.padding, th.padding);
    return pairIn(kit, band, std::move(first), std::move(second));
}

ButtonPair bottomButtonPair(ScreenKit& kit, engine::GameObject& parent, std::string name, ButtonSpec first,
                            ButtonSpec second) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = parent.createChild(std::move(name));
    engine::RectTransform& r = band.rect();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    // The pivot on the bottom edge makes the band's height grow upwards from the padding.
    r.pivot = {0.5f, 0.0f};
    r.sizeDelta = {-2 * th.padding, th.buttonHeight};
    r.anchoredPosition = {0.0f, th.padding};
    return pairIn(kit, band, std::move(first), std::move(second));
}

void placeButtonPair(engine::GameObject& first, engine::GameObject& second, bool rightToLeft) {
    placeHalf(first, rightToLeft);
    placeHalf(second, !rightToLeft);
}

}  // namespace onlineparts
