// Entering a turn: what it changes in the game, and the greeting it composes, read as the keys
// it joins.
#include <gtest/gtest.h>

#include <string>

#include "screens/popups/turn_entry_message.h"
#include "screens/popups/turn_entry_world.h"
#include "state/save_data.h"
#include "support/key_name_tables.h"
#include "text/language.h"
#include "world/map.h"
#include "world/world_fixture.h"

namespace {

using namespace turnentry;

// The key-name table as the current language, for the length of a test.
class KeyNameLanguage {
public:
    // The initialiser list saves both globals before the body overwrites them. The parse is
    // checked with EXPECT because a fatal ASSERT returns from its function, which a constructor
    // does not permit.
    KeyNameLanguage() : previous_(Language::Instance), previousLanguage_(Language::GlobalLanguageVariable) {
        EXPECT_TRUE(manager_.parseXmlFile(texttables::keyNameTableXml(), "Table"));
        Language::Instance = &manager_;
        Language::GlobalLanguageVariable = 0;
    }
    // The body runs before the members are destroyed, so the global pointer has left manager_ by
    // the time that object goes away.
    ~KeyNameLanguage() {
        Language::Instance = previous_;
        Language::GlobalLanguageVariable = previousLanguage_;
    }
    const LanguageData& texts() const { return manager_.getLanguageText(); }

private:
    Language manager_{std::vector<LanguageContainer>{}};
    Language* previous_;
    int previousLanguage_;
};

// The key table lives as a member, so each test gets its own and the previous language is back
// before the WorldFixture base is torn down.
class TurnEntryTest : public WorldFixture {
protected:
    TurnEntry enter() { return enterTurn(handler, settings); }
    // Composes from whatever the handler and database hold at that moment, so tests call enter()
    // first. The texts are key names, which makes the expected messages readable as the list of
    // joined keys.
    TurnEntryGreeting greeting(int language = 1) { return turnEntryGreeting(handler, db, keys.texts(), language); }
    // Stores the two sandbox options by way of the handler's custom fields: the first call for a
    // database adds the row, a later one updates it.
    void useSandbox(int unlimitedMoney, int unitedNations) {
        handler.custom7 = unlimitedMoney;
        handler.custom9 = unitedNations;
        if (db.checkForSandbox() == 0) {
            handler.addSandBoxInformation();
        } else {
            handler.updateSandBoxInformation();
        }
        // With the fields back at zero, a later enter() can only find the options in the stored
        // row, not in leftovers on the handler.
        handler.custom7 = handler.custom9 = 0;
    }

    KeyNameLanguage keys;
    PlayerSettingsData settings;
};

// Ends without a line break, because what follows the last count differs from case to case and is
// part of the expected ending.
const std::string kSummaryNoNews =
    "united_nations_74\r\nMULTIPL16: 0\r\nGAMEDETX153: 0\r\nunited_nations_70: 0\r\nmultiplayer518: 0\r\n"
    "united_nations_71: 0\r\nunited_nations_72: 0";
const std::string kVotes = "\r\n\r\nunited_nations_69\r\nunited_nations_73...\r\n";
const std::string kInstructionsEnd = "game_instructions481\r\ngame_instructions482\r\n";

// The cure lines for a given number of turns left: cure(84) starts with "new_update29 84
// MULTIPL138 new_update30" and closes with a second line and its break.
std::string cure(int turns) {
    return "new_update29 " + std::to_string(turns) + " MULTIPL138 new_update30\r\nnew_update31\r\n";
}

// Two countries are spoilt on purpose, one without civilians and one held by another, to show that
// either reason alone keeps a country unmarked.
TEST_F(TurnEntryTest, FirstTurnMarksTheIndependentCountriesWithCiviliansAndEndsOnCountry17) {
    storeGame(handler, db, 1);
    setStat(db, 9, PlayerDataSlot::Civilians, 0);
    setRelation(12, 12, RelationEntry::ownershipCode(3));  // held by country 3
    handler.showAds = true;

    const TurnEntry entry = enter();

    EXPECT_TRUE(entry.firstTurn);
    EXPECT_FALSE(entry.advertDue);  // never on the first turn
    // Fatal checks, since the loop below indexes up to 17: one entry per country plus the unused
    // entry 0.
    ASSERT_EQ(handler.CheckActivePlayer.size(), 18U);
    ASSERT_EQ(handler.WarBallisticCID.size(), 18U);
    for (int c = 0; c <= 17; ++c) {
        // The player's own country 5 is expected to be marked like the others.
        const bool active = c != 0 && c != 9 && c != 12;
        EXPECT_EQ(handler.CheckActivePlayer[static_cast<std::size_t>(c)], active ? 1 : 0) << "country " << c;
        EXPECT_EQ(handler.WarBallisticCID[static_cast<std::size_t>(c)], 0);
    }
    EXPECT_EQ(handler.PlayerIDX, 17);
    EXPECT_EQ(handler.RPlayerIDX, 17);
    EXPECT_TRUE(handler.updateMapUI);
}

// The same stored game is entered three times, with only the advert flag and the purchase setting
// changed in between.
TEST_F(TurnEntryTest, LaterTurnsLeaveTheTablesAndAskForAnAdvertOnlyWhenDueAndNotHeldBack) {
    storeGame(handler, db, 4);
    // A one-entry marker that no real table looks like: had the entry rebuilt the table, it would
    // have 18 entries and the comparison at the end would fail.
    handler.CheckActivePlayer = IntArray{7};
    struct Case {
        bool showAds;
        int buy;
        bool due;
    };
    // Only the first case is due: a purchase holds the advert back although the flag is set, and
    // without the flag nothing is asked for.
    for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        handler.showAds = c.showAds;
        settings.buy = c.buy;
        const TurnEntry entry = enter();
        EXPECT_FALSE(entry.firstTurn);
        EXPECT_EQ(entry.advertDue, c.due) << c.showAds << " " << c.buy;
    }
    EXPECT_EQ(handler.CheckActivePlayer, IntArray{7});
    // A later turn ends on the player's country 5, where the first turn ends on 17.
    EXPECT_EQ(handler.PlayerIDX, kPlayer);
    EXPECT_EQ(handler.RPlayerIDX, kPlayer);
}

