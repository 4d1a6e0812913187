/*
 * Shows a decided resolution in two steps: refresh writes the summary and the top pictures, and
 * everyFrame rebuilds the vote rows and picks the animation. whenShown derives the outcome once
 * from the loaded record, and that number chooses both the sound and the animation. Two static
 * flags carry the work from whenShown to the next frame. The handler's resolutionIDGet names the
 * resolution throughout, so it has to be set before the screen opens.
 */
#include "screens/spy_un/show_game_united_nations_resolution_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/row_clone.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/un/un.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_screen_parts.h"
#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

namespace {

namespace T = ResolutionType;
// Room for the five lines and the result line at full size in the tallest script.
constexpr float kResultsHeight = 600.0f;

// The two types whose passing helps the target; any other type counts as directed against it.
bool inFavourOfTarget(int type) { return type == T::MakePeace || type == T::HelpEconomically; }

}  // namespace

// Reads the handler's loaded records, so the playing country and the resolution must be loaded
// first. Abstentions play no part, and a tie counts as rejected: with 40 yes and 40 no the sender
// has lost.
int resolutionOutcomeFor(const Zimo_Handler& h) {
    const bool passed = h.resolutionYes > h.resolutionNo;
    if (h.PlayerIDX == h.unSenderID) return passed ? ResolutionOutcome::Won : ResolutionOutcome::Lost;
    // The target wins when the result matches its interest. A passed MakePeace compares true with
    // true and is Won; a passed PutLeaderOnTrial compares true with false and is Lost; a rejected
    // one compares false with false and is Won.
    if (h.PlayerIDX == h.unTargetID)
        return passed == inFavourOfTarget(h.resolutionType) ? ResolutionOutcome::Won : ResolutionOutcome::Lost;
    return ResolutionOutcome::Neither;
}

void showGameUnitedNationsResolutionView::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    const unscreen::Page page = unscreen::buildPage(
        kit, gameObject(), "ResultView", [this] { showGameMenu(); }, [this] { showUnitedNations(); }, true);

    const unscreen::Pictures pictures = unscreen::buildPictures(kit, page.content, gameObject(), engine());
    parts_ = unscreen::keptParts(page, pictures);

    unResultsText = &kit.text(page.content, "unResultsText", th.body);
    unResultsText->gameObject().rect().topBand(kResultsHeight);
    fittedText(*unResultsText, th.body, engine::TextAlignment::MiddleCenter, true);

    // The vote rows stack after the results; the container grows with them.
    Container = &page.content.createChild("Container");
    Container->rect().topBand(0.0f);
    Container->addComponent<engine::VerticalLayout>().spacing = th.spacing;
    GameUNVoteItem_ = &GameUNVoteItem::buildTemplate(kit, page.templates);
    kit.followsDirection(*GameUNVoteItem_);
}

// The order matters: both records are loaded before the outcome is worked out, and the outcome is
// stored before the sound and loadGifPath use it.
void showGameUnitedNationsResolutionView::whenShown() {
    Zimo_Handler& h = handler();
    parts_.content->rect().anchoredPosition = {0.0f, 0.0f};
    h.getPlayingCountryData();
    h.getUNResolutionData(2, h.resolutionIDGet);
    checkTypeImageSoundShow = resolutionOutcomeFor(h);
    updateData = true;
    reloadAnimation = false;
    h.showScreenNumber = ScreenNumber::UnitedNationsResolutionView;
    startRoutine(SoundManager::PlaySoundThread(Sound::getUNSoundByOP(checkTypeImageSoundShow), true));
    loadGifPath();
}

// Only notes which animation is wanted; everyFrame looks up its sheet and hands it to the player.
void showGameUnitedNationsResolutionView::loadGifPath() {
    animationImage = Animations::GetUNGifByOP_Large(checkTypeImageSoundShow);
    reloadAnimation = true;
}

void showGameUnitedNationsResolutionView::everyFrame() {
    if (updateData) {
        updateData = false;
        UpdatePanel();
    }
    // Comes after the rows, so a showing that set both flags has its new rows in place before the
    // refresh asked for here.
    if (reloadAnimation) {
        reloadAnimation = false;
        parts_.player->gifData = parts_.sheets->firstContaining(animationImage);
        refreshNow();
    }
}

