/*
 * Reports the outcome of the mission recorded in the shared handler. The layout creates a fixed
 * set of intelligence rows up front, and showing a result fills as many as it needs and hides the
 * rest. When the screen is shown, the handler's mission state is settled first, because the sound,
 * the animation and the intelligence list are all derived from it. The refresh then writes the
 * texts and pictures, moves the row icons if the reading direction has changed, and ends with the
 * intelligence list.
 */
#include "screens/spy_un/show_game_spy_center_results.h"

#include <cstddef>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/base/fitted_text.h"
#include "screens/diplomacy/diplomacy_layout.h"
#include "screens/spy_un/line_start_icon.h"
#include "screens/spy_un/spy_results_texts.h"
#include "state/codes/spy_result.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr float kTopHeight = 170.0f, kPortraitSide = 150.0f;
// The flag hangs one padding below the band's top and the name stands on its bottom: 260 - 140 -
// 100 leaves 20 units, so a padding above 20 would make the two overlap.
constexpr float kCountryHeight = 260.0f, kFlagWidth = 210.0f, kFlagHeight = 140.0f, kNameHeight = 100.0f;
// The revolution's lines run to four and five lines of text.
constexpr float kFirstLineHeight = 220.0f, kSecondLineHeight = 400.0f;
// The heading row is taller: the Arabic face's heading lines need it.
constexpr float kRowHeight = 84.0f, kHeadingRowHeight = 110.0f, kRowIcon = 64.0f;

// A result line wraps and shrinks inside its band; the second reads from the band's top, right
// under the first, however few lines it has.
engine::Text& resultText(ScreenKit& kit, engine::GameObject& parent, const char* name, int size, float height,
                         engine::TextAlignment alignment) {
    // The text is created with its largest size; the fitting helper returns the same text, so
    // callers can keep its address.
    engine::Text& text = kit.text(parent, name, size);
    text.gameObject().rect().topBand(height);
    return fittedText(text, size, alignment, true);
}

}  // namespace

