#include "text/language.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

// Null until an instance is created and again after that instance is destroyed, so users of it
// test it first.
Language* Language::Instance = nullptr;
int Language::GlobalLanguageVariable = 1;
LanguageChangedEvent Language::onLanguageChanged;

namespace {

// Display-name key of the language ids 1 to 37, at index id.
const std::array<LanguageText LanguageData::*, 38> kDisplayNames{
    nullptr,
    &LanguageData::_TEXT_LANG_1,
    &LanguageData::_TEXT_LANG_2,
    &LanguageData::_TEXT_LANG_3,
    &LanguageData::_TEXT_LANG_4,
    &LanguageData::_TEXT_LANG_5,
    &LanguageData::_TEXT_LANG_6,
    &LanguageData::_TEXT_LANG_7,
    &LanguageData::_TEXT_LANG_8,
    &LanguageData::_TEXT_LANG_9,
    &LanguageData::_TEXT_LANG_10,
    &LanguageData::_TEXT_LANG_11,
    &LanguageData::_TEXT_LANG_12,
    &LanguageData::_TEXT_LANG_13,
    &LanguageData::_TEXT_LANG_14,
    &LanguageData::_TEXT_LANG_15,
    &LanguageData::_TEXT_LANG_16,
    &LanguageData::_TEXT_LANG_17,
    &LanguageData::_TEXT_LANG_18,
    &LanguageData::_TEXT_LANG_19,
    &LanguageData::_TEXT_LANG_20,
    &LanguageData::_TEXT_LANG_21,
    &LanguageData::_TEXT_LANG_22,
    &LanguageData::_TEXT_LANG_23,
    &LanguageData::_TEXT_LANG_24,
    &LanguageData::_TEXT_LANG_25,
    &LanguageData::_TEXT_LANG_26,
    &LanguageData::_TEXT_LANG_27,
    &LanguageData::_TEXT_LANG_28,
    &LanguageData::_TEXT_LANG_29,
    &LanguageData::_TEXT_LANG_30,
    &LanguageData::_TEXT_LANG_31,
    &LanguageData::_TEXT_LANG_32,
    &LanguageData::_TEXT_LANG_33,
    &LanguageData::_TEXT_LANG_34,
    &LanguageData::_TEXT_LANG_35,
    &LanguageData::_TEXT_LANG_36,
    &LanguageData::_TEXT_LANG_37,
};
// Lies beyond the table above, which ends at 37, so displayName handles it as a case of its own.
constexpr int kPortugueseBrazil = 40;

}  // namespace

const std::vector<LanguageContainer>& shippedLanguageContainers() {
    static const std::vector<LanguageContainer> containers{
#include "text/language_containers.inc"
    };
    return containers;
}

const LanguageData& Language::getLanguageText() const {
    int id = GlobalLanguageVariable;
    if (id >= 0 && static_cast<std::size_t>(id) < language.size())
        return language[static_cast<std::size_t>(id)].languageData;
    // insert() reports true just the first time an id is added, which limits the warning to one
    // per id although texts are looked up constantly.
    if (reportedIds_.insert(id).second && attached())
        engine().log().warning("no text table for language id " + std::to_string(id) + "; texts are shown in English");
    return englishStandIn_.languageData;
}

std::string Language::getLanguageText(int langID) {
    static const LanguageData english;
    return displayName(Instance ? Instance->getLanguageText() : english, langID);
}

std::string Language::displayName(const LanguageData& table, int langID) {
    // Starts at 1 because entry 0 is a null member pointer. Id 37 is the last in range; 0, 38 and
    // 39 fall through to the name of language 1.
    if (langID >= 1 && langID < static_cast<int>(kDisplayNames.size()))
        return (table.*kDisplayNames[static_cast<std::size_t>(langID)]).InnerText();
    if (langID == kPortugueseBrazil) return table._TEXT_LANG_14.InnerText() + " (Brazil)";
    return table._TEXT_LANG_1.InnerText();
}

void Language::updateScreenLanguage() {
    // The count is read on every pass: a screen that registers during the loop is reached too.
    for (std::size_t index = 0; index < languageChangeBases.size(); ++index)
        languageChangeBases[index]->ChangeLanguage(getLanguageText());
}

