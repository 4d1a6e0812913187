/*
 * Lays out a battle report once and then fills it from composed reports. build creates the bands
 * from top to bottom and keeps pointers to the texts, pictures and groups that change; show writes
 * through those pointers, so build has to run first. The unit rows come from the table of
 * warBattlePanels, and the row index ties a built panel to its line in the report. Rows without
 * data are switched off rather than removed, so one view can show report after report.
 */
#include "screens/news/war_report_view.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/shipped_sheets.h"
#include "screens/base/screen_kit.h"

namespace {

// kFlagHeight lies inside kSidesHeight: the flag takes the top 170 of the 330 and the caption gets
// the 160 left, so the flag has to stay the lower of the two.
constexpr float kTitleHeight = 300.0f, kSidesHeight = 330.0f, kFlagHeight = 170.0f;
constexpr float kHeadingsHeight = 64.0f, kLineHeight = 72.0f;
constexpr float kMissileHeight = 420.0f, kIndustryHeight = 130.0f, kSuperPowersHeight = 180.0f;
// The columns of a panel: the unit kind, the attacker's loss, the defender's.
constexpr float kLabelColumnEnd = 0.4f, kAttackerColumnEnd = 0.7f;

// A band of the report's stacked content.
engine::GameObject& band(engine::GameObject& parent, std::string name, float height) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.rect().topBand(height);
    return o;
}

// Puts three cells in a band of their own, so switching the group off takes all three with it. The
// prefix "troops" gives the objects troops_txt, troops_lost_attacker and troops_lost_defender; the
// middle suffix is a parameter because the ballistic row names that cell differently.
WarReportView::Panel panel(ScreenKit& kit, engine::GameObject& parent, const std::string& group,
                           const std::string& prefix, const char* attackerSuffix) {
    const engine::Theme& th = engine::theme();
    const auto left = engine::TextAlignment::MiddleLeft, centre = engine::TextAlignment::MiddleCenter;
    WarReportView::Panel p;
    p.group = &band(parent, group, kLineHeight);
    p.label =
        &warReportCell(kit, *p.group, prefix + "_txt", {0.0f, 0.0f}, {kLabelColumnEnd, 1.0f}, th.body, left, false);
    p.attacker = &warReportCell(kit, *p.group, prefix + attackerSuffix, {kLabelColumnEnd, 0.0f},
                                {kAttackerColumnEnd, 1.0f}, th.body, centre, false);
    p.defender = &warReportCell(kit, *p.group, prefix + "_lost_defender", {kAttackerColumnEnd, 0.0f}, {1.0f, 1.0f},
                                th.body, centre, false);
    return p;
}

// The column headings over the panels: what was lost, by the attacker, by the defender.
void headings(ScreenKit& kit, engine::GameObject& results) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = band(results, "warResultsHeadings", kHeadingsHeight);
    const auto left = engine::TextAlignment::MiddleLeft, centre = engine::TextAlignment::MiddleCenter;
    // The column limits are the constants panel uses too, so a heading stays over its figures.
    const auto heading = [&](const char* name, LanguageText LanguageData::*key, float from, float to,
                             engine::TextAlignment alignment) {
        engine::Text& t = warReportCell(kit, row, name, {from, 0.0f}, {to, 1.0f}, th.small, alignment, false);
        // show never touches the headings: their words come from the key bound here.
        kit.bind(t, key);
        t.color = th.accent;
    };
    heading("losses_heading", &LanguageData::_MULTIPL192, 0.0f, kLabelColumnEnd, left);
    heading("attacker_heading", &LanguageData::_attack_results2, kLabelColumnEnd, kAttackerColumnEnd, centre);
    heading("defender_heading", &LanguageData::_attack_results3, kAttackerColumnEnd, 1.0f, centre);
}

// A hidden text keeps its old words until a report shows it again.
void showText(engine::Text& text, const std::string& value, bool shown) {
    text.gameObject().setActive(shown);
    if (shown) text.setText(value);
}

}  // namespace