// Lays out three areas: the player's band at the top, the way back along the bottom, and between
// them a scrolling list with the country, the animation, both result lines and the intelligence
// rows.
void showGameSpyCenterResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_spy_news_title, [this] { showSpyCenterScreen(); });
    title = &frame.title;
    title->gameObject().setName("title");
    fittedText(*title, th.title, title->alignment, false);

    // The player's leader, which leads to the in-game menu, beside the player's money.
    engine::GameObject& top = frame.body.createChild("Top");
    top.rect().topBand(kTopHeight, th.spacing, th.padding, th.padding);
    imageViewTop = &top.createChild("imageViewTop");
    imageViewTop->rect().anchorAt({0.0f, 0.5f}, {kPortraitSide, kPortraitSide});
    imageViewTop->rect().pivot = {0.0f, 0.5f};
    menuIcon = &imageViewTop->addComponent<engine::Image>();
    menuIcon->preserveAspect = true;
    // The portrait is image and button on one object, so the whole square of 150 by 150 units can
    // be pressed.
    imageViewTop->addComponent<engine::Button>().onClick([this] { showGameMenu(); });
    kit.speaks(*imageViewTop, &LanguageData::_GAMEUPDATE1005);
    wMoney = &kit.text(top, "wMoney", th.heading);
    // The left inset of the portrait's 150 units plus two paddings keeps the money clear of the
    // picture while the text shrinks to fit the rest.
    wMoney->gameObject().rect().stretch(kPortraitSide + 2 * th.padding, 0.0f, 0.0f, 0.0f);
    fittedText(*wMoney, th.heading, engine::TextAlignment::MiddleCenter, true);

    // Back to the spy centre along the bottom.
    const float buttonArea = th.buttonHeight + 2 * th.padding;
    engine::Button& back =
        kit.button(frame.body, "gobackSpyCenter", &LanguageData::_spy_center, [this] { showSpyCenterScreen(); });
    back.gameObject().rect().anchorAt({0.5f, 0.0f}, {1080.0f - 2 * th.padding, th.buttonHeight}, {0.0f, th.padding});
    back.gameObject().rect().pivot = {0.5f, 0.0f};
    gobackSpyCenter = &back.gameObject();

    engine::GameObject& area = frame.body.createChild("ResultView");
    // The bottom inset leaves room for the back button and its paddings. The upper one covers the
    // top band, which itself starts one spacing down, and adds a second spacing as a gap.
    area.rect().stretch(0.0f, buttonArea, 0.0f, kTopHeight + 2 * th.spacing);
    engine::kit::ScrollList list = kit.scrollList(area, "scrollViewCheck");
    // What follows is created inside the list's content, so it scrolls as one; the content's own
    // position is what fastScrollUp resets.
    scrollViewCheck = &list.content;

    engine::GameObject& country = list.content.createChild("Country");
    country.rect().topBand(kCountryHeight);
    img_country = &kit.picture(country, "img_country", "");
    img_country->gameObject().rect().anchorAt({0.5f, 1.0f}, {kFlagWidth, kFlagHeight}, {0.0f, -th.padding});
    img_country->gameObject().rect().pivot = {0.5f, 1.0f};
    img_country->preserveAspect = true;
    img_country->raycastTarget = false;
    txt_country = &kit.text(country, "txt_country", th.heading);
    txt_country->gameObject().rect().anchorAt({0.5f, 0.0f}, {1080.0f - 4 * th.padding, kNameHeight});
    txt_country->gameObject().rect().pivot = {0.5f, 0.0f};
    fittedText(*txt_country, th.heading, engine::TextAlignment::MiddleCenter, false);

    const diplomacylayout::Animation animation = diplomacylayout::animationBand(list.content, gameObject(), engine());
    gifPlayer = &animation.player;
    gifDataContainer = &animation.sheets;

    spyText1 =
        &resultText(kit, list.content, "spyText1", th.heading, kFirstLineHeight, engine::TextAlignment::MiddleCenter);
    spyText2 =
        &resultText(kit, list.content, "spyText2", th.body, kSecondLineHeight, engine::TextAlignment::UpperCenter);

    // The intelligence list grows with the rows its result shows.
    spyIntelligenceLL = &list.content.createChild("spyIntelligenceLL");
    spyIntelligenceLL->rect().topBand(kRowHeight);
    auto& rowsLayout = spyIntelligenceLL->addComponent<engine::VerticalLayout>();
    rowsLayout.spacing = th.spacing;
    // Row 0 is the heading and rows 1 to 18 are lines with an icon. The number goes into the
    // object names as well, giving spyIRow0 to spyIRow18.
    for (int k = 0; k < kIntelligenceRows; ++k) {
        const std::string n = std::to_string(k);
        engine::GameObject& row = spyIntelligenceLL->createChild("spyIRow" + n);
        const bool heading = k == 0;
        row.rect().topBand(heading ? kHeadingRowHeight : kRowHeight);
        engine::Text& text = kit.text(row, "txt_spyI" + n, heading ? th.heading : th.body);
        text.gameObject().rect().stretch(th.padding, 0.0f, th.padding, 0.0f);
        fittedText(text, heading ? th.heading : th.body,
                   heading ? engine::TextAlignment::MiddleCenter : engine::TextAlignment::MiddleLeft, true);
        // Stays null for the heading, which is why placeRows and showIntelligence test the icon
        // before using it.
        engine::Image* icon = nullptr;
        if (!heading) {
            icon = &kit.picture(row, "img_spyI" + n, "");
            icon->preserveAspect = true;
            icon->raycastTarget = false;
        }
        // The rows are stored in the order they are created, so index k here is line k of the
        // content shown later.
        rows_.push_back({&row, &text, icon});
    }
    // Puts the icons on the left-to-right side and records that direction, giving the refresh a
    // known state to compare with.
    placeRows(false);
}

void showGameSpyCenterResults::placeRows(bool rightToLeft) {
    // Records the direction along with the move, so the refresh can tell when the icons are
    // already in place.
    rightToLeft_ = rightToLeft;
    for (const IntelligenceRow& row : rows_)
        if (row.icon) placeAtLineStart(row.icon->gameObject(), row.text->gameObject(), kRowIcon, 0.0f, rightToLeft);
}

void showGameSpyCenterResults::fastScrollUp() { scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f}; }

