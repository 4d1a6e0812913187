/*
 * Lists the resolutions and leads from each to its result, its vote or the counter-bribe. Showing
 * the screen raises a flag, and the next frame rebuilds the rows from the database and refreshes
 * the rest. The refresh alone leaves the rows as they are. A row's caption and the screen its
 * button opens are decided separately by the same conditions, so the two places have to change
 * together.
 */
#include "screens/spy_un/show_game_united_nations_list.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "rules/un/un.h"
#include "screens/base/fitted_text.h"
#include "screens/spy_un/un_screen_parts.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "world/map.h"

void showGameUnitedNationsList::buildLayout(ScreenKit& kit) {
    // The title joins two keys: the refresh sets it.
    const unscreen::Page page = unscreen::buildPage(
        kit, gameObject(), "ListView", [this] { showGameMenu(); }, [this] { showUnitedNations(); }, false);
    title = &page.title;
    imageViewTop = &page.imageViewTop;
    menuIcon = &page.menuIcon;
    un_commit_text = &page.commitText;
    page.content.setName("Container");
    Container = &page.content;
    // The item is built once as a pattern among the page's templates; rebuildRows clones it into
    // the container for each record.
    UnitedNationRequestItem_ = &UnitedNationRequestItem::buildTemplate(kit, page.templates);
    kit.followsDirection(*UnitedNationRequestItem_);
}

void showGameUnitedNationsList::whenShown() {
    handler().addBribe = 0;
    startRoutine(SoundManager::PlaySoundThread(Sound::getUNSoundByOP(UnScene::Entering), true));
    // Requests a rebuild at each showing, so a vote cast since the last one appears in the rows.
    updateData = true;
    handler().showScreenNumber = ScreenNumber::UnitedNationsList;
}

void showGameUnitedNationsList::everyFrame() {
    if (!updateData) return;
    // Lowered before the work starts, so one request leads to one rebuild and a request made
    // during it would still be served on the next frame.
    updateData = false;
    rebuildRows();
    refreshNow();
}

void showGameUnitedNationsList::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getUNResolutionData(2, h.resolutionIDGet);
    h.getPlayingCountryData();
    menuIcon->setSprite(Map::CountryLeaderImageSprite(h.PlayerIDX));
    title->setText(shown(texts._united_nations_1.InnerText() + " - " + texts._united_nations_60.InnerText()));
    // With no resolution in the table the line says so through its own text; from one upwards it
    // is the introduction the United Nations screen uses.
    un_commit_text->setText(shown(texts, db().checkUNResolutionsTable() < 1 ? &LanguageData::_united_nations_61
                                                                            : &LanguageData::_united_nations_33));
}

void showGameUnitedNationsList::rebuildRows() {
    Zimo_Handler& h = handler();
    // The old copies go before the new records are gathered; otherwise the list would grow by a
    // full set at each rebuild.
    kit().destroyClones();
    DataList.clear();
    const LanguageData& texts = language().getLanguageText();
    h.getPlayingCountryData();
    for (const auto& r : db().getAllUNResolutionsData()) {
        // A country id or the code of a held country, told apart by their range; anything else
        // names nobody and is not listed.
        int named = 0;
        if (countries::isCountry(r->targetID))
            named = r->targetID;
        else if (countries::isCountry(Map::ReverseOwnership(r->targetID)))
            named = Map::ReverseOwnership(r->targetID);
        if (named == 0) continue;
        std::string request = " " + texts._thecountry.InnerText() + " " + Map::CountryText(r->senderID) + " " +
                              texts._united_nations_50.InnerText() + "\r\n" +
                              UnitedNations::requestTypeText1(r->resolutionType) + " " + Map::CountryText(named) +
                              "\r\n";
        const bool voted = db().checkIfVotedToRequest(r->resolutionID, h.PlayerIDX) != 0;
        if (voted) {
            // Loads the player's vote on this resolution into the handler, and must come before
            // voteType is read, which would otherwise belong to the row before.
            h.getUNVoteData(r->resolutionID, h.PlayerIDX);
            request += UnitedNations::requestTypeText2(h.voteType) + " - (" +
                       UnitedNations::requestTypeText4(r->resolutionYes, r->resolutionNo) + ") \r\n";
        }
        request += unscreen::countsLine(texts, r->resolutionYes, r->resolutionNo, r->resolutionAbstain);

        // One of three captions: the results once the player has voted, the counter-bribe if the
        // player is the target and has put up no bribe, and the vote in the remaining cases.
        std::string vote = " ";
        if (voted)
            vote += texts._united_nations_62.InnerText();
        else if (r->targetID == h.PlayerIDX && r->resolutionType != ResolutionType::FreeHeldCountry &&
                 r->resolutionTargetBribe == 0 && r->resolutionTargetBribeCiv == 0)
            vote += texts._united_nations_76.InnerText();
        else
            vote += texts._united_nations_52.InnerText();

        DataList.emplace_back(r->resolutionID, UnitedNations::requestStatusImage(r->resolutionStatus),
                              Map::CountryLeaderImageSprite(named), UnitedNations::requestTypeImage(r->resolutionType),
                              shown(request), shown(vote));
    }
    const RowFill how{.accessible = screenReaderOn()};
    for (const UnitedNationRequestData& record : DataList) {
        engine::GameObject& copy = kit().cloneRow(*UnitedNationRequestItem_, *Container);
        fillUnitedNationRequestRow(copy, record, how);
        // The id is copied into the handler of the press, so the button doesn't depend on
        // DataList, which the next rebuild clears.
        const int id = record.RequestID;
        rowElement(copy, kUnitedNationRequestVote).getComponent<engine::Button>()->onClick([this, id] {
            selectVoteOrResults(id);
        });
    }
}

// Decides from the database again and not from the row, then leaves the chosen id in the handler
// for the screen it opens.
void showGameUnitedNationsList::selectVoteOrResults(int requestID) {
    Zimo_Handler& h = handler();
    h.resolutionIDGet = requestID;
    h.GetPlayerID = h.PlayerIDX;
    if (db().checkIfVotedToRequest(h.resolutionIDGet, h.GetPlayerID) != 0) {
        open(ScreenId::showGameUnitedNationsResolutionView);
        return;
    }
    // Fills the target, type and bribe fields tested next; before this call they may describe
    // another resolution.
    h.getUNResolutionData(2, h.resolutionIDGet);
    // The reverse of the caption's counter-bribe test: a single failing condition is enough to go
    // straight to the vote. A player who is the target and has already put up a pool of 50, for
    // example, votes at once.
    if (h.unTargetID != h.PlayerIDX || h.resolutionType == ResolutionType::FreeHeldCountry ||
        h.resolutionTargetBribe != 0 || h.resolutionTargetBribeCiv != 0) {
        open(ScreenId::showGameUnitedNationsVotes);
        return;
    }
    // The player is the target and hasn't answered: the counter-bribe first.
    h.addBribe = 1;
    open(ScreenId::menuUnitedNationsBribePool);
}

void showGameUnitedNationsList::showGameMenu() { open(ScreenId::menuSelectMain); }

// While a resolution awaits its vote, that screen opens this list again in its own place.
void showGameUnitedNationsList::showUnitedNations() { open(ScreenId::showGameUnitedNations); }
