// The help card as a player meets it: each of the hundred cards shows its title, picture and
// message (the diplomacy cards with the target's name); a pair without a card keeps what the last
// card showed; Select performs the option where its caller would, the sound playing on; Back
// returns to the caller with the sound playing, Escape with it stopped.
#include "screens/popups/pop_option_information.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/scene/screen_table.h"
#include "screens/shared/help_cards.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/kind_of_game.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_services.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;

// Drives the help card through a small harness that starts a game, builds a new single-country
// setup and opens cards as a caller would. The caller, option and redirect are written into the
// handler, and from these the screen picks the card, decides whether Select is offered and finds
// its way back. The tests first check what is shown, for the whole table and for a pair without a
// card, and then the ways out by Select, Back and Escape. kTarget is the country whose name the
// diplomacy titles must carry.
constexpr int kTarget = countries::Oman;

// One Card is one running game. Opening several cards on the same object keeps what the screen
// last showed, which the test of a pair without a card needs; the Select test makes a new one for
// each case.
struct Card {
    GameDriver game;

    Card() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), countries::Syria, /*difficulty=*/2);
        // open() does not touch this field, so cards opened on one object share the same target.
        handler().DCountryID = kTarget;
    }
    Zimo_Handler& handler() { return game.handler(); }

    // Opens the card as its caller does: the caller shown, the pair written, the flag set, the
    // card shown and the caller hidden.
    void open(int caller, int option, int redirect = 0) {
        // Hides an earlier help card as well. Without that, activating it below would change
        // nothing when it is already open, and there would be no new showing.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().optionInformationScreen = caller;
        handler().optionInformationType = option;
        handler().redirectInformation = redirect;
        // The handler's fields and this flag are written before the activation, because the
        // showing reads them to choose the card.
        handler().popOptionInformationReloadOnce = true;
        game.screenObject(ScreenId::popOptionInformation).setActive(true);
        game.runFrames(1);
    }
    std::string title() { return game.textOf("popOptionInformation/popTitle"); }
    std::string message() { return game.textOf("popOptionInformation/popMessage"); }
    std::string picture() { return game.spriteOf("popOptionInformation/menuIcon"); }
    bool selectShown() { return game.isVisible("popOptionInformation/select_btn_option_information"); }
};

// Builds the expected text with the same composing and direction functions that belong to the
// cards. The large test thus checks that the right pieces reach the right label, not how the
// pieces are joined.
std::string composed(Card& c, const std::vector<CardPiece>& pieces) {
    const LanguageData& texts = c.game.context().language->getLanguageText();
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable,
                                            composeCardText(pieces, texts, Map::CountryText(kTarget)));
}

TEST(HelpCard, EveryCardShowsItsTitlePictureAndMessage) {
    Card c;
    // Goes through the table itself, so a card added to it is covered without a change here.
    for (const HelpCard& card : helpCards()) {
        SCOPED_TRACE(std::to_string(card.caller) + ", " + std::to_string(card.option));
        c.open(card.caller, card.option);
        ASSERT_TRUE(c.game.shows(ScreenId::popOptionInformation));
        EXPECT_EQ(c.title(), composed(c, card.title));
        EXPECT_EQ(c.message(), composed(c, card.message));
        EXPECT_EQ(c.picture(), "Sprites/drawable-xxxhdpi/" + std::string(card.picture));
        // The button must agree with the rule function for the same pair, so the screen and the
        // rule cannot drift apart.
        EXPECT_EQ(c.selectShown(), helpCardSelects(card.caller, card.option));
        EXPECT_EQ(c.game.textOf("popOptionInformation/closeButton"), "close");
        EXPECT_EQ(c.game.textOf("popOptionInformation/select_txt"), "select");
    }
}

TEST(HelpCard, ADiplomacyCardNamesTheTargetInItsTitle) {
    Card c;
    c.open(HelpCaller::Diplomacy, DiplomacyOperation::DeclareWar);
    // Spelled out as a literal key followed by the name, which checks the joining that composed()
    // takes for granted.
    EXPECT_EQ(c.title(), "GAMEDETX163 " + Map::CountryText(kTarget));
}

