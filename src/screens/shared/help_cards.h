#pragma once
// The help cards: a title, a picture and a message for one option of a menu (a spy mission, a
// United Nations resolution type, a war action, a diplomatic action or an aid level) or for one
// screen, keyed by the screen that asks (Zimo_Handler::optionInformationScreen) and the option
// (optionInformationType). Titles and messages are pieces: key texts, literal separators and the
// name of the diplomacy target.
#include <string>
#include <string_view>
#include <vector>

#include "text/language_data.h"

class Zimo_Handler;

// The screens that open a card.
namespace HelpCaller {
enum : int {
    SpyMissions = 1,
    UnitedNations = 2,
    WarActions = 3,
    Diplomacy = 4,  // diplomatic actions and aid levels
    ScenarioEditors = 5,
    CreateOnlineWorld = 6,
    OnlineProfile = 7,
    OnlineNotifications = 8,
    WorldMissions = 9,
};
}  // namespace HelpCaller

// The options of the callers that are screens rather than menus.
namespace HelpOption {
enum : int {
    Screen = 0,  // callers 6 to 9
    AllianceEditor = 100,
    RelationsEditor = 101,
};
}  // namespace HelpOption

// Which scenario editor opened its card (Zimo_Handler::redirectInformation).
namespace HelpRedirect {
enum : int {
    AllianceEditor = 2,
    RelationsEditor = 3,
};
}  // namespace HelpRedirect

struct CardPiece {
    enum class Kind { Key, Literal, Country };
    Kind kind;
    LanguageText LanguageData::*key = nullptr;
    std::string_view literal{};
};

struct HelpCard {
    int caller;
    int option;  // not compared for the callers that are screens (6 to 9)
    std::vector<CardPiece> title;
    std::string_view picture;  // under "Sprites/drawable-xxxhdpi/"
    std::vector<CardPiece> message;
};

// Every card, callers in order.
const std::vector<HelpCard>& helpCards();

// The card of a pair; null when the pair has none.
const HelpCard* findHelpCard(int caller, int option);

// Whether a pair's card offers Select (performing the option): not for the scenario editors' cards
// nor for the screens' cards.
bool helpCardSelects(int caller, int option);

// Pieces joined in a language's table; the country is `country`'s localised name.
std::string composeCardText(const std::vector<CardPiece>& pieces, const LanguageData& texts,
                            const std::string& country);
