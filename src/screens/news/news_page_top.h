#pragma once
// The top of a news page or report: a band under the title bar with the player's leader on its
// right, whose tap leads back to the news chooser (or, on the war room's battle report, the
// in-game menu, spoken as spokenAs); the page puts its texts beside him.
#include <functional>

#include "screens/base/screen_kit.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct NewsPageTop {
    engine::GameObject& top;  // "imageViewTop"
    engine::Image& menuIcon;
};

NewsPageTop buildNewsPageTop(ScreenKit& kit, engine::GameObject& body, float height, float portraitSide,
                             std::function<void()> toNewsChooser, ScreenKit::Key spokenAs = &LanguageData::_news);
