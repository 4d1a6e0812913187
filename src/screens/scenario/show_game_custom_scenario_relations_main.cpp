/*
 * Edits the relation groups of a custom scenario as a scrolled list of rows under a fixed header.
 * All rows are built once for the largest number of groups; refresh() then shows the first
 * relationsNumber of them and sizes the scrolled content to fit. Groups are numbered from 1, and
 * their fields in Zimo_Handler are reached through the member pointers that groupFields() looks
 * up. The row controls store the group in the handler before they open a picker or menu, which is
 * how the next screen learns what to change. Removing a member stays on this screen and asks for a
 * refresh itself.
 */
#include "screens/scenario/show_game_custom_scenario_relations_main.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "rules/diplomacy.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/base/title_bar_icon.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_select_flags.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/shared/help_cards.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using Self = showGameCustomScenarioRelationsMain;

// A plain character pointer, so it is wrapped in std::string wherever a file name is added with +.
constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";
// What the flag picker picks for.
constexpr int kPickGroupTarget = 2;
// Both values go into typeFlagSelect, from which the flag picker takes its titles and its way
// back, so they have to agree with what the picker expects.
constexpr int kPickGroupMember = 3;

// Serves as the side of the leader's picture and also as the height of the subtitle next to it,
// which keeps the two level.
constexpr float kLeaderSide = 170.0f;

// Group 1 is entry 0 of the table. The group must lie between 1 and kScenarioGroups: a 0 would
// become a huge index after the cast. Callers apply the entry's member pointers to the handler, as
// in h.*g.type.
const ScenarioRelationGroup& groupFields(int group) {
    return scenarioRelationGroups()[static_cast<std::size_t>(group - 1)];
}

engine::Text& headerText(ScreenKit& kit, engine::GameObject& sheet, std::string name, ScreenKit::Key key, int size,
                         float top, float height, bool wrap) {
    const engine::Theme& th = engine::theme();
    engine::Text& t = kit.text(sheet, std::move(name), key, size);
    fittedText(t, size, engine::TextAlignment::MiddleCenter, wrap);
    t.gameObject().rect().topBand(height, top, th.padding, th.padding);
    return t;
}

}  // namespace

void Self::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

void Self::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1537, [this] { goBackScreen(); });
    title = &frame.title;
    title->gameObject().setName("title");
    engine::Button& info = titleBarIconButton(kit, frame, "imageInfoTop", &L::_GAMEDETX51,
                                              std::string(kSprites) + "icon_question", [this] { showInformation(); });
    imageInfoTop = &info.gameObject();

    engine::kit::ScrollList list = kit.scrollList(frame.body, "scrollViewCheck");
    auto& scrolled = *list.content.getComponent<engine::VerticalLayout>();
    scrolled.paddingTop = scrolled.paddingBottom = 0.0f;
    // The scrolled content holds one block as tall as its bottom padding: the header and the
    // rows stand on a sheet of no height of its own, each at its place from the top.
    ContentUpdate = &list.content.createChild("ContentUpdate");
    ContentUpdate->rect().topBand(kRelationsHeaderHeight);
    auto& layout = ContentUpdate->addComponent<engine::VerticalLayout>();
    // A starting height for the header alone; refresh() replaces it here and in the rect once the
    // number of groups is known.
    layout.paddingBottom = kRelationsHeaderHeight;
    engine::GameObject& sheet = ContentUpdate->createChild("Sheet");
    sheet.rect().topBand(0.0f);

    buildHeader(kit, sheet);
    // The first three actions get the group as their argument, so one set serves all rows.
    // Removing passes only a slot, so its action is filled in for each group in the loop below.
    const RelationsGroupActions actions{
        .target = [this](int group) { targetCountry(group); },
        .type = [this](int group) { setRelationsType(group); },
        .add = [this](int group) { addCountryToRelations(group); },
        .remove = nullptr,
    };
    for (int group = 1; group <= kScenarioGroups; ++group) {
        RelationsGroupActions forGroup = actions;
        // The group is captured by value because the action is called long after the loop variable
        // is gone.
        forGroup.remove = [this, group](int slot) { removeCountryFromRelations(group, slot); };
        rows_[static_cast<std::size_t>(group - 1)] = buildRelationsGroupRow(kit, sheet, group, forGroup);
    }
}