engine::Text& warReportCell(ScreenKit& kit, engine::GameObject& parent, std::string name, engine::Vec2 min,
                            engine::Vec2 max, int size, engine::TextAlignment alignment, bool wrap) {
    engine::Text& t = kit.text(parent, std::move(name), size);
    engine::RectTransform& r = t.gameObject().rect();
    r.anchorMin = min;
    r.anchorMax = max;
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0.0f, 0.0f};
    // With the anchors stretched, sizeDelta is added to the size of the part: 8 less in width and
    // 4 less in height. The centred pivot splits that into 4 at each side and 2 above and below,
    // which keeps neighbouring columns apart.
    r.sizeDelta = {-8.0f, -4.0f};
    t.alignment = alignment;
    t.wrap = wrap;
    t.autoSize = true;
    t.maxSize = size;
    t.minSize = engine::theme().smallestReadable;
    return t;
}

// The bands stack in the order they are created here, so moving a block moves it on the screen.
// Run it once per view: a second call would add a second set of objects and point the members at
// those.
void WarReportView::build(ScreenKit& kit, engine::GameObject& screen, engine::GameObject& content,
                          engine::Engine& engine) {
    const engine::Theme& th = engine::theme();
    const auto centre = engine::TextAlignment::MiddleCenter, left = engine::TextAlignment::MiddleLeft;

    engine::GameObject& titleBand = band(content, "Title", kTitleHeight);
    titleTextAttacker =
        &warReportCell(kit, titleBand, "titleTextAttacker", {0.0f, 0.0f}, {1.0f, 1.0f}, th.heading, centre, true);

    engine::GameObject& sides = band(content, "Sides", kSidesHeight);
    // flag and caption are references to the member pointers, so each call fills in the pair that
    // show later writes to.
    const auto side = [&](const char* name, float from, float to, engine::Image*& flag, engine::Text*& caption,
                          const char* imageName, const char* captionName) {
        engine::GameObject& part = sides.createChild(name);
        part.rect().anchorMin = {from, 0.0f};
        part.rect().anchorMax = {to, 1.0f};
        part.rect().sizeDelta = {-th.spacing, 0.0f};
        flag = &kit.picture(part, imageName, "");
        flag->gameObject().rect().topBand(kFlagHeight);
        flag->preserveAspect = true;
        // Anchors count from the bottom: the caption ends at 1 - 170/330, about 0.48 of the
        // height, just under the flag.
        caption = &warReportCell(kit, part, captionName, {0.0f, 0.0f}, {1.0f, 1.0f - kFlagHeight / kSidesHeight},
                                 th.body, centre, true);
    };
    side("Attacker", 0.0f, 0.5f, img_country_attacker, txt_country_attacker, "img_country_attacker",
         "txt_country_attacker");
    side("Defender", 0.5f, 1.0f, img_country_defender, txt_country_defender, "img_country_defender",
         "txt_country_defender");

    engine::GameObject& animation = band(content, "Animation", GifPlayer::kBoxSize);
    engine::GameObject& player = animation.createChild("gifPlayer");
    player.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    player.addComponent<engine::RawImage>();
    gifPlayer = &player.addComponent<GifPlayer>();
    gifDataContainer = &screen.addComponent<GifDataContainer>();
    // Only the list is loaded here; no animation is chosen, and show leaves the player alone.
    gifDataContainer->gifDatas = loadShippedSheets(engine.resources(), engine.log());

    // The results block stacks its shown panels.
    engine::GameObject& results = band(content, "warResultsShow", 0.0f);
    auto& stack = results.addComponent<engine::VerticalLayout>();
    stack.spacing = th.spacing * 0.5f;
    warResultsShow = &results;
    headings(kit, results);
    const auto& panels = warBattlePanels();
    // kWarBattlePanels sizes both units and the table, so i fits both. Slot i holds the table's
    // row i and show fills it from report.units[i], so all three must keep one order.
    for (std::size_t i = 0; i < panels.size(); ++i)
        units[i] = panel(kit, results, panels[i].group, panels[i].prefix, "_lost_attacker");
    // The middle cell of this row holds no attacker's loss: show puts missilesLostText there,
    // between the label and the amount.
    ballistic = panel(kit, results, "warBattleBallistic", "ballistic", "_text_defender");
    civilians = panel(kit, results, "warBattleCivilians", "civilians", "_lost_attacker");
    // The missile and industry lines use one wide cell instead of three columns. Their bands are
    // kept beside the texts so that show can switch off the whole band.
    warBattleBallisticAttack = &band(results, "warBattleBallisticAttack", kMissileHeight);
    txt_BallisticAttack = &warReportCell(kit, *warBattleBallisticAttack, "txt_BallisticAttack", {0.0f, 0.0f},
                                         {1.0f, 1.0f}, th.body, left, true);
    warBattleIndustryAttack = &band(results, "warBattleIndustryAttack", kIndustryHeight);
    txt_IndustryAttack = &warReportCell(kit, *warBattleIndustryAttack, "txt_IndustryAttack", {0.0f, 0.0f}, {1.0f, 1.0f},
                                        th.body, left, true);

    // A child of content, not of results, so this line can show while the results block is hidden.
    engine::GameObject& superPowers = band(content, "warBattleSuperPowers", kSuperPowersHeight);
    txt_SuperPowers =
        &warReportCell(kit, superPowers, "txt_SuperPowers", {0.0f, 0.0f}, {1.0f, 1.0f}, th.body, centre, true);
}

