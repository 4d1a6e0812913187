/*
 * Builds a hidden cell for each country once, then shows and packs the cells that the current
 * scenario state offers. The state lives in Zimo_Handler: typeFlagSelect must be set before this
 * screen opens, because the titles and the way back are both chosen from it. Opening the screen
 * only raises updateData; refresh() runs from the frame after and ends by placing the flags. A
 * press goes through pickFlag() and Back through flagPickerBackTarget(), and both leave by
 * returnTo().
 */
#include "screens/scenario/show_game_alliance_select_flags.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/scenario/flag_picker.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// Three flags to a row keep the longest country names readable on two lines; six rows hold all
// seventeen inside the canvas.
constexpr int kColumns = 3;
constexpr float kSubtitleHeight = 140.0f;
// A cell holds the flag, the gap and the name: 152 + 8 + 84 = 244, which leaves 4 units before the
// next row. Raising any of those heights means raising this one too, or a name runs into the flag
// below it.
constexpr float kCellHeight = 248.0f;
constexpr float kFlagWidth = 228.0f, kFlagHeight = 152.0f, kFlagBorder = 6.0f;
constexpr float kNameGap = 8.0f, kNameWidth = 320.0f, kNameHeight = 84.0f;

}  // namespace

void showGameAllianceSelectFlags::receive(ScreenContext& /*context*/, const Args& args) {
    // The flag is only ever raised here. Arguments without a rebuild leave an earlier request
    // standing instead of cancelling it.
    if (args.rebuild) updateData = true;
}

void showGameAllianceSelectFlags::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1512, [this] { goBackScreen(); });
    title = &frame.title;
    title->gameObject().setName("title");

    // The top bar's right corner, which the title leaves free, holds the setup's leader.
    const float side = th.titleBarHeight - 2 * th.spacing;
    imageViewTop = &kit.picture(*frame.backButton.gameObject().parent(), "imageViewTop", "").gameObject();
    imageViewTop->rect().anchorAt({1.0f, 0.5f}, {side, side}, {-th.padding, 0.0f});
    imageViewTop->rect().pivot = {1.0f, 0.5f};
    // The picture is decoration, so it must not catch presses meant for the title bar.
    imageViewTop->getComponent<engine::Image>()->raycastTarget = false;

    subTitleTop = &kit.text(frame.body, "subTitleTop", &LanguageData::_GAMEUPDATE1511, th.body);
    subTitleTop->gameObject().rect().topBand(kSubtitleHeight, th.padding, th.padding, th.padding);
    fittedText(*subTitleTop, th.body, engine::TextAlignment::MiddleCenter, /*wrap=*/true);

    engine::GameObject& flags = frame.body.createChild("Flags");
    // The top inset clears the subtitle band together with the padding above and below it.
    flags.rect().stretch(th.padding, th.padding, th.padding, kSubtitleHeight + 2 * th.padding);
    for (const int c : countries::all()) {
        const std::string id = std::to_string(c);
        const auto k = static_cast<std::size_t>(c);

        engine::GameObject& image = flags.createChild("flagImage" + id);
        image.addComponent<engine::Image>().color = th.panel;
        engine::Image& flag = kit.picture(image, "flagSelection" + id, Map::CountryImageSprite(c));
        // The inset lets the panel-coloured image behind show as a border: a cell of 228 by 152
        // leaves 216 by 140 for the flag itself.
        flag.gameObject().rect().stretch(kFlagBorder, kFlagBorder, kFlagBorder, kFlagBorder);
        engine::Button& button = flag.gameObject().addComponent<engine::Button>();
        button.onClick([this](int country) { flagSelection(country); }, c);
        setSpoken(flag.gameObject(), Map::CountryText(c));

        engine::GameObject& name = flags.createChild("flagText" + id);
        engine::Text& text = kit.text(name, "flagTxt" + id, th.small);
        text.gameObject().rect().stretch();
        fittedText(text, th.small, engine::TextAlignment::UpperCenter, /*wrap=*/true);

        flagImage[k] = &image;
        flagText[k] = &name;
        flagTxt[k] = &text;
        flagSelection_[k] = &button;
        // Cells start hidden because what is offered depends on the handler's state, which
        // refresh() reads at each request.
        image.setActive(false);
        name.setActive(false);
    }
}

