// Which countries the country picker lists for each opener, what a choice writes and where it
// leads, on a new single-player game of Syria.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "screens/popups/error_messages.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/region_filter.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "world/build_fixture.h"

namespace {

using namespace countries;
namespace C = PickerContext;
namespace R = ErrorMessageCode;

// The ids come in the order of countries::all(). The tests compare vectors element by element, so
// a picker list has to match this order as well as this content.
std::vector<int> allCountries() {
    std::vector<int> all;
    for (int k : countries::all()) all.push_back(k);
    return all;
}

// Filters countries::all() without reordering it, so the result can be compared directly with a
// picker list. With 17 countries, allBut({Iran, Syria}) leaves 15 ids.
std::vector<int> allBut(std::initializer_list<int> left) {
    std::vector<int> kept;
    for (int k : countries::all())
        if (std::find(left.begin(), left.end(), k) == left.end()) kept.push_back(k);
    return kept;
}

// Gives each test a freshly built game with Syria to move. The helpers put relations, turn marks
// and resolutions into that game, and open() then runs the picker logic on the handler without
// showing a screen.
class CountryPickerRows : public BuildFixture {
protected:
    static constexpr int kPlayer = Syria;

    // The game type, country and difficulty are chosen before build(), as the build works from the
    // setup in the handler. The turn is set afterwards, on the finished game.
    CountryPickerRows() {
        handler.typeOfGamePlaying = 1;
        handler.selectedCountryDone = kPlayer;
        handler.selectedDifficultyDone = 2;
        build();
        handler.playerTurn = 1;
    }

    // The player's relation with every other country, then the given exceptions.
    void relate(int level, const std::map<int, int>& exceptions = {}) {
        // Covers the whole row except the player's own entry, so a second call in the same test
        // leaves no relation behind from the first.
        for (int k : countries::all())
            if (k != kPlayer) setRelation(kPlayer, k, level);
        // Runs after the general level because it overwrites it: relate(5, {{Egypt, 7}}) first
        // gives Egypt 5, then 7.
        for (auto [k, v] : exceptions) setRelation(kPlayer, k, v);
    }

    // Takes the array and its load and store methods as member pointers, so the same steps serve
    // spy and war operations. The player's row is loaded before the marks are set and stored after
    // them; marks set before the load would not belong to the row being edited.
    void markThisTurn(IntArray Zimo_Handler::*operations, void (Zimo_Handler::*load)(int),
                      void (Zimo_Handler::*store)(), std::initializer_list<int> targets) {
        (handler.*load)(kPlayer);
        for (int k : targets) (handler.*operations)[static_cast<std::size_t>(k)] = 1;
        (handler.*store)();
    }

    // The type is fixed at RestrictArms whatever the test selects later, so a test can also check
    // that a stored resolution of one type affects the choice for another.
    void addResolutionAgainst(int target) {
        auto row = std::make_shared<TblUnitedNationsResolutions>();
        // Numbers the row one past the current count, so the first resolution in an empty table
        // gets id 1.
        row->resolutionID = static_cast<int>(game().tblUnitedNationsResolutions.size()) + 1;
        row->targetID = target;
        row->resolutionType = ResolutionType::RestrictArms;
        db.addUNResolutionData(row);
    }

    // The opener's context, the showing's steps and one refresh.
    PickerList open(int context) {
        // The context must be in place first, since both calls below depend on it. Preparing
        // resets that context's earlier choices and loads what its list needs; listing alone would
        // work on values left by the previous showing.
        handler.selectScreenForCountryID = context;
        prepareCountryPicker(handler);
        return listPickerCountries(handler);
    }

