/*
 * Builds a clickable list of languages and relabels it in the current language. On creation the
 * screen lays itself out and joins the language manager's list; when enabled it scrolls to the top
 * and asks the manager to update the screens, and ChangeLanguage then acts only if the handler's
 * reload flag is set. A choice is passed to the manager before the start screen is shown, while
 * going back stops the sound instead; both ask the start screen to reload.
 */
#include "text/menu_select_language.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "state/codes/language_id.h"
#include "state/zimo_handler.h"
#include "text/language.h"

const std::array<menuSelectLanguage::Entry, menuSelectLanguage::kEntryCount>& menuSelectLanguage::entries() {
    // The position in this list is also the index into entryLabels. Entries can be reordered, but
    // their number must match kEntryCount: with fewer, the code would still compile and end in
    // entries with an empty name and id 0.
    static const std::array<Entry, kEntryCount> list{{
        {"English", LanguageId::English},
        {"Turkish", LanguageId::Turkish},
        {"Arabic", LanguageId::Arabic},
        {"Spanish", LanguageId::Spanish},
        {"Indonesian", LanguageId::Indonesian},
        {"Portuguese", LanguageId::Portuguese},
        {"PortugueseBrazil", LanguageId::PortugueseBrazil},
        {"Dutch", LanguageId::Dutch},
        {"French", LanguageId::French},
        {"Vietnamese", LanguageId::Vietnamese},
        {"Slovak", LanguageId::Slovak},
        {"ChineseS", LanguageId::ChineseSimplified},
        {"Russian", LanguageId::Russian},
        {"Persian", LanguageId::Persian},
        {"Bangla", LanguageId::Bangla},
        {"German", LanguageId::German},
        {"Polish", LanguageId::Polish},
        {"Bosnian", LanguageId::Bosnian},
        {"Greek", LanguageId::Greek},
        {"Romanian", LanguageId::Romanian},
        {"Serbian", LanguageId::Serbian},
        {"Czech", LanguageId::Czech},
        {"ChineseT", LanguageId::ChineseTraditional},
        {"Azerbaijani", LanguageId::Azerbaijani},
        {"Hungarian", LanguageId::Hungarian},
        {"Malay", LanguageId::Malay},
        {"Italian", LanguageId::Italian},
        {"Albanian", LanguageId::Albanian},
        {"Latvian", LanguageId::Latvian},
        {"Bulgarian", LanguageId::Bulgarian},
        {"Uzbek", LanguageId::Uzbek},
        {"Urdu", LanguageId::Urdu},
        {"Georgian", LanguageId::Georgian},
        {"Thai", LanguageId::Thai},
        {"Korean", LanguageId::Korean},
        {"Hindi", LanguageId::Hindi},
        {"Hebrew", LanguageId::Hebrew},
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
        // The id is bound to the button here, so the list order need not follow the language ids.
        button.onClick([this](int id) { choose(id); }, entry.id);
        entryLabels[i] = button.label();
    }
}

void menuSelectLanguage::onCreate() {
    // ChangeLanguage uses menuTitle, ExitIcon and the labels without a null check, so they must
    // exist before the screen is registered.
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
    // The request is used up here: further calls return at once until the flag is set again.
    handler->menuSelectLanguageReloadOnce = false;
    Language::GlobalLanguageVariable = language ? language->savedLangID() : 1;
    const int current = Language::GlobalLanguageVariable;
    // Every text set below goes through this, so its direction follows the saved id just read.
    auto shown = [current](const std::string& text) { return Language::checkLanguageDirection(current, text); };

    if (engine().services().screenReader().isOn()) {
        auto* spoken = ExitIcon->gameObject().getComponent<engine::ScreenReaderLabel>();
        // Added at the first relabelling with the reader on and reused later, so repeated language
        // changes do not stack up components.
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
    // The switch comes first, so the start screen is activated with the new setting already in
    // place.
    if (language) language->SetLangugae(id);
    redirectToStartScreen();
}

void menuSelectLanguage::back() {
    engine().services().sound().stop();  // the one shared sound source
    if (handler) handler->showGameStartScreenReloadOnce = true;
    showStartScreen();
}

void menuSelectLanguage::redirectToStartScreen() {
    // Only a choice sets this request; back() leaves it alone and raises just the handler's flag.
    if (startScreenReloadScreen) *startScreenReloadScreen = true;
    if (handler) handler->showGameStartScreenReloadOnce = true;
    showStartScreen();
}

void menuSelectLanguage::showStartScreen() {
    // A start screen set on this component wins over the handler's; with neither, nothing is
    // activated.
    engine::GameObject* start = showGameStartScreen ? showGameStartScreen
                                : handler           ? handler->showGameStartScreen
                                                    : nullptr;
    if (start) start->setActive(true);
    gameObject().setActive(false);
}

void menuSelectLanguage::onUpdate() {
    if (engine().input().getKeyDown(engine::Key::Escape)) back();
}
