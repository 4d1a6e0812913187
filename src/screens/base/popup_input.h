#pragma once
// The typed line of a pop-up that asks for one text, and its two buttons: the field across the
// panel just above the button row, and Close first in the reading order, the confirming button
// last.
#include <string>

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// A field of `height`, its bottom `fromBottom` above the panel's, darker than the panel so it
// shows where to type; its text and placeholder take the language's font and direction.
engine::InputField& popupInputField(engine::GameObject& panel, std::string name, float fromBottom, float height,
                                    int characterLimit);

// Close and the confirming button side by side, each `width` wide, mirrored right to left.
void placePopupButtons(engine::GameObject& close, engine::GameObject& confirm, float width, bool rightToLeft);