void Self::buildHeader(ScreenKit& kit, engine::GameObject& sheet) {
    const engine::Theme& th = engine::theme();
    imageViewTop = &sheet.createChild("imageViewTop");
    imageViewTop->rect().anchorAt({0.0f, 1.0f}, {kLeaderSide, kLeaderSide}, {th.padding, -th.spacing});
    imageViewTop->rect().pivot = {0.0f, 1.0f};
    leaderPicture_ = &imageViewTop->addComponent<engine::Image>();
    leaderPicture_->setSprite(std::string(kSprites) + "leader_unknown");
    leaderPicture_->preserveAspect = true;
    kit.speaks(*imageViewTop, &L::_GAMEUPDATE1005);

    subTitleTop =
        &headerText(kit, sheet, "subTitleTop", &L::_GAMEUPDATE1556, th.heading, th.spacing, kLeaderSide, true);
    // Replaces the full-width band set by headerText(), moving the left edge past the leader's
    // picture and the padding on both sides of it.
    subTitleTop->gameObject().rect().topBand(kLeaderSide, th.spacing, kLeaderSide + 2 * th.padding, th.padding);

    relationsNumberButton_ = &composedButton(sheet, "selectRelationsNumber", [this] { selectRelationsNumber(); });
    relationsNumberButton_->gameObject().rect().topBand(th.buttonHeight, 220.0f, th.padding, th.padding);
    relationsNumber_txt = relationsNumberButton_->label();
    relationsNumber_txt->gameObject().setName("relationsNumber_txt");
    fittedText(*relationsNumber_txt, th.button, engine::TextAlignment::MiddleCenter);
    // The header lines stand at fixed offsets from the sheet's top: this one ends at 375 + 110 =
    // 485, the next runs from 500 to 610 and the last from 620 to 780. A taller line therefore
    // means moving those under it.
    relationsNumberInfo_txt =
        &headerText(kit, sheet, "relationsNumberInfo_txt", &L::_GAMEUPDATE1536, th.small, 375.0f, 110.0f, true);
    relationsNumberInfo_txt->color = th.textMuted;
    relationsUpdate_txt =
        &headerText(kit, sheet, "relationsUpdate_txt", &L::_GAMEUPDATE1537, th.heading, 500.0f, 110.0f, true);
    relationsUpdate_txt->color = th.accent;
    relationsUpdateInfo_txt =
        &headerText(kit, sheet, "relationsUpdateInfo_txt", &L::_GAMEUPDATE1538, th.small, 620.0f, 160.0f, true);
    relationsUpdateInfo_txt->color = th.textMuted;
}

void Self::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    std::string number = texts._GAMEUPDATE1535.InnerText();
    // With no groups the caption stands alone; with three it ends in ": 3".
    if (h.relationsNumber > 0) number += ": " + std::to_string(h.relationsNumber);
    relationsNumber_txt->setText(shown(number));
    if (screenReaderOn()) setSpoken(relationsNumberButton_->gameObject(), shown(number));
    leaderPicture_->setSprite(countries::isCountry(h.selectedCountryDone)
                                  ? Map::CountryLeaderImageSprite(h.selectedCountryDone)
                                  : std::string(kSprites) + "leader_unknown");

    // Equal values mean that the layout and the text direction disagree. Mirroring is applied to
    // the current placement, so it must run only on a change of direction: from false with a
    // right-to-left font it turns true and mirrors once, and later refreshes skip it.
    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        for (const RelationsGroupRow& row : rows_) mirrorRelationsGroupRow(row);
        mirrorPlacement(*imageViewTop);
        mirrorPlacement(subTitleTop->gameObject());
    }

    for (int group = 1; group <= kScenarioGroups; ++group) refreshGroup(texts, group);
    // Hiding every row first makes those beyond a lowered number disappear; the loop further down
    // shows the ones in use.
    for (const RelationsGroupRow& row : rows_) row.row->setActive(false);

    const int n = h.relationsNumber;
    // With no groups only the header's height remains. The size goes into both the padding and the
    // rect before layout() runs, so the scrolled length matches the visible rows.
    const float size = kRelationsRowHeight * static_cast<float>(n) + kRelationsHeaderHeight;
    auto& layout = *ContentUpdate->getComponent<engine::VerticalLayout>();
    layout.paddingBottom = size;
    ContentUpdate->rect().sizeDelta.y = size;
    layout.layout();

    // The second limit comes from stored state and the first from the size of rows_, so a larger
    // stored number cannot index past the last row.
    for (int group = 1; group <= kScenarioGroups && group <= n; ++group) {
        const ScenarioRelationGroup& g = groupFields(group);
        const RelationsGroupRow& row = rows_[static_cast<std::size_t>(group - 1)];
        row.row->setActive(true);
        // Cells are cleared before any is filled, so a removed member does not linger, and a group
        // without members can be left at the check below.
        for (const RelationsMemberCell& cell : row.cells) {
            cell.showTxt->setActive(false);
            cell.showImg->setActive(false);
        }
        if (h.*g.members < 1) continue;
        for (std::size_t slot = 0; slot < row.cells.size(); ++slot) {
            const int country = h.*g.slots[slot];
            // Slots may have gaps, so each one is examined and an empty one skipped: countries 4,
            // 0 and 9 fill the first and third cells and leave the second hidden.
            if (country < 1) continue;
            const RelationsMemberCell& cell = row.cells[slot];
            cell.showTxt->setActive(true);
            cell.showImg->setActive(true);
            cell.txt->setText(shown(Map::CountryText(country)));
            cell.img->setSprite(Map::CountryLeaderImageSprite(country));
            if (screenReaderOn())
                setSpoken(cell.remove->gameObject(),
                          shown(texts._GAMEUPDATE1311.InnerText() + " " + Map::CountryText(country)));
        }
    }

    if (screenReaderOn()) {
        setSpoken(*imageViewTop, shown(texts, &L::_GAMEUPDATE1005));
        setSpoken(*imageInfoTop, shown(texts._relations.InnerText() + " " + texts._GAMEDETX51.InnerText()));
    }
}