TEST(HelpCard, APairWithoutACardKeepsThePreviousCardWithSelectShown) {
    Card c;
    // A card without Select is opened first on purpose. Seeing the button afterwards proves that
    // the second opening switched it on, and that it was not merely left over.
    c.open(HelpCaller::ScenarioEditors, HelpOption::AllianceEditor);
    ASSERT_FALSE(c.selectShown());
    // Copies are taken now, because the next opening works on the same labels.
    const std::string title = c.title(), message = c.message(), picture = c.picture();
    // This pair has no card in the table, so the title, message and picture must stay, while the
    // button and its captions are still handled.
    c.open(HelpCaller::WarActions, 8);
    EXPECT_EQ(c.title(), title);
    EXPECT_EQ(c.message(), message);
    EXPECT_EQ(c.picture(), picture);
    EXPECT_TRUE(c.selectShown());
    EXPECT_EQ(c.game.textOf("popOptionInformation/closeButton"), "close");
    EXPECT_EQ(c.game.textOf("popOptionInformation/select_txt"), "select");
}

TEST(HelpCard, SelectPerformsTheOptionWhereItsCallerWouldWithTheSoundPlayingOn) {
    struct Case {
        const char* name;
        int caller, option, redirect;
        ScreenId target;
    };
    const Case cases[] = {
        {"spy mission", HelpCaller::SpyMissions, 7, 0, ScreenId::showGameSpyCenter},
        {"resolution", HelpCaller::UnitedNations, 4, 0, ScreenId::showGameUnitedNations},
        {"war action", HelpCaller::WarActions, WarAction::SeaPowerBattle, 0, ScreenId::showGameWarRoom},
        {"stop sea invasion", HelpCaller::WarActions, WarAction::StopSeaInvasion, 0, ScreenId::showGameWarRoom},
        {"diplomacy", HelpCaller::Diplomacy, 135, 0, ScreenId::showGameDiplomacyResults},
        {"scenario menu", HelpCaller::ScenarioEditors, 0, 0, ScreenId::showGameStartNewSinglePlayer},
        {"unknown caller", 0, 3, 0, ScreenId::showGameMainScreen},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new game for each case, since Select changes the handler and the screens, and the
        // checks below would otherwise see the traces of the case before.
        Card c;
        c.handler().typeOfGamePlaying = KindOfGame::SinglePlayer;
        // Any value but 0 would do. The scenario case expects 0 after Select, which proves
        // something only if the field started out different.
        c.handler().gameScenario = 24;
        // A player reaches the resolution types through the United Nations screen, whose first
        // showing of a run clears the proposal.
        if (k.caller == HelpCaller::UnitedNations) c.game.screenObject(ScreenId::showGameUnitedNations).setActive(true);
        c.open(k.caller, k.option, k.redirect);
        c.game.fakes().sound->play("menu.ogg", true);
        // Counted after the card is open and the sound is playing, so stops made while opening do
        // not matter.
        const int stops = c.game.fakes().sound->stops;
        // Asserted, because the checks that follow mean nothing if the button was not there to
        // press.
        ASSERT_TRUE(c.game.pressButton("popOptionInformation/select_btn_option_information"));
        EXPECT_EQ(c.game.shownScreens(), std::vector<ScreenId>{k.target});
        EXPECT_EQ(c.game.fakes().sound->stops, stops) << "the sound plays on";
        const Zimo_Handler& h = c.handler();
        // The target screen alone does not show that the option was performed, so each caller's
        // own fields in the handler are checked too.
        switch (k.caller) {
            case HelpCaller::SpyMissions: EXPECT_EQ(h.selectedMission, k.option); break;
            case HelpCaller::UnitedNations:
                EXPECT_EQ(h.selectedUNType, k.option);
                // Choosing a resolution must also set its price and the flag below, not just the
                // type.
                EXPECT_EQ(h.totalPrice, 100);
                EXPECT_TRUE(h.selectedUNTypeOP);
                break;
            case HelpCaller::WarActions:
                EXPECT_EQ(h.selectedMission, k.option);
                // Both war cases open the same screen; this field tells them apart, with 1 for
                // StopSeaInvasion and 0 for SeaPowerBattle.
                EXPECT_EQ(h.stopSeaInvasion, k.option == WarAction::StopSeaInvasion ? 1 : 0);
                break;
            case HelpCaller::Diplomacy:
                // The menu was shown again and performed the money share.
                EXPECT_GE(c.game.screen<Screen>(ScreenId::menuSelectDiplomacyAction).refreshCount(), 1);
                // The single option 135 has to come out as two values, SendMoney as the operation
                // and 35 as the aid level.
                EXPECT_EQ(h.relationsSelected, DiplomacyOperation::SendMoney);
                EXPECT_EQ(h.sendAidLevel, 35);
                break;
            case HelpCaller::ScenarioEditors: EXPECT_EQ(h.gameScenario, 0) << "the scenario menu chose it"; break;
            // The unknown caller has no fields to check. It must only end on the main screen.
            default: break;
        }
        EXPECT_GE(c.game.screen<Screen>(k.target).refreshCount(), 1) << "opened with its flag";
    }
}

