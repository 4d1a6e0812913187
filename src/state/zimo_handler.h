#pragma once
// The game's central handler: the working state screens and rules share. This holds the fields
// the state store and save file use (the online game-state text, the account id, the
// custom-scenario slots, the custom-game settings); the working slots and the rest join here.
#include <array>
#include <memory>
#include <string>

#include "state/records/account_records.h"
#include "state/records/sandbox_record.h"
#include "state/shared_array.h"

class Database;
// Localisation
class Language;
namespace engine {
class GameObject;
struct FontAsset;
}  // namespace engine

class Zimo_Handler {
public:
    // Localisation: the language manager, the start screen it shows, the font and writing
    // direction of the current language, and the refresh flags of the screens it relabels.
    Language* language = nullptr;
    engine::GameObject* showGameStartScreen = nullptr;
    std::shared_ptr<const engine::FontAsset> defaultFont;  // empty: the font resource was unusable
    bool isFontLTR = true;
    bool menuSelectLanguageReloadOnce = false;
    bool showGameStartScreenReloadOnce = false;
    // End of localisation.

    // The record store the handler's adders and loaders go through.
    Database* db = nullptr;

    // The game state as JSON: hand-over point with the server client in both directions.
    std::string gameData;
    // The account's server id; 0 while the player has none.
    int uID = 0;

    // Custom-scenario slots 1 to 10, mirroring the account's custom-scenario row.
    int customScenariouID = 0;
    int customScenarioSaveSet1 = 0, customScenarioSaveSet2 = 0, customScenarioSaveSet3 = 0,
        customScenarioSaveSet4 = 0, customScenarioSaveSet5 = 0, customScenarioSaveSet6 = 0,
        customScenarioSaveSet7 = 0, customScenarioSaveSet8 = 0, customScenarioSaveSet9 = 0,
        customScenarioSaveSet10 = 0;
    std::string customScenarioSaveName1, customScenarioSaveName2, customScenarioSaveName3, customScenarioSaveName4,
        customScenarioSaveName5, customScenarioSaveName6, customScenarioSaveName7, customScenarioSaveName8,
        customScenarioSaveName9, customScenarioSaveName10;
    std::string customScenarioSaveData1, customScenarioSaveData2, customScenarioSaveData3, customScenarioSaveData4,
        customScenarioSaveData5, customScenarioSaveData6, customScenarioSaveData7, customScenarioSaveData8,
        customScenarioSaveData9, customScenarioSaveData10;

    // Custom-game settings: custom1 aggressiveness, custom2 to custom6 budget shares, custom7
    // unlimited money, custom8 no mass-destruction weapons, custom9 no United Nations, custom10
    // to custom15 carried along; gameScenario 0 none, 100 the player's custom scenario.
    int custom1 = 0, custom2 = 0, custom3 = 0, custom4 = 0, custom5 = 0, custom6 = 0, custom7 = 0, custom8 = 0,
        custom9 = 0, custom10 = 0, custom11 = 0, custom12 = 0, custom13 = 0, custom14 = 0, custom15 = 0;
    int gameScenario = 0;
    // Key and array of the sandbox row last read (the row's own array).
    int sandBoxID = 0;
    IntArray sandBoxData;

    // Custom-scenario slots (account table; each store writes the save file).
    void emptyCustomScenarioData();
    void addCustomScenarioRow();
    // Stores the slots under the current uID; false when there was no row to replace or the save
    // failed.
    bool updateCustomScenarioInformation();
    void getCustomScenarioInformation();

    // Custom-game settings (the sandbox row, key 1).
    void getSandboxInformation();
    void addSandBoxInformation();
    bool updateSandBoxInformation();
    // A new sandbox row, key 1, of custom1 to custom15 and gameScenario.
    std::shared_ptr<TblSandbox> sandboxRowFromSettings() const;

    // Slot n (1 to 10) of the custom-scenario copy, and custom1 to custom15, in order.
    struct CustomScenarioSlot {
        int Zimo_Handler::*saveSet;
        std::string Zimo_Handler::*saveName;
        std::string Zimo_Handler::*saveData;
        int TblCustomScenario::*rowSaveSet;
        std::string TblCustomScenario::*rowSaveName;
        std::string TblCustomScenario::*rowSaveData;
    };
    static const std::array<CustomScenarioSlot, 10>& customScenarioSlots();
    static const std::array<int Zimo_Handler::*, 15>& customSettings();
};
