/*
 * Lets the player vote on the resolution named by resolutionIDGet, or reports that there is none.
 * whenShown arms the state that refresh and sendVote depend on; refresh then fills in the request,
 * hides the buttons if the player's vote is already stored and states the bribes. A missing
 * resolution is noticed in refresh but reported by everyFrame. An accepted vote leads straight to
 * the resolution view.
 */
#include "screens/spy_un/show_game_united_nations_votes.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/un/un.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_screen_parts.h"
#include "screens/spy_un/un_vote.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {
constexpr float kRequestHeight = 260.0f, kVoteRowHeight = 260.0f;
}  // namespace

void showGameUnitedNationsVotes::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    const unscreen::Page page = unscreen::buildPage(
        kit, gameObject(), "VoteView", [this] { showGameMenu(); }, [this] { showUnitedNations(); }, true);
    const unscreen::Pictures pictures = unscreen::buildPictures(kit, page.content, gameObject(), engine());
    parts_ = unscreen::keptParts(page, pictures);

    unRequestText = &kit.text(page.content, "unRequestText", &LanguageData::_united_nations_33, th.body);
    unRequestText->gameObject().rect().topBand(kRequestHeight);
    fittedText(*unRequestText, th.body, engine::TextAlignment::MiddleCenter, true);

    // Yes, No and Abstain side by side; the first two carry the bribe on offer under their word.
    engine::GameObject& row = page.content.createChild("vote_tr");
    row.rect().topBand(kVoteRowHeight);
    vote_tr = &row;
    struct Choice {
        const char* name;
        const char* textName;
        int vote;
    };
    // Each button hands its own vote value to sendVote, so the order here sets only the place on
    // the screen.
    const Choice choices[] = {{"vote_yes", "vote_yes_txt", VoteType::For},
                              {"vote_no", "vote_no_txt", VoteType::Against},
                              {"vote_abstain", "vote_abstain_txt", VoteType::Abstain}};
    constexpr float share = 1.0f / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const Choice& c = choices[i];
        // All three buttons start with the same text. The callback gets the vote as an argument
        // and captures only the screen, because this table is gone once the layout is built.
        engine::Button& button = kit.button(
            row, c.name, &LanguageData::_united_nations_41, [this](int v) { sendVote(v); }, c.vote);
        engine::RectTransform& r = button.gameObject().rect();
        r.stretch(th.spacing * 0.5f, th.spacing, th.spacing * 0.5f, th.spacing);
        // Gives each button a third of the row: the middle one, with i = 1, runs from 1/3 to 2/3
        // of the width.
        r.anchorMin = {share * static_cast<float>(i), 0.0f};
        r.anchorMax = {share * static_cast<float>(i + 1), 1.0f};
        engine::Text& label = *button.label();
        label.gameObject().setName(c.textName);
        fittedText(label, th.body, engine::TextAlignment::MiddleCenter, true);
        // Only Yes and No are kept, as refresh rewrites their words and bribes; Abstain keeps the
        // text it was built with.
        if (c.vote == VoteType::For) {
            voteYes = &button.gameObject();
            vote_yes_txt = &label;
        } else if (c.vote == VoteType::Against) {
            voteNo = &button.gameObject();
            vote_no_txt = &label;
        }
    }
    kit.followsDirection(row);
}

// Must run before refresh: while showErrorOnce is still false, refresh takes the branch for a
// missing resolution and deletes the assembly's records.
void showGameUnitedNationsVotes::whenShown() {
    parts_.content->rect().anchoredPosition = {0.0f, 0.0f};
    clearErrorCodes();
    showErrorOnce = true;
    allowToVote = true;
    missingResolution_ = false;
    startRoutine(SoundManager::PlaySoundThread(Sound::getUNSoundByOP(UnScene::WaitingForVote), true));
    // Without a resolution the animation is left alone, as refresh is about to turn to the error
    // instead.
    if (handler().resolutionIDGet > 0)
        parts_.player->gifData =
            parts_.sheets->firstContaining(Animations::GetUNGifByOP_Large(UnScene::WaitingForVote));
    handler().showScreenNumber = ScreenNumber::UnitedNationsVotes;
}

