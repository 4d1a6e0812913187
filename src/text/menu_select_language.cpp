#include "text/menu_select_language.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "state/zimo_handler.h"
#include "text/language.h"

const std::array<menuSelectLanguage::Entry, menuSelectLanguage::kEntryCount>& menuSelectLanguage::entries() {
    static const std::array<Entry, kEntryCount> list{{
        {"English", 1},
        {"Turkish", 5},
        {"Arabic", 2},
        {"Spanish", 4},
        {"Indonesian", 8},
        {"Portuguese", 14},
        {"PortugueseBrazil", 40},
        {"Dutch", 12},
        {"French", 10},
        {"Vietnamese", 6},
        {"Slovak", 17},
        {"ChineseS", 15},
        {"Russian", 7},
        {"Persian", 18},
        {"Bangla", 16},
        {"German", 11},
        {"Polish", 20},
        {"Bosnian", 24},
        {"Greek", 19},
        {"Romanian", 9},
        {"Serbian", 25},
        {"Czech", 28},
        {"ChineseT", 21},
        {"Azerbaijani", 30},
        {"Hungarian", 27},
        {"Malay", 26},
        {"Italian", 13},
        {"Albanian", 31},
        {"Latvian", 29},
        {"Bulgarian", 33},
        {"Uzbek", 32},
        {"Urdu", 22},
        {"Georgian", 23},
        {"Thai", 35},
        {"Korean", 36},
        {"Hindi", 37},
        {"Hebrew", 3},
    }};
    return list;
}

engine::Text* menuSelectLanguage::entryLabel(std::string_view name) const {
    for (std::size_t i = 0; i < kEntryCount; ++i)
        if (entries()[i].name == name) return entryLabels[i];
    return nullptr;
}

void menuSelectLanguage::buildLayout() {
    // No words yet: ChangeLanguage puts the title and, for the screen reader, the back button's
    // spoken label in the chosen language.
    auto frame = engine::kit::screenFrame(gameObject(), "Frame", "");
    menuTitle = &frame.title;
    ExitIcon = &frame.backButton;
    ExitIcon->onClick([this] { back(); });
    auto list = engine::kit::menuList(frame.body, "Languages");
    scrollViewCheck = &list.content;
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const Entry& entry = entries()[i];
        engine::Button& button = list.addItem(std::string(entry.name), std::string(entry.name));
        button.onClick([this](int id) { choose(id); }, entry.id);
        entryLabels[i] = button.label();
    }
}

void menuSelectLanguage::onCreate() {
    buildLayout();
    if (language) language->languageChangeBases.push_back(this);
}

void menuSelectLanguage::onEnable() {
    fastScrollUp();
    if (language) language->updateScreenLanguage();
}

void menuSelectLanguage::fastScrollUp() {
    if (scrollViewCheck) scrollViewCheck->rect().anchoredPosition = {0.0f, 0.0f};
}

void menuSelectLanguage::ChangeLanguage(const LanguageData& languageData) {
    if (!handler || !handler->menuSelectLanguageReloadOnce) return;
    handler->menuSelectLanguageReloadOnce = false;
    Language::GlobalLanguageVariable = language ? language->savedLangID() : 1;
    const int current = Language::GlobalLanguageVariable;
    auto shown = [current](const std::string& text) { return Language::checkLanguageDirection(current, text); };

    if (engine().services().screenReader().isOn()) {
        auto* spoken = ExitIcon->gameObject().getComponent<engine::ScreenReaderLabel>();
        if (!spoken) spoken = &ExitIcon->gameObject().addComponent<engine::ScreenReaderLabel>();
        spoken->text = shown(languageData._BACK.InnerText());
    }
    menuTitle->setText(shown(languageData._choose_game_language.InnerText()));
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        // Brazil's suffix is joined before the display preparation.
        entryLabels[i]->setText(shown(Language::displayName(languageData, entries()[i].id)));
    }
}

void menuSelectLanguage::choose(int id) {
    if (language) language->SetLangugae(id);
    redirectToStartScreen();
}

void menuSelectLanguage::back() {
    engine().services().sound().stop();  // the one shared sound source
    if (handler) handler->showGameStartScreenReloadOnce = true;
    showStartScreen();
}

void menuSelectLanguage::redirectToStartScreen() {
    if (startScreenReloadScreen) *startScreenReloadScreen = true;
    if (handler) handler->showGameStartScreenReloadOnce = true;
    showStartScreen();
}

void menuSelectLanguage::showStartScreen() {
    engine::GameObject* start = showGameStartScreen ? showGameStartScreen
                                : handler           ? handler->showGameStartScreen
                                                    : nullptr;
    if (start) start->setActive(true);
    gameObject().setActive(false);
}

void menuSelectLanguage::onUpdate() {
    if (engine().input().getKeyDown(engine::Key::Escape)) back();
}
