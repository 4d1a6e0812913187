#pragma once
// What the economy and weapons screens share at the top of their bodies: a band with the
// player's leader portrait ("imageViewTop", spoken as the leader picture, holding the picture
// "menuIcon") and room beside it.
#include "engine/ui/text.h"
#include "screens/base/fitted_text.h"
#include "screens/base/screen_kit.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct LeaderHeader {
    engine::GameObject& band;
    engine::Image& menuIcon;
    engine::GameObject& beside;  // the room right of the portrait
};

LeaderHeader leaderHeader(ScreenKit& kit, engine::GameObject& body, float height, float portraitSide);
// The money line "wMoney" filling the room beside the portrait, in the heading size and accent.
engine::Text& moneyBeside(ScreenKit& kit, const LeaderHeader& header);
