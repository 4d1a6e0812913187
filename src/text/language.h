#pragma once
// The language manager of the scene: reads every language's text table at its creation, keeps
// the current language id, hands the current table to the registered screens when they are to
// relabel, and raises onLanguageChanged after the player picks a language.
//
// Entry n of languageContainers (and so of `language`) is the table of language id n, ids 0 to
// 40. A table that fails to read keeps its entry, showing English, and the tables after it are
// still read. Lookups never fail: a key without a node, a failed table and an id outside the list
// all show English (logged once each).
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "text/language_change_base.h"
#include "text/language_changed_event.h"
#include "text/language_data.h"
#include "text/text_table_reader.h"

class SaveManager;
class Zimo_Handler;

// Scene data: one per language id.
struct LanguageContainer {
    std::string LanguageName;
    std::string xmlTextAsset;  // text resource name ("languages/01-english.xml"); "" for none
};

// The tables the application ships, by id.
const std::vector<LanguageContainer>& shippedLanguageContainers();

class Language : public engine::ComponentOf<Language> {
public:
    Language() : Language(shippedLanguageContainers()) {}
    explicit Language(std::vector<LanguageContainer> containers) : languageContainers(std::move(containers)) {}

    static Language* Instance;
    // The current language id: the index of the table every lookup reads.
    static int GlobalLanguageVariable;
    std::vector<LanguageContainer> languageContainers;
    std::vector<LanguageType> language;
    std::vector<pugi::xml_node> myNodeList;                 // the root of the table being read
    std::vector<ILanguageChangeBase*> languageChangeBases;  // in registration order, never removed
    static LanguageChangedEvent onLanguageChanged;

    // Scene references.
    Zimo_Handler* handler = nullptr;
    SaveManager* saveManager = nullptr;

    // The current table (English stand-in when GlobalLanguageVariable names no entry).
    const LanguageData& getLanguageText() const;
    // The display name of a language in the current language, raw.
    static std::string getLanguageText(int langID);
    // The same, from the given table.
    static std::string displayName(const LanguageData& table, int langID);

    void updateScreenLanguage();
    void FinalSettings(int languageCode);
    void UpdateUI();
    // Appends the table's entry, whether or not it read; false (and an error logged) when it did not.
    bool parseXmlFile(std::optional<std::string> xmlData, const std::string& languageName);
    // Reads every container's table from its text (nullopt: no text resource), entry n from text n.
    // A text equal to an earlier one that read shares that table's document.
    void readTables(std::vector<std::optional<std::string>> texts);

    // Display form of a text: escapes resolved, right-to-left languages shaped.
    static std::string checkLanguageDirection(int languageNumber, const std::string& strValue);
    static std::string ReverseString(const std::string& srtVarable);
    static std::string FixPersian(const std::string& str);
    // The screen reader was switched, so texts are shown in the other order from now on: the text
    // controls take their direction again.
    void ScreenReaderSwitched();
    // The handler's defaultFont and isFontLTR from the saved langID.
    void LoadFonts();
    // The player's choice: switch, store the setting, save, reload the font, tell the text controls.
    void SetLangugae(int value);

    // The saved setting langID (1 without a save manager).
    int savedLangID() const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // With the screen reader on, checkLanguageDirection keeps right-to-left texts in the logical
    // order the reader reads.
    static bool screenReaderOn();

private:
    void readAllTables();

    LanguageType englishStandIn_ = englishStandIn(-1);
    mutable std::set<int> reportedIds_;
};
