/*
 * Shows the single-player setup as one scrolling form: country, difficulty, scenario and
 * statistics first, then the custom game's settings. buildLayout makes the rows once and keeps
 * pointers to them; refresh fills them from the handler and hides those that do not apply, so the
 * layout has to exist before the first refresh. The chosen values live in the handler, not in the
 * rows. The start button leaves it to checkSinglePlayerSetup whether a press brings an error
 * message, nothing or a new game.
 */
#include "screens/start/show_game_start_new_single_player.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/shared/sandbox_texts.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr int kWaitingSound = OtherSound::Waiting14;
constexpr float kChevronWidth = 60.0f;
constexpr float kFlagOffset = 150.0f;

using Self = showGameStartNewSinglePlayer;

// The budget rows: object names and their menus, by share.
struct BudgetRow {
    const char* row;
    const char* operation;
    const char* text;
    // A pointer to a member function, so the table needs no screen object; formRow joins it to
    // this one.
    void (Self::*open)();
};
// The order is fixed by the shares: entry i is shown with budgetLabels()[i] and
// budgetShareFields()[i]. Moving an entry here alone would put one share's value on a row that
// opens another share's menu.
const std::array<BudgetRow, kBudgetShares> kBudgetRows{{
    {"select_budget_defense", "loadMenuSelectBudgetDefense", "select_budget_defense_txt",
     &Self::loadMenuSelectBudgetDefense},
    {"select_budget_economy", "loadMenuSelectBudgetEconomy", "select_budget_economy_txt",
     &Self::loadMenuSelectBudgetEconomy},
    {"select_budget_research", "loadMenuSelectBudgetTechnology", "select_budget_research_txt",
     &Self::loadMenuSelectBudgetTechnology},
    {"select_budget_relations", "loadMenuSelectBudgetDiplomacy", "select_budget_relations_txt",
     &Self::loadMenuSelectBudgetDiplomacy},
    {"select_budget_spies", "loadMenuSelectBudgetSpy", "select_budget_spies_txt", &Self::loadMenuSelectBudgetSpy},
}};

}  // namespace

Self::Row Self::formRow(ScreenKit& kit, const char* rowName, const char* operation, ScreenKit::Key caption,
                        const char* valueName, void (Self::*action)()) {
    // The action is captured by value because the parameter is gone by the time the row is
    // pressed. The captured this ties the row to the life of the screen.
    return form_.row(kit, form_.content(), rowName, operation, caption, valueName,
                     [this, action] { (this->*action)(); });
}

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_game_settings, [this] { goBackScreen(); });
    frame.title.gameObject().setName("settings_top_txt");

    // The start button holds the bottom of the page; the form scrolls above it.
    form_.build(frame.body, "scrollViewCheck");
    engine::GameObject& content = form_.content();
    form_.subtitle(kit, "subTitleTop", &LanguageData::_sandbox_2);

    country_ = formRow(kit, "select_country", "loadMenuSelectCountry", &LanguageData::_leader_countryname,
                       "select_country_txt", &Self::loadMenuSelectCountry);
    // The chosen country's flag sits just before its name.
    engine::GameObject& face = *country_.value->gameObject().parent();
    // A child of the same object as the value text, so the anchors of both are fractions of the
    // same area. refresh sets the picture and hides it while no country is chosen.
    countryFlag_ = &kit.picture(face, "select_country_flag", "");
    engine::RectTransform& flag = countryFlag_->gameObject().rect();
    // Equal anchors pin the flag to one point, 40 per cent across and half way up. With the pivot
    // at its own left middle, the flag covers the 130 units to the right of that point.
    flag.anchorMin = flag.anchorMax = {0.4f, 0.5f};
    flag.pivot = {0.0f, 0.5f};
    flag.sizeDelta = {130.0f, 90.0f};
    // The name starts from the same 0.4 mark as the flag. Its offset of 150 clears the 130 units
    // of the flag by 20, so a wider flag needs a larger kFlagOffset too.
    placeInRow(country_.value->gameObject(), {0.4f, 0.0f}, {1.0f, 1.0f}, kFlagOffset, th.padding + kChevronWidth);
    difficulty_ = formRow(kit, "select_difficulty", "loadMenuSelectDifficulty", &LanguageData::_difficulty,
                          "select_difficulty_txt", &Self::loadMenuSelectDifficulty);
    scenario_ = formRow(kit, "scenario_select", "loadMenuSelectScenario", &LanguageData::_SCENARIO,
                        "scenario_select_txt", &Self::loadMenuSelectScenario);
    Row statistics = formRow(kit, "countriesStatistics", "loadWorldStatistics", nullptr, "countries_statistics_txt",
                             &Self::loadWorldStatistics);
    countriesStatistics_ = statistics.row;
    countriesStatisticsTxt_ = statistics.value;

    // The custom game's settings, under their own heading.
    engine::Text& heading = kit.text(content, "sandboxHeading", &LanguageData::_sandbox_3, th.heading);
    heading.color = th.accent;
    // Lets a long translation shrink from the heading size down to the small size to fit its box.
    heading.autoSize = true;
    heading.minSize = th.small;
    heading.maxSize = th.heading;
    // Sets the height alone and leaves the width as the kit made it.
    heading.gameObject().rect().sizeDelta.y = 100.0f;
    sandboxHeading_ = &heading.gameObject();
    // This row and the ones after it have no caption key: refresh writes their whole text, which
    // depends on the setting's value.
    aggressiveness_ = formRow(kit, "select_ai_aggressiveness", "loadMenuSelectAIAggressiveness", nullptr,
                              "select_ai_aggressiveness_txt", &Self::loadMenuSelectAIAggressiveness);
    for (std::size_t i = 0; i < kBudgetShares; ++i) {
        const BudgetRow& b = kBudgetRows[i];
        budgets_[i] = formRow(kit, b.row, b.operation, nullptr, b.text, b.open);
    }
    money_ = formRow(kit, "select_unilimited_money", "loadMenuSelectUnlimitedMoney", nullptr, "unilimited_money_txt",
                     &Self::loadMenuSelectUnlimitedMoney);
    massDestruction_ = formRow(kit, "select_allow_wmd", "loadMenuSelectAllowWMD", nullptr, "select_allow_wmd_txt",
                               &Self::loadMenuSelectAllowWMD);
    unitedNations_ = formRow(kit, "select_allow_united_nations", "loadMenuSelectAllowUnitedNations", nullptr,
                             "select_allow_united_nations_txt", &Self::loadMenuSelectAllowUnitedNations);

    form_.startButton(kit, frame.body, "startSinglePlayerGame", "startSinglePlayerGame_txt", &LanguageData::_start_game,
                      [this] { startSinglePlayerGame(); });
}

