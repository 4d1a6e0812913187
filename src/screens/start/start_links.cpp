/*
 * Keeps one table of social pages and works from it to tell which have links, to open them and to
 * lay out their panel. build creates a button for each table row and must run before show, which
 * turns on the buttons whose page has a link and packs them into centred rows. The links are read
 * from the configuration at each call, so a changed configuration takes effect at the next show or
 * press.
 */
#include "screens/start/start_links.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "state/config_keys.h"
#include "state/configuration.h"

namespace {

struct SocialPage {
    SocialLink link;
    std::string_view objectName;
    std::string_view appKey;  // empty: the page has a web link only
    std::string_view webKey;
    ScreenKit::Key spoken;  // null: the fixed English text below
};

constexpr std::string_view kTikTokLabel = "Visit Our TikTok Channel";

// The rows must stand in the order of the SocialLink values, because page() uses the value as an
// index: Twitter is 2, so it is the third row.
const std::array<SocialPage, kSocialLinkCount>& pages() {
    static const std::array<SocialPage, kSocialLinkCount> list{{
        {SocialLink::Facebook, "Facebook", ConfigKeys::facebookApp, ConfigKeys::facebookWeb,
         &LanguageData::_give_like_title},
        {SocialLink::Instegram, "Instegram", ConfigKeys::instagramApp, ConfigKeys::instagramWeb,
         &LanguageData::_give_instagram},
        {SocialLink::Twitter, "Twitter", {}, ConfigKeys::twitter, &LanguageData::_give_twitter},
        {SocialLink::YouTube, "YouTube", {}, ConfigKeys::youtube, &LanguageData::_give_youtube},
        {SocialLink::TikTok, "TikTok", {}, ConfigKeys::tiktok, nullptr},
    }};
    return list;
}

const SocialPage& page(SocialLink link) { return pages()[static_cast<std::size_t>(link)]; }

// An empty key and a key without a text both give an empty string, so callers have a single case
// to test.
std::string linkOf(const Configuration& config, std::string_view key) {
    if (key.empty()) return {};
    return config.findText(key).value_or(std::string{});
}

// Two rows of three: every caption fits on two lines.
constexpr int kPerRow = 3;
constexpr float kLinkHeight = 110.0f;
constexpr int kLinkMinSize = 24;
constexpr float kCanvasWidth = 1080.0f;  // the panel spans the screen, less the padding

}  // namespace

bool isConfigured(const Configuration& config, SocialLink link) {
    const SocialPage& p = page(link);
    return !linkOf(config, p.appKey).empty() || !linkOf(config, p.webKey).empty();
}

bool hasInstructionsPage(const Configuration& config, int langID) {
    return !linkOf(config, ConfigKeys::instructionsPage(langID)).empty();
}

void openSocialLink(engine::ApplicationService& application, const engine::Time& time, const Configuration& config,
                    SocialLink link) {
    const SocialPage& p = page(link);
    const std::string app = linkOf(config, p.appKey);
    const std::string web = linkOf(config, p.webKey);
    // Without an application link the web page opens directly, and with neither link nothing
    // happens.
    if (app.empty()) {
        if (!web.empty()) application.openExternalLink(web);
        return;
    }
    const double before = time.sceneTime();
    const bool opened = application.openExternalLink(app);
    const bool takenOver = time.sceneTime() - before > 1.0;
    // With different links, a jump of 0.4 goes on to the web page and one of 1.5 stops here. When
    // both links are equal, the page is tried again only if the first opening reported failure.
    if (takenOver || web.empty() || (opened && web == app)) return;
    application.openExternalLink(web);
}

void StartLinkPanel::build(ScreenKit& kit, engine::GameObject& parent, float fromBottom,
                           std::function<void(SocialLink)> open) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& panel = parent.createChild("BottomPanelGO");
    engine::RectTransform& r = panel.rect();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    // The anchors span the parent's width, so the negative x trims the padding from both sides.
    // The height has room for two rows and their three gaps until show() sets it to the rows in
    // use.
    r.sizeDelta = {-2 * th.padding, 2 * kLinkHeight + th.spacing + 2 * th.spacing};
    r.anchoredPosition = {0.0f, fromBottom};
    panel.addComponent<engine::Image>().color = th.panel;
    panel_ = &panel;

    for (const SocialPage& p : pages()) {
        const SocialLink link = p.link;
        // Both values are captured by copy, because the button keeps the action after this
        // function has returned.
        auto action = [open, link] { open(link); };
        engine::Button* b = nullptr;
        if (p.spoken) {
            b = &kit.button(panel, std::string(p.objectName), p.spoken, action);
        } else {
            // This label is English in every language.
            b = &engine::kit::button(panel, std::string(p.objectName), std::string(kTikTokLabel));
            b->onClick(action);
            b->gameObject().addComponent<engine::ScreenReaderLabel>(std::string(kTikTokLabel));
        }
        engine::Text& caption = *b->label();
        caption.wrap = true;
        caption.minSize = kLinkMinSize;
        caption.maxSize = th.small;
        buttons_[static_cast<std::size_t>(link)] = b;
    }
}

void StartLinkPanel::show(const Configuration& config, bool wanted) {
    const engine::Theme& th = engine::theme();
    // Buttons in use are packed at the front in table order, so a page without a link leaves no
    // hole in the rows.
    std::array<engine::Button*, kSocialLinkCount> shown{};
    std::size_t count = 0;
    for (const SocialPage& p : pages()) {
        engine::Button* b = buttons_[static_cast<std::size_t>(p.link)];
        const bool on = isConfigured(config, p.link);
        b->gameObject().setActive(on);
        if (on) shown[count++] = b;
    }
    panel_->setActive(wanted && count > 0);
    if (count == 0) return;

    // Rounds up to whole rows: 3 buttons give 5 / 3 = 1 row, 5 buttons give 7 / 3 = 2.
    const int rows = static_cast<int>((count + kPerRow - 1) / kPerRow);
    // sizeDelta.x is the negative padding set in build(), so adding it gives the panel's width.
    // Four gaps come off before the division by three, and a row with fewer buttons keeps this
    // same width.
    const float width = (kCanvasWidth + panel_->rect().sizeDelta.x - (kPerRow + 1) * th.spacing) / kPerRow;
    panel_->rect().sizeDelta.y = rows * kLinkHeight + (rows + 1) * th.spacing;
    for (std::size_t i = 0; i < count; ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        // Centres a short last row. With 5 buttons, row 1 holds min(3, 5 - 3) = 2, so its columns
        // 0 and 1 land half a step left and right of the middle.
        const int inRow = std::min<int>(kPerRow, static_cast<int>(count) - row * kPerRow);
        const int column = static_cast<int>(i) % kPerRow;
        const float x = (column - (inRow - 1) * 0.5f) * (width + th.spacing);
        // Measured downwards from the panel's top edge to the middle of the button, hence the
        // minus sign and the half height.
        const float y = -(th.spacing + row * (kLinkHeight + th.spacing) + kLinkHeight * 0.5f);
        shown[i]->gameObject().rect().anchorAt({0.5f, 1.0f}, {width, kLinkHeight}, {x, y});
    }
}
