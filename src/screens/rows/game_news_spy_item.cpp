/*
 * Builds a row of a picture, a tappable sentence and a report arrow, and fills copies of it from a
 * GameNewsSpyData record. buildTemplate sets the child order that the path constants describe, and
 * onCreate uses those paths to find the slots UpdateUI writes to. fillGameNewsSpyRow works by path
 * instead and adds a spoken label when accessibility is on. Neither way attaches an action to the
 * two taps.
 */
#include "screens/rows/game_news_spy_item.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/row_steps.h"

namespace {
// Each path goes through Content and one of its three boxes to the box's first child, so "0/2/0"
// is the arrow inside Report.
constexpr std::string_view kMission = "0/0/0", kText = "0/1/0", kReport = "0/2/0";
constexpr std::string_view kReportArrow = "Sprites/drawable-xxxhdpi/icon_greendot";
}  // namespace

GameNewsSpyData::GameNewsSpyData(int SpyID, std::string ImgSM, std::string TxtSpyMission)
    : SpyID(SpyID), ImgSM(std::move(ImgSM)), TxtSpyMission(std::move(TxtSpyMission)) {}

// Keeps the SpyID on the component as well as showing the record; the path-based fill does not
// store it. Both element slots must be set before the call.
void GameNewsSpyItem::UpdateUI(const GameNewsSpyData& data) {
    spyID = data.SpyID;
    imgSM->setSprite(data.ImgSM);
    txtSpyMission->setText(data.TxtSpyMission);
}

void GameNewsSpyItem::onCreate() {
    if (auto* mission = gameObject().childAtPath(kMission)) imgSM = mission->getComponent<engine::Image>();
    if (auto* text = gameObject().childAtPath(kText)) txtSpyMission = text->getComponent<engine::Text>();
}

engine::GameObject& GameNewsSpyItem::buildTemplate(ScreenKit&, engine::GameObject& parent) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = rowsteps::root(parent, "GameNewsSpyItem", 200.0f);
    engine::GameObject& content = rowsteps::group(row, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    engine::GameObject& missionBox = rowsteps::group(content, "Mission", {0.0f, 0.0f}, {0.18f, 1.0f});
    engine::Image& mission = rowsteps::picture(missionBox, "ImgSM", {0.0f, 0.0f}, {1.0f, 1.0f}, 4.0f);
    engine::GameObject& textBox = rowsteps::group(content, "Text", {0.18f, 0.0f}, {0.88f, 1.0f}, 6.0f);
    engine::Text& text = rowsteps::sentence(textBox, "TxtSpyMission", th.body);
    // Lets the sentence receive taps for the Button added to the same element, which paths() lists
    // as a second entry under kText.
    text.raycastTarget = true;
    text.gameObject().addComponent<engine::Button>();
    engine::GameObject& reportBox = rowsteps::group(content, "Report", {0.88f, 0.0f}, {1.0f, 1.0f});
    // The arrow takes the middle half of the height, in the last 12% of the width.
    engine::Button& report = rowsteps::tappablePicture(reportBox, "OpenReport", {0.0f, 0.25f}, {1.0f, 0.75f});
    // The arrow is the same for every record, so it is set once on the template and the fill
    // leaves it alone.
    report.gameObject().getComponent<engine::Image>()->setSprite(std::string(kReportArrow));

    auto& item = row.addComponent<GameNewsSpyItem>();
    item.imgSM = &mission;
    item.txtSpyMission = &text;
    return row;
}

const std::vector<RowPath>& GameNewsSpyItem::paths() {
    static const std::vector<RowPath> table{{kMission, RowPath::Kind::Image},
                                            {kText, RowPath::Kind::Text},
                                            {kText, RowPath::Kind::Button},
                                            {kReport, RowPath::Kind::Button}};
    return table;
}

void fillGameNewsSpyRow(engine::GameObject& copy, const GameNewsSpyData& record, const RowFill& how) {
    rowsteps::setPicture(copy, kMission, record.ImgSM);
    rowsteps::setText(copy, kText, record.TxtSpyMission);
    // The arrow is given the same text as the sentence.
    if (how.accessible) rowsteps::speak(copy, kReport, record.TxtSpyMission);
}
