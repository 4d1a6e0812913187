/*
 * Builds the pieces of a screen with the engine's kit and notes in five lists what has to be done
 * again later: texts, spoken labels, scrolled contents, cloned rows and pieces that follow the
 * direction. The building methods fill the lists; the apply, reset and destroy methods walk them
 * when the screen is refreshed, shown or hidden. The lists hold plain pointers, so a bound or
 * registered object must live as long as the screen goes on using its kit.
 */
#include "screens/base/screen_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/mirror_placement.h"
#include "text/language.h"
#include "text/text_localization.h"

namespace {

engine::ScreenReaderLabel& spokenLabel(engine::GameObject& control) {
    auto* label = control.getComponent<engine::ScreenReaderLabel>();
    return label ? *label : control.addComponent<engine::ScreenReaderLabel>();
}

}  // namespace

engine::Text& ScreenKit::localized(engine::Text& text) {
    // The check lets a text pass through here more than once and still carry a single component.
    if (!text.gameObject().getComponent<TextLocalization>()) text.gameObject().addComponent<TextLocalization>();
    return text;
}

engine::kit::ScreenFrame ScreenKit::frame(engine::GameObject& parent, Key title, std::function<void()> back) {
    // The title is made empty; its words come from the binding at the first refresh.
    engine::kit::ScreenFrame f = engine::kit::screenFrame(parent, "Frame", "");
    f.backButton.gameObject().setName("ExitIcon");
    f.backButton.onClick(std::move(back));
    bind(localized(f.title), title);
    speaks(f.backButton.gameObject(), &LanguageData::_BACK);
    return f;
}

ScreenKit::Popup ScreenKit::popup(engine::GameObject& parent, Key title) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = parent.createChild("Popup");
    root.rect().stretch();
    root.addComponent<engine::Image>().color = th.dim;

    constexpr float panelWidth = 920.0f, panelHeight = 760.0f, titleHeight = 120.0f;
    engine::GameObject& box = root.createChild("Panel");
    box.rect().anchorAt({0.5f, 0.5f}, {panelWidth, panelHeight});
    box.addComponent<engine::Image>().color = th.panel;

    engine::Text& titleText = text(box, "popTitle", title, th.heading);
    titleText.gameObject().rect().topBand(titleHeight, th.padding, th.padding, th.padding);
    titleText.alignment = engine::TextAlignment::MiddleCenter;

    engine::Text& message = text(box, "popupText", th.body);
    // The insets keep clear the button row below and the title above, each with padding on both
    // sides. With a padding of 20 and buttons 100 high, 760 - 140 - 160 leaves 460 for the
    // message.
    message.gameObject().rect().stretch(th.padding, th.buttonHeight + 2 * th.padding, th.padding,
                                        titleHeight + 2 * th.padding);
    message.alignment = engine::TextAlignment::MiddleCenter;

    engine::GameObject& buttons = box.createChild("Buttons");
    // The top inset leaves the row exactly one button high: with the same numbers it is 640, and
    // 760 - 20 - 640 = 100.
    buttons.rect().stretch(th.padding, th.padding, th.padding, panelHeight - th.padding - th.buttonHeight);
    return {root, box, titleText, message, buttons};
}

engine::Text& ScreenKit::text(engine::GameObject& parent, std::string name, Key key, int size) {
    engine::Text& t = text(parent, std::move(name), size);
    bind(t, key);
    return t;
}

engine::Text& ScreenKit::text(engine::GameObject& parent, std::string name, int size) {
    engine::Text& t = engine::kit::label(parent, std::move(name), "", size);
    return localized(t);
}

engine::Button& ScreenKit::button(engine::GameObject& parent, std::string name, Key caption,
                                  std::function<void()> action) {
    engine::Button& b = engine::kit::button(parent, std::move(name), "");
    b.onClick(std::move(action));
    bind(localized(*b.label()), caption);
    speaks(b.gameObject(), caption);
    return b;
}

engine::Button& ScreenKit::button(engine::GameObject& parent, std::string name, Key caption,
                                  std::function<void(int)> action, int argument) {
    engine::Button& b = engine::kit::button(parent, std::move(name), "");
    // The argument is stored with the action, so one handler can serve several buttons and tell
    // them apart.
    b.onClick(std::move(action), argument);
    bind(localized(*b.label()), caption);
    speaks(b.gameObject(), caption);
    return b;
}

