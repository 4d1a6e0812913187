// The help card table on its own: one card for each of its hundred pairs, every key in every
// language and every picture shipped, the lookup by pair (by caller alone for the screens), which
// cards offer Select, and how the pieces of a card join.
#include "screens/shared/help_cards.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/resources/resources.h"
#include "screens/base/screen_context.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/spy_result.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "support/fakes/recording_log.h"
#include "support/game_driver.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;

TEST(HelpCards, TheTableHoldsOneHundredCardsEachForItsOwnPair) {
    EXPECT_EQ(helpCards().size(), 100u);
    // insert() reports false in its second member when the pair is already there, so a duplicate
    // card fails with its own caller and option in the message.
    std::set<std::pair<int, int>> pairs;
    std::map<int, int> perCaller;
    for (const HelpCard& card : helpCards()) {
        EXPECT_TRUE(pairs.insert({card.caller, card.option}).second) << card.caller << ", " << card.option;
        ++perCaller[card.caller];
        EXPECT_FALSE(card.title.empty()) << card.caller << ", " << card.option;
        EXPECT_FALSE(card.message.empty()) << card.caller << ", " << card.option;
    }
    // The counts add up to the hundred: 18 + 10 + 36 + 30 + 2 and four single cards. Comparing
    // whole maps also catches a card filed under a caller that is not in this list.
    const std::map<int, int> expected{
        {HelpCaller::SpyMissions, 18},  {HelpCaller::UnitedNations, 10},      {HelpCaller::WarActions, 36},
        {HelpCaller::Diplomacy, 30},    {HelpCaller::ScenarioEditors, 2},     {HelpCaller::CreateOnlineWorld, 1},
        {HelpCaller::OnlineProfile, 1}, {HelpCaller::OnlineNotifications, 1}, {HelpCaller::WorldMissions, 1}};
    EXPECT_EQ(perCaller, expected);
}

TEST(HelpCards, EveryKeyIsInEveryLanguageAndEveryPictureIsShipped) {
    GameDriver game;
    game.start();
    const Language& language = *game.context().language;
    engine::testing::RecordingLog log;
    // Reads the pictures from the source assets, so a card naming a picture that is not there
    // fails even though the table itself is valid.
    engine::Resources resources{KESTRION_SOURCE_ASSETS, log};
    for (const HelpCard& card : helpCards()) {
        SCOPED_TRACE(std::to_string(card.caller) + ", " + std::to_string(card.option));
        EXPECT_NE(resources.sprite("Sprites/drawable-xxxhdpi/" + std::string(card.picture)), nullptr) << card.picture;
        // Title and message are both lists of pieces, so the loop goes over pointers to the two
        // and checks them alike without copying them.
        for (const auto* pieces : {&card.title, &card.message})
            for (const CardPiece& piece : *pieces) {
                // Separators and the target's name carry no language key, so there is nothing to
                // look up for them.
                if (piece.kind != CardPiece::Kind::Key) continue;
                // The key is a member pointer into the language data, so the same piece can be
                // tested against each language in turn. The id in the failure text tells which one
                // lacks the entry.
                for (std::size_t id = 0; id < language.language.size(); ++id)
                    EXPECT_TRUE((language.language[id].languageData.*piece.key).hasNode()) << "language " << id;
            }
    }
}

TEST(HelpCards, APairFindsItsCardAndTheScreensAreFoundByCallerAlone) {
    // Holds a pair and the picture of the card it should find. The picture identifies the card
    // without repeating its texts.
    struct Case {
        int caller, option;
        const char* picture;  // nullptr: no card
    };
    // The first five callers need an exact option: WarActions with 8 finds nothing. The last four
    // ignore it, so OnlineProfile finds its card with 7 and WorldMissions with 3. Callers 0 and 10
    // lie outside the known range on either side.
    const Case cases[] = {
        {HelpCaller::SpyMissions, SpyMission::MilitaryIntelligence, "spy1"},
        {HelpCaller::SpyMissions, SpyMission::CyberAttack, "spy_cyber_attack"},
        {HelpCaller::SpyMissions, 19, nullptr},
        {HelpCaller::UnitedNations, ResolutionType::FreeHeldCountry, "un_we_demand_to_give_freedom"},
        {HelpCaller::UnitedNations, 11, nullptr},
        {HelpCaller::WarActions, WarAction::StopSeaInvasion, "war_sea_invade"},
        {HelpCaller::WarActions, WarAction::SwarmOfAttackDrones, "war_drones_attack"},
        {HelpCaller::WarActions, 8, nullptr},
        {HelpCaller::WarActions, WarAction::TotalWar, nullptr},
        {HelpCaller::Diplomacy, DiplomacyOperation::CeaseFire, "relations_warf"},
        {HelpCaller::Diplomacy, 200, "relations_give"},
        {HelpCaller::Diplomacy, DiplomacyOperation::SendMoney, nullptr},
        {HelpCaller::ScenarioEditors, HelpOption::AllianceEditor, "flagleaderred"},
        {HelpCaller::ScenarioEditors, HelpOption::RelationsEditor, "flagleaderred"},
        {HelpCaller::ScenarioEditors, 102, nullptr},
        {HelpCaller::ScenarioEditors, 0, nullptr},
        {HelpCaller::CreateOnlineWorld, 0, "icon_multiplayer_create"},
        {HelpCaller::OnlineProfile, 7, "icon_multiplayer_view"},
        {HelpCaller::OnlineNotifications, 0, "icon_envelope_send"},
        {HelpCaller::WorldMissions, 3, "icon_missions"},
        {0, 0, nullptr},
        {10, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caller) + ", " + std::to_string(c.option));
        const HelpCard* card = findHelpCard(c.caller, c.option);
        if (!c.picture) {
            EXPECT_EQ(card, nullptr);
            continue;
        }
        // An assertion, not an expectation, because the line after it dereferences the card.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->picture, c.picture);
    }
}

