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
#include "screens/popups/pop_error_show.h"
#include "screens/start/sandbox_texts.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr int kWaitingSound = 37;  // "waitsound14.ogg"
constexpr float kRowHeight = 150.0f;
constexpr float kStartBand = 230.0f;
constexpr float kChevronWidth = 60.0f;

using Self = showGameStartNewSinglePlayer;

// The budget rows: object names and their menus, by share.
struct BudgetRow {
    const char* row;
    const char* operation;
    const char* text;
    void (Self::*open)();
};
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

void place(engine::GameObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float left, float right) {
    engine::RectTransform& r = o.rect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-(left + right), 0.0f};
    r.anchoredPosition = {(left - right) * 0.5f, 0.0f};
}

}  // namespace

Self::Row Self::formRow(ScreenKit& kit, engine::GameObject& parent, const char* rowName, const char* operation,
                        ScreenKit::Key caption, const char* valueName, void (Self::*action)()) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& row = parent.createChild(rowName);
    row.rect().sizeDelta.y = kRowHeight;

    // The whole row is the button: a panel that darkens while pressed.
    engine::GameObject& face = row.createChild(operation);
    face.rect().stretch();
    face.addComponent<engine::Image>().color = th.panel;
    engine::Button& button = face.addComponent<engine::Button>();
    button.normalColor = th.panel;
    button.pressedColor = th.panelBorder;
    button.disabledColor = th.disabled;
    button.onClick([this, action] { (this->*action)(); });
    face.addComponent<engine::ScreenReaderLabel>();

    // A thin accent edge marks the row as a choice.
    engine::GameObject& edge = face.createChild("Edge");
    edge.rect().anchorMin = {0.0f, 0.0f};
    edge.rect().anchorMax = {0.0f, 1.0f};
    edge.rect().pivot = {0.0f, 0.5f};
    edge.rect().sizeDelta = {8.0f, 0.0f};
    edge.addComponent<engine::Image>().color = th.accent;

    faces_.push_back(&face);
    Row made{&row, nullptr, nullptr};
    const float right = th.padding + kChevronWidth;
    if (caption) {
        made.caption = &kit.text(face, std::string(rowName) + "_label", caption, th.body);
        made.caption->color = th.textMuted;
        made.caption->wrap = false;
        made.caption->autoSize = true;
        made.caption->minSize = th.small;
        made.caption->maxSize = th.body;
        place(made.caption->gameObject(), {0.0f, 0.0f}, {0.4f, 1.0f}, th.padding + 8.0f, th.spacing);
    }
    made.value = &kit.text(face, valueName, th.body);
    made.value->alignment = engine::TextAlignment::MiddleLeft;
    made.value->wrap = true;
    made.value->autoSize = true;
    made.value->minSize = th.small;
    made.value->maxSize = th.body;
    place(made.value->gameObject(), {caption ? 0.4f : 0.0f, 0.0f}, {1.0f, 1.0f}, caption ? 0.0f : th.padding + 8.0f,
          right);

    engine::Text& chevron = engine::kit::label(face, "Chevron", ">", th.heading);
    chevron.color = th.accent;
    chevron.alignment = engine::TextAlignment::MiddleCenter;
    chevron.gameObject().rect().anchorMin = {1.0f, 0.0f};
    chevron.gameObject().rect().anchorMax = {1.0f, 1.0f};
    chevron.gameObject().rect().pivot = {1.0f, 0.5f};
    chevron.gameObject().rect().sizeDelta = {kChevronWidth, 0.0f};
    chevron.gameObject().rect().anchoredPosition = {-th.spacing, 0.0f};
    return made;
}

