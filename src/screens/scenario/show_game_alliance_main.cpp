/*
 * Shows and edits the scenario's alliances on one scrolling page. The layout is built once with a
 * band for every possible alliance; each refresh hides them all, then shows and fills the ones in
 * use from the handler's fields, so it relies on the pointers the layout stored. Most controls put
 * the chosen alliance number into the handler and open another screen, which finds it there.
 * Removing a member is done in place and raises updateData, which the next frame turns into a
 * refresh.
 */
#include "screens/scenario/show_game_alliance_main.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/base/title_bar_icon.h"
#include "screens/scenario/alliance_edits.h"
#include "screens/scenario/flag_picker.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_select_flags.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/shared/help_cards.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using L = LanguageData;

constexpr const char* kSprites = "Sprites/drawable-xxxhdpi/";

constexpr float kPictureSide = 150.0f, kHeaderTop = 24.0f;

// Takes the top before the height, while topBand wants the height first; keep the swap in mind
// when replacing one call with the other.
void placeTop(engine::GameObject& o, float top, float height, float left, float right) {
    o.rect().topBand(height, top, left, right);
}

}  // namespace

// The flag is only raised here, never lowered, so a request already waiting survives an opening
// without a rebuild.
void showGameAllianceMain::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

void showGameAllianceMain::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1517, [this] { goBackScreen(); });
    title = &frame.title;
    title->gameObject().setName("title");
    imageInfoTop = &titleBarIconButton(kit, frame, "imageInfoTop", &L::_GAMEDETX51,
                                       std::string(kSprites) + "icon_question", [this] { showInformation(); })
                        .gameObject();

    engine::kit::ScrollList list = kit.scrollList(frame.body, "scrollView");
    auto* scrolled = list.content.getComponent<engine::VerticalLayout>();
    // The header and bands bring their own distances from the edges, so the list's padding is set
    // to zero and does not add to them.
    scrolled->paddingTop = scrolled->paddingBottom = scrolled->paddingLeft = scrolled->paddingRight = 0.0f;
    ContentUpdate = &list.content.createChild("ContentUpdate");
    // This inner layout is kept because refresh sets the page's height through its bottom padding.
    contentLayout_ = &ContentUpdate->addComponent<engine::VerticalLayout>();
    // The header and the bands stand at fixed places under one flat holder, so the content's
    // height is its bottom padding alone: room for the header and the bands shown.
    engine::GameObject& holder = ContentUpdate->createChild("Rows");
    // With no height of its own, the holder adds nothing to the height the layout works out.
    holder.rect().sizeDelta.y = 0.0f;

    buildHeader(kit, holder);
    // The last action stays empty here: a removal button passes only its slot, so each band needs
    // its own version that also knows its alliance.
    const AllianceRowActions actions{
        [this](int k) { setAllianceName(k); },
        [this](int k) { setAllianceType(k); },
        [this](int k) { addCountryToAlliance(k); },
        {},
    };
    for (int k = 1; k <= kScenarioAlliances; ++k) {
        AllianceRowActions own = actions;
        // The number is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        own.removeMember = [this, k](int slot) { removeCountryFromAlliance(k, slot); };
        // Band 1 starts right below the header, band 3 two band heights further down.
        rows_[static_cast<std::size_t>(k - 1)] =
            buildAllianceRow(kit, holder, k, kAllianceHeaderHeight + kAllianceBandHeight * static_cast<float>(k - 1),
                             kAllianceBandHeight, own);
    }
}

