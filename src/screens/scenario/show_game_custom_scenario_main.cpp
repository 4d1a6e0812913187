/*
 * Lays out the hub's controls around a scrolled summary and fills that summary from the scenario
 * state in Zimo_Handler. Showing the screen puts up the captions at once and raises updateData;
 * the next frame's refresh() writes the two summary texts and sizes each to its content. The value
 * customScenarioChange ties the parts together: at 1 the save button changes its caption and acts
 * as Back, and opening either editor sets it to 0 again. The editors are opened with a rebuild
 * request, while the save and load menus are opened by id after the slot choice is cleared.
 */
#include "screens/scenario/show_game_custom_scenario_main.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/title_bar_icon.h"
#include "screens/scenario/hub_summary.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

constexpr int kWaitingSound = OtherSound::Waiting2;
constexpr float kCanvasWidth = 1080.0f;
constexpr float kSubTitleHeight = 110.0f;
constexpr float kInfoHeight = 130.0f;
// The info line begins at the theme's button height, so this total of 270 holds a whole column as
// long as a button is no taller than 140.
constexpr float kEditorColumnHeight = 140.0f + kInfoHeight;
constexpr const char* kLoadIcon = "Sprites/drawable-xxxhdpi/icon_multiplayer_view";

// The height a wrapped text needs at its size across the given width, leaving out the blank
// lines at its end (the blocks of alliances and groups not shown): glyphs about 0.55 of the size
// wide, lines 1.6 high, and 2.2 in the taller fonts of the right-to-left scripts, with a line to
// spare.
float neededHeight(const engine::Text& text, float width) {
    // If the text is nothing but line breaks, find_last_not_of() gives npos, and npos + 1 wraps to
    // 0. The part is then empty and the height 0, so an empty summary takes no room.
    const std::string shownPart = text.text().substr(0, text.text().find_last_not_of("\r\n") + 1);
    if (shownPart.empty()) return 0.0f;
    const float size = static_cast<float>(text.fontSize);
    const float glyph = 0.55f * size;
    float lines = 1.0f;
    std::size_t start = 0;
    // The bound includes the end position so that the last line, which has no break after it, is
    // handled by the same code; start then becomes size + 1 and the loop ends.
    while (start <= shownPart.size()) {
        std::size_t end = shownPart.find('\n', start);
        if (end == std::string::npos) end = shownPart.size();
        // Counts code points and not bytes, because letters outside ASCII take several bytes in
        // UTF-8 and would make the line seem too long.
        const auto glyphs = engine::utf8::codePointCount(std::string_view(shownPart).substr(start, end - start));
        // A blank line still counts as one. At size 40 and width 1000 a glyph is 22 wide, so 100
        // glyphs need 2200 / 1000, rounded up to 3 lines; with the spare line the height is 4 *
        // 1.6 * 40 = 256, or 352 in a right-to-left font.
        lines += std::max(1.0f, std::ceil(glyph * static_cast<float>(glyphs) / width));
        start = end + 1;
    }
    return lines * (text.rightToLeft ? 2.2f : 1.6f) * size;
}

// A column of the editors' row: its button over a line that says what it edits.
engine::Text& editorColumn(ScreenKit& kit, engine::GameObject& row, const char* name, bool left, ScreenKit::Key caption,
                           ScreenKit::Key info, std::function<void()> action, const char* captionName,
                           const char* infoName, engine::Text*& captionText) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& column = row.createChild(std::string(name) + "Column");
    column.rect().stretch();
    // The anchors cut the column down to its half of the row, so it follows the row's width
    // without a fixed size.
    column.rect().anchorMin = {left ? 0.0f : 0.5f, 0.0f};
    column.rect().anchorMax = {left ? 0.5f : 1.0f, 1.0f};
    engine::Button& button = kit.button(column, name, caption, std::move(action));
    // Half the padding on each side adds up to a full one between the two columns. The row itself
    // is inset by the other half, which gives the outer edges a full padding as well.
    button.gameObject().rect().topBand(th.buttonHeight, 0.0f, th.padding / 2, th.padding / 2);
    // The caption goes back through the reference parameter because the return value is already
    // taken by the info line.
    captionText = button.label();
    captionText->gameObject().setName(captionName);
    fittedText(*captionText, th.button, engine::TextAlignment::MiddleCenter, true);
    engine::Text& infoText = kit.text(column, infoName, info, th.small);
    infoText.gameObject().rect().topBand(kInfoHeight, th.buttonHeight, th.padding / 2, th.padding / 2);
    fittedText(infoText, th.small, engine::TextAlignment::UpperCenter, true);
    return infoText;
}

}  // namespace

