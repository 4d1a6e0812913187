/*
 * Lays out the text field and the two buttons of a one-line pop-up by anchors in fractions of the
 * parent, so that they follow its width.
 */
#include "screens/base/popup_input.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/theme.h"
#include "screens/base/screen_kit.h"

engine::InputField& popupInputField(engine::GameObject& panel, std::string name, float fromBottom, float height,
                                    int characterLimit) {
    const engine::Theme& th = engine::theme();
    engine::InputField& input = engine::kit::inputField(panel, std::move(name), "");
    engine::RectTransform& field = input.gameObject().rect();
    field.anchorMin = {0.0f, 0.0f};
    field.anchorMax = {1.0f, 0.0f};
    field.pivot = {0.5f, 0.0f};
    // The anchors span the whole panel, so the negative width is an inset: with a padding of 20
    // the field ends 20 short of each side.
    field.sizeDelta = {-2 * th.padding, height};
    field.anchoredPosition = {0.0f, fromBottom};
    input.gameObject().getComponent<engine::Image>()->color = th.background;
    input.characterLimit = characterLimit;
    ScreenKit::localized(*input.textComponent());
    ScreenKit::localized(*input.placeholder());
    return input;
}

void placePopupButtons(engine::GameObject& close, engine::GameObject& confirm, float width, bool rightToLeft) {
    const engine::Vec2 size{width, engine::theme().buttonHeight};
    // Only the anchor's x changes with the direction: 0.25 and 0.75 trade places.
    close.rect().anchorAt({rightToLeft ? 0.75f : 0.25f, 0.5f}, size);
    confirm.rect().anchorAt({rightToLeft ? 0.25f : 0.75f, 0.5f}, size);
}