TEST_F(TurnEntryTest, UnlimitedMoneyRefillsTheTreasuryOnEveryEntry) {
    storeGame(handler, db, 6, Difficulty::CustomGame, 12);
    useSandbox(1, 0);
    enter();
    EXPECT_EQ(db.getPlayerDataID(kPlayer).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Money)],
              kUnlimitedMoney);
    // Stands for money spent during the turn. The second entry has to lift 5 back to the full
    // amount, in the handler and in the stored row alike, so a refill done just once would fail
    // here.
    setStat(db, kPlayer, PlayerDataSlot::Money, 5);
    enter();
    EXPECT_EQ(handler.MoneyX, kUnlimitedMoney);
    EXPECT_EQ(db.getPlayerDataID(kPlayer).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Money)],
              kUnlimitedMoney);
    // Other countries keep theirs.
    EXPECT_EQ(db.getPlayerDataID(2).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Money)], 12);
}

// The counterpart without a sandbox row: the 12 that was stored is what the handler shows after
// entering.
TEST_F(TurnEntryTest, WithoutUnlimitedMoneyTheTreasuryStays) {
    storeGame(handler, db, 6, Difficulty::Normal, 12);
    enter();
    EXPECT_EQ(handler.MoneyX, 12);
}

TEST_F(TurnEntryTest, FirstTurnShowsTheInstructions) {
    storeGame(handler, db, 1);
    enter();
    const TurnEntryGreeting g = greeting();
    EXPECT_EQ(g.title, &LanguageData::_MAINPAGE100);
    EXPECT_EQ(g.picture, "Sprites/drawable-xxxhdpi/game_difficulty");
    EXPECT_EQ(g.message, "game_instructions477\r\nMAINPAGE102\r\nMAINPAGE103\r\n" + kInstructionsEnd);
}

// One entry serves all languages, because the language is an argument of the greeting and not part
// of the game's state.
TEST_F(TurnEntryTest, FirstTurnLineSpacingByLanguage) {
    storeGame(handler, db, 1);
    enter();
    for (int language : {2, 3, 18, 22}) EXPECT_EQ(greeting(language).lineSpacing, -1.0f) << language;
    for (int language : {1, 4, 21, 40}) EXPECT_EQ(greeting(language).lineSpacing, 1.0f) << language;
    // The first turn left the handler on country 17, so it is that country's row which moves to
    // turn 2. The handler is then made to read the row again, as changing the database alone is
    // not relied on to reach it.
    db.getPlayerDataID(17).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::TurnPass)] = 2;
    handler.getPlayingCountryDataX(17);
    EXPECT_FALSE(greeting(2).lineSpacing);  // left alone on later turns
}

TEST_F(TurnEntryTest, FirstTurnOfAZombiesGameNamesTheInfectedWithTheSingleLead) {
    storeGame(handler, db, 1, Difficulty::Zombies);
    infect(db, {3, 11});
    enter();
    const TurnEntryGreeting g = greeting();
    EXPECT_EQ(g.title, &LanguageData::_new_update26);
    EXPECT_EQ(g.picture, "Sprites/drawable-xxxhdpi/leader_zombies");
    // Names are joined with a comma and a blank, in ascending country order.
    const std::string infected = Map::CountryText(3) + ", " + Map::CountryText(11);
    // Two countries are infected, yet the lead is new_update27, which later turns use for one
    // country only. The count here is the full 84, while turn 2 expects 82 and turn 30 expects 54,
    // that is 84 less the turn.
    EXPECT_EQ(g.message, "new_update27 " + infected + ". new_update28\r\n" + cure(84) + kInstructionsEnd);
}