void showGameAllianceSelectFlags::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    const FlagPickerTitles titles = flagPickerTitles(h.typeFlagSelect);
    title->setText(shown(texts, titles.title));
    subTitleTop->setText(shown(texts, titles.subtitle));

    const bool spoken = screenReaderOn();
    for (const int c : countries::all()) {
        const auto k = static_cast<std::size_t>(c);
        const std::string name = shown(Map::CountryText(c));
        flagTxt[k]->setText(name);
        if (spoken) setSpoken(flagSelection_[k]->gameObject(), name);
        const bool offered = flagOffered(h, c);
        flagImage[k]->setActive(offered);
        flagText[k]->setActive(offered);
    }
    // This has to follow the loop above, since placeFlags() takes the active state of each picture
    // as the list of flags to place.
    placeFlags(!h.isFontLTR);

    const int leader = h.selectedCountryDone;
    // Without a valid leader the picture is hidden and its sprite left alone, so no sprite is
    // looked up for a number that is not a country.
    imageViewTop->setActive(countries::isCountry(leader));
    if (countries::isCountry(leader))
        imageViewTop->getComponent<engine::Image>()->setSprite(Map::CountryLeaderImageSprite(leader));
    if (spoken) setSpoken(*imageViewTop, shown(texts, &LanguageData::_GAMEUPDATE1005));
}

void showGameAllianceSelectFlags::placeFlags(bool rightToLeft) {
    // Counts only the flags shown, so hidden countries leave no holes in the grid.
    int place = 0;
    for (const int c : countries::all()) {
        const auto k = static_cast<std::size_t>(c);
        if (!flagImage[k]->activeSelf()) continue;
        // With three columns, place 3 starts the second row: column 0 from left to right, column 2
        // when mirrored. The row number is the same either way.
        const int column = rightToLeft ? kColumns - 1 - place % kColumns : place % kColumns;
        // The anchor is the middle of the column as a share of the width: 1/6, 1/2 or 5/6.
        const engine::Vec2 anchor{(static_cast<float>(column) + 0.5f) / kColumns, 1.0f};
        const float top = -static_cast<float>(place / kColumns) * kCellHeight;
        flagImage[k]->rect().anchorAt(anchor, {kFlagWidth, kFlagHeight}, {0.0f, top});
        flagImage[k]->rect().pivot = {0.5f, 1.0f};
        // Offsets run downwards from the top edge: in the second row the flag starts at -248 and
        // its name at -248 - 152 - 8 = -408.
        flagText[k]->rect().anchorAt(anchor, {kNameWidth, kNameHeight}, {0.0f, top - kFlagHeight - kNameGap});
        flagText[k]->rect().pivot = {0.5f, 1.0f};
        ++place;
    }
}

void showGameAllianceSelectFlags::flagSelection(int flagNumber) {
    stopSound();
    // An empty result means the pick leads nowhere, and the picker stays open.
    if (const std::optional<ScreenId> editor = pickFlag(handler(), flagNumber)) returnTo(*editor);
}

void showGameAllianceSelectFlags::goBackScreen() { returnTo(flagPickerBackTarget(handler().typeFlagSelect)); }

void showGameAllianceSelectFlags::returnTo(ScreenId target) {
    // The editors rebuild from their own request; the start screen needs only its flag.
    if (target == ScreenId::showGameAllianceMain) {
        open<showGameAllianceMain>({.rebuild = true});
        return;
    }
    // The typed open() carries the arguments to the editor's receive(), which raises its
    // updateData; opening by id alone, as below, passes no such request.
    if (target == ScreenId::showGameCustomScenarioRelationsMain) {
        open<showGameCustomScenarioRelationsMain>({.rebuild = true});
        return;
    }
    open(target);
}
