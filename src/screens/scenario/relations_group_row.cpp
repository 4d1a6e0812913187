/*
 * Builds one row of the relations editor for a relation group: a summary line, a band with the
 * target, type and add controls, and a grid of member cells. buildRelationsGroupRow creates the
 * objects under the given sheet and returns pointers to the parts that a caller has to fill in or
 * switch later. The sizes at the top depend on each other and together fill the row's height.
 * mirrorRelationsGroupRow then works on a finished row to turn it for right-to-left reading.
 */
#include "screens/scenario/relations_group_row.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"

namespace {

using L = LanguageData;

constexpr const char* kNoTarget = "Sprites/drawable-xxxhdpi/un_target";

// Inside a row band: the summary line, the band of controls, then two lines of five members.
constexpr float kBandGap = 20.0f;  // between two rows, part of each row's 500
constexpr float kInset = 16.0f;
constexpr float kControlGap = 20.0f;
constexpr float kSummaryHeight = 64.0f;  // room for the tall lines of the Arabic script
// The offsets add up from the top: controls at 16 + 64 + 8 = 88, members at 88 + 100 + 12 = 200. A
// row band is 500 - 20 = 480 high, which leaves 480 - 200 - 16 = 264 for the members, exactly two
// lines of 132. A change to one height has to be made up for in another.
constexpr float kControlsTop = kInset + kSummaryHeight + 8.0f;
constexpr float kControlsHeight = 100.0f;
constexpr float kMembersTop = kControlsTop + kControlsHeight + 12.0f;
constexpr int kCellsPerLine = 5;
constexpr float kCellHeight = 132.0f;
constexpr float kNameHeight = 58.0f;  // two lines of a long name
constexpr float kMarkSide = 44.0f;

// Places an object across the fraction [from, to] of its parent's width, `top` below its top.
void placeAcross(engine::GameObject& o, float from, float to, float top, float height, float gap) {
    engine::RectTransform& r = o.rect();
    r.anchorMin = {from, 1.0f};
    r.anchorMax = {to, 1.0f};
    // The pivot is at the top centre, so the height grows downward and the gap is taken half from
    // each side. In a parent 1000 wide, 0.44 to 0.72 with a gap of 20 covers 450 to 710, and
    // neighbours end up a full gap apart.
    r.pivot = {0.5f, 1.0f};
    r.sizeDelta = {-gap, height};
    r.anchoredPosition = {0.0f, -top};
}

// Builds the target control as a button with its own portrait and name, and stores all three in
// the row.
void addTargetControl(RelationsGroupRow& row, engine::GameObject& band, int group,
                      const RelationsGroupActions& actions) {
    const engine::Theme& th = engine::theme();
    const std::string k = std::to_string(group);
    row.target = &composedButton(band, "targetCountry" + k, actions.target, group);
    placeAcross(row.target->gameObject(), 0.0f, 0.44f, 0.0f, kControlsHeight, kControlGap);
    // The button's own label is switched off because the portrait and the name below take its
    // place.
    row.target->label()->gameObject().setActive(false);

    engine::GameObject& icon = row.target->gameObject().createChild("targetCountry" + k + "_icon");
    // An 80 by 80 square, 10 from the left edge of a control 100 high, so 10 stay free above and
    // below it.
    icon.rect().anchorAt({0.0f, 0.5f}, {kControlsHeight - 20.0f, kControlsHeight - 20.0f}, {10.0f, 0.0f});
    icon.rect().pivot = {0.0f, 0.5f};
    row.targetIcon = &icon.addComponent<engine::Image>();
    // The picture for no target stands here until the caller sets a portrait.
    row.targetIcon->setSprite(kNoTarget);
    row.targetIcon->preserveAspect = true;
    // Lets a press on the portrait reach the button under it.
    row.targetIcon->raycastTarget = false;

    engine::GameObject& name = row.target->gameObject().createChild("targetCountry" + k + "_txt");
    // Starts 100 from the left, clear of the portrait, which ends at 90.
    name.rect().stretch(kControlsHeight, th.buttonEdge, th.spacing, 0.0f);
    row.targetTxt = &fittedText(ScreenKit::localized(name.addComponent<engine::Text>()), th.small,
                                engine::TextAlignment::MiddleCenter, true);
    row.targetTxt->color = th.text;
}

engine::Button& addLabelledControl(ScreenKit& kit, engine::GameObject& band, std::string name, ScreenKit::Key caption,
                                   std::string labelName, const std::function<void(int)>& action, int group, float from,
                                   float to) {
    const engine::Theme& th = engine::theme();
    // The action is called with the group number, so one function can serve every row.
    engine::Button& b = kit.button(band, std::move(name), caption, action, group);
    placeAcross(b.gameObject(), from, to, 0.0f, kControlsHeight, kControlGap);
    engine::Text& label = *b.label();
    label.gameObject().setName(std::move(labelName));
    fittedText(label, th.small, engine::TextAlignment::MiddleCenter, true);
    return b;
}

RelationsMemberCell addMemberCell(engine::GameObject& members, int group, int slot,
                                  const RelationsGroupActions& actions) {
    const engine::Theme& th = engine::theme();
    const std::string k = std::to_string(group), n = std::to_string(slot);
    const int line = (slot - 1) / kCellsPerLine, column = (slot - 1) % kCellsPerLine;
    const float from = static_cast<float>(column) / kCellsPerLine, to = static_cast<float>(column + 1) / kCellsPerLine;
    const float top = static_cast<float>(line) * kCellHeight;
    RelationsMemberCell cell;

    // The portrait part is the member's removal control, with a mark in its corner.
    cell.showImg = &members.createChild("r" + k + "FlagShowImg" + n);
    // The portrait part is 132 - 58 - 4 = 70 high.
    placeAcross(*cell.showImg, from, to, top, kCellHeight - kNameHeight - 4.0f, 8.0f);
    // This action receives the slot number, where the target, type and add actions receive the
    // group. One that needs the group must already carry it when it is passed in.
    cell.remove = &composedButton(*cell.showImg, "removeCountryFromRelations" + k, actions.remove, slot);
    cell.remove->gameObject().rect().stretch();
    cell.remove->normalColor = th.panel;
    cell.remove->gameObject().getComponent<engine::Image>()->color = th.panel;
    engine::GameObject& picture = cell.remove->gameObject().createChild("r" + k + "FlagImg" + n);
    picture.rect().stretch(4.0f, 4.0f, 4.0f, 4.0f);
    cell.img = &picture.addComponent<engine::Image>();
    cell.img->preserveAspect = true;
    // The picture covers most of the button, so it must not take the presses meant for removal.
    // The mark's background is set the same way.
    cell.img->raycastTarget = false;
    cell.remove->label()->gameObject().setActive(false);
    engine::GameObject& mark = cell.remove->gameObject().createChild("removeMark");
    mark.rect().anchorAt({1.0f, 1.0f}, {kMarkSide, kMarkSide});
    // With anchor and pivot both in the upper right corner, the mark lies inside the portrait part
    // and does not stick out of it.
    mark.rect().pivot = {1.0f, 1.0f};
    engine::Image& markBack = mark.addComponent<engine::Image>();
    markBack.color = th.danger;
    markBack.raycastTarget = false;
    engine::GameObject& cross = mark.createChild("Cross");
    cross.rect().stretch();
    engine::Text& crossText =
        fittedText(cross.addComponent<engine::Text>(), th.small, engine::TextAlignment::MiddleCenter);
    crossText.color = th.text;
    crossText.setText("\xC3\x97");  // a multiplication sign

    cell.showTxt = &members.createChild("r" + k + "FlagShowTxt" + n);
    // Starts 70 below the cell's top, right where the portrait part ends, and closes 4 above the
    // next line.
    placeAcross(*cell.showTxt, from, to, top + kCellHeight - kNameHeight - 4.0f, kNameHeight, 8.0f);
    engine::GameObject& name = cell.showTxt->createChild("r" + k + "FlagTxt" + n);
    name.rect().stretch();
    cell.txt = &fittedText(ScreenKit::localized(name.addComponent<engine::Text>()), th.small * 3 / 4,
                           engine::TextAlignment::MiddleCenter, true);
    cell.txt->color = th.text;
    return cell;
}

}  // namespace

