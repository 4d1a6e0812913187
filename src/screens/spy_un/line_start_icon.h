#pragma once
// An icon standing where its line of text begins: on the left in a left-to-right language, on the
// right in a right-to-left one, the text filling the rest of its parent.
namespace engine {
class GameObject;
}  // namespace engine

// iconSide is the icon's square side; edge the text's inset from the parent's top and bottom.
void placeAtLineStart(engine::GameObject& icon, engine::GameObject& text, float iconSide, float edge, bool rightToLeft);