// The later-turn table: the United Nations kept or removed, the zombies mode, infected countries
// and resolutions without votes.
TEST_F(TurnEntryTest, LaterTurnMessageByUnitedNationsModeInfectedAndVotes) {
    struct Case {
        int unitedNations;  // custom9
        bool zombies;
        int infected;
        bool votes;
        std::string lead;  // before the summary
        std::string end;   // after it
    };
    const std::string z0 = "new_update32\r\nnew_update33\r\n" + cure(82);
    const std::string z1 = "new_update27 " + Map::CountryText(3) + ". new_update28\r\n" + cure(82);
    const std::string z2 =
        "new_update34 " + Map::CountryText(3) + ", " + Map::CountryText(4) + ". new_update28\r\n" + cure(82);
    // With option 2 the votes part stays out even when a resolution is open, and a zombies game
    // then ends on two breaks. With 0 or 1 an open resolution brings kVotes in place of the single
    // break. The lead depends on the number infected alone: none, one or several.
    const std::vector<Case> cases{
        {2, false, 0, false, "", "\r\n"},    {2, false, 0, true, "", "\r\n"},    {2, true, 0, true, z0, "\r\n\r\n"},
        {2, true, 1, false, z1, "\r\n\r\n"}, {2, true, 2, true, z2, "\r\n\r\n"}, {0, false, 0, false, "", "\r\n"},
        {1, false, 0, true, "", kVotes},     {0, true, 0, false, z0, "\r\n"},    {0, true, 1, false, z1, "\r\n"},
        {0, true, 0, true, z0, kVotes},      {0, true, 2, true, z2, kVotes},
    };
    for (const Case& c : cases) {
        // storeGame only adds rows, so the previous round's player rows go first; otherwise
        // lookups could meet an earlier round's country.
        db.emptyPlayersData();
        storeGame(handler, db, 2, c.zombies ? Difficulty::Zombies : Difficulty::CustomGame);
        useSandbox(0, c.unitedNations);
        // The two conditions add up: a count of 2 passes both and marks countries 3 and 4.
        if (c.infected >= 1) infect(db, {3});
        if (c.infected >= 2) infect(db, {4});
        if (c.votes) addOpenResolution(db);
        enter();
        const TurnEntryGreeting g = greeting();
        EXPECT_EQ(g.title, &LanguageData::_MAINPAGE100);
        EXPECT_EQ(g.picture,
                  c.zombies ? "Sprites/drawable-xxxhdpi/leader_zombies" : "Sprites/drawable-xxxhdpi/game_difficulty");
        EXPECT_EQ(g.message, c.lead + kSummaryNoNews + c.end) << "UN " << c.unitedNations << " zombies " << c.zombies
                                                              << " infected " << c.infected << " votes " << c.votes;
    }
}

// The counts differ where possible (one ally, two wars, two diplomacy items, three war items), so
// most swapped lines would show up as a wrong number.
TEST_F(TurnEntryTest, SummaryCountsWarsAlliesAndTheNewsOfThePlayersCountry) {
    storeGame(handler, db, 3);
    relate(db, kPlayer, 2, RelationEntry::AtWar);
    relate(db, kPlayer, 7, RelationEntry::AtWar);
    relate(db, kPlayer, 8, RelationEntry::Allied);
    relate(db, 3, 4, RelationEntry::AtWar);  // not the player's
    handler.actualTurnNumber = 3;
    handler.addDiplomacyNews(2, kPlayer, 4, 5, IntArray{0, 0, 0, 0});
    handler.addDiplomacyNews(3, kPlayer, 4, 5, IntArray{0, 0, 0, 0});
    // Here the player comes first instead of second, and the expected diplomacy count stays at 2:
    // only items with the player in second place are counted.
    handler.addDiplomacyNews(kPlayer, 3, 4, 5, IntArray{0, 0, 0, 0});
    handler.addGeneralNews(kPlayer, 1001, 10);
    // General news of country 2, which must not raise the player's count of 1.
    handler.addGeneralNews(2, 1001, 10);
    handler.addSpyNews(2, kPlayer, 1, 1, "");
    handler.addWarNews(2, kPlayer, 1, 1, 1, LongArray{0});
    handler.addWarNews(2, kPlayer, 1, 1, 1, LongArray{0});
    handler.addWarNews(2, kPlayer, 1, 1, 1, LongArray{0});
    enter();
    EXPECT_EQ(greeting().message,
              "united_nations_74\r\nMULTIPL16: 1\r\nGAMEDETX153: 2\r\nunited_nations_70: 2\r\nmultiplayer518: 1\r\n"
              "united_nations_71: 1\r\nunited_nations_72: 3\r\n");
}

TEST_F(TurnEntryTest, TheCureLineCountsDownFromTheTurn) {
    storeGame(handler, db, 30, Difficulty::Zombies);
    enter();
    // Turn 30 leaves 84 - 30 = 54. Searching for the cure lines keeps the test independent of the
    // rest of the message.
    EXPECT_NE(greeting().message.find(cure(54)), std::string::npos);
}

}  // namespace