RelationsGroupRow buildRelationsGroupRow(ScreenKit& kit, engine::GameObject& sheet, int group,
                                         const RelationsGroupActions& actions) {
    const engine::Theme& th = engine::theme();
    const std::string k = std::to_string(group);
    RelationsGroupRow row;
    row.row = &sheet.createChild("relations" + k);
    // Groups count from 1: group 1 starts right under the header, group 3 two row heights lower.
    // The band gap is taken off the height only, so the rows keep an even step.
    row.row->rect().topBand(kRelationsRowHeight - kBandGap,
                            kRelationsHeaderHeight + kRelationsRowHeight * static_cast<float>(group - 1));
    engine::Image& background = row.row->addComponent<engine::Image>();
    background.color = group % 2 == 0 ? th.listRowEven : th.listRowOdd;
    background.raycastTarget = false;  // drags between the controls scroll the content

    row.summary = &fittedText(kit.text(*row.row, "relationsTxt" + k, th.body), th.body,
                              engine::TextAlignment::MiddleCenter, true);
    row.summary->gameObject().rect().topBand(kSummaryHeight, kInset, kInset, kInset);
    row.summary->color = th.accent;

    engine::GameObject& band = row.row->createChild("Controls");
    band.rect().topBand(kControlsHeight, kControlsTop, kInset, kInset);
    addTargetControl(row, band, group, actions);
    // The three controls share the band at 0 to 0.44, 0.44 to 0.72 and 0.72 to 1. A new width for
    // one means moving the border of its neighbour as well.
    row.type = &addLabelledControl(kit, band, "setRelationsType" + k, &L::_GAMEUPDATE1549, "relationsType" + k + "_txt",
                                   actions.type, group, 0.44f, 0.72f);
    row.add = &addLabelledControl(kit, band, "addCountryToRelations" + k, &L::_GAMEUPDATE1525,
                                  "addCountry" + k + "_txt", actions.add, group, 0.72f, 1.0f);

    engine::GameObject& members = row.row->createChild("Members");
    members.rect().stretch(kInset, kInset, kInset, kMembersTop);
    // Slot n is kept in cell n - 1, and the buttons report the slot, not the index.
    for (int slot = 1; slot <= kGroupSlots; ++slot)
        row.cells[static_cast<std::size_t>(slot - 1)] = addMemberCell(members, group, slot, actions);
    return row;
}

// Only parts that sit to one side are turned. The summary and the bands span the row's width and
// stay as they are.
void mirrorRelationsGroupRow(const RelationsGroupRow& row) {
    for (engine::Button* control : {row.target, row.type, row.add}) mirrorPlacement(control->gameObject());
    // The target's portrait goes to the other end of its control, its name beside it.
    mirrorPlacement(row.targetIcon->gameObject());
    // Portrait and name have to be turned together: the name leaves room for the portrait at one
    // end only, and turning just one would make them overlap.
    mirrorPlacement(row.targetTxt->gameObject());
    // The portrait part and the name of a member are separate children of the grid, so each has to
    // be moved for the two to stay in one column.
    for (const RelationsMemberCell& cell : row.cells) {
        mirrorPlacement(*cell.showImg);
        mirrorPlacement(*cell.showTxt);
    }
}