TEST(HelpCards, SelectIsOfferedForEveryPairButTheEditorsAndTheScreens) {
    // The answer does not depend on a card being found: WarActions with 8 and caller 0 have none
    // and still offer Select. For the editors the exact pair counts, so option 0 gives true, while
    // a screen's caller gives false with any option tried here, such as 4.
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{HelpCaller::SpyMissions, SpyMission::StealMoney}, true},
        {{HelpCaller::WarActions, 8}, true},  // without a card too
        {{HelpCaller::Diplomacy, 150}, true},
        {{HelpCaller::ScenarioEditors, HelpOption::AllianceEditor}, false},
        {{HelpCaller::ScenarioEditors, HelpOption::RelationsEditor}, false},
        {{HelpCaller::ScenarioEditors, 0}, true},
        {{HelpCaller::CreateOnlineWorld, 0}, false},
        {{HelpCaller::OnlineProfile, 0}, false},
        {{HelpCaller::OnlineNotifications, 4}, false},
        {{HelpCaller::WorldMissions, 0}, false},
        {{0, 0}, true},
    };
    for (const auto& [pair, selects] : cases)
        EXPECT_EQ(helpCardSelects(pair.first, pair.second), selects) << pair.first << ", " << pair.second;
}

TEST(HelpCards, PiecesJoinWithTheirSeparatorsAndTheTargetsName) {
    GameDriver game;
    // With KeyNames each text is normally its own key, so the expected strings below show which
    // keys a card uses and in what order, independent of any translation.
    game.start(GameDriver::Texts::KeyNames);
    const LanguageData& texts = game.context().language->getLanguageText();
    // Composes with a fixed target name. The card is used without a null check, so these helpers
    // may be called only with pairs that have a card.
    auto title = [&](int caller, int option) {
        return composeCardText(findHelpCard(caller, option)->title, texts, "Oman");
    };
    auto message = [&](int caller, int option) {
        return composeCardText(findHelpCard(caller, option)->message, texts, "Oman");
    };
    EXPECT_EQ(message(HelpCaller::SpyMissions, SpyMission::MilitaryIntelligence),
              "spy_mission1\r\nGAMEUPDATE1058\r\nGAMEUPDATE1059\r\nGAMEUPDATE1060");
    EXPECT_EQ(title(HelpCaller::SpyMissions, SpyMission::EncourageRevolution), "game_instructions221 - GAMEUPDATE1029");
    EXPECT_EQ(message(HelpCaller::WarActions, WarAction::MissileOnTroops),
              "GAMEDETX700 new_update1\r\nnew_update2\r\nGAMEUPDATE1088\r\n\r\nGAMEUPDATE1089\r\nGAMEUPDATE1090\r\n"
              "GAMEUPDATE1091\r\nGAMEUPDATE1092\r\nGAMEUPDATE1093");
    // Only the start is compared: 14 characters of key, 3 of separator, 13 of key and a
    // 2-character line break make 32, and the next 4 show that another text follows.
    EXPECT_EQ(message(HelpCaller::WarActions, WarAction::MissileConventional).substr(0, 36),
              "GAMEUPDATE1087 - warhead_type1\r\nGAME");
    EXPECT_EQ(title(HelpCaller::Diplomacy, DiplomacyOperation::CeaseFire), "GAMEDETX154 Oman");
    EXPECT_EQ(title(HelpCaller::Diplomacy, 105), "send money Oman");
    // The target's name is a piece of its own, so a card may use it in one part and not the other:
    // here the title goes without it and the message has it.
    EXPECT_EQ(title(HelpCaller::Diplomacy, DiplomacyOperation::ViewAllies), "GAMEDETX898");
    EXPECT_EQ(message(HelpCaller::Diplomacy, DiplomacyOperation::ViewAllies), "GAMEDETX10 Oman\r\nGAMEDETX898");
    // The bullets and the trailing blank line come from separator pieces, so they are kept even
    // where no text follows.
    EXPECT_EQ(message(HelpCaller::ScenarioEditors, HelpOption::RelationsEditor),
              "GAMEUPDATE1227\r\n* GAMEUPDATE1553\r\n* GAMEUPDATE1554\r\n\r\n");
    // Two full bullet lines of 18 characters each: 2 for the bullet, 14 for the key and 2 for the
    // line break.
    EXPECT_EQ(message(HelpCaller::CreateOnlineWorld, 0).substr(0, 36), "* GAMEUPDATE1283\r\n* GAMEUPDATE1286\r\n");
    EXPECT_EQ(title(HelpCaller::CreateOnlineWorld, 0), "MULTIPL3 - GAMEDETX51");
}

}  // namespace
