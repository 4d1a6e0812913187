/*
 * Builds one tappable row per country and passes the tapped country to the picker functions, which
 * read the handler to decide what is listed, where the choice goes and which screen opens next.
 * buildLayout makes the frame and a hidden template row; refresh clears the old clones and has
 * addRow clone the template for each listed country. A tap runs selectCountry, while the ways back
 * meet in goBackToScreen. buildLayout must come first, because refresh and the scroll button use
 * the pointers it sets.
 */
#include "screens/shared/menu_select_country.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "rules/diplomacy.h"
#include "screens/base/screen_row.h"
#include "screens/base/title_bar_icon.h"
#include "screens/shared/country_picker_rows.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "text/text_localization.h"

namespace {

constexpr const char* kSpriteFolder = "Sprites/drawable-xxxhdpi/";
constexpr float kRowHeight = 160.0f;
constexpr float kFlagWidth = 150.0f, kFlagHeight = 100.0f;
// The name takes the left part of the row beside the flag, the relation (or capital) the rest.
constexpr float kNameShare = 0.6f;

// A text cell of the row template: one line that shrinks to its box, in the current language's
// font and direction.
engine::Text& rowCell(engine::GameObject& cell, int size, engine::TextAlignment alignment) {
    // The cell must already carry a Text, since the result is dereferenced unchecked.
    engine::Text& t = *cell.getComponent<engine::Text>();
    t.fontSize = size;
    t.maxSize = size;
    // With autoSize on, text shrinks from `size` down to this floor, so a long name stays on its
    // one line.
    t.minSize = engine::theme().small - 8;
    t.autoSize = true;
    t.wrap = false;
    t.alignment = alignment;
    cell.addComponent<TextLocalization>();
    return t;
}

// Places a cell between two fractions of the row's width, inset on its left by `left`.
void placeCell(engine::GameObject& cell, float from, float to, float left, float right) {
    engine::RectTransform& r = cell.rect();
    r.anchorMin = {from, 0.0f};
    r.anchorMax = {to, 1.0f};
    r.pivot = {0.5f, 0.5f};
    // The anchors stretch the cell over its share of the row, so a negative delta makes it
    // narrower by both insets. The shift of half their difference then restores the edges: left
    // 180 and right 20 give a cell 200 narrower, moved 80 to the right.
    r.sizeDelta = {-(left + right), 0.0f};
    r.anchoredPosition = {(left - right) * 0.5f, 0.0f};
}

}  // namespace

void menuSelectCountry::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEDETX209, [this] { goBackToScreen(); });

    engine::Button& scroll = titleBarIconButton(
        kit, frame, "ScrollIconAB", &LanguageData::_select, std::string(kSpriteFolder) + "icon_arrow",
        [this] { fastScrollUpDown(); }, "ScrollIcon");
    ScrollIcon = scroll.gameObject().find("ScrollIcon");
    // A negative y scale mirrors the arrow vertically; fastScrollUpDown uses the same two scales,
    // so both places have to agree on which way the sprite points.
    ScrollIcon->rect().localScale = {1.0f, -1.0f, 1.0f};

    engine::kit::ScrollList list = kit.scrollList(frame.body, "CountryList");
    scrollView = &list.scrollView;
    scrollViewCheck = &list.content;

    buildRowTemplate(kit);
}

void menuSelectCountry::buildRowTemplate(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::kit::ListRow row = engine::kit::listRow(gameObject(), "EmptyCountry", 2);
    row.root.rect().sizeDelta.y = kRowHeight;
    engine::Button& button = row.root.addComponent<engine::Button>();
    button.normalColor = th.listRowEven;
    button.pressedColor = th.primaryPressed;
    button.disabledColor = th.disabled;
    setSpoken(row.root, "");

    row.picture.gameObject().rect().anchorAt({0.0f, 0.5f}, {kFlagWidth, kFlagHeight});
    row.picture.gameObject().rect().pivot = {0.0f, 0.5f};
    // The flag takes no touches itself, leaving them to the row's button.
    row.picture.raycastTarget = false;

    // Only the name cell needs this inset: it starts at the row's left edge, where the flag lies,
    // while the detail cell starts at 0.6 of the width.
    const float lead = kFlagWidth + th.padding;
    placeCell(row.texts[0]->gameObject(), 0.0f, kNameShare, lead, th.spacing);
    placeCell(row.texts[1]->gameObject(), kNameShare, 1.0f, 0.0f, 0.0f);
    rowCell(row.texts[0]->gameObject(), th.button, engine::TextAlignment::MiddleLeft).color = th.text;
    rowCell(row.texts[1]->gameObject(), th.small, engine::TextAlignment::MiddleRight).color = th.textMuted;
    row.root.setActive(false);
    EmptyCountry = &row.root;
    kit.followsDirection(row.root);
}

void menuSelectCountry::receive(ScreenContext& context, const Args& args) {
    // Only the flag is stored here; everyFrame does the rebuild. The default argument is false, so
    // opening without reloadList also lowers a flag raised earlier.
    context.object(kId)->getComponent<menuSelectCountry>()->reloadCountriesList = args.reloadList;
}