void showGameCustomScenarioMain::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1513, [this] { goBackScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(*title, th.title, title->alignment, false);
    imageViewTopA = &frame.backButton.gameObject();
    // The icon runs the same loadCustomScenario() as the button at the bottom, so a change to
    // loading covers both.
    imageViewTopB = &titleBarIconButton(kit, frame, "imageViewTopB", &LanguageData::_GAMEUPDATE1571, kLoadIcon, [this] {
                         loadCustomScenario();
                     }).gameObject();

    subTitleTop = &kit.text(frame.body, "subTitleTop", &LanguageData::_GAMEUPDATE1555, th.small);
    subTitleTop->gameObject().rect().topBand(kSubTitleHeight, th.spacing, th.padding, th.padding);
    fittedText(*subTitleTop, th.small, engine::TextAlignment::MiddleCenter, true);

    // The two editors side by side, each with what it sets.
    engine::GameObject& editors = frame.body.createChild("Editors");
    editors.rect().topBand(kEditorColumnHeight, kSubTitleHeight + 2 * th.spacing, th.padding / 2, th.padding / 2);
    worldAlliancesInfo_txt = &editorColumn(
        kit, editors, "loadAlliancesMain", true, &LanguageData::_MULTIPL16, &LanguageData::_GAMEUPDATE1557,
        [this] { loadAlliancesMain(); }, "worldAlliances_txt", "worldAlliancesInfo_txt", worldAlliances_txt);
    worldRelationsInfo_txt = &editorColumn(
        kit, editors, "loadRelationsMain", false, &LanguageData::_GAMEBUTTON4, &LanguageData::_GAMEUPDATE1556,
        [this] { loadRelationsMain(); }, "worldRelations_txt", "worldRelationsInfo_txt", worldRelations_txt);

    // Saving and loading, then Back, along the bottom.
    const float rowHeight = th.buttonHeight + th.spacing;
    engine::Button& back = kit.button(frame.body, "goBackScreen", &LanguageData::_BACK, [this] { goBackScreen(); });
    back.gameObject().rect().anchorAt({0.5f, 0.0f}, {kCanvasWidth - 2 * th.padding, th.buttonHeight},
                                      {0.0f, th.padding});
    // With the pivot on the bottom edge, the offset measures the gap below the button. The row of
    // slots uses the same pivot one rowHeight higher.
    back.gameObject().rect().pivot = {0.5f, 0.0f};
    engine::GameObject& slots = frame.body.createChild("Slots");
    // This row is wider than Back by one padding, because each half insets its button by half a
    // padding; the outer edges of the buttons then line up with Back's.
    slots.rect().anchorAt({0.5f, 0.0f}, {kCanvasWidth - th.padding, th.buttonHeight}, {0.0f, th.padding + rowHeight});
    slots.rect().pivot = {0.5f, 0.0f};
    const auto slotButton = [&](const char* name, bool left, ScreenKit::Key caption, std::function<void()> action,
                                const char* captionName) -> engine::Button& {
        engine::GameObject& half = slots.createChild(std::string(name) + "Column");
        half.rect().stretch();
        half.rect().anchorMin = {left ? 0.0f : 0.5f, 0.0f};
        half.rect().anchorMax = {left ? 0.5f : 1.0f, 1.0f};
        engine::Button& button = kit.button(half, name, caption, std::move(action));
        button.gameObject().rect().stretch(th.padding / 2, 0.0f, th.padding / 2, 0.0f);
        button.label()->gameObject().setName(captionName);
        fittedText(*button.label(), th.button, engine::TextAlignment::MiddleCenter, true);
        return button;
    };
    engine::Button& save = slotButton(
        "saveCustomScenario", true, &LanguageData::_GAMEUPDATE1564, [this] { saveCustomScenario(); },
        "saveScenario_txt");
    // The button's object is kept beside its label because the two are written apart: the visible
    // caption goes to the label, the spoken one to the button.
    saveButton_ = &save.gameObject();
    saveScenario_txt = save.label();
    loadScenario_txt = slotButton(
                           "loadCustomScenario", false, &LanguageData::_GAMEUPDATE1571,
                           [this] { loadCustomScenario(); }, "loadScenario_txt")
                           .label();

    // The summary between them, scrolled: fifteen blocks of three lines at the most.
    const float top = kSubTitleHeight + kEditorColumnHeight + 3 * th.spacing;
    // Leaves room for the bottom padding and both button rows with their spacing, so the scrolled
    // area ends above the save and load buttons.
    const float bottom = th.padding + 2 * rowHeight;
    engine::GameObject& area = frame.body.createChild("Summary");
    area.rect().stretch(0.0f, bottom, 0.0f, top);
    engine::kit::ScrollList list = kit.scrollList(area, "scrollViewCheck");
    ContentUpdate = &list.content;
    worldStatusInfo_txt = &kit.text(list.content, "worldStatusInfo_txt", &LanguageData::_GAMEUPDATE1227, th.small);
    worldStatusInfo_txt->gameObject().rect().topBand(kInfoHeight);
    fittedText(*worldStatusInfo_txt, th.small, engine::TextAlignment::MiddleCenter, true);
    worldStatus1_txt = &kit.text(list.content, "worldStatus1_txt", th.body);
    worldStatus2_txt = &kit.text(list.content, "worldStatus2_txt", th.body);
    for (engine::Text* summary : {worldStatus1_txt, worldStatus2_txt}) {
        summary->wrap = true;
        // Only the blank lines at the end pass below the box.
        summary->verticalOverflow = engine::VerticalOverflow::Overflow;
        summary->alignment = engine::TextAlignment::UpperLeft;
        // The height stays zero until refresh() has a text to measure and sets it through
        // sizeDelta.
        summary->gameObject().rect().topBand(0.0f);
    }
}