// The animation is looked up by the same presentation code as the sound in whenShown, so the two
// belong to one outcome. The handler's mission state has to be settled before this is called.
void showGameSpyCenterResults::loadGifPath() {
    gifPlayer->gifData =
        gifDataContainer->firstContaining(Animations::GetSpyGifByOP_Large(spyPresentationCode(handler())));
}

void showGameSpyCenterResults::whenShown() {
    Zimo_Handler& h = handler();
    fastScrollUp();
    h.getPlayingCountryData();
    // A launch arrives here without being an intelligence mission. Setting the index below makes
    // showIntelligence, the sound and the animation work from the changed state, so this block
    // must stay ahead of them.
    if (h.checkSpy == kSatelliteLaunched) {
        // A satellite sees what military intelligence would.
        h.attackerID = h.PlayerIDX;
        h.SpyIndex = SpyCode::MilitaryIntelligence;
    }
    // The player's data were loaded above; this loads the target's, which the report is about.
    h.getPlayingCountryDataY(h.defenderID);
    startRoutine(SoundManager::PlaySoundThread(Sound::getSpySoundByOP(spyPresentationCode(h)), false));
    loadGifPath();
    h.showScreenNumber = ScreenNumber::SpyResults;
}

void showGameSpyCenterResults::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    // The button's visible caption is just the name of the spy centre, so the spoken text puts the
    // word for going back in front of it.
    if (screenReaderOn())
        setSpoken(*gobackSpyCenter, shown(texts._BACK.InnerText() + " " + texts._spy_center.InnerText()));
    wMoney->setText(shown(texts._money.InnerText() + ": $" + Functions::getFormatedAmount(h.MoneyX) + " " +
                          texts._million.InnerText()));
    img_country->setSprite(Map::CountryImageSprite(h.defenderID));
    txt_country->setText(shown(Map::CountryText(h.defenderID)));

    // The two flags have opposite senses, so being equal means the icons are on the wrong side.
    // With rightToLeft_ false and isFontLTR false the icons move; with rightToLeft_ false and
    // isFontLTR true nothing is done.
    if (rightToLeft_ == h.isFontLTR) placeRows(!h.isFontLTR);

    const SpyResultLines lines = spyResultLines(h);
    // A line that isn't shown is switched off as an object, while its text is still set, so no
    // earlier wording stays behind in it.
    spyText1->gameObject().setActive(lines.firstShown);
    spyText2->gameObject().setActive(lines.secondShown);
    spyText1->setText(shown(lines.first));
    spyText2->setText(shown(lines.second));
    showIntelligence();
}

// Collects the lines for the mission's kind of intelligence, then deals them out to the prepared
// rows. A mission that yields none leaves the content empty, and the whole list is hidden.
void showGameSpyCenterResults::showIntelligence() {
    Zimo_Handler& h = handler();
    std::vector<SpyIntelligenceRow> content;
    switch (spyIntelligenceOf(h.SpyIndex)) {
        case SpyIntelligence::None: break;
        case SpyIntelligence::Units: content = spyUnitsRows(h); break;
        case SpyIntelligence::MilitaryTechnology: content = spyMilitaryTechnologyRows(h); break;
        case SpyIntelligence::Economy:
            // Kept in a member so that estimate() gives the figures behind the rows shown. It is
            // made anew at each refresh, and missions of another kind leave the last one standing.
            estimate_ = estimateTargetEconomy(h);
            content = spyEconomyRows(estimate_);
            break;
    }
    spyIntelligenceLL->setActive(!content.empty());
    // Walks the prepared rows and not the content. With 5 lines, rows 0 to 4 are filled and rows 5
    // to 18 hidden; a nineteenth line would be the last to find a row.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const IntelligenceRow& row = rows_[k];
        const bool used = k < content.size();
        row.row->setActive(used);
        // Must come before the content is indexed, since k may lie past its end from here on.
        if (!used) continue;
        row.text->setText(shown(content[k].text));
        if (row.icon) row.icon->setSprite(content[k].icon);
    }
    // Run after the rows have been switched on or off, so that the arrangement matches the rows
    // now in use.
    spyIntelligenceLL->getComponent<engine::VerticalLayout>()->layout();
}

void showGameSpyCenterResults::showSpyCenterScreen() { open(ScreenId::showGameSpyCenter); }

void showGameSpyCenterResults::showGameMenu() { open(ScreenId::menuSelectMain); }