void Self::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), &LanguageData::_game_settings, [this] { goBackScreen(); });
    frame.title.gameObject().setName("settings_top_txt");

    // The start button holds the bottom of the page; the form scrolls above it.
    engine::GameObject& form = frame.body.createChild("Form");
    form.rect().stretch(0.0f, kStartBand, 0.0f, 0.0f);
    engine::kit::ScrollList list = engine::kit::scrollList(form, "scrollViewCheck");
    scrollViewCheck_ = &list.content;
    engine::GameObject& content = list.content;

    engine::Text& subtitle = kit.text(content, "subTitleTop", &LanguageData::_sandbox_2, th.body);
    subtitle.color = th.textMuted;
    subtitle.alignment = engine::TextAlignment::MiddleCenter;
    subtitle.autoSize = true;
    subtitle.minSize = th.small;
    subtitle.maxSize = th.body;
    subtitle.gameObject().rect().sizeDelta.y = 90.0f;

    country_ = formRow(kit, content, "select_country", "loadMenuSelectCountry", &LanguageData::_leader_countryname,
                       "select_country_txt", &Self::loadMenuSelectCountry);
    // The chosen country's flag sits just before its name.
    engine::GameObject& face = *country_.value->gameObject().parent();
    countryFlag_ = &kit.picture(face, "select_country_flag", "");
    engine::RectTransform& flag = countryFlag_->gameObject().rect();
    flag.anchorMin = flag.anchorMax = {0.4f, 0.5f};
    flag.pivot = {0.0f, 0.5f};
    flag.sizeDelta = {130.0f, 90.0f};
    place(country_.value->gameObject(), {0.4f, 0.0f}, {1.0f, 1.0f}, 150.0f, th.padding + kChevronWidth);
    difficulty_ = formRow(kit, content, "select_difficulty", "loadMenuSelectDifficulty", &LanguageData::_difficulty,
                          "select_difficulty_txt", &Self::loadMenuSelectDifficulty);
    scenario_ = formRow(kit, content, "scenario_select", "loadMenuSelectScenario", &LanguageData::_SCENARIO,
                        "scenario_select_txt", &Self::loadMenuSelectScenario);
    Row statistics = formRow(kit, content, "countriesStatistics", "loadWorldStatistics", nullptr,
                             "countries_statistics_txt", &Self::loadWorldStatistics);
    countriesStatistics_ = statistics.row;
    countriesStatisticsTxt_ = statistics.value;

    // The custom game's settings, under their own heading.
    engine::Text& heading = kit.text(content, "sandboxHeading", &LanguageData::_sandbox_3, th.heading);
    heading.color = th.accent;
    heading.autoSize = true;
    heading.minSize = th.small;
    heading.maxSize = th.heading;
    heading.gameObject().rect().sizeDelta.y = 100.0f;
    sandboxHeading_ = &heading.gameObject();
    aggressiveness_ = formRow(kit, content, "select_ai_aggressiveness", "loadMenuSelectAIAggressiveness", nullptr,
                              "select_ai_aggressiveness_txt", &Self::loadMenuSelectAIAggressiveness);
    for (std::size_t i = 0; i < kBudgetShares; ++i) {
        const BudgetRow& b = kBudgetRows[i];
        budgets_[i] = formRow(kit, content, b.row, b.operation, nullptr, b.text, b.open);
    }
    money_ = formRow(kit, content, "select_unilimited_money", "loadMenuSelectUnlimitedMoney", nullptr,
                     "unilimited_money_txt", &Self::loadMenuSelectUnlimitedMoney);
    massDestruction_ = formRow(kit, content, "select_allow_wmd", "loadMenuSelectAllowWMD", nullptr,
                               "select_allow_wmd_txt", &Self::loadMenuSelectAllowWMD);
    unitedNations_ = formRow(kit, content, "select_allow_united_nations", "loadMenuSelectAllowUnitedNations", nullptr,
                             "select_allow_united_nations_txt", &Self::loadMenuSelectAllowUnitedNations);

    engine::GameObject& band = frame.body.createChild("StartBand");
    band.rect().anchorMin = {0.0f, 0.0f};
    band.rect().anchorMax = {1.0f, 0.0f};
    band.rect().pivot = {0.5f, 0.0f};
    band.rect().sizeDelta = {0.0f, kStartBand};
    band.addComponent<engine::Image>().color = th.titleBar;
    engine::Button& start =
        kit.button(band, "startSinglePlayerGame", &LanguageData::_start_game, [this] { startSinglePlayerGame(); });
    start.gameObject().rect().stretch(th.padding, th.padding, th.padding, th.padding);
    start.normalColor = th.accent;
    start.pressedColor = th.primaryPressed;
    start.gameObject().getComponent<engine::Image>()->color = th.accent;
    engine::Text& startText = *start.label();
    startText.gameObject().setName("startSinglePlayerGame_txt");
    startText.color = th.background;
    startText.maxSize = th.title;
    startText.fontSize = th.title;
}