void showGameCustomScenarioMain::receive(ScreenContext& /*context*/, const Args& args) {
    if (args.rebuild) updateData = true;
}

void showGameCustomScenarioMain::whenShown() {
    // The header turns off the automatic refresh at showing, so everything the first frame needs
    // is done here.
    playScreenSound(kWaitingSound, true);
    updateData = true;
    // The captions stand from the first drawn frame; the rebuild one frame later does the rest.
    const LanguageData& texts = language().getLanguageText();
    kit().applyTexts(texts, Language::GlobalLanguageVariable);
    if (screenReaderOn()) kit().applySpoken(texts, Language::GlobalLanguageVariable);
    // Must come after applyTexts(): the save button was built with the plain save key, and this
    // puts the other caption over it when customScenarioChange is 1.
    showSaveCaption(texts);
}

// Called both at showing and from refresh(). It tests the same value as saveCustomScenario(), so
// the caption and what a press does stay in step; change the two conditions together.
void showGameCustomScenarioMain::showSaveCaption(const LanguageData& texts) {
    // After a save or a load the control leads back instead of saving again.
    const ScreenKit::Key caption =
        handler().customScenarioChange == 1 ? &LanguageData::_GAMEUPDATE1570 : &LanguageData::_GAMEUPDATE1564;
    saveScenario_txt->setText(shown(texts, caption));
    if (screenReaderOn()) setSpoken(*saveButton_, shown(texts, caption));
}

void showGameCustomScenarioMain::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // The account's scenario record is made the first time the hub is shown, with ten empty
    // slots; the hub then rebuilds once more.
    if (db().checkCustomScenarioTable() == 0) {
        h.emptyCustomScenarioData();
        h.addCustomScenarioRow();
        // Each pass that finds no record raises the request again, so the repeats end only once
        // the added row makes the check return something other than 0.
        updateData = true;
    }

    showSaveCaption(texts);

    // Takes off the padding on both sides, so that lines are counted against the width the text
    // has and not the full width of the content.
    const float width = ContentUpdate->worldRect().width - 2 * engine::theme().padding;
    const std::pair<engine::Text*, std::string> summaries[] = {
        {worldStatus1_txt, allianceSummary(h, texts)},
        {worldStatus2_txt, relationGroupSummary(h, texts)},
    };
    for (const auto& [text, summary] : summaries) {
        text->setText(summary);
        // The text has to be set first, because neededHeight() reads it back from the component.
        // The lower limit of 1 keeps its division valid when the content has no width yet, or less
        // than the padding.
        text->gameObject().rect().sizeDelta.y = neededHeight(*text, std::max(1.0f, width));
    }
}

void showGameCustomScenarioMain::goBackScreen() {
    // The way back depends on the kind of game being set up, since several setup screens lead to
    // this hub; an unlisted kind goes to the start screen.
    switch (handler().typeOfGamePlaying) {
        case KindOfGame::SinglePlayer: open(ScreenId::showGameStartNewSinglePlayer); break;
        case KindOfGame::HotSeat: open(ScreenId::showGameStartNewMultiplayer); break;
        case KindOfGame::Online: open(ScreenId::showGameMultiplayerOnlineCreateWorld); break;
        default: open(ScreenId::showGameStartScreen); break;
    }
}

void showGameCustomScenarioMain::loadAlliancesMain() {
    // Entering an editor ends the state after a save or load, so on return the save button saves
    // again instead of leading back. loadRelationsMain() does the same.
    handler().customScenarioChange = 0;
    open<showGameAllianceMain>({.rebuild = true});
}

void showGameCustomScenarioMain::loadRelationsMain() {
    handler().customScenarioChange = 0;
    open<showGameCustomScenarioRelationsMain>({.rebuild = true});
}

void showGameCustomScenarioMain::saveCustomScenario() {
    // Right after a save or a load the control reads "ready" and leads back like Back.
    if (handler().customScenarioChange == 1) {
        goBackScreen();
        return;
    }
    // Clears the earlier choice before the menu opens, so it does not start from a slot picked on
    // a previous visit.
    handler().selectedCustomScenario = 0;
    open(ScreenId::menuSelectCustomScenarioSave);
}

// Unlike saving, this does not look at customScenarioChange, so another scenario can be loaded
// right after a save or a load.
void showGameCustomScenarioMain::loadCustomScenario() {
    handler().selectedCustomScenario = 0;
    open(ScreenId::menuSelectCustomScenarioLoad);
}