engine::kit::MenuList ScreenKit::menu(engine::GameObject& parent, std::string name) {
    engine::kit::MenuList list = engine::kit::menuList(parent, std::move(name));
    scrollsToTop(list.content);
    return list;
}

engine::Button& ScreenKit::menuItem(const engine::kit::MenuList& menu, std::string name, Key caption,
                                    std::function<void()> action) {
    engine::Button& b = button(menu.content, std::move(name), caption, std::move(action));
    // Only the height is set; the width stays as the kit made it.
    b.gameObject().rect().sizeDelta.y = engine::theme().buttonHeight;
    return b;
}

engine::Button& ScreenKit::menuItem(const engine::kit::MenuList& menu, std::string name, Key caption,
                                    std::function<void(int)> action, int argument) {
    engine::Button& b = button(menu.content, std::move(name), caption, std::move(action), argument);
    b.gameObject().rect().sizeDelta.y = engine::theme().buttonHeight;
    return b;
}

engine::kit::ScrollList ScreenKit::scrollList(engine::GameObject& parent, std::string name) {
    engine::kit::ScrollList list = engine::kit::scrollList(parent, std::move(name));
    scrollsToTop(list.content);
    return list;
}

engine::Image& ScreenKit::picture(engine::GameObject& parent, std::string name, std::string sprite) {
    engine::GameObject& o = parent.createChild(std::move(name));
    engine::Image& image = o.addComponent<engine::Image>(std::move(sprite));
    image.preserveAspect = true;
    return image;
}

void ScreenKit::bind(engine::Text& text, Key key) {
    // A text has at most one binding: binding it to a second key replaces the first. The words on
    // screen change only at the next refresh.
    for (TextBinding& b : texts_)
        if (b.text == &text) {
            b.key = key;
            return;
        }
    texts_.push_back({&text, key});
}

void ScreenKit::speaks(engine::GameObject& control, Key key) {
    for (SpokenBinding& b : spoken_)
        if (b.control == &control) {
            b.key = key;
            return;
        }
    spoken_.push_back({&control, key});
    // Only the label component is made here; its words come from applySpoken(), which a refresh
    // calls while the screen reader is on.
    spokenLabel(control);
}

// Bindings are kept by pointer, so the copy of a bound text is not bound itself: the caller sets
// the words of each row.
engine::GameObject& ScreenKit::cloneRow(const engine::GameObject& rowTemplate, engine::GameObject& container) {
    engine::GameObject& copy = rowTemplate.cloneInto(container);
    // The template may be kept hidden, and the copy has to show all the same.
    copy.setActive(true);
    clones_.push_back(&copy);
    return copy;
}

void ScreenKit::scrollsToTop(engine::GameObject& content) { scrolled_.push_back(&content); }

// Call this when the piece is complete, because children added later miss a mirroring done here.
// Register a piece once, and not inside another registered piece: two mirrorings cancel out.
void ScreenKit::followsDirection(engine::GameObject& root) {
    directional_.push_back(&root);
    // applyDirection() does nothing while the direction stays the same, so a piece registered in a
    // right-to-left layout has to be mirrored now.
    if (rightToLeft_) mirrorPlacementsWithin(root);
}

void ScreenKit::applyDirection(bool rightToLeft) {
    // The same mirroring serves both ways, so it may run only on a change. From false, a call with
    // true mirrors, a second true does nothing, and false mirrors back.
    if (rightToLeft == rightToLeft_) return;
    rightToLeft_ = rightToLeft;
    for (engine::GameObject* root : directional_) mirrorPlacementsWithin(*root);
}

// This overwrites whatever a bound text shows. A screen that computes such a text must set it in
// refresh(), which runs afterwards.
void ScreenKit::applyTexts(const LanguageData& table, int language) const {
    for (const TextBinding& b : texts_)
        b.text->setText(Language::checkLanguageDirection(language, (table.*b.key).InnerText()));
}

void ScreenKit::applySpoken(const LanguageData& table, int language) const {
    // The label is looked up each time and made again if the control has lost it.
    for (const SpokenBinding& b : spoken_)
        spokenLabel(*b.control).text = Language::checkLanguageDirection(language, (table.*b.key).InnerText());
}

void ScreenKit::resetScrolls() const {
    for (engine::GameObject* content : scrolled_) content->rect().anchoredPosition = {0.0f, 0.0f};
}

void ScreenKit::destroyClones() {
    for (engine::GameObject* row : clones_)
        if (!row->destroyed()) row->destroy();
    // Emptied so that the next hiding deals only with rows cloned since this one.
    clones_.clear();
}