void showGameAllianceMain::buildHeader(ScreenKit& kit, engine::GameObject& content) {
    const engine::Theme& th = engine::theme();
    const auto start = engine::TextAlignment::MiddleLeft;
    // Running distance from the page's top, moved on after each element: the picture starts at 24,
    // the number control at 24 + 150 + 30 = 204, its explanation at 384, the creation heading at
    // 514 and the text below it at 604.
    float top = kHeaderTop;

    engine::Image& picture = kit.picture(content, "imageViewTop", std::string(kSprites) + "relations_alliance");
    picture.preserveAspect = true;
    imageViewTop = &picture.gameObject();
    subTitleTop = &kit.text(content, "subTitleTop", &L::_GAMEUPDATE1518, th.body);
    fittedText(*subTitleTop, th.body, start, true);
    // A first placement for left-to-right; refresh repeats it for the language in use. It needs
    // the picture and the subtitle to exist already.
    placeHeader(false);
    top += kPictureSide + 30.0f;

    // The number's control shows how many alliances there are.
    engine::Button& number = composedButton(content, "selectAllianceNumber", [this] { selectAllianceNumber(); });
    placeTop(number.gameObject(), top, 170.0f, th.padding, th.padding);
    numberControl_ = &number.gameObject();
    alliancesNumber_txt = number.label();
    alliancesNumber_txt->gameObject().setName("alliancesNumber_txt");
    fittedText(*alliancesNumber_txt, th.button, engine::TextAlignment::MiddleCenter, true);
    top += 170.0f + 10.0f;

    engine::Text& numberInfo = kit.text(content, "alliancesNumberInfo_txt", &L::_GAMEUPDATE1520, th.small);
    placeTop(numberInfo.gameObject(), top, 110.0f, th.padding, th.padding);
    fittedText(numberInfo, th.small, start, true);
    numberInfo.color = th.textMuted;
    top += 110.0f + 20.0f;

    engine::Text& create = kit.text(content, "alliancesCreate_txt", &L::_GAMEUPDATE1524, th.heading);
    placeTop(create.gameObject(), top, 90.0f, th.padding, th.padding);
    fittedText(create, th.heading, start);
    create.color = th.accent;
    top += 90.0f;

    engine::Text& createInfo = kit.text(content, "alliancesCreateInfo_txt", &L::_GAMEUPDATE1523, th.small);
    // Takes what is left of the header and ends 20 above the first band, so a change to any height
    // above also changes this one.
    placeTop(createInfo.gameObject(), top, kAllianceHeaderHeight - top - 20.0f, th.padding, th.padding);
    fittedText(createInfo, th.small, start, true);
    createInfo.color = th.textMuted;
}

// Side 0 is the left edge and 1 the right. Anchor and pivot share the same corner, so the offset
// is the gap to that edge, and its sign flips because inward means leftwards from the right edge.
void showGameAllianceMain::placeHeader(bool rightToLeft) {
    const engine::Theme& th = engine::theme();
    const float side = rightToLeft ? 1.0f : 0.0f;
    engine::RectTransform& p = imageViewTop->rect();
    p.anchorMin = p.anchorMax = {side, 1.0f};
    p.pivot = {side, 1.0f};
    p.sizeDelta = {kPictureSide, kPictureSide};
    p.anchoredPosition = {rightToLeft ? -th.padding : th.padding, -kHeaderTop};
    // If padding were 40 and spacing 20, the subtitle would start 40 + 150 + 20 = 210 from the
    // picture's edge and end 40 from the other.
    const float besidePicture = th.padding + kPictureSide + th.spacing;
    placeTop(subTitleTop->gameObject(), kHeaderTop, kPictureSide, rightToLeft ? th.padding : besidePicture,
             rightToLeft ? besidePicture : th.padding);
}

void showGameAllianceMain::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    std::string number = texts._GAMEUPDATE1519.InnerText();
    // Without alliances the control shows its caption alone, not a zero.
    if (h.alliancesNumber > 0) number += "\r\n" + std::to_string(h.alliancesNumber);
    alliancesNumber_txt->setText(shown(number));

    // Hiding every band first removes those left from an earlier refresh when the number of
    // alliances has gone down.
    for (const AllianceRow& row : rows_) row.row->setActive(false);
    const float size = allianceContentHeight(h.alliancesNumber);
    // The same height goes to the padding and to the rect, so the two agree within this refresh.
    contentLayout_->paddingBottom = size;
    ContentUpdate->rect().sizeDelta.y = size;
    placeHeader(!h.isFontLTR);
    for (int k = 1; k <= kScenarioAlliances; ++k)
        if (allianceRowShown(h.alliancesNumber, k)) showRow(rows_[static_cast<std::size_t>(k - 1)], k, texts);

    // The spoken labels are set at each refresh because the texts follow the language and the
    // number control's label includes the current number.
    if (screenReaderOn()) {
        setSpoken(*imageViewTop, shown(texts._GAMEUPDATE1005.InnerText()));
        setSpoken(*imageInfoTop, shown(texts._MULTIPL16.InnerText() + " " + texts._GAMEDETX51.InnerText()));
        setSpoken(*numberControl_, shown(number));
    }
}