void Self::fastScrollUp() { form_.scrollToTop(); }

void Self::whenShown() {
    // Read before prepareSinglePlayerSetup, so the test sees the difficulty as it stood on
    // arrival. With any value but 0 the form keeps its place, so a player who comes back from a
    // menu opened far down the form is not sent to the top.
    if (handler().selectedDifficultyDone == 0) fastScrollUp();
    clearErrorCodes();
    prepareSinglePlayerSetup(handler(), db());
    playScreenSound(kWaitingSound, true);
}

// Clearing in whenShown instead would drop each choice as soon as its menu came back to this
// screen.
void Self::firstShowing() { clearSetupChoices(handler()); }

void Self::setRow(const SetupFormRow& row, const std::string& value) const {
    SetupForm::setValue(row, shown(value), screenReaderOn());
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    // Has to come before the budget rows are written below, since it works on the handler whose
    // shares they show; this is also why h is not const here.
    fillRecommendedBudget(h);

    // A number below 1 means no country: the row shows a fixed text, the flag is hidden, and
    // neither CountryText nor CountryImageSprite is called with that number.
    const int country = h.selectedCountryDone;
    setRow(country_, country < 1 ? texts._MULTIPL47.InnerText() : Map::CountryText(country));
    countryFlag_->gameObject().setActive(country >= 1);
    if (country >= 1) countryFlag_->setSprite(Map::CountryImageSprite(country));
    setRow(difficulty_, Map::selectedDifficulty(h.selectedDifficultyDone));
    setRow(scenario_, Map::selectedGameScenario(h.gameScenario, h.customScenarioSet));
    setRow(aggressiveness_, Map::selectedAIAggressiveness(h.custom1));
    for (std::size_t i = 0; i < kBudgetShares; ++i)
        setRow(budgets_[i],
               sandbox_texts::budgetSetting(texts, sandbox_texts::budgetLabels()[i], h.*budgetShareFields()[i]));
    setRow(money_, sandbox_texts::unlimitedMoneySetting(texts, h.custom7));
    setRow(massDestruction_, sandbox_texts::massDestructionSetting(texts, h.custom8));
    setRow(unitedNations_, sandbox_texts::unitedNationsSetting(texts, h.custom9));
    // Puts a row together again from the two pointers buildLayout kept, so that this text passes
    // through setRow like the others.
    setRow(Row{countriesStatistics_, nullptr, countriesStatisticsTxt_},
           texts._worldmp.InnerText() + "\r\n (" + texts._new_update23.InnerText() + ")");

    form_.readFrom(h.isFontLTR);

    // The heading and its rows follow one flag, so the heading does not stand alone. Hidden rows
    // have been filled above all the same and are up to date when they appear again.
    const bool custom = showsCustomGameRows(h);
    sandboxHeading_->setActive(custom);
    aggressiveness_.row->setActive(custom);
    for (const Row& budget : budgets_) budget.row->setActive(custom);
    money_.row->setActive(custom);
    massDestruction_.row->setActive(custom);
    unitedNations_.row->setActive(custom);
    // Depends on the device's memory, not on the custom-game flag, so this row can be hidden while
    // the settings are shown, and the other way round.
    countriesStatistics_->setActive(showsWorldStatistics(engine().services().application().systemMemoryMB()));
}

void Self::startSinglePlayerGame() {
    const SetupCheck check = checkSinglePlayerSetup(handler());
    switch (check.outcome) {
        case SetupCheck::Outcome::Refused:
            // The sound keeps playing through a refusal, and the return code names this setup.
            showErrorMessage({check.message, ErrorReturnCode::NewSinglePlayer}, {.stopSound = false});
            return;
        // The press has no effect: no message, no start, and the form stays on screen.
        case SetupCheck::Outcome::Ignored: return;
        // The leading :: picks the free function; the plain name would find this member, which
        // takes no arguments. The loading screen opens afterwards because its builder works from
        // the handler, which must hold the started game's settings by then.
        case SetupCheck::Outcome::Accepted:
            ::startSinglePlayerGame(handler(), db());
            open(ScreenId::showGameStartNewLoading);
            return;
    }
}
