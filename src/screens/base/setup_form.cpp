/*
 * Builds a new-game setup page out of plain UI objects and keeps its rows readable in either
 * reading direction. build comes first, because content, subtitle and scrollToTop dereference the
 * content object it stores. Rows are then added under a parent the caller picks, and each row's
 * face is remembered so that readFrom can mirror them together. The caller keeps the SetupFormRow
 * it gets back and passes it to setValue, which needs nothing from the form itself.
 */
#include "screens/base/setup_form.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace {

constexpr float kRowHeight = 150.0f;
// Used twice: build keeps this height clear of the form and startButton gives it to the band, so
// the two meet without overlapping.
constexpr float kStartBand = 230.0f;
constexpr float kChevronWidth = 60.0f;
// Added to the left inset of the texts in plain rows too, so they line up with rows that show the
// edge.
constexpr float kEdgeWidth = 8.0f;
constexpr float kSubtitleHeight = 90.0f;
// The caption takes the row's first part, the value the rest.
constexpr float kCaptionShare = 0.4f;

}  // namespace

// The size is relative to the anchor span, so both insets come off the width and half their
// difference shifts the centre. With left 20 and right 10 the part is 30 narrower than its span
// and sits 5 to the right, which leaves exactly 20 and 10 free. In height it fills the span
// between the anchors.
void placeInRow(engine::GameObject& part, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float left, float right) {
    engine::RectTransform& r = part.rect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-(left + right), 0.0f};
    r.anchoredPosition = {(left - right) * 0.5f, 0.0f};
}

void SetupForm::build(engine::GameObject& body, const std::string& scrollName) {
    engine::GameObject& form = body.createChild("Form");
    form.rect().stretch(0.0f, kStartBand, 0.0f, 0.0f);
    engine::kit::ScrollList list = engine::kit::scrollList(form, scrollName);
    // The form does not own the content object; the pointer is null until this line has run.
    content_ = &list.content;
}

engine::Text& SetupForm::subtitle(ScreenKit& kit, const std::string& name, ScreenKit::Key key) {
    const engine::Theme& th = engine::theme();
    engine::Text& text = kit.text(*content_, name, key, th.body);
    text.color = th.textMuted;
    text.alignment = engine::TextAlignment::MiddleCenter;
    // The text picks a size between small and body, so a long translation shrinks before it
    // outgrows the fixed height set below.
    text.autoSize = true;
    text.minSize = th.small;
    text.maxSize = th.body;
    text.gameObject().rect().sizeDelta.y = kSubtitleHeight;
    return text;
}

// Builds the row as an outer object of fixed height with a face stretched over it, and puts the
// texts on the face. setValue relies on this nesting, as it finds the face as the value's parent,
// and readFrom mirrors the face's direct children. An empty caption key leaves the caption pointer
// null.
SetupFormRow SetupForm::row(ScreenKit& kit, engine::GameObject& parent, const std::string& rowName,
                            const std::string& operation, ScreenKit::Key caption, const std::string& valueName,
                            std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = parent.createChild(rowName);
    row.rect().sizeDelta.y = kRowHeight;

    // The whole row is the button: a panel that darkens while pressed.
    engine::GameObject& face = row.createChild(action ? operation : rowName + "_panel");
    face.rect().stretch();
    face.addComponent<engine::Image>().color = th.panel;
    if (action) {
        engine::Button& button = face.addComponent<engine::Button>();
        button.normalColor = th.panel;
        button.pressedColor = th.panelBorder;
        button.disabledColor = th.disabled;
        button.onClick(std::move(action));
        // Added without a text; setValue fills it in once it is called with speak on.
        face.addComponent<engine::ScreenReaderLabel>();

        // A thin accent edge marks the row as a choice.
        engine::GameObject& edge = face.createChild("Edge");
        // Both anchors lie on the left side, so the width comes from sizeDelta alone while the
        // height follows the face.
        edge.rect().anchorMin = {0.0f, 0.0f};
        edge.rect().anchorMax = {0.0f, 1.0f};
        edge.rect().pivot = {0.0f, 0.5f};
        edge.rect().sizeDelta = {kEdgeWidth, 0.0f};
        edge.addComponent<engine::Image>().color = th.accent;
    }

    // Plain pointers without ownership: the faces have to be alive whenever readFrom runs.
    faces_.push_back(&face);
    SetupFormRow made{&row, nullptr, nullptr};
    const float right = th.padding + (action ? kChevronWidth : 0.0f);
    if (caption) {
        made.caption = &kit.text(face, rowName + "_label", caption, th.body);
        made.caption->color = th.textMuted;
        made.caption->wrap = false;
        made.caption->autoSize = true;
        made.caption->minSize = th.small;
        made.caption->maxSize = th.body;
        // The spacing on the right is the gap between caption and value.
        placeInRow(made.caption->gameObject(), {0.0f, 0.0f}, {kCaptionShare, 1.0f}, th.padding + kEdgeWidth,
                   th.spacing);
    }
    made.value = &kit.text(face, valueName, th.body);
    made.value->alignment = engine::TextAlignment::MiddleLeft;
    made.value->wrap = true;
    made.value->autoSize = true;
    made.value->minSize = th.small;
    made.value->maxSize = th.body;
    // With a caption the value starts at 40% of the width and needs no left inset, since the
    // caption already leaves the gap. Without one it starts at the left edge with the inset a
    // caption would have had.
    placeInRow(made.value->gameObject(), {caption ? kCaptionShare : 0.0f, 0.0f}, {1.0f, 1.0f},
               caption ? 0.0f : th.padding + kEdgeWidth, right);
    if (!action) return made;

    engine::Text& chevron = engine::kit::label(face, "Chevron", ">", th.heading);
    chevron.color = th.accent;
    chevron.alignment = engine::TextAlignment::MiddleCenter;
    chevron.gameObject().rect().anchorMin = {1.0f, 0.0f};
    chevron.gameObject().rect().anchorMax = {1.0f, 1.0f};
    chevron.gameObject().rect().pivot = {1.0f, 0.5f};
    chevron.gameObject().rect().sizeDelta = {kChevronWidth, 0.0f};
    chevron.gameObject().rect().anchoredPosition = {-th.spacing, 0.0f};
    return made;
}