void menuSelectCountry::whenShown() {
    clearErrorCodes();
    prepareCountryPicker(handler());
}

void menuSelectCountry::resetParameters(int typeReset) { resetPickerParameters(handler(), typeReset); }

void menuSelectCountry::refresh(const LanguageData& texts) {
    // The list is built anew at each refresh: an opener may refresh it twice.
    kit().destroyClones();
    const PickerList list = listPickerCountries(handler());
    // Asked once for the whole list, so its rows show either all relations or all capitals.
    const bool relations = pickerShowsRelations(handler().selectScreenForCountryID);
    // The first row has index 0 and counts as even; the second is the first odd one.
    for (std::size_t i = 0; i < list.countries.size(); ++i) addRow(texts, list.countries[i], relations, i % 2 == 1);

    if (list.refusalMessage != 0) {
        // No target left: the pop-up tells why and leads back to the opener.
        showErrorMessage({list.refusalMessage, list.refusalReturn}, {.stopSound = false});
    }
    EmptyCountry->setActive(false);
}

void menuSelectCountry::addRow(const LanguageData& texts, int country, bool relations, bool odd) {
    const engine::Theme& th = engine::theme();
    const countries::CountryEntry& entry = countries::of(country);
    engine::GameObject& row = kit().cloneRow(*EmptyCountry, *scrollViewCheck);
    row.setName("selectCountry" + std::to_string(country));

    // Cells are reached by position: picture 0, name 1, detail 2. Reordering the template's
    // children would put texts and flag into the wrong cells.
    engine::GameObject& cells = *row.child(0);
    cells.child(0)->getComponent<engine::Image>()->setSprite(kSpriteFolder + std::string(entry.flag));
    engine::GameObject& nameCell = *cells.child(1);
    engine::GameObject& detailCell = *cells.child(2);
    nameCell.setName("countryText" + std::to_string(country));
    const std::string name = shown(texts, LanguageData::placeNamed(entry.nameKey));
    nameCell.getComponent<engine::Text>()->setText(name);

    std::string detail;
    engine::Text& detailText = *detailCell.getComponent<engine::Text>();
    if (relations) {
        const IntArray& row17 = handler().relationsIDX;
        // relationsIDX is indexed by country ID. The size test comes before the read, so a country
        // past the end of the array counts as relation 0 instead of reading outside it.
        const int value =
            static_cast<std::size_t>(country) < row17.size() ? row17[static_cast<std::size_t>(country)] : 0;
        detail = shown(Diplomacy::DiplomacyLevelText(value));
        // War stands out in the danger colour. The capital branch sets no colour and keeps the
        // muted one of the template.
        detailText.color = value == RelationEntry::AtWar ? th.danger : th.textMuted;
    } else {
        detail = shown(texts, LanguageData::placeNamed(entry.capitalKey));
    }
    detailText.setText(detail);

    // Alternate row colours, so each row reads as one tappable line.
    auto& button = *row.getComponent<engine::Button>();
    button.normalColor = odd ? th.listRowOdd : th.listRowEven;
    // The image gets the button's normal colour too, so the two agree on the stripe of this row.
    row.getComponent<engine::Image>()->color = button.normalColor;
    // The country is handed to onClick as a value, so each row reports its own ID when tapped.
    button.onClick([this](int k) { selectCountry(k); }, country);
    setSpoken(row, name + ", " + detail);
}

// writePickerChoice both stores the choice and names the next screen. When it names none, nothing
// is opened and the list stays up.
void menuSelectCountry::selectCountry(int selectedCountryID) {
    // The choice keeps the sound playing.
    if (const auto target = writePickerChoice(handler(), selectedCountryID)) open(*target, {.stopSound = false});
}

void menuSelectCountry::goBackToScreen() {
    const auto target = pickerReturnScreen(handler());
    // The opener found from the handler comes first; the fixed parent of this screen's own row
    // serves only when there is none.
    open(target ? *target : row().back, {.stopSound = false});
}

void menuSelectCountry::fastScrollUpDown() {
    // The flags change as a pair. Only scrollUp set alone sends the list to the bottom; every
    // other state, including both false as at the start, sends it to the top and leaves scrollUp
    // set, so the next tap goes down.
    if (scrollUp && !scrollDown) {
        scrollView->scrollToBottom();
        ScrollIcon->rect().localScale = {1.0f, 1.0f, 1.0f};
        scrollUp = false;
        scrollDown = true;
    } else {
        scrollView->scrollToTop();
        ScrollIcon->rect().localScale = {1.0f, -1.0f, 1.0f};
        scrollUp = true;
        scrollDown = false;
    }
}

void menuSelectCountry::everyFrame() {
    if (!reloadCountriesList) return;
    // Lowered before the refresh, so one request gives one rebuild and a request raised during
    // that refresh is still seen on the next frame.
    reloadCountriesList = false;
    refreshNow();
}

void menuSelectCountry::onEscape() {
    // goBackToScreen opens its target with stopSound off, so this way out has to stop the sound
    // itself.
    stopSound();
    goBackToScreen();
}

// Runs however the screen is left, so a target count set for this visit does not outlast it.
void menuSelectCountry::whenHidden() { handler().countTargets = 1; }
