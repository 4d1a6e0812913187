/*
 * Turns pointer events into a tint and a single bound action. Press and release only change the
 * look; the action runs from the click event or a direct click() call. A press is accepted only
 * while interactable and dropped when that ends, so pressed_ implies interactable_.
 */
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Forgets a press in progress, so a later release doesn't tint again.
    pressed_ = false;
    applyTint(false);
}

void Button::onClick(std::function<void()> action) {
    action_ = std::move(action);
    // The two kinds of action exclude each other; hasArgument_ tells click() which one to use.
    argumentAction_ = nullptr;
    hasArgument_ = false;
    argument_ = 0;
}

void Button::onClick(std::function<void(int)> action, int argument) {
    argumentAction_ = std::move(action);
    action_ = nullptr;
    hasArgument_ = true;
    argument_ = argument;
}

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable_) return false;
    // Copies, because the action may rebind or destroy this button.
    if (hasArgument_) {
        // An empty function can be bound; calling it would throw, so the click counts as not run.
        if (!argumentAction_) return false;
        auto action = argumentAction_;
        action(argument_);
    } else {
        if (!action_) return false;
        auto action = action_;
        action();
    }
    return true;
}

Graphic* Button::targetGraphic() const { return gameObject().getComponent<Graphic>(); }

Image* Button::image() const { return gameObject().getComponent<Image>(); }

Text* Button::label() const {
    // Searches child by child, so a Text on the button's own object is not found.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        if (Text* t = gameObject().child(i)->getComponentInChildren<Text>(true)) return t;
    return nullptr;
}

void Button::applyTint(bool pressed) {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled wins over pressed. The colours are read only here, so changing one shows at the
    // next tint.
    g->color = !interactable_ ? disabledColor : pressed ? pressedColor : normalColor;
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    applyTint(true);
}

void Button::onPointerUp(const PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    applyTint(false);
}

void Button::onUpdate() {
    // A release away from the button never reaches it; put the tint back once the pointer is up.
    if (pressed_ && !engine().input().pointerHeld()) {
        pressed_ = false;
        applyTint(false);
    }
}

// A button disabled mid-press gets its normal tint back here instead of keeping the pressed one.
void Button::onDisable() {
    if (!pressed_) return;
    pressed_ = false;
    applyTint(false);
}

}  // namespace engine