TEST(HelpCard, TheEditorsAndScreensCardsOfferNoSelect) {
    Card c;
    // Counts through the caller constants, so it relies on CreateOnlineWorld to WorldMissions
    // having consecutive values with no other kind of caller in between.
    for (int caller = HelpCaller::CreateOnlineWorld; caller <= HelpCaller::WorldMissions; ++caller) {
        c.open(caller, 0);
        EXPECT_FALSE(c.selectShown()) << caller;
        // Pressing must fail as well, so a button that is merely out of sight but still works
        // would be caught.
        EXPECT_FALSE(c.game.pressButton("popOptionInformation/select_btn_option_information"));
    }
    // The same caller offers Select for option 0, the scenario menu. The option decides here, not
    // the caller alone.
    c.open(HelpCaller::ScenarioEditors, HelpOption::RelationsEditor, 3);
    EXPECT_FALSE(c.selectShown());
}

TEST(HelpCard, BackAndEscapeReturnToTheCallerEscapeStoppingTheSound) {
    struct Case {
        int caller, redirect;
        ScreenId target;
    };
    // The scenario editors appear three times with the same caller and option, because their way
    // back is chosen by the redirect. The last row uses a caller without a screen of its own,
    // which falls back to the main screen.
    const Case cases[] = {
        {HelpCaller::SpyMissions, 0, ScreenId::menuSelectSpyMission},
        {HelpCaller::UnitedNations, 0, ScreenId::menuSelectUNAction},
        {HelpCaller::WarActions, 0, ScreenId::menuSelectWarAction},
        {HelpCaller::Diplomacy, 0, ScreenId::menuSelectDiplomacyAction},
        {HelpCaller::ScenarioEditors, HelpRedirect::AllianceEditor, ScreenId::showGameAllianceMain},
        {HelpCaller::ScenarioEditors, HelpRedirect::RelationsEditor, ScreenId::showGameCustomScenarioRelationsMain},
        {HelpCaller::ScenarioEditors, 0, ScreenId::menuSelectScenario},
        {HelpCaller::CreateOnlineWorld, 0, ScreenId::showGameMultiplayerOnlineCreateWorld},
        {HelpCaller::OnlineProfile, 0, ScreenId::popMultiplayerCheckPlayerInfo},
        {HelpCaller::OnlineNotifications, 0, ScreenId::menuSelectMultiplayerNotifications},
        {HelpCaller::WorldMissions, 0, ScreenId::showGameWorldMissions},
        {12, 0, ScreenId::showGameMainScreen},
    };
    // Shared by all cases, which works because open() hides whatever the case before has left
    // showing.
    Card c;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(screenName(k.target)));
        c.open(k.caller, 0, k.redirect);
        c.game.fakes().sound->play("menu.ogg", true);
        int stops = c.game.fakes().sound->stops;
        ASSERT_TRUE(c.game.pressButton("popOptionInformation/ExitIcon"));
        EXPECT_EQ(c.game.shownScreens(), std::vector<ScreenId>{k.target});
        EXPECT_EQ(c.game.fakes().sound->stops, stops) << "Back keeps the sound";

        // Back has closed the card, so it is opened again with the same values before Escape is
        // tried.
        c.open(k.caller, 0, k.redirect);
        c.game.fakes().sound->play("menu.ogg", true);
        stops = c.game.fakes().sound->stops;
        c.game.press(engine::Key::Escape);
        EXPECT_EQ(c.game.shownScreens(), std::vector<ScreenId>{k.target});
        // Asks for at least one stop and not for an exact number, which leaves the opened screen
        // free to stop the sound too.
        EXPECT_GT(c.game.fakes().sound->stops, stops) << "Escape stops the sound";
    }
}

TEST(HelpCard, EachShowingStartsWithTheMessageAtItsTop) {
    Card c;
    c.open(HelpCaller::OnlineProfile, 0);
    engine::GameObject& content = c.game.object("popOptionInformation/scrollViewCheck/Viewport/Content");
    // Imitates a player who has scrolled down. The same card is then opened again, so the reset
    // must come from the showing and not from a change of text.
    content.rect().anchoredPosition = {0.0f, 400.0f};
    c.open(HelpCaller::OnlineProfile, 0);
    // The reference taken before still serves here, because reopening hides and shows the same
    // object and does not create a new one.
    EXPECT_EQ(content.rect().anchoredPosition.y, 0.0f);
}

}  // namespace
