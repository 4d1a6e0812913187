/*
 * Lets the player answer a proposal recorded in the relations news. Refresh hides the answer
 * buttons, loads the record chosen by the handler's newID and shows the answers that fit its kind
 * of proposal. A click looks up the answer, applies it to the record and opens the relations news
 * page, which then plays the matching sound. The fields loaded from the record are shared state:
 * the click uses them without reading the record again.
 */
#include "screens/diplomacy/menu_select_diplomacy_news.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/diplomacy/proposal_answers.h"
#include "screens/news/relations_news_items.h"
#include "screens/news/show_game_news_relations.h"
#include "state/database.h"
#include "state/zimo_handler.h"

// Gives the record, the chosen answer and the last update defined values of 0 before a record is
// loaded.
menuSelectDiplomacyNews::menuSelectDiplomacyNews(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
    RNewsID = RNewsPrimaryID = RNewsTargetID = RNewsRelationsOP = RNewsBeforeOP = RelationsTurnNumber = 0;
    opRelationsImprove = opCeaseFireData = opThreatenData = 0;
    CeaseFireData = RelationsOP = relationsSelected = 0;
    rurNewsID = rurIDX = rurIDY = rurRelationsOP = rurRelationsBefore = rurCeaseFireData = 0;
}

// Makes a button for each possible answer to any kind of proposal; which of them are seen is
// decided when a record is loaded.
void menuSelectDiplomacyNews::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_select, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    menuTitle = &frame.title;
    auto menu = kit.menu(frame.body, "scrollViewCheck");
    for (const ProposalAnswer& answer : proposalAnswers()) {
        // Action types count from 1 and the arrays from 0, so action type 3 is kept at index 2. A
        // type must therefore lie between 1 and the arrays' size.
        const std::size_t i = static_cast<std::size_t>(answer.actionType - 1);
        engine::Button& button = kit.menuItem(
            menu, "RelationsOptions" + std::to_string(answer.actionType), answer.verb,
            [this](int actionType) { selectDiplomacyAction(actionType); }, answer.actionType);
        button.label()->gameObject().setName("OptionText" + std::to_string(answer.actionType));
        RelationsOptions[i] = &button.gameObject();
        OptionText[i] = button.label();
    }
}

// The order matters: the buttons are labelled and hidden and the old answer is cleared before the
// record is loaded, because loading switches the fitting buttons back on.
void menuSelectDiplomacyNews::refresh(const LanguageData& texts) {
    menuTitle->setText(shown(texts._select.InnerText() + " " + texts._relations.InnerText()));
    for (const ProposalAnswer& answer : proposalAnswers()) {
        const std::size_t i = static_cast<std::size_t>(answer.actionType - 1);
        const std::string label = shown((texts.*answer.verb).InnerText() + " " + (texts.*answer.subject).InnerText());
        OptionText[i]->setText(label);
        if (screenReaderOn()) setSpoken(*RelationsOptions[i], label);
        // Without this, answers to a proposal viewed earlier would stay visible beside those of
        // the new one.
        RelationsOptions[i]->setActive(false);
    }
    opCeaseFireData = 0;
    CeaseFireData = 0;
    RelationsOP = 0;
    relationsSelected = 0;
    loadRecord();
}

// Copies the record into the fields and shows its answers. If no row is found, the buttons stay
// hidden; if there were several, the fields would keep the last one.
void menuSelectDiplomacyNews::loadRecord() {
    for (const auto& record : db().getRelationsNewsID(handler().newID)) {
        RNewsID = record->RelationsID;
        RNewsPrimaryID = record->PrimaryRPlayerID;
        RNewsTargetID = record->TargetRPlayerID;
        RNewsRelationsOP = record->RelationsOP;
        RNewsBeforeOP = record->RelationsBeforeOP;
        RelationsTurnNumber = record->RelationsTurnNumber;
        // The record's data holds three values by position: the relations improvement, the
        // cease-fire data and the threat data.
        opRelationsImprove = relationsnews::dataAt(*record, 0);
        opCeaseFireData = relationsnews::dataAt(*record, 1);
        opThreatenData = relationsnews::dataAt(*record, 2);
        // A record whose proposal is not open is still copied into the fields, but it gets no
        // buttons.
        if (!isOpenProposal(opCeaseFireData)) continue;
        for (const ProposalAnswer& answer : proposalAnswers())
            if (answer.kind == opCeaseFireData)
                RelationsOptions[static_cast<std::size_t>(answer.actionType - 1)]->setActive(true);
    }
}

// Matches the click against the loaded proposal, so a button's action type alone is not enough to
// change anything.
void menuSelectDiplomacyNews::selectDiplomacyAction(int actionType) {
    const ProposalAnswer* answer = matchingAnswer(actionType, opCeaseFireData);
    // Only the open proposal's two answers are offered; any other leaves the record as it is.
    if (answer == nullptr) return;
    // The answer is kept in fields before the update, since the update overwrites opCeaseFireData,
    // the value the match was made on.
    CeaseFireData = answer->ceaseFireData;
    RelationsOP = answer->relationsOP;
    relationsSelected = answer->relationsSelected;
    // This opens the news page, so it must come before the sound is started on that page.
    RelationsUpdate(RNewsID, RNewsPrimaryID, RNewsTargetID, RelationsOP, RNewsBeforeOP, CeaseFireData);
    // The menu is hidden by now: the news page it opened plays the answer's sound.
    screen<showGameNewsRelations>(ScreenId::showGameNewsRelations)
        .startRoutine(SoundManager::PlaySoundThread(Sound::GetRelationsSoundByOP(relationsSelected), false));
}

// Keeps a copy of its arguments in the rur fields, applies the answer with them and takes over the
// outcome. The arguments are passed by value, so overwriting the op fields cannot alter them
// midway.
void menuSelectDiplomacyNews::RelationsUpdate(int rNewsID, int rIDX, int rIDY, int rRelationsOP, int rRelationsBefore,
                                              int rCeaseFireData) {
    rurNewsID = rNewsID;
    rurIDX = rIDX;
    rurIDY = rIDY;
    rurRelationsOP = rRelationsOP;
    rurRelationsBefore = rRelationsBefore;
    rurCeaseFireData = rCeaseFireData;
    const ProposalAnswerOutcome outcome = applyProposalAnswer(
        handler(), {rurNewsID, rurIDX, rurIDY, rurRelationsOP, rurRelationsBefore, rurCeaseFireData});
    // These replace the values loaded from the record, so from here on the fields describe the
    // result of the answer and not the proposal.
    checkIfHumanAction = outcome.checkIfHumanAction;
    opRelationsImprove = outcome.opRelationsImprove;
    opCeaseFireData = outcome.opCeaseFireData;
    opThreatenData = outcome.opThreatenData;

    // The page opens whatever the outcome was; no value of it is checked here.
    open<showGameNewsRelations>({.applyRegion = true});
}

// Leaves without answering, so the record is not changed.
void menuSelectDiplomacyNews::goBackToScreen() { open(ScreenId::showGameNewsRelations); }