void Language::FinalSettings(int languageCode) {
    // Set before UpdateUI, because the table pushed to the screens is chosen by this id. Saving is
    // left to SetLangugae.
    GlobalLanguageVariable = languageCode;
    UpdateUI();
}

void Language::UpdateUI() {
    // Activated before the loop over the screens, so a screen that registers while this one
    // activates still gets its texts.
    if (handler && handler->showGameStartScreen) handler->showGameStartScreen->setActive(true);
    updateScreenLanguage();
}

bool Language::parseXmlFile(std::optional<std::string> xmlData, const std::string& languageName) {
    // Taken before the new entry is added, so it equals that entry's index: the first table gets
    // id 0. A table that fails to read keeps its place, and the ids after it do not shift.
    int id = static_cast<int>(language.size());
    engine::DebugLog* log = attached() ? &engine().log() : nullptr;
    LanguageType& table = language.emplace_back();
    std::string error = readTextTable(table, std::move(xmlData), languageName, id, log, &myNodeList);
    if (!error.empty() && log)
        log->error("text table of " + languageName + " (id " + std::to_string(id) + ") did not read: " + error +
                   "; its texts are shown in English");
    return error.empty();
}

void Language::SetLangugae(int value) {
    FinalSettings(value);
    if (saveManager) {
        saveManager->PlayerSettings().langID = value;
        // A failed save does not undo the change: the new language is already applied and stays
        // for this run.
        if (!saveManager->Save() && attached()) engine().log().warning("the language choice was not saved");
    }
    LoadFonts();
    if (onLanguageChanged.hasListeners()) onLanguageChanged.raise(value);
}

int Language::savedLangID() const { return saveManager ? saveManager->PlayerSettings().langID : 1; }

bool Language::screenReaderOn() {
    return Instance && Instance->attached() && Instance->engine().services().screenReader().isOn();
}

void Language::readAllTables() {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(languageContainers.size());
    for (const LanguageContainer& container : languageContainers) {
        // A container without a resource still adds an empty entry, so that texts stay lined up
        // with language ids.
        if (container.xmlTextAsset.empty())
            texts.emplace_back();
        else
            texts.push_back(engine().resources().text(container.xmlTextAsset));
    }
    readTables(std::move(texts));
}

void Language::readTables(std::vector<std::optional<std::string>> texts) {
    language.clear();
    language.reserve(languageContainers.size());
    // Languages still shipping another language's text need not parse and keep it again.
    const std::vector<std::size_t> first = firstEqualTexts(texts);
    for (std::size_t id = 0; id < languageContainers.size(); ++id) {
        const std::string& name = languageContainers[id].LanguageName;
        std::optional<std::string> text = id < texts.size() ? std::move(texts[id]) : std::nullopt;
        // Sharing needs a parsed document in the earlier table. If that one did not read, this
        // language goes through parseXmlFile itself and gets its own error report.
        if (id < first.size() && first[id] != id && language[first[id]].document) {
            engine::DebugLog* log = attached() ? &engine().log() : nullptr;
            LanguageType& table = language.emplace_back();  // reserved: `same` stays where it is
            const LanguageType& same = language[first[id]];
            shareTextTable(table, same, name, static_cast<int>(id), log, &myNodeList);
        } else {
            // Each pass adds exactly one table in either branch, so the id that parseXmlFile takes
            // from the size matches this loop's id.
            parseXmlFile(std::move(text), name);
        }
    }
    myNodeList.clear();
}

void Language::onCreate() {
    // The first instance keeps the role. A further one just logs a warning, but still reads tables
    // of its own.
    if (!Instance) {
        Instance = this;
        if (handler && !handler->language) handler->language = this;
    } else {
        engine().log().warning("Warning: multiple " + gameObject().name() + " in scene!");
    }
    readAllTables();
}

void Language::onStart() {
    FinalSettings(savedLangID());
    LoadFonts();
    if (onLanguageChanged.hasListeners()) onLanguageChanged.raise(savedLangID());
}

void Language::onDestroy() {
    // Each pointer is cleared only if it refers to this object, so destroying a duplicate leaves
    // the first instance in use.
    if (Instance == this) Instance = nullptr;
    if (handler && handler->language == this) handler->language = nullptr;
}
