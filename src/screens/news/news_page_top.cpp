/*
 * Creates the band and its portrait button under the given body and hands back references to the
 * band and the image. The image has no sprite yet; setting it is left to the page, which can do so
 * on each refresh.
 */
#include "screens/news/news_page_top.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"

NewsPageTop buildNewsPageTop(ScreenKit& kit, engine::GameObject& body, float height, float portraitSide,
                             std::function<void()> toNewsChooser, ScreenKit::Key spokenAs) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& top = body.createChild("imageViewTop");
    top.rect().topBand(height, th.spacing, th.padding, th.padding);
    engine::GameObject& portrait = top.createChild("menuIcon");
    portrait.rect().anchorAt({1.0f, 0.5f}, {portraitSide, portraitSide});
    // With anchor and pivot both at the middle of the right side, the portrait ends exactly at the
    // band's edge and extends to the left.
    portrait.rect().pivot = {1.0f, 0.5f};
    auto& menuIcon = portrait.addComponent<engine::Image>();
    menuIcon.preserveAspect = true;
    portrait.addComponent<engine::Button>().onClick(std::move(toNewsChooser));
    kit.speaks(portrait, spokenAs);
    return {top, menuIcon};
}