void Self::mirrorRows() {
    mirrored_ = !mirrored_;
    for (engine::GameObject* face : faces_) {
        for (std::size_t i = 0; i < face->childCount(); ++i) {
            engine::RectTransform& r = face->child(i)->rect();
            const engine::Vec2 min = r.anchorMin, max = r.anchorMax;
            r.anchorMin.x = 1.0f - max.x;
            r.anchorMax.x = 1.0f - min.x;
            r.pivot.x = 1.0f - r.pivot.x;
            r.anchoredPosition.x = -r.anchoredPosition.x;
        }
        // The arrow points the way the page reads.
        if (engine::GameObject* chevron = face->find("Chevron"))
            chevron->getComponent<engine::Text>()->setText(mirrored_ ? "<" : ">");
    }
}

void Self::fastScrollUp() { scrollViewCheck_->rect().anchoredPosition = {0.0f, 0.0f}; }

void Self::whenShown() {
    if (handler().selectedDifficultyDone == 0) fastScrollUp();
    popErrorShow::generalErrorShow = 0;
    popErrorShow::redirectToScreen = 0;
    prepareSinglePlayerSetup(handler(), db());
    playScreenSound(kWaitingSound, true);
}

void Self::firstShowing() { clearSetupChoices(handler()); }

void Self::setRow(const Row& row, const std::string& value) const {
    row.value->setText(shown(value));
    if (!screenReaderOn()) return;
    const std::string caption = row.caption ? row.caption->text() + ": " : "";
    setSpoken(*row.value->gameObject().parent(), caption + row.value->text());
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    fillRecommendedBudget(h);

    const int country = h.selectedCountryDone;
    setRow(country_, country < 1 ? texts._MULTIPL47.InnerText() : Map::CountryText(country));
    countryFlag_->gameObject().setActive(country >= 1);
    if (country >= 1) countryFlag_->setSprite(Map::CountryImageSprite(country));
    setRow(difficulty_, Map::selectedDifficulty(h.selectedDifficultyDone));
    setRow(scenario_, Map::selectedGameScenario(h.gameScenario));
    setRow(aggressiveness_, Map::selectedAIAggressiveness(h.custom1));
    for (std::size_t i = 0; i < kBudgetShares; ++i)
        setRow(budgets_[i],
               sandbox_texts::budgetSetting(texts, sandbox_texts::budgetLabels()[i], h.*budgetShareFields()[i]));
    setRow(money_, sandbox_texts::unlimitedMoneySetting(texts, h.custom7));
    setRow(massDestruction_, sandbox_texts::massDestructionSetting(texts, h.custom8));
    setRow(unitedNations_, sandbox_texts::unitedNationsSetting(texts, h.custom9));
    setRow(Row{countriesStatistics_, nullptr, countriesStatisticsTxt_},
           texts._worldmp.InnerText() + "\r\n (" + texts._new_update23.InnerText() + ")");

    if (mirrored_ == h.isFontLTR) mirrorRows();

    const bool custom = showsCustomGameRows(h);
    sandboxHeading_->setActive(custom);
    aggressiveness_.row->setActive(custom);
    for (const Row& budget : budgets_) budget.row->setActive(custom);
    money_.row->setActive(custom);
    massDestruction_.row->setActive(custom);
    unitedNations_.row->setActive(custom);
    countriesStatistics_->setActive(showsWorldStatistics(engine().services().application().systemMemoryMB()));
}

void Self::startSinglePlayerGame() {
    const SetupCheck check = checkSinglePlayerSetup(handler());
    switch (check.outcome) {
        case SetupCheck::Outcome::Refused:
            popErrorShow::generalErrorShow = check.message;
            popErrorShow::redirectToScreen = kReturnToSinglePlayerSetup;
            open(ScreenId::popErrorShow, {.stopSound = false});
            return;
        case SetupCheck::Outcome::Ignored: return;
        case SetupCheck::Outcome::Accepted:
            ::startSinglePlayerGame(handler(), db());
            open(ScreenId::showGameStartNewLoading);
            return;
    }
}