// Anchors a band of fixed height to the bottom of the body and stretches the button inside it, one
// padding in from each side. The label is dereferenced without a check, so kit.button has to
// supply one.
engine::Button& SetupForm::startButton(ScreenKit& kit, engine::GameObject& body, const std::string& name,
                                       const std::string& captionName, ScreenKit::Key caption,
                                       std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& band = body.createChild("StartBand");
    band.rect().anchorMin = {0.0f, 0.0f};
    band.rect().anchorMax = {1.0f, 0.0f};
    band.rect().pivot = {0.5f, 0.0f};
    band.rect().sizeDelta = {0.0f, kStartBand};
    band.addComponent<engine::Image>().color = th.titleBar;
    engine::Button& start = kit.button(band, name, caption, std::move(action));
    start.gameObject().rect().stretch(th.padding, th.padding, th.padding, th.padding);
    start.normalColor = th.accent;
    start.pressedColor = th.primaryPressed;
    start.gameObject().getComponent<engine::Image>()->color = th.accent;
    engine::Text& startText = *start.label();
    // Renames the label's object, so a search by name finds the caption under captionName.
    startText.gameObject().setName(captionName);
    startText.color = th.background;
    // The upper limit is raised along with the size, so that limit does not hold the caption below
    // title size.
    startText.maxSize = th.title;
    startText.fontSize = th.title;
    return start;
}

// The row must come from SetupForm::row, because a default SetupFormRow has a null value. With
// speak off an earlier spoken label stays as it was.
void SetupForm::setValue(const SetupFormRow& row, const std::string& shownValue, bool speak) {
    row.value->setText(shownValue);
    if (!speak) return;
    engine::GameObject& face = *row.value->gameObject().parent();
    auto* label = face.getComponent<engine::ScreenReaderLabel>();
    // A plain row gets no label when it is built, so the first spoken value adds one and later
    // calls reuse it.
    if (!label) label = &face.addComponent<engine::ScreenReaderLabel>();
    const std::string caption = row.caption ? row.caption->text() + ": " : "";
    label->text = caption + row.value->text();
}

// Mirrors the faces collected so far, so the rows have to be added first. Flipping twice restores
// the layout, and mirrored_ makes sure a flip happens only when the direction really changes.
void SetupForm::readFrom(bool leftToRight) {
    // The form already reads the wanted way when mirrored_ and leftToRight differ: unmirrored for
    // left to right, mirrored for right to left.
    if (mirrored_ != leftToRight) return;
    mirrored_ = !mirrored_;
    for (engine::GameObject* face : faces_) {
        for (std::size_t i = 0; i < face->childCount(); ++i) {
            engine::RectTransform& r = face->child(i)->rect();
            // Both anchors are copied first, because each new one is computed from the other's old
            // value. A caption spanning 0 to 0.4 ends up spanning 0.6 to 1.
            const engine::Vec2 min = r.anchorMin, max = r.anchorMax;
            r.anchorMin.x = 1.0f - max.x;
            r.anchorMax.x = 1.0f - min.x;
            r.pivot.x = 1.0f - r.pivot.x;
            r.anchoredPosition.x = -r.anchoredPosition.x;
        }
        // The arrow points the way the page reads.
        if (engine::GameObject* chevron = face->find("Chevron"))
            chevron->getComponent<engine::Text>()->setText(mirrored_ ? "<" : ">");
    }
}

void SetupForm::scrollToTop() { content_->rect().anchoredPosition = {0.0f, 0.0f}; }
