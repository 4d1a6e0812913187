/*
 * Builds an alliance's band once and lays it out separately, as often as needed. buildAllianceRow
 * creates the three lines with their controls and a cell for each slot, keeps pointers to them in
 * the returned AllianceRow, and gives them a first layout. placeAllianceRow then moves and resizes
 * those same objects for the reading direction and the highest slot in use, creating nothing.
 */
#include "screens/scenario/alliance_row.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"

namespace {

using L = LanguageData;

constexpr float kInset = 12.0f;  // between bands
constexpr float kLineTop = 20.0f, kLineHeight = 72.0f, kLineGap = 10.0f;
constexpr float kControlWidth = 330.0f;
// Below the three lines: 20 + 3 * 72 + 2 * 10 + 12 = 268.
constexpr float kGridTop = kLineTop + 3 * kLineHeight + 2 * kLineGap + 12.0f;
// Six portraits a line leave each name room to be read; up to five lines hold all 30 slots, and
// the cells are sized for three lines unless more are filled (17 countries fill three).
constexpr int kCellsPerLine = 6;
// Keeps the cells from growing when few slots are filled.
constexpr int kFewestLines = 3;
constexpr float kNameShare = 0.38f;  // of a cell's height: two lines of a long name
constexpr int kNameSize = 24;

std::string numbered(const std::string& name, int n) { return name + std::to_string(n); }

// Anchored to the top left (or right) of the parent, whatever the parent's height; x counts from
// that side.
void placeTop(engine::GameObject& o, bool fromRight, float x, float y, float width, float height) {
    engine::RectTransform& r = o.rect();
    const float side = fromRight ? 1.0f : 0.0f;
    // Both anchors on one point make sizeDelta the real width and height, independent of the
    // parent's size.
    r.anchorMin = r.anchorMax = {side, 1.0f};
    r.pivot = {side, 1.0f};
    r.sizeDelta = {width, height};
    // The y axis points up, so a distance down from the top is negative; from the right side x is
    // negated too, so that it counts inwards.
    r.anchoredPosition = {fromRight ? -x : x, -y};
}

// A value line across the band beside its control.
engine::Text& valueLine(ScreenKit& kit, engine::GameObject& band, const std::string& lineName,
                        const std::string& controlName, const std::string& captionName, ScreenKit::Key caption,
                        const std::function<void(int)>& action, int alliance, engine::GameObject*& control) {
    const engine::Theme& th = engine::theme();
    engine::Text& line = kit.text(band, lineName, th.body);
    fittedText(line, th.body, engine::TextAlignment::MiddleLeft);
    // The control's press passes the alliance's number to the action. Neither it nor the line is
    // positioned here; placeAllianceRow does that.
    engine::Button& button = kit.button(band, controlName, caption, action, alliance);
    button.label()->gameObject().setName(captionName);
    fittedText(*button.label(), th.small, engine::TextAlignment::MiddleCenter);
    // The second result, next to the returned line: the control's object, which the layout moves.
    control = &button.gameObject();
    return line;
}

}  // namespace

