/*
 * Shows a single spy operation, the one whose id is in the handler's newID. On showing, the report
 * is loaded into the handler first, and the sound, animation and texts are then taken from the
 * handler's fields. A tap on the investigate control only raises a flag; the next frame takes it
 * down, runs the investigation on the handler and refreshes. The refresh chooses what to show from
 * investigateSpyActivated and deletes the operation once its result is on the page.
 */
#include "screens/news/show_game_news_spy_results.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "news/sound.h"
#include "screens/news/spy_news_report.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

constexpr float kHeadlineHeight = 170.0f;
constexpr float kAnimationHeight = GifPlayer::kBoxSize + 20.0f;
constexpr float kDetailsHeight = 600.0f;

// A report's text: it wraps inside its band and shrinks to fit, read from the band's top.
engine::Text& reportText(ScreenKit& kit, engine::GameObject& parent, const char* name, int size, float height) {
    // The requested size is the upper bound of the automatic sizing and the theme's smallest
    // readable size the lower one, so long text shrinks only that far.
    engine::Text& text = kit.text(parent, name, size);
    text.gameObject().rect().sizeDelta.y = height;
    text.alignment = engine::TextAlignment::UpperLeft;
    text.wrap = true;
    text.autoSize = true;
    text.minSize = engine::theme().smallestReadable;
    text.maxSize = size;
    return text;
}

}  // namespace

void showGameNewsSpyResults::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    buildFrame(kit, {.title = &LanguageData::_spy_news_title,
                     .subtitleName = "spyMessageText",
                     .subtitle = &LanguageData::_spy_missions_news,
                     .noNewsTitle = &LanguageData::_no_news,
                     .listViewName = "spyReportView"});
    // The frame's back control leads to the news chooser; the report's leads to its page.
    backControl_ = gameObject().findDeep("ExitIcon");
    // The control is found by name in what buildFrame made, so this must come after that call, and
    // the name must match the frame's.
    backControl_->getComponent<engine::Button>()->onClick([this] { backToSpyNews(); });

    engine::GameObject& report = container();
    spyText1_ = &reportText(kit, report, "spyText1", th.heading, kHeadlineHeight);

    engine::GameObject& animationBox = report.createChild("Animation");
    animationBox.rect().sizeDelta.y = kAnimationHeight;
    engine::GameObject& animation = animationBox.createChild("gifPlayer");
    animation.rect().anchorAt({0.5f, 0.5f}, {GifPlayer::kBoxSize, GifPlayer::kBoxSize});
    animation.addComponent<engine::RawImage>();
    gifPlayer_ = &animation.addComponent<GifPlayer>();

    spyText2_ = &reportText(kit, report, "spyText2", th.body, kDetailsHeight);

    engine::GameObject& investigate = report.createChild("InvestigateSpyLL");
    investigate.rect().sizeDelta.y = th.buttonHeight + 2 * th.spacing;
    InvestigateSpyLL_ = &investigate;
    engine::Button& button =
        kit.button(investigate, "spyInvestigate", &LanguageData::_new_update5, [this] { spyInvestigate(); });
    button.label()->gameObject().setName("InvestigateSpy_txt");
}

void showGameNewsSpyResults::whenShown() {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    // Drops a tap left over from an earlier showing, which would otherwise investigate the newly
    // opened report on its first frame.
    spyInvestigateCheck = false;
    // Comes before the sound and animation, because both are chosen from SpyOPData.
    loadSpyReport(h, h.newID);
    playPageSound(Sound::getSpySoundByOP(h.SpyOPData), false);
    gifPlayer_->gifData =
        gameObject().getComponent<GifDataContainer>()->firstContaining(Animations::GetSpyGifByOP_Large(h.SpyOPData));
    h.showScreenNumber = ScreenNumber::SpyReport;
}

void showGameNewsSpyResults::everyFrame() {
    if (!spyInvestigateCheck) return;
    // Taken down before the work, so one tap leads to one investigation.
    spyInvestigateCheck = false;
    investigateSpy(handler());
    refreshNow();
}

void showGameNewsSpyResults::refresh(const LanguageData& texts) {
    refreshFrame(texts, /*hasNews=*/true);
    Zimo_Handler& h = handler();
    if (screenReaderOn())
        setSpoken(*backControl_, shown(texts._BACK.InnerText() + " " + texts._spy_news_title.InnerText()));
    // The state has three outcomes: 0 offers the control and shows the details alone, 1 hides it
    // and adds the result, and another value hides it and shows the details alone.
    InvestigateSpyLL_->setActive(h.investigateSpyActivated == 0);
    spyText1_->setText(shown(News::GetSpyText3ByOP(h.SpyOPData)));
    const std::string details = spyReportDetails(h);
    if (h.investigateSpyActivated != 1) {
        spyText2_->setText(shown(details));
        return;
    }
    spyText2_->setText(shown(details + "\r\n\n" + spyInvestigationResult(texts, h)));
    // The text stays on the page after this, since it is composed from the handler and not from
    // the table. A later refresh in the same state repeats the delete with the same id.
    db().deleteAfterSpyInvestigation(h.newID);
}

void showGameNewsSpyResults::backToSpyNews() { open(ScreenId::showGameNewsSpy); }