void showGameAllianceMain::showRow(const AllianceRow& row, int alliance, const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const ScenarioAlliance& a = scenarioAlliances()[static_cast<std::size_t>(alliance - 1)];
    row.row->setActive(true);
    // All cells are hidden first: a removal leaves a gap in the slots, and the removed member's
    // cell would otherwise stay visible.
    for (const AllianceMemberCell& cell : row.cells) {
        cell.showTxt->setActive(false);
        cell.showImg->setActive(false);
    }
    row.nameLine->setText(shown(texts._GAMEUPDATE1521.InnerText() + ": " + h.*a.name));
    row.typeLine->setText(shown(texts._GAMEUPDATE1522.InnerText() + ": " + Map::selectedAllianceType(h.*a.type)));
    row.membersLine->setText(shown(texts._GAMEUPDATE1528.InnerText() + ": " + std::to_string(h.*a.members)));
    // The row is laid out by the highest filled slot, not by the member count: slots 3, 0, 5 hold
    // two members but need room up to slot 3.
    int highestSlot = 0;
    if (h.*a.members > 0)
        for (std::size_t n = 0; n < a.slots.size(); ++n)
            if (h.*a.slots[n] > 0) highestSlot = static_cast<int>(n) + 1;
    placeAllianceRow(row, !h.isFontLTR, highestSlot);
    // Leaves only after the row is placed, so an alliance without members still gets its lines
    // laid out.
    if (h.*a.members <= 0) return;
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
        const int country = h.*a.slots[n];
        // Gaps are skipped, not closed: cell n always shows slot n, which keeps a cell's removal
        // button pointing at the right slot.
        if (country <= 0) continue;
        const AllianceMemberCell& cell = row.cells[n];
        cell.showTxt->setActive(true);
        cell.showImg->setActive(true);
        const std::string name = shown(Map::CountryText(country));
        cell.text->setText(name);
        cell.image->setSprite(Map::CountryLeaderImageSprite(country));
        if (screenReaderOn()) setSpoken(*cell.showImg, name);
    }
}

// Asks the hub to rebuild, since the alliances may have changed here.
void showGameAllianceMain::goBackScreen() { open<showGameCustomScenarioMain>({.rebuild = true}); }

void showGameAllianceMain::showInformation() {
    Zimo_Handler& h = handler();
    // The help card is opened by its id alone, so what it shows and where it leads must be in the
    // handler before the call.
    h.redirectInformation = HelpRedirect::AllianceEditor;
    h.optionInformationScreen = HelpCaller::ScenarioEditors;
    h.optionInformationType = HelpOption::AllianceEditor;
    open(ScreenId::popOptionInformation);
}

void showGameAllianceMain::selectAllianceNumber() { open(ScreenId::menuSelectAlliancesNumber); }

void showGameAllianceMain::setAllianceName(int allianceNumber) {
    // Set before opening, because the call carries only the screen's id and not the alliance
    // number.
    handler().allianceSetup = allianceNumber;
    open(ScreenId::popSetAllianceName);
}

void showGameAllianceMain::setAllianceType(int allianceNumber) {
    handler().allianceSetup = allianceNumber;
    open(ScreenId::menuSelectAllianceType);
}

void showGameAllianceMain::addCountryToAlliance(int allianceNumber) {
    stopSound();
    Zimo_Handler& h = handler();
    // Cleared so that the handler names only an alliance, not a relation group as well, when the
    // flag picker opens.
    h.relationsSetup = 0;
    h.typeFlagSelect = FlagPick::AllianceMember;
    h.allianceSetup = allianceNumber;
    // Must come before the table lookup below, which uses the number as an index without a check.
    if (allianceNumber < 1 || allianceNumber > kScenarioAlliances) return;
    const ScenarioAlliance& a = scenarioAlliances()[static_cast<std::size_t>(allianceNumber - 1)];
    // A full alliance opens nothing, though the handler's fields above have already been set.
    if (h.*a.members >= kAllianceSlots) return;
    open<showGameAllianceSelectFlags>({.rebuild = true});
}

void showGameAllianceMain::removeCountryFromAlliance(int allianceNumber, int flagNumber) {
    stopSound();
    // The answer is not needed: if the slot was already empty, the only effect is one extra
    // refresh.
    removeAllianceMember(handler(), allianceNumber, flagNumber);
    updateData = true;
}