void showGameUnitedNationsVotes::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    if (h.resolutionIDGet < 1 || !showErrorOnce) {
        // Without a resolution to vote on the assembly's records can't be trusted: start them over.
        db().deleteAllFromUN();
        stopSound();
        showErrorOnce = false;
        // Reported on the next frame: the refresh runs inside the showing, which must finish first.
        missingResolution_ = true;
        // Leaves before any record is read, so pictures and texts stay as they were behind the
        // error.
        return;
    }
    h.getUNResolutionData(2, h.resolutionIDGet);
    h.getPlayingCountryData();
    parts_.menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    const bool reader = screenReaderOn();
    if (reader)
        setSpoken(*parts_.listButton, shown(texts._BACK.InnerText() + " " + texts._united_nations_1.InnerText()));

    const int target = unscreen::targetCountry(h);
    parts_.target->setSprite(Map::CountryLeaderImageSprite(target));
    parts_.type->setSprite(UnitedNations::requestTypeImage(h.resolutionType));

    // One stored vote is enough to hide the whole row, so the player can't vote twice from here.
    // The vote is then loaded, because the request text below ends with it.
    const bool voted = db().checkIfVotedToRequest(h.resolutionIDGet, h.PlayerIDX) >= 1;
    vote_tr->setActive(!voted);
    if (voted) h.getUNVoteData(h.resolutionIDGet, h.PlayerIDX);

    std::string request = unscreen::requestLine(h, texts);
    if (!request.empty()) {
        if (voted) request += "\r\n" + UnitedNations::requestTypeText2(h.voteType);
        unRequestText->setText(shown(request));
    }

    // Both amounts are worked out even when no bribe is offered; the condition below decides only
    // whether they are shown.
    bribeMoneyGetYES = un_vote::bribeMoneyGetYES(h);
    bribeMoneyGetNO = un_vote::bribeMoneyGetNO(h);
    // A bribe is offered only to a country that is neither side, and never to free a country.
    const bool offered = h.PlayerIDX != h.unSenderID && h.PlayerIDX != h.unTargetID &&
                         h.resolutionType != ResolutionType::FreeHeldCountry;
    // Builds a button's text: the vote word alone, or with the amount beneath it when a bribe is
    // offered and is at least 1. A bribe of 0 adds no line.
    auto voteText = [&](const LanguageText& word, int bribe) {
        std::string text = texts._united_nations_52.InnerText() + " " + word.InnerText();
        if (offered && bribe >= 1)
            text += "\r\n" + texts._united_nations_51.InnerText() + "\r\n " + unscreen::moneyText(texts, bribe);
        return text;
    };
    const std::string yes = voteText(texts._MULTIPL93, bribeMoneyGetYES);
    const std::string no = voteText(texts._MULTIPL94, bribeMoneyGetNO);
    vote_yes_txt->setText(shown(yes));
    vote_no_txt->setText(shown(no));
    // The spoken text is the same string as the visible one, so a screen reader user hears the
    // bribe too.
    if (reader) {
        setSpoken(*voteYes, shown(yes));
        setSpoken(*voteNo, shown(no));
    }
}

// The flag is cleared before reporting, so one failed refresh gives one pop-up and not one on
// every frame.
void showGameUnitedNationsVotes::everyFrame() {
    if (!missingResolution_) return;
    missingResolution_ = false;
    report(ErrorMessageCode::NoResolution, ErrorReturnCode::UnitedNations, false);
}

// A refusal opens a pop-up that leads back to this screen and lets the sound play on. Only an
// accepted vote reaches the resolution view, which finds the resolution through the unchanged
// handler.
void showGameUnitedNationsVotes::sendVote(int voteGet) {
    const int refusal = un_vote::sendVote(handler(), voteGet, allowToVote);
    if (refusal != ErrorMessageCode::None) {
        report(refusal, ErrorReturnCode::UnitedNationsVotes, true);
        return;
    }
    open(ScreenId::showGameUnitedNationsResolutionView);
}

void showGameUnitedNationsVotes::report(int message, int returnScreen, bool keepSound) {
    showErrorMessage({message, returnScreen}, {.stopSound = !keepSound});
}

void showGameUnitedNationsVotes::showUnitedNations() { open(ScreenId::showGameUnitedNations); }

void showGameUnitedNationsVotes::showGameMenu() { open(ScreenId::menuSelectMain); }
