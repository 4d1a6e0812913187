/*
 * Builds a scrolling column of empty text rows once, then fills them from the configuration, the
 * handler and the device each time the screen is shown. Row heights are estimated from character
 * counts, not measured, so setGrowing has to set text and height together. buildLayout must run
 * before whenShown, which uses the text pointers it stores.
 */
#include "screens/maintenance/show_game_credit_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8.h"
#include "screens/maintenance/credits_lines.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/zimo_handler.h"

namespace {

// The width the row estimate starts from; it is a fixed layout width, not the device's own.
constexpr float kCanvasWidth = 1080.0f;

// The row starts empty, and its wrapping is what makes a height by line count necessary: every row
// made here gets its text through setGrowing.
engine::Text& creditsLine(engine::GameObject& content, const char* name, int size) {
    engine::Text& text = engine::kit::label(content, name, "", size);
    text.alignment = engine::TextAlignment::UpperCenter;
    text.wrap = true;
    return text;
}

// Sets the text and makes its row as tall as its wrapped lines, glyphs taken at a generous
// 0.55 of the size wide and lines at 1.25 of it high.
void setGrowing(engine::Text& text, std::string value, float width) {
    // At font size 40 a glyph counts as 22 wide, so a width of 1000 holds 45 to a line. A
    // paragraph of 100 characters then takes 3 lines, and the row becomes (3 + 0.5) * 1.25 * 40 =
    // 175 high.
    const float glyph = 0.55f * static_cast<float>(text.fontSize);
    // At least one character per line, so a width narrower than a glyph can't lead to a division
    // by zero below.
    const float perLine = std::max(1.0f, std::floor(width / glyph));
    float lines = 0.0f;
    std::size_t start = 0;
    // The <= lets an empty text through once, so it still gets one line, and counts the empty line
    // after a closing line break. Without a further break, end is the text's size and start moves
    // past it, which ends the loop.
    while (start <= value.size()) {
        std::size_t end = value.find('\n', start);
        if (end == std::string::npos) end = value.size();
        // Counted in code points, since a letter outside ASCII takes several bytes and would make
        // the row too tall.
        const auto length = static_cast<float>(engine::utf8::codePointCount(value.substr(start, end - start)));
        lines += std::max(1.0f, std::ceil(length / perLine));
        start = end + 1;
    }
    // The extra half line is slack for an estimate that falls a little short.
    text.gameObject().rect().sizeDelta.y = std::ceil((lines + 0.5f) * 1.25f * static_cast<float>(text.fontSize));
    text.setText(std::move(value));
}

}  // namespace

void showGameCreditScreen::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    engine::kit::ScreenFrame frame = engine::kit::screenFrame(gameObject(), "Frame", kBackSpoken);
    frame.backButton.gameObject().setName("loadGameStartScreen");
    frame.backButton.onClick([this] { loadGameStartScreen(); });
    titleTxt_ = &frame.title;
    titleTxt_->gameObject().setName("titleTxt");

    engine::GameObject& content = kit.scrollList(frame.body, "Credits").content;
    sloganTxt_ = &creditsLine(content, "sloganTxt", th.heading);
    versionTxt_ = &creditsLine(content, "versionTxt", th.small);
    screenMetricsTxt_ = &creditsLine(content, "screenMetricsTxt", th.small);
    screenDensityTxt_ = &creditsLine(content, "screenDensityTxt", th.small);
    screenSizeTxt_ = &creditsLine(content, "screenSizeTxt", th.small);
    networkTxt_ = &creditsLine(content, "networkTxt", th.small);
    creditsTxt_ = &creditsLine(content, "creditsTxt", th.small);
}

void showGameCreditScreen::whenShown() {
    const engine::ApplicationService& app = engine().services().application();
    const engine::ScreenInfo screen = app.screen();
    // The canvas less four paddings is taken as the width in which the rows wrap; a change to the
    // list's margins has to be followed here.
    const float width = kCanvasWidth - 4 * engine::theme().padding;
    titleTxt_->setText(kTitle);
    setGrowing(*sloganTxt_, config().text(ConfigKeys::creditsSlogan), width);
    setGrowing(*versionTxt_, creditsVersionLine(app.osDescription(), handler().uID), width);
    setGrowing(*screenMetricsTxt_, creditsScreenMetricsLine(screen), width);
    setGrowing(*screenDensityTxt_, creditsScreenDensityLine(screen), width);
    setGrowing(*screenSizeTxt_, creditsScreenSizeLine(screen), width);
    setGrowing(*networkTxt_, creditsNetworkLine(app.internetReachability()), width);
    setGrowing(*creditsTxt_, config().text(ConfigKeys::creditsText), width);
}

void showGameCreditScreen::loadGameStartScreen() { goBack(); }
