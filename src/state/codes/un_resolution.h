#pragma once
// The United Nations codes: resolution types and, per type, what the texts, the pictures, the
// relation rule and the computer's filing look up; the votes and a resolution's state; and the
// scenes of the United Nations screens with their sounds and sheets. Names are plain strings here
// because their lookups (texts, pictures, clips, sheets) live in higher layers; a test checks that
// each one exists.
#include <array>
#include <string_view>

namespace ResolutionType {
enum : int {
    RestrictArms = 1,
    LowerRelations = 2,
    MakePeace = 3,
    Attack = 4,
    HelpEconomically = 5,
    SendMoreSpies = 6,
    BanEconomicRelations = 7,
    PutLeaderOnTrial = 8,
    DisarmForbiddenWeapons = 9,
    FreeHeldCountry = 10,
};
}  // namespace ResolutionType

// A country's vote; also the colour of a vote's or a resolution state's dot.
namespace VoteType {
enum : int {
    For = 1,
    Against = 2,
    Abstain = 3,
};
}  // namespace VoteType

namespace ResolutionStatus {
enum : int {
    InForce = 1,
};
}  // namespace ResolutionStatus

struct ResolutionTypeRow {
    int type;
    std::string_view nameKey;  // text key of the type's name
    std::string_view picture;  // sprite of the type
    // The band of levels a passed resolution acts on; 0..0 (nothing) for the types that change no
    // relation.
    int minRelations;
    int maxRelations;
    int turns;           // how long a resolution filed by a computer country runs
    bool targetAnswers;  // the target sets a counter-bribe aside: the resolution is not in its favour
};

inline constexpr auto kResolutionTypeRows = [] {
    namespace T = ResolutionType;
    return std::array<ResolutionTypeRow, 10>{{
        {T::RestrictArms, "united_nations_9", "un_all_must_help_to_restrict_arms", 0, 0, 6, true},
        {T::LowerRelations, "united_nations_10", "un_all_must_lower_relations_with_the_country", 3, 8, 1, true},
        {T::MakePeace, "united_nations_7", "un_all_must_make_peace_with_the_country", 1, 6, 1, false},
        {T::Attack, "united_nations_8", "un_all_must_attack_the_country", 2, 6, 1, true},
        {T::HelpEconomically, "united_nations_11", "un_all_must_help_economically_to_the_country", 0, 0, 1, false},
        {T::SendMoreSpies, "united_nations_12", "un_all_must_send_more_spies_to_the_country", 0, 0, 3, true},
        {T::BanEconomicRelations, "united_nations_13", "un_all_must_ban_all_economic_relations", 5, 9, 1, true},
        {T::PutLeaderOnTrial, "united_nations_14", "un_we_demand_to_put_in_court_the_leader", 0, 0, 1, true},
        {T::DisarmForbiddenWeapons, "united_nations_15", "un_we_demand_that_all_forbidden_weapons_will_disarm", 0, 0, 1,
         true},
        // Frees a country the target holds; a target that holds nothing has nothing to answer.
        {T::FreeHeldCountry, "united_nations_16", "un_we_demand_to_give_freedom", 0, 0, 1, false},
    }};
}();

// The row of a resolution type; null for any other value.
constexpr const ResolutionTypeRow* resolutionTypeRow(int type) {
    for (const ResolutionTypeRow& row : kResolutionTypeRows)
        if (row.type == type) return &row;
    return nullptr;
}

// What the United Nations screens show and play: a vote won or lost, the wait for the vote, the
// entrance to the assembly; any other code is a speech.
namespace UnScene {
enum : int {
    VoteWon = 1,
    VoteLost = 2,
    WaitingForVote = 3,
    Entering = 4,
    Speech = 5,
};
}  // namespace UnScene

struct UnSceneRow {
    int code;
    std::string_view sound;  // a clip in the news sound folder
    std::string_view sheet;  // empty: one of the two speech sheets, drawn
};

inline constexpr std::string_view kUnSpeechSound = "un_speak.ogg";
inline constexpr std::array<std::string_view, 2> kUnSpeechSheets{"un_speak1_l", "un_speak2_l"};

inline constexpr std::array<UnSceneRow, 4> kUnSceneRows{{
    {UnScene::VoteWon, "gamestart.ogg", "un_i_won_l"},
    {UnScene::VoteLost, "un_vote_lost.ogg", "un_vote_lost_l"},
    {UnScene::WaitingForVote, "un_waiting.ogg", "un_waiting_vote_l"},
    {UnScene::Entering, "un_enter.ogg", ""},
}};

// The row of a scene code; null for a speech (any other value).
constexpr const UnSceneRow* unSceneRow(int code) {
    for (const UnSceneRow& row : kUnSceneRows)
        if (row.code == code) return &row;
    return nullptr;
}
