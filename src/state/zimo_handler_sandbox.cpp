/*
 * Moves the sandbox settings between the handler's separate members and one integer array kept in
 * a database row. Entries 0 to 14 hold the custom settings and entry 15 the scenario. Saving and
 * loading share this layout, so a change to one direction must be made in the other.
 */
#include <cstddef>

#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kSandboxKey = 1;
constexpr std::size_t kSettingsEntries = 15;  // custom1 to custom15
constexpr std::size_t kScenarioEntry = 15;

}  // namespace

std::shared_ptr<TblSandbox> Zimo_Handler::sandboxRowFromSettings() const {
    IntArray settings = IntArray::zeros(kSettingsEntries + 1);
    for (std::size_t i = 0; i < kSettingsEntries; ++i) settings[i] = this->*customSettings()[i];
    settings[kScenarioEntry] = gameScenario;
    return std::make_shared<TblSandbox>(kSandboxKey, settings);
}

void Zimo_Handler::getSandboxInformation() {
    // With no rows the custom settings end at 0, while gameScenario keeps its earlier value.
    for (auto setting : customSettings()) this->*setting = 0;
    // Later rows overwrite earlier ones, so the last row that is long enough decides the settings.
    for (const auto& row : db->getSandboxData()) {
        sandBoxID = row->sandID;
        sandBoxData = row->sandData;
        // A short array is passed over; its settings stay as they are.
        if (sandBoxData.size() < kSettingsEntries) continue;
        for (std::size_t i = 0; i < kSettingsEntries; ++i) this->*customSettings()[i] = sandBoxData[i];
        // An array of exactly 15 entries fills the custom settings and leaves gameScenario as it
        // was.
        if (sandBoxData.size() > kScenarioEntry) gameScenario = sandBoxData[kScenarioEntry];
    }
}

void Zimo_Handler::addSandBoxInformation() { db->addSandBoxData(sandboxRowFromSettings()); }

bool Zimo_Handler::updateSandBoxInformation() { return db->updateSandBoxData(sandboxRowFromSettings()); }
