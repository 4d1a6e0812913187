/*
 * Builds the pieces that row templates are assembled from, mostly pinned by offsets from the
 * parent's top-left corner. countryTextIconRow puts them together into a whole row: rowRoot gives
 * the background, placed the three columns, group the cell level inside two of them, and picture
 * and text the contents. Rows find these elements later by child index, so the order in which they
 * are created here must match the paths used elsewhere.
 */
#include "screens/rows/game_row_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/row_pair.h"
#include "text/language.h"

namespace gamerows {

engine::GameObject& rowRoot(engine::GameObject& parent, std::string name, float height) {
    engine::GameObject& root = parent.createChild(std::move(name));
    root.rect().topBand(height);
    root.addComponent<engine::Image>().color = engine::theme().listRowEven;
    return root;
}

engine::GameObject& group(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.rect().stretch();
    return o;
}

engine::GameObject& placed(engine::GameObject& parent, std::string name, float left, float top, float width,
                           float height) {
    engine::GameObject& o = parent.createChild(std::move(name));
    engine::RectTransform& r = o.rect();
    // Both anchors and the pivot sit on a top-left corner, so sizeDelta is the plain size. Y grows
    // upward, hence the minus below: a top of 16 becomes an anchored y of -16.
    r.anchorMin = r.anchorMax = {0.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    r.sizeDelta = {width, height};
    r.anchoredPosition = {left, -top};
    return o;
}

engine::Image& picture(ScreenKit& kit, engine::GameObject& parent, std::string name, std::string sprite, float left,
                       float top, float side) {
    engine::Image& image = kit.picture(parent, std::move(name), std::move(sprite));
    engine::RectTransform& r = image.gameObject().rect();
    r.anchorMin = r.anchorMax = {0.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    r.sizeDelta = {side, side};
    r.anchoredPosition = {left, -top};
    return image;
}

engine::Text& text(ScreenKit& kit, engine::GameObject& parent, std::string name, float left, float top, float width,
                   float height, int lines) {
    const engine::Theme& th = engine::theme();
    engine::Text& t = kit.text(parent, std::move(name), th.body);
    engine::RectTransform& r = t.gameObject().rect();
    r.anchorMin = r.anchorMax = {0.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    r.sizeDelta = {width, height};
    r.anchoredPosition = {left, -top};
    t.autoSize = true;
    t.minSize = th.smallestReadable;
    // The line count is only compared with 1 and sets no limit: 2 and 4 both give a wrapped text
    // that starts from the small size, while 1 gives a single line that starts from the body size.
    t.maxSize = lines > 1 ? th.small : th.body;
    t.wrap = lines > 1;
    t.alignment = lines > 1 ? engine::TextAlignment::UpperLeft : engine::TextAlignment::MiddleLeft;
    return t;
}

CountryTextIconRow countryTextIconRow(ScreenKit& kit, engine::GameObject& parent, std::string rowName,
                                      std::string textName, std::string iconName, std::string iconSprite) {
    constexpr float height = 220.0f, pad = 16.0f, portrait = 140.0f, nameWidth = 280.0f, icon = 120.0f;
    constexpr float textLeft = nameWidth + pad * 2;
    // The text starts at 280 + 32 = 312, which leaves 1016 - 312 - 120 - 48 = 536 for it. It ends
    // at 848, 32 short of the icon at 880.
    constexpr float textWidth = kRowWidth - textLeft - icon - pad * 3;
    engine::GameObject& root = rowRoot(parent, std::move(rowName), height);

    engine::GameObject& country = placed(root, "Country", pad, 0.0f, nameWidth, height);
    // This extra level is the middle 0 in paths such as 0/0/1; without it every path into the
    // column would change.
    engine::GameObject& countryCells = group(country, "Cells");
    // Centred in its column at (280 - 140) / 2 = 70. The name below starts at 156 and is 48 high,
    // which leaves 16 under it.
    engine::Image& flag = picture(kit, countryCells, "countryFlag", "Sprites/drawable-xxxhdpi/leader_unknown",
                                  (nameWidth - portrait) / 2, pad, portrait);
    engine::Text& name =
        text(kit, countryCells, "countryName", 0.0f, pad + portrait, nameWidth, height - portrait - pad * 2);
    name.alignment = engine::TextAlignment::MiddleCenter;

    engine::GameObject& column = placed(root, "Text", textLeft, 0.0f, textWidth, height);
    engine::GameObject& columnCells = group(column, "Cells");
    // Made before the body text, so that the text is child 1 and answers to 1/0/1.
    placed(columnCells, "Separator", 0.0f, pad, 4.0f, height - pad * 2).addComponent<engine::Image>().color =
        engine::theme().panelBorder;
    engine::Text& body =
        text(kit, columnCells, std::move(textName), pad, pad, textWidth - pad * 2, height - pad * 2, 4);
    body.alignment = engine::TextAlignment::MiddleLeft;

    engine::GameObject& iconColumn = placed(root, "Icon", kRowWidth - icon - pad, (height - icon) / 2, icon, icon);
    engine::Image& iconImage = picture(kit, iconColumn, std::move(iconName), std::move(iconSprite), 0.0f, 0.0f, icon);
    return {root, flag, name, body, iconImage};
}

void tapArea(engine::GameObject& element) {
    // An element with neither graphic is left as it is.
    if (auto* graphic = element.getComponent<engine::Image>()) graphic->raycastTarget = true;
    if (auto* graphic = element.getComponent<engine::Text>()) graphic->raycastTarget = true;
}

}  // namespace gamerows