    // Reads the player's border flags, where 1 marks a neighbour, and collects them in id order so
    // that the result can stand as an expected list.
    std::vector<int> borderingCountries() {
        handler.getBordersData(kPlayer);
        std::vector<int> bordering;
        for (int k : countries::all())
            if (handler.BorderCountryIDX[static_cast<std::size_t>(k)] == 1) bordering.push_back(k);
        return bordering;
    }
};

TEST_F(CountryPickerRows, SpyCentreListsOnlyUnfriendlyIndependentCountriesNotSpiedOnThisTurn) {
    // The exceptions sit on both sides of the bound of 7: Iran at 6 and Lebanon at 1 are listed,
    // Egypt at 7 and Jordan at 10 are not. Palestine carries an ownership code instead of a level,
    // so it counts as held and drops out.
    relate(5, {{Egypt, 7}, {Palestine, RelationEntry::ownershipCode(Syria)}, {Iran, 6}, {Lebanon, 1}, {Jordan, 10}});
    markThisTurn(&Zimo_Handler::SpyCIDX, &Zimo_Handler::getSpyOPData, &Zimo_Handler::updateSpyOPData, {Turkey});
    const PickerList list = open(C::SpyCentre);
    // Five of the 17 countries are left out: two by their level, one as held, one as already spied
    // on and one as the player. That gives the 12 expected in countTargets.
    EXPECT_EQ(list.countries, allBut({Egypt, Palestine, Syria, Turkey, Jordan}));
    EXPECT_EQ(handler.relationsStatus, 7);
    EXPECT_EQ(handler.countTargets, 12);
    EXPECT_EQ(list.refusalMessage, 0);
}

TEST_F(CountryPickerRows, EmptyTargetListsAreRefusedWithTheirOpenersReturn) {
    struct Case {
        int context, mission, unType, message, back;
    };
    // The three war cases share one window and differ just in the mission, which shows that the
    // mission picks the message while the context picks the return code.
    for (Case c :
         {Case{C::SpyCentre, 0, 0, R::NoPickerTarget, ErrorReturnCode::SpyCenter},
          Case{C::UnitedNations, 0, ResolutionType::RestrictArms, R::NoPickerTarget, ErrorReturnCode::UnitedNations},
          Case{C::WarRoom, WarAction::RebelsAttack, 0, R::NoRebelsTarget, ErrorReturnCode::WarRoom},
          Case{C::WarRoom, WarAction::AllForcesBackFromEveryBorder, 0, R::NoPickerTarget, ErrorReturnCode::WarRoom},
          Case{C::WarRoom, WarAction::TotalWar, 0, R::NoBorderTarget, ErrorReturnCode::WarRoom}}) {
        SCOPED_TRACE(c.context * 1000 + c.mission);
        relate(RelationEntry::ownershipCode(Egypt) + 20);  // nothing in any band: lost to a stranger
        // Mission, window and resolution type are written for each case, even where its context
        // has no use for them, so nothing carries over from the case before.
        handler.windowType = 1;
        handler.selectedMission = c.mission;
        handler.selectedUNType = c.unType;
        const PickerList list = open(c.context);
        EXPECT_TRUE(list.countries.empty());
        EXPECT_EQ(list.refusalMessage, c.message);
        EXPECT_EQ(list.refusalReturn, c.back);
    }
}

TEST_F(CountryPickerRows, WarRoomWindowsSetTheirBoundsAndWhatTheyCheck) {
    // Taken from the game's own border data, so the third window's expectation follows the map.
    // The assertion after it keeps that case from passing on an empty list.
    const std::vector<int> bordering = borderingCountries();
    ASSERT_FALSE(bordering.empty());
    // The bound is exclusive. Under 4, Egypt at 1 and Palestine at 3 pass but Lebanon at 4 does
    // not; under 5, Lebanon passes too. The third window's 11 lets through all levels used here,
    // so the borders decide.
    struct Case {
        int windowType, attackWindow, bound;
        std::vector<int> listed;
    };
    // Egypt at war, Palestine at 3, Iran at 4 (Iran attacked this turn), Lebanon at 4, others 9.
    for (const Case& c :
         {Case{1, 2, 4, {Egypt, Palestine}}, Case{2, 3, 5, {Egypt, Palestine, Lebanon}}, Case{3, 4, 11, bordering}}) {
        SCOPED_TRACE(c.windowType);
        relate(9, {{Egypt, 1}, {Palestine, 3}, {Iran, 4}, {Lebanon, 4}});
        // Iran and Lebanon both stand at 4, so in the second window the mark alone explains why
        // Lebanon is listed and Iran is not.
        markThisTurn(&Zimo_Handler::WarCIDX, &Zimo_Handler::getWarOPData, &Zimo_Handler::updateWarOPData, {Iran});
        handler.windowType = c.windowType;
        const PickerList list = open(C::WarRoom);
        EXPECT_EQ(handler.attackWindow, c.attackWindow);
        EXPECT_EQ(handler.relationsStatus, c.bound);
        EXPECT_EQ(list.countries, c.listed);
        EXPECT_EQ(handler.countTargets, static_cast<int>(c.listed.size()));
    }
}

TEST_F(CountryPickerRows, AnUnknownWarWindowKeepsTheLastAttackWindow) {
    relate(3);
    // Window type 7 matches none of the known windows, so this value survives the showing. The
    // bound then follows it: attack window 3 gives 5, as in the test above.
    handler.attackWindow = 3;
    handler.windowType = 7;
    open(C::WarRoom);
    EXPECT_EQ(handler.attackWindow, 3);
    EXPECT_EQ(handler.relationsStatus, 5);
}

TEST_F(CountryPickerRows, UnitedNationsBoundsFollowTheResolutionType) {
    struct Case {
        int type, min, max;
    };
    // The cases run on one handler in this order. Type 11 follows type 10, so its 0 and 0 also
    // show that the bounds 101 and 1017 are not carried over. Type 10's band starts above the
    // highest bound of the other types, so no relation fits both.
    for (Case c : {Case{1, 1, 8}, Case{2, 1, 6}, Case{3, 7, 10}, Case{4, 1, 6}, Case{5, 7, 10}, Case{6, 1, 6},
                   Case{7, 1, 6}, Case{8, 1, 6}, Case{9, 1, 8}, Case{10, 101, 1017}, Case{11, 0, 0}}) {
        SCOPED_TRACE(c.type);
        // Some bands, such as 7 to 10, exclude level 5 and leave the list empty. That does not
        // matter here, as the bounds are set either way.
        relate(5);
        handler.selectedUNType = c.type;
        open(C::UnitedNations);
        EXPECT_EQ(handler.relationsStatusMin, c.min);
        EXPECT_EQ(handler.relationsStatusMax, c.max);
    }
}

TEST_F(CountryPickerRows, UnitedNationsNeverListsACountryNamedInAStoredResolution) {
    // Egypt at 8 tells the two types apart: it still fits the upper bound for RestrictArms but
    // lies above the one for LowerRelations. Iran at 5 fits both, so its absence comes from the
    // stored resolution.
    relate(5, {{Egypt, 8}});
    addResolutionAgainst(Iran);
    handler.selectedUNType = ResolutionType::RestrictArms;
    EXPECT_EQ(open(C::UnitedNations).countries, allBut({Iran, Syria}));
    handler.selectedUNType = ResolutionType::LowerRelations;
    EXPECT_EQ(open(C::UnitedNations).countries, allBut({Egypt, Iran, Syria}));
}

TEST_F(CountryPickerRows, FreeingAHeldCountryListsTheHeldOnesAndTargetsTheHolding) {
    // One country is held by the player and one by someone else; both are expected, so the holder
    // makes no difference. The others stay at the ordinary level 5 and are left out.
    relate(5, {{Palestine, RelationEntry::ownershipCode(Syria)}, {Cyprus, RelationEntry::ownershipCode(Turkey)}});
    handler.selectedUNType = ResolutionType::FreeHeldCountry;
    handler.selectedBribePool = 3;
    handler.selectedBribePoolPerCiv = 4;
    EXPECT_EQ(open(C::UnitedNations).countries, (std::vector<int>{Palestine, Cyprus}));
    EXPECT_EQ(writePickerChoice(handler, Cyprus), ScreenId::showGameUnitedNations);
    // For this resolution the target is the country id plus 1000, so Cyprus, id 17, is stored as
    // 1017. Code that reads targetCountry has to expect both forms.
    EXPECT_EQ(handler.targetCountry, 1000 + Cyprus);
    EXPECT_EQ(handler.selectedBribePool, 0);
    EXPECT_EQ(handler.selectedBribePoolPerCiv, 0);
}

TEST_F(CountryPickerRows, ASecondRefreshAddsToTheCountWithoutClearingIt) {
    relate(5);
    open(C::SpyCentre);
    EXPECT_EQ(handler.countTargets, 16);
    // Listing again without preparing builds the same 16 rows but adds 16 more to the counter.
    // countTargets therefore equals the list size only after the first refresh of a showing.
    EXPECT_EQ(listPickerCountries(handler).countries.size(), 16u);
    EXPECT_EQ(handler.countTargets, 32);
}

TEST_F(CountryPickerRows, MessagesAndNewsListEveryCountryTheSendersOwnIncluded) {
    for (int context : {C::Messages, C::EconomyNews, C::RelationsNews}) {
        SCOPED_TRACE(context);
        // A start value that no list length here would produce, so an untouched counter can be
        // told from one that was reset or added to. No relations are set, because these lists do
        // not depend on them.
        handler.countTargets = 5;
        const PickerList list = open(context);
        EXPECT_EQ(list.countries, allCountries());
        EXPECT_EQ(list.refusalMessage, 0);
    }
    EXPECT_EQ(handler.countTargets, 5);  // only the target and message contexts count
    open(C::Messages);
    // The result is 17, not 5 + 17 = 22, so showing the message list starts the count from zero.
    EXPECT_EQ(handler.countTargets, 17);
}

TEST_F(CountryPickerRows, SeatSelectionHidesEverySeatsCountryUnlessForTheSinglePlayer) {
    handler.countrySelect1 = Iran;
    handler.countrySelect2 = Qatar;
    // Seat 2 is the one choosing, and its own earlier country, Qatar, is hidden along with seat
    // 1's.
    handler.playerIDSelect = 2;
    EXPECT_EQ(open(C::SeatSelection).countries, allBut({Iran, Qatar}));
    EXPECT_EQ(open(C::NewSinglePlayer).countries, allBut({Iran, Qatar}));
    // The seat being filled decides, not the context: the same SeatSelection list is now complete
    // although both seats still hold their countries.
    handler.playerIDSelect = kSinglePlayerSeat;
    EXPECT_EQ(open(C::SeatSelection).countries, allCountries());
}

TEST_F(CountryPickerRows, ChoosingForASeatCountsItOnceAndStoresHotSeatSeats) {
    // The hot-seat choice is written into this stored row as well as into the handler, so the row
    // has to exist before the first choice.
    addHotSeatRow({0, 0});
    handler.typeOfGamePlaying = 2;
    handler.playerIDSelect = 2;
    handler.playersJoined = 1;
    handler.selectScreenForCountryID = C::SeatSelection;
    EXPECT_EQ(writePickerChoice(handler, Oman), ScreenId::showGameMultiplayerCountriesSelect);
    // The seat already has Oman, so this replaces the country and leaves playersJoined at 2. The
    // first choice was the one that raised it from 1.
    EXPECT_EQ(writePickerChoice(handler, Yemen), ScreenId::showGameMultiplayerCountriesSelect);
    EXPECT_EQ(handler.countrySelect2, Yemen);
    EXPECT_EQ(handler.playersJoined, 2);
    EXPECT_EQ(db.getHotSeatPlayersData().at(0)->playerCountry2, Yemen);

    // Type 3 sends the same context to the online screen and raises checkCountrySelect. Seat 3 had
    // no country yet, so the count goes from 2 to 3.
    handler.typeOfGamePlaying = 3;
    handler.playerIDSelect = 3;
    EXPECT_EQ(writePickerChoice(handler, Kuwait), ScreenId::showGameMultiplayerOnlineCountriesSelect);
    EXPECT_TRUE(handler.checkCountrySelect);
    EXPECT_EQ(handler.countrySelect3, Kuwait);
    EXPECT_EQ(handler.playersJoined, 3);
}

TEST_F(CountryPickerRows, EveryContextWritesItsChoiceAndReturnsToItsOpener) {
    // The member pointer names the handler field in which the choice must land, so one loop can
    // check contexts that write to different fields.
    struct Case {
        int context, typeOfGame;
        int Zimo_Handler::*written;
        ScreenId target;
    };
    using H = Zimo_Handler;
    using S = ScreenId;
    for (const Case& c :
         {Case{C::NewSinglePlayer, 1, &H::selectedCountryDone, S::showGameStartNewSinglePlayer},
          Case{C::SeatSelection, 2, &H::selectedCountryDone, S::showGameMultiplayerCountriesSelect},
          Case{C::SeatSelection, 3, &H::selectedCountryDone, S::showGameMultiplayerOnlineCountriesSelect},
          Case{C::SpyCentre, 1, &H::targetCountry, S::showGameSpyCenter},
          Case{C::WarRoom, 1, &H::targetCountry, S::showGameWarRoom},
          Case{C::UnitedNations, 1, &H::targetCountry, S::showGameUnitedNations},
          Case{C::EconomyNews, 1, &H::DCountryID, S::showGameNewsEconomy},
          Case{C::RelationsNews, 1, &H::DCountryID, S::showGameNewsRelations},
          Case{C::Messages, 2, &H::mCountry, S::showGameMultiplayerMessages},
          Case{C::Messages, 3, &H::selectedCountry, S::showGameMultiplayerOnlineMessageSend}}) {
        SCOPED_TRACE(c.context * 10 + c.typeOfGame);
        handler.selectScreenForCountryID = c.context;
        handler.typeOfGamePlaying = c.typeOfGame;
        // A plain resolution type keeps the target equal to the country id; FreeHeldCountry would
        // add 1000 and break the comparison below.
        handler.selectedUNType = ResolutionType::RestrictArms;
        // Reset for each case, because a choice for the new single-player game leaves
        // kSinglePlayerSeat here, as the end of this test checks.
        handler.playerIDSelect = 0;
        EXPECT_EQ(pickerReturnScreen(handler), c.target);
        EXPECT_EQ(writePickerChoice(handler, Bahrain), c.target);
        EXPECT_EQ(handler.*c.written, Bahrain);
    }
    // Set by a news choice along with DCountryID, and still in place after the later message
    // cases.
    EXPECT_EQ(handler.selectedRegionDone, RegionCode::OneCountry);
    EXPECT_EQ(handler.mCountry, Bahrain);
    handler.selectScreenForCountryID = C::NewSinglePlayer;
    writePickerChoice(handler, Egypt);
    EXPECT_EQ(handler.playerIDSelect, kSinglePlayerSeat);
}

TEST_F(CountryPickerRows, AnUnknownContextListsNothingAndGoesNowhere) {
    // Nothing is prepared here: the listing, the choice and the return screen must each cope with
    // an unknown context on their own, with an empty list or no screen.
    for (int context : {0, 6, 10}) {
        SCOPED_TRACE(context);
        handler.selectScreenForCountryID = context;
        EXPECT_TRUE(listPickerCountries(handler).countries.empty());
        EXPECT_EQ(writePickerChoice(handler, Egypt), std::nullopt);
        EXPECT_EQ(pickerReturnScreen(handler), std::nullopt);
    }
}

TEST_F(CountryPickerRows, EachShowingClearsWhatItsContextChoseBefore) {
    using H = Zimo_Handler;
    // A field named in neither list is not checked for that context, so a new reset needs an entry
    // here to be covered.
    struct Case {
        int context, typeOfGame;
        std::vector<int H::*> cleared;
        std::vector<int H::*> kept;
    };
    // Serves twice: as the fields to fill before each case, and as the full kept list for context
    // 11, which must clear nothing.
    const std::vector<int H::*> every{
        &H::selectedCountryDone, &H::selectedOption, &H::targetCountry,   &H::relationsStatusMin,
        &H::relationsStatusMax,  &H::countTargets,   &H::relationsStatus, &H::selectedRegionDone,
        &H::DCountryID,          &H::mCountry,       &H::selectedCountry};
    for (const Case& c : {
             Case{C::NewSinglePlayer, 1, {&H::selectedCountryDone}, {&H::targetCountry, &H::DCountryID}},
             Case{C::SeatSelection, 2, {&H::selectedCountryDone}, {&H::targetCountry}},
             Case{C::SpyCentre,
                  1,
                  {&H::selectedOption, &H::targetCountry, &H::relationsStatusMin, &H::relationsStatusMax,
                   &H::countTargets},
                  {&H::selectedCountryDone, &H::relationsStatus}},
             Case{C::WarRoom, 1, {&H::selectedOption, &H::relationsStatus, &H::countTargets}, {&H::targetCountry}},
             Case{C::EconomyNews, 1, {&H::selectedRegionDone, &H::DCountryID}, {&H::targetCountry}},
             Case{C::RelationsNews, 1, {&H::selectedRegionDone, &H::DCountryID}, {&H::countTargets}},
             Case{C::Messages, 2, {&H::mCountry}, {&H::selectedCountry}},
             Case{C::Messages, 3, {&H::selectedCountry}, {&H::mCountry}},
             Case{11, 1, {}, every},
         }) {
        SCOPED_TRACE(c.context * 10 + c.typeOfGame);
        // Filling with a nonzero value makes a cleared field, 0, differ from an untouched one, 9,
        // whatever the previous case left.
        for (int H::*field : every) handler.*field = 9;
        handler.typeOfGamePlaying = c.typeOfGame;
        resetPickerParameters(handler, c.context);
        for (int H::*field : c.cleared) EXPECT_EQ(handler.*field, 0);
        for (int H::*field : c.kept) EXPECT_EQ(handler.*field, 9);
    }
}

TEST_F(CountryPickerRows, TargetContextsLoadThePlayingCountryAndItsRelationRow) {
    relate(4);
    // The player and the relation row are wiped after relate() has stored the levels, so the
    // values checked below can come only from prepareCountryPicker().
    handler.PlayerIDX = 0;
    handler.relationsIDX = IntArray();
    handler.selectScreenForCountryID = C::SpyCentre;
    prepareCountryPicker(handler);
    EXPECT_EQ(handler.PlayerIDX, kPlayer);
    // Stops the test if the row is still empty, since the next line indexes into it.
    ASSERT_EQ(handler.relationsIDX.size(), kByCountry);
    EXPECT_EQ(handler.relationsIDX[Egypt], 4);
    EXPECT_TRUE(pickerShowsRelations(C::SpyCentre));
    EXPECT_FALSE(pickerShowsRelations(C::NewSinglePlayer));
}

}  // namespace