// Loads both records again before reading them, so the text follows the stored state and not what
// the working copies last held.
void showGameUnitedNationsResolutionView::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    h.getUNResolutionData(2, h.resolutionIDGet);
    parts_.menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    const int target = unscreen::targetCountry(h);
    parts_.target->setSprite(Map::CountryLeaderImageSprite(target));
    parts_.type->setSprite(UnitedNations::requestTypeImage(h.resolutionType));
    if (screenReaderOn())
        setSpoken(*parts_.listButton, shown(texts._BACK.InnerText() + " " + texts._united_nations_1.InnerText()));

    // The same majority test as in resolutionOutcomeFor; the two must stay alike, or the text
    // would contradict the sound and animation.
    const bool passed = h.resolutionYes > h.resolutionNo;
    const std::string counts = (passed ? texts._united_nations_54 : texts._united_nations_58).InnerText() + "\r\n" +
                               unscreen::countsLine(texts, h.resolutionYes, h.resolutionNo, h.resolutionAbstain) +
                               "\r\n" + texts._united_nations_57.InnerText() + "\r\n";
    // The result number of types 5 and 8 stands where the sender's rate was.
    const int result = h.resolutionSenderBribeCiv;
    // At most one effect line is added. Economic help and a trial need a result of at least 1,
    // while disarming and freeing a country need a passed resolution; in all other cases the line
    // stays empty and is left out below.
    std::string line;
    if (h.resolutionType == T::HelpEconomically && result >= 1)
        line = texts._united_nations_65.InnerText() + " " + unscreen::moneyText(texts, result) + "\r\n";
    else if (h.resolutionType == T::PutLeaderOnTrial && result >= 1)
        line = texts._united_nations_66.InnerText() + " " + Functions::getFormatedAmount(result) + "\r\n";
    else if (h.resolutionType == T::DisarmForbiddenWeapons && passed)
        line = texts._united_nations_67.InnerText() + "\r\n";
    else if (h.resolutionType == T::FreeHeldCountry && passed && target != 0)
        line = texts._united_nations_77.InnerText() + " " + std::to_string(target) + "\r\n";

    const std::string request = unscreen::requestLine(h, texts);
    if (!request.empty())
        unResultsText->setText(shown(request) + "\r\n" + shown(counts) + (line.empty() ? "" : "\r\n" + shown(line)));
    if (db().checkIfVotedToRequest(h.resolutionIDGet, h.PlayerIDX) >= 1)
        h.getUNVoteData(h.resolutionIDGet, h.PlayerIDX);
}

// Removes the old clones and records first, since otherwise a second showing would add its rows to
// those of the first.
void showGameUnitedNationsResolutionView::UpdatePanel() {
    Zimo_Handler& h = handler();
    kit().destroyClones();
    DataList.clear();
    const LanguageData& texts = language().getLanguageText();
    for (const auto& vote : db().getUNVotingData(h.resolutionIDGet)) {
        std::string voteText = " " + UnitedNations::requestTypeText3(vote->voteType);
        // A bribe is mentioned only with both an amount and a payer: 500 received from country 0
        // shows the vote alone.
        if (vote->bribeGot > 0 && vote->bribeFromCountryID > 0)
            voteText += "\r\n" + texts._united_nations_59.InnerText() + " " +
                        unscreen::moneyText(texts, vote->bribeGot) + " " + texts._united_nations_29.InnerText() + " " +
                        texts._GAMEDETX695.InnerText() + " " + Map::CountryText(vote->bribeFromCountryID);
        DataList.emplace_back(vote->countryID, Map::CountryLeaderImageSprite(vote->countryID),
                              shown(" " + Map::CountryText(vote->countryID)), shown(voteText),
                              UnitedNations::requestVoteTypeImage(vote->voteType));
    }
    const RowFill how{.accessible = screenReaderOn()};
    for (const GameUNVoteData& record : DataList)
        fillGameUNVoteRow(kit().cloneRow(*GameUNVoteItem_, *Container), record, how);
}

void showGameUnitedNationsResolutionView::showUnitedNations() { open(ScreenId::showGameUnitedNations); }

void showGameUnitedNationsResolutionView::showGameMenu() { open(ScreenId::menuSelectMain); }