// const covers only the pointers; the objects behind them change. The title and both sides are
// written from every report, the other texts only when their flag is set.
void WarReportView::show(const WarReport& report) const {
    titleTextAttacker->setText(report.title);
    // Hides the headings and the rows together, whatever the rows' own flags say; the rows are
    // still updated below.
    warResultsShow->setActive(report.resultsShown);
    img_country_attacker->setSprite(report.attacker.picture);
    txt_country_attacker->setText(report.attacker.caption);
    img_country_defender->setSprite(report.defender.picture);
    txt_country_defender->setText(report.defender.caption);

    for (std::size_t i = 0; i < units.size(); ++i) {
        const WarReportLine& line = report.units[i];
        // Runs before the skip, so a row left on by the previous report goes off.
        units[i].group->setActive(line.shown);
        if (!line.shown) continue;
        units[i].label->setText(line.label);
        units[i].attacker->setText(line.attacker);
        units[i].defender->setText(line.defender);
    }

    ballistic.group->setActive(report.missilesLostShown);
    if (report.missilesLostShown) {
        ballistic.label->setText(report.missilesLostLabel);
        ballistic.attacker->setText(report.missilesLostText);
        ballistic.defender->setText(report.missilesLostAmount);
    }

    civilians.group->setActive(report.civiliansShown);
    if (report.civiliansShown) {
        const engine::Color plain = engine::theme().text;
        civilians.label->setText(report.civilians.label);
        civilians.attacker->setText(report.civilians.attacker);
        civilians.defender->setText(report.civilians.defender);
        // Each figure falls back on its own: one can be coloured while the other keeps the theme's
        // colour.
        civilians.attacker->color = report.civiliansAttackerColor.value_or(plain);
        civilians.defender->color = report.civiliansDefenderColor.value_or(plain);
    }

    warBattleBallisticAttack->setActive(report.missileAttackShown);
    if (report.missileAttackShown) txt_BallisticAttack->setText(report.missileAttack);
    warBattleIndustryAttack->setActive(report.industryShown);
    if (report.industryShown) txt_IndustryAttack->setText(report.industry);
    // Here the text itself is switched and its band stays on, unlike the two lines above.
    showText(*txt_SuperPowers, report.superPowers, report.superPowersShown);
}
