#pragma once
// A clickable control. It tints the graphic on its own object (normal, pressed, disabled) and runs
// one bound action when clicked, optionally with an int argument bound when the button was laid
// out (a row's index, a level number).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event_handlers.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;
class Image;
class Text;

class Button : public ComponentOf<Button>,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler {
public:
    Color normalColor = Color::white();
    Color pressedColor = Color::rgb8(200, 200, 200);
    Color disabledColor = Color::rgb8(200, 200, 200, 128);

    bool interactable() const { return interactable_; }
    // Refuses clicks while false, and shows it with disabledColor.
    void setInteractable(bool interactable);

    // Replaces the bound action.
    void onClick(std::function<void()> action);
    void onClick(std::function<void(int)> action, int argument);
    bool hasArgument() const { return hasArgument_; }
    int argument() const { return argument_; }

    // Runs the bound action when the button is live and interactable; returns whether it ran.
    bool click();

    // Graphic on the button's own object that takes the tint (usually its Image).
    Graphic* targetGraphic() const;
    Image* image() const;
    // First Text among the button's descendants.
    Text* label() const;

    void onPointerClick(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onUpdate() override;
    void onDisable() override;

private:
    void applyTint(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
    std::function<void()> action_;
    std::function<void(int)> argumentAction_;
    int argument_ = 0;
    bool hasArgument_ = false;
};

}  // namespace engine