AllianceRow buildAllianceRow(ScreenKit& kit, engine::GameObject& parent, int alliance, float top, float height,
                             const AllianceRowActions& actions) {
    const engine::Theme& th = engine::theme();
    AllianceRow row;
    engine::GameObject& band = parent.createChild(numbered("alliance", alliance));
    // The inset is taken off above and below, so a height of 880 gives a band of 856 and
    // neighbouring bands stand 24 apart.
    band.rect().topBand(height - 2 * kInset, top + kInset);
    band.addComponent<engine::Image>().color = th.panel;
    row.row = &band;

    const std::string k = std::to_string(alliance);
    row.nameLine = &valueLine(kit, band, "allianceNameTxt" + k, "setAllianceName" + k, "allianceName" + k + "_txt",
                              &L::_GAMEUPDATE1521, actions.setName, alliance, row.controls[0]);
    row.typeLine = &valueLine(kit, band, "allianceTypeTxt" + k, "setAllianceType" + k, "allianceType" + k + "_txt",
                              &L::_GAMEUPDATE1522, actions.setType, alliance, row.controls[1]);
    row.membersLine =
        &valueLine(kit, band, "allianceMembersTxt" + k, "addCountryToAlliance" + k, "allianceAdd" + k + "_txt",
                   &L::_GAMEUPDATE1525, actions.addMember, alliance, row.controls[2]);

    const std::string cellName = "a" + k + "Flag";
    for (int slot = 1; slot <= kAllianceSlots; ++slot) {
        AllianceMemberCell& cell = row.cells[static_cast<std::size_t>(slot - 1)];
        engine::GameObject& showImg = band.createChild(numbered(cellName + "ShowImg", slot));
        // The press reports the slot alone, so the removeMember passed in must know which alliance
        // this band belongs to; the three line controls report the alliance instead.
        showImg.addComponent<engine::Button>().onClick(actions.removeMember, slot);
        engine::GameObject& picture = showImg.createChild(numbered(cellName + "Img", slot));
        picture.rect().stretch();
        cell.image = &picture.addComponent<engine::Image>();
        // A picture keeps its proportions inside the square portrait.
        cell.image->preserveAspect = true;
        cell.showImg = &showImg;

        engine::GameObject& showTxt = band.createChild(numbered(cellName + "ShowTxt", slot));
        engine::Text& name = kit.text(showTxt, numbered(cellName + "Txt", slot), kNameSize);
        name.gameObject().rect().stretch(4.0f, 0.0f, 4.0f, 0.0f);
        fittedText(name, kNameSize, engine::TextAlignment::UpperCenter, true);
        cell.text = &name;
        cell.showTxt = &showTxt;
    }
    // Comes after the loop because the layout dereferences every line, control and cell. Slot 0
    // stands for no filled slot and gives the fewest lines.
    placeAllianceRow(row, false, 0);
    return row;
}

void placeAllianceRow(const AllianceRow& row, bool rightToLeft, int highestSlot) {
    const engine::Theme& th = engine::theme();
    const float bandWidth = 1080.0f;
    // Read back from the band itself, so the height given when it was built also decides the size
    // of the cells.
    const float bandHeight = row.row->rect().sizeDelta.y;

    const std::array<engine::Text*, 3> lines{row.nameLine, row.typeLine, row.membersLine};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = kLineTop + static_cast<float>(i) * (kLineHeight + kLineGap);
        // What is left of the width after the control, the padding at both ends and the spacing
        // between the two.
        const float lineWidth = bandWidth - 2 * th.padding - kControlWidth - th.spacing;
        placeTop(lines[i]->gameObject(), rightToLeft, th.padding, top, lineWidth, kLineHeight);
        // The opposite side from the line, so line and control swap ends together when the
        // direction changes.
        placeTop(*row.controls[i], !rightToLeft, th.padding, top, kControlWidth, kLineHeight);
    }

    // Rounds up to whole lines: slot 19 gives (19 + 5) / 6 = 4 and slot 30 gives 5, while 0 to 18
    // stay at three.
    const int lineCount = std::max(kFewestLines, (highestSlot + kCellsPerLine - 1) / kCellsPerLine);
    const float gridHeight = bandHeight - kGridTop - kInset;
    const float cellWidth = (bandWidth - 2 * th.padding) / kCellsPerLine;
    const float cellHeight = gridHeight / static_cast<float>(lineCount);
    const float nameHeight = cellHeight * kNameShare;
    // The smaller of the two rooms keeps the portrait square and inside its cell. In a band 856
    // high the grid has 856 - 268 - 12 = 576, so three lines give cells of 192, about 73 of it for
    // the name and at most 113 for the portrait.
    const float portrait = std::min(cellHeight - nameHeight - 6.0f, cellWidth - 16.0f);
    // Empty slots are placed too, including those past the last line counted, so a slot's position
    // follows from its number alone.
    for (int slot = 1; slot <= kAllianceSlots; ++slot) {
        const AllianceMemberCell& cell = row.cells[static_cast<std::size_t>(slot - 1)];
        // Slot 8 falls in the second column of the second line: 7 % 6 = 1 and 7 / 6 = 1. x counts
        // from the side where reading starts, so the grid mirrors with the direction.
        const float x = th.padding + cellWidth * static_cast<float>((slot - 1) % kCellsPerLine);
        const float y = kGridTop + cellHeight * static_cast<float>((slot - 1) / kCellsPerLine);
        placeTop(*cell.showImg, rightToLeft, x + (cellWidth - portrait) / 2, y, portrait, portrait);
        placeTop(*cell.showTxt, rightToLeft, x, y + portrait + 4.0f, cellWidth, nameHeight);
    }
}
