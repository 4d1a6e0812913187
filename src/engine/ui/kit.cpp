/*
 * Builds ready-made trees of game objects in the theme's colours and sizes. A builder creates its
 * objects under the given parent, places their rects, adds graphics through fill() and caption(),
 * then adds any behaviour such as Button or ScrollView. Larger builders reuse smaller ones:
 * menuList() wraps scrollList(), while addItem() and yesNoDialog() start from button() and adjust
 * its rect. The results hold references and pointers into the tree, so they must not be used after
 * those objects are gone.
 */
#include "engine/ui/kit.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"

namespace engine::kit {

namespace {

// Places a rect by its anchors and the offsets of its corners from them.
void setOffsets(RectTransform& r, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    // The pivot must already have its final value, since the position depends on it. With both
    // anchors at one point, offsets (10, 0) and (110, 40) and a pivot of (0.5, 0.5), the size is
    // (100, 40) and the position (60, 20).
    r.sizeDelta = offsetMax - offsetMin;
    r.anchoredPosition = offsetMin + r.sizeDelta * r.pivot;
}

// No sprite is given, so the Image paints a plain rectangle. It is returned so that the caller can
// change it further, as button() does for its edge.
Image& fill(GameObject& o, Color color) {
    Image& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

// The colour is copied from the theme now, so a later change of theme does not reach texts already
// built.
Text& caption(GameObject& o, std::string text, int size, TextAlignment alignment) {
    Text& t = o.addComponent<Text>(std::move(text));
    t.fontSize = size;
    t.color = theme().text;
    t.alignment = alignment;
    return t;
}

void applyButtonColors(Button& b) {
    b.normalColor = theme().primary;
    b.pressedColor = theme().primaryPressed;
    b.disabledColor = theme().disabled;
}

}  // namespace

ScreenFrame screenFrame(GameObject& parent, std::string name, std::string backSpoken) {
    const Theme& th = theme();
    GameObject& root = parent.createChild(std::move(name));
    root.rect().stretch();
    fill(root, th.background);

    GameObject& bar = root.createChild("TitleBar");
    bar.rect().topBand(th.titleBarHeight);
    fill(bar, th.titleBar);

    // The button is a square with th.spacing left above and below it: a bar 100 high with spacing
    // 10 gives a side of 80.
    float backSide = th.titleBarHeight - 2 * th.spacing;
    GameObject& back = bar.createChild("Back");
    back.rect().anchorAt({0.0f, 0.5f}, {backSide, backSide}, {th.padding, 0.0f});
    // With the pivot on the left edge, the th.padding offset is the gap between the bar's side and
    // the button's edge, not its centre. The title's inset below counts on this.
    back.rect().pivot = {0.0f, 0.5f};
    fill(back, th.primary);
    Button& backButton = back.addComponent<Button>();
    applyButtonColors(backButton);
    back.addComponent<ScreenReaderLabel>(std::move(backSpoken));
    GameObject& backLabel = back.createChild("Label");
    backLabel.rect().stretch();
    caption(backLabel, "<", th.title, TextAlignment::MiddleCenter);

    // Inset on both sides by the back button's room, so the title stays centred on the screen.
    float inset = th.padding + backSide + th.spacing;
    GameObject& titleObject = bar.createChild("Title");
    titleObject.rect().stretch(inset, 0, inset, 0);
    Text& title = caption(titleObject, "", th.title, TextAlignment::MiddleCenter);
    title.wrap = false;
    // A long title stays on one line and may shrink from th.title down to th.small.
    title.autoSize = true;
    title.minSize = th.small;
    title.maxSize = th.title;

    // A thin line of the accent colour under the bar marks where the screen's content begins.
    GameObject& accent = bar.createChild("Accent");
    // The anchors span the bar's width at its bottom, so a sizeDelta.x of 0 means full width and
    // sizeDelta.y is the line's height. The pivot at the bottom keeps the line inside the bar,
    // clear of the body.
    accent.rect().anchorMin = {0.0f, 0.0f};
    accent.rect().anchorMax = {1.0f, 0.0f};
    accent.rect().pivot = {0.5f, 0.0f};
    accent.rect().sizeDelta = {0.0f, th.accentLine};
    fill(accent, th.accent);

    GameObject& body = root.createChild("Body");
    // The last inset is the top one, so the body starts right where the bar ends.
    body.rect().stretch(0, 0, 0, th.titleBarHeight);
    return {root, title, backButton, body};
}

ScrollList scrollList(GameObject& parent, std::string name) {
    const Theme& th = theme();
    GameObject& root = parent.createChild(std::move(name));
    root.rect().stretch();
    ScrollView& scroll = root.addComponent<ScrollView>();

    GameObject& viewport = root.createChild("Viewport");
    viewport.rect().stretch();
    fill(viewport, Color::clear());  // invisible, but takes the drags and wheel between rows
    viewport.addComponent<Mask>();

    GameObject& content = viewport.createChild("Content");
    content.rect().topBand(0.0f);
    VerticalLayout& layout = content.addComponent<VerticalLayout>();
    layout.paddingTop = layout.paddingBottom = th.padding;
    layout.paddingLeft = layout.paddingRight = th.padding;
    layout.spacing = th.spacing;
    // Both objects have to exist before the scroll view can be told which one moves inside the
    // other.
    scroll.scrolls(viewport, content);
    return {root, scroll, content};
}

MenuList menuList(GameObject& parent, std::string name) {
    ScrollList list = scrollList(parent, std::move(name));
    return {list.root, list.scrollView, list.content};
}

// Can be const because the struct holds references: the item is added to the object behind
// content, whose VerticalLayout arranges it among the others.
Button& MenuList::addItem(std::string objectName, std::string labelText) const {
    Button& b = button(content, std::move(objectName), std::move(labelText));
    b.gameObject().rect().sizeDelta.y = theme().buttonHeight;
    return b;
}

Button& button(GameObject& parent, std::string name, std::string labelText) {
    const Theme& th = theme();
    GameObject& o = parent.createChild(std::move(name));
    o.rect().anchorAt({0.5f, 0.5f}, {640.0f, th.buttonHeight});
    fill(o, th.primary);
    Button& b = o.addComponent<Button>();
    applyButtonColors(b);

    GameObject& labelObject = o.createChild("Label");
    // The bottom inset keeps the caption off the edge band, so it is centred on the lighter part
    // of the button.
    labelObject.rect().stretch(th.padding, th.buttonEdge, th.padding, 0);
    Text& t = caption(labelObject, std::move(labelText), th.button, TextAlignment::MiddleCenter);
    t.wrap = false;
    t.autoSize = true;
    t.minSize = th.small;
    t.maxSize = th.button;
    // A darker band along the bottom gives the button its depth.
    GameObject& edge = o.createChild("Edge");
    edge.rect().anchorMin = {0.0f, 0.0f};
    edge.rect().anchorMax = {1.0f, 0.0f};
    edge.rect().pivot = {0.5f, 0.0f};
    edge.rect().sizeDelta = {0.0f, th.buttonEdge};
    // The band lies over the button's own image, so it must not be a raycast target and take
    // presses meant for the button.
    fill(edge, th.buttonEdgeColor).raycastTarget = false;
    return b;
}

Text& label(GameObject& parent, std::string name, std::string text, int size) {
    const Theme& th = theme();
    GameObject& o = parent.createChild(std::move(name));
    RectTransform& r = o.rect();
    r.anchorMin = {0.0f, 0.5f};
    r.anchorMax = {1.0f, 0.5f};
    // The anchors span the parent's width, so a negative width is an inset: with padding 20, a
    // parent 1000 wide gives a label 960 wide. A font size of 40 gives a height of 60.
    r.sizeDelta = {-2 * th.padding, static_cast<float>(size) * 1.5f};
    return caption(o, std::move(text), size, TextAlignment::MiddleLeft);
}

GameObject& panel(GameObject& parent, std::string name) {
    const Theme& th = theme();
    GameObject& o = parent.createChild(std::move(name));
    o.rect().stretch(th.padding, th.padding, th.padding, th.padding);
    fill(o, th.panel);
    return o;
}

InputField& inputField(GameObject& parent, std::string name, std::string placeholderText) {
    const Theme& th = theme();
    GameObject& o = parent.createChild(std::move(name));
    o.rect().anchorAt({0.5f, 0.5f}, {640.0f, th.buttonHeight});
    fill(o, th.panel);
    // InputField looks for its children by these exact names and makes its own only when they are
    // missing, so the themed ones are built before the component is added.
    for (const char* part : {"Placeholder", "Text"}) {
        GameObject& child = o.createChild(part);
        child.rect().stretch(th.padding, 0, th.padding, 0);
        Text& t = caption(child, "", th.body, TextAlignment::MiddleLeft);
        t.wrap = false;
        if (child.name() == "Placeholder") {
            // Only one pass of the loop gets here, so the string is moved from just once.
            t.setText(std::move(placeholderText));
            t.color = th.textMuted;
        }
    }
    return o.addComponent<InputField>();
}

ListRow listRow(GameObject& parent, std::string name, int cellCount) {
    const Theme& th = theme();
    GameObject& root = parent.createChild(std::move(name));
    root.rect().topBand(th.rowHeight);
    // A row does not know its place in a list, so every row starts with the even colour.
    fill(root, th.listRowEven);

    GameObject& cells = root.createChild("Cells");
    cells.rect().stretch(th.padding, 0, th.padding, 0);

    float side = th.rowHeight - 2 * th.spacing;
    // The picture must be created before the texts: child paths such as "0/1" for the first text
    // depend on this order.
    GameObject& pictureObject = cells.createChild("Picture");
    pictureObject.rect().anchorAt({0.0f, 0.5f}, {side, side});
    pictureObject.rect().pivot = {0.0f, 0.5f};
    Image& picture = pictureObject.addComponent<Image>();
    picture.preserveAspect = true;

    // The texts share the width right of the picture equally.
    std::vector<Text*> texts;
    float lead = side + th.spacing;
    float n = static_cast<float>(cellCount > 0 ? cellCount : 1);
    // With a cellCount of zero or less, the row has only its picture and texts stays empty.
    for (int i = 0; i < cellCount; ++i) {
        GameObject& cell = cells.createChild("Cell" + std::to_string(i + 1));
        float a0 = static_cast<float>(i) / n, a1 = static_cast<float>(i + 1) / n;
        // The offsets shrink from the full lead at the left to nothing at the right, which makes
        // all cells equally wide. With cells 1000 wide, a lead of 100 and three texts, the second
        // runs from 333.3 + 66.7 = 400 to 666.7 + 33.3 = 700, and each is 300 wide.
        setOffsets(cell.rect(), {a0, 0.0f}, {a1, 1.0f}, {lead * (1 - a0), 0.0f}, {lead * (1 - a1), 0.0f});
        Text& t = caption(cell, "", th.body, TextAlignment::MiddleLeft);
        t.wrap = false;
        texts.push_back(&t);
    }
    return {root, cells, picture, std::move(texts)};
}

YesNoDialog yesNoDialog(GameObject& parent, std::string name, std::string yesCaption, std::string noCaption) {
    const Theme& th = theme();
    GameObject& root = parent.createChild(std::move(name));
    root.rect().stretch();
    fill(root, th.dim);

    constexpr float panelWidth = 920.0f, panelHeight = 680.0f, titleHeight = 120.0f;
    GameObject& box = root.createChild("Panel");
    box.rect().anchorAt({0.5f, 0.5f}, {panelWidth, panelHeight});
    fill(box, th.panel);

    GameObject& titleObject = box.createChild("Title");
    titleObject.rect().topBand(titleHeight, th.padding, th.padding, th.padding);
    Text& title = caption(titleObject, "", th.heading, TextAlignment::MiddleCenter);

    GameObject& messageObject = box.createChild("Message");
    // The message gets the height left between the buttons and the title, with padding around
    // each. With padding 40 and buttons 120 high, 200 goes at the bottom and 200 at the top,
    // leaving 280 of the 680.
    messageObject.rect().stretch(th.padding, th.buttonHeight + 2 * th.padding, th.padding,
                                 titleHeight + 2 * th.padding);
    Text& message = caption(messageObject, "", th.body, TextAlignment::MiddleCenter);

    Button& yes = button(box, "Yes", std::move(yesCaption));
    // Replaces the centred placement from button(): each button takes half the panel, with half of
    // th.spacing kept free on its inner side. With padding 40 and spacing 20, Yes runs from 40 to
    // 450 and No from 470 to 880 of the 920.
    setOffsets(yes.gameObject().rect(), {0.0f, 0.0f}, {0.5f, 0.0f}, {th.padding, th.padding},
               {-th.spacing * 0.5f, th.padding + th.buttonHeight});
    Button& no = button(box, "No", std::move(noCaption));
    setOffsets(no.gameObject().rect(), {0.5f, 0.0f}, {1.0f, 0.0f}, {th.spacing * 0.5f, th.padding},
               {-th.padding, th.padding + th.buttonHeight});

    root.setActive(false);
    return {root, title, message, yes, no};
}

}  // namespace engine::kit