void Self::refreshGroup(const LanguageData& texts, int group) {
    const Zimo_Handler& h = handler();
    const ScenarioRelationGroup& g = groupFields(group);
    const RelationsGroupRow& row = rows_[static_cast<std::size_t>(group - 1)];
    const int type = h.*g.type, target = h.*g.target;

    // The summary grows with what is set: the default text without a type, the type alone, or the
    // type and its target. A target without a type still gives the default text here, though the
    // target button shows it.
    std::string summary = texts._GAMEUPDATE1556.InnerText();
    if (type >= 1 && target >= 1)
        summary = Diplomacy::DiplomacyTypeText(type) + " " + Map::CountryText(target);
    else if (type >= 1)
        summary = Diplomacy::DiplomacyTypeText(type);
    row.summary->setText(shown(summary));

    // A target of 0 means none is chosen. The name is kept in a variable because the spoken label
    // below uses it again.
    const std::string targetName = target == 0 ? texts._GAMEDETX208.InnerText() : Map::CountryText(target);
    row.targetTxt->setText(shown(targetName));
    row.targetIcon->setSprite(target == 0 ? std::string(kSprites) + "un_target"
                                          : Map::CountryLeaderImageSprite(target));
    if (screenReaderOn())
        setSpoken(row.target->gameObject(), shown(texts._GAMEUPDATE1559.InnerText() + " " + targetName));
}

void Self::goBackScreen() { open<showGameCustomScenarioMain>({.rebuild = true}); }

void Self::showInformation() {
    Zimo_Handler& h = handler();
    // Opening by id passes no arguments, so the help topic and the place it was called from are
    // stored in the handler before the popup opens.
    h.redirectInformation = HelpRedirect::RelationsEditor;
    h.optionInformationScreen = HelpCaller::ScenarioEditors;
    h.optionInformationType = HelpOption::RelationsEditor;
    open(ScreenId::popOptionInformation);
}

void Self::selectRelationsNumber() { open(ScreenId::menuSelectCustomScenarioRelationsNumber); }

void Self::setRelationsType(int relationsNumber) {
    // The parameter is the number of one group, not the handler's count of groups with the same
    // name. It is stored before the menu opens, so the chosen type goes to this group.
    handler().relationsSetup = relationsNumber;
    open(ScreenId::menuSelectCustomScenarioRelationsType);
}

void Self::aimPicker(int typeFlagSelect, int group) {
    Zimo_Handler& h = handler();
    // Clears the alliance so that only a relation group is marked as the object of the pick.
    h.allianceSetup = 0;
    h.typeFlagSelect = typeFlagSelect;
    h.relationsSetup = group;
}

void Self::targetCountry(int relationsNumber) {
    stopSound();
    aimPicker(kPickGroupTarget, relationsNumber);
    // A new target starts the group afresh: its type and members are chosen after it.
    resetGroup(handler(), relationsNumber);
    open<showGameAllianceSelectFlags>({.rebuild = true});
}

void Self::addCountryToRelations(int relationsNumber) {
    stopSound();
    aimPicker(kPickGroupMember, relationsNumber);
    // The range check must come before groupFields(), which does not check its index. A full group
    // is then refused as well; in both cases the picker stays closed, though the handler has
    // already been aimed at this group.
    if (relationsNumber < 1 || relationsNumber > kScenarioGroups) return;
    if (handler().*groupFields(relationsNumber).members >= kGroupSlots) return;
    open<showGameAllianceSelectFlags>({.rebuild = true});
}

void Self::removeCountryFromRelations(int group, int flagNumber) {
    stopSound();
    removeGroupMember(handler(), group, flagNumber);
    // No other screen opens here to send a rebuild request on return, so the refresh that clears
    // the cell is requested directly. The number passed in is the slot within the group, not a
    // country.
    updateData = true;
}
