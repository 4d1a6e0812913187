#pragma once
// A scene with the language manager reading tables written into a temporary assets folder, a
// save manager on a temporary data folder and the handler, wired as the game scene wires them;
// and a stand-in start screen that relabels at every call, as the real one does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/test_driver.h"
#include "text/language.h"

// A table of `count` elements named after their keys; the text at place p is "t<p>" unless
// `text` says otherwise. `head` goes right after the opening tag of the root.
inline std::string tableXml(std::size_t count = kLanguagePlaceCount,
                            const std::function<std::string(std::size_t)>& text = {}, const std::string& head = "",
                            const std::string& root = "resources") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">" + head + "\n";
    for (std::size_t p = 0; p < count; ++p) {
        std::string key = p < kLanguagePlaceCount ? std::string(languageKeyAt(p)) : "extra" + std::to_string(p);
        xml += "  <" + key + ">" + (text ? text(p) : "t" + std::to_string(p)) + "</" + key + ">\n";
    }
    return xml + "</" + root + ">\n";
}

inline std::string placeText(std::size_t p) { return "t" + std::to_string(p); }

// The start screen as the language manager and the picker see it: relabels at every call after
// copying the stored setting, and on its reload request relabels all screens twice.
class StartScreenStandIn : public engine::ComponentOf<StartScreenStandIn>, public ILanguageChangeBase {
public:
    StartScreenStandIn(Language& language, Zimo_Handler& handler) : language_(&language), handler_(&handler) {}

    bool reloadScreen = false;
    int activations = 0;
    engine::Text* title = nullptr;

    void onCreate() override {
        language_->languageChangeBases.push_back(this);
        title = &gameObject().addComponent<engine::Text>();
    }
    void onEnable() override {
        ++activations;
        language_->updateScreenLanguage();
    }
    void onUpdate() override {
        if (!reloadScreen) return;
        reloadScreen = false;
        for (int pass = 0; pass < 2; ++pass) {
            handler_->showGameStartScreenReloadOnce = true;
            language_->updateScreenLanguage();
        }
    }
    void ChangeLanguage(const LanguageData& data) override {
        Language::GlobalLanguageVariable = language_->savedLangID();
        title->setText(Language::checkLanguageDirection(Language::GlobalLanguageVariable, data._BACK.InnerText()));
    }

private:
    Language* language_;
    Zimo_Handler* handler_;
};

class TextFixture : public ::testing::Test {
protected:
    TextFixture() { Language::GlobalLanguageVariable = 1; }
    ~TextFixture() override {
        driver.reset();  // the scene ends while the handler and save manager still exist
        Language::GlobalLanguageVariable = 1;
    }

    std::string tableName(int id) const { return "languages/" + std::to_string(id) + ".xml"; }

    void writeText(const std::string& relative, const std::string& contents) {
        std::filesystem::path file = assets / "text" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    void writeTable(int id, const std::string& xml) { writeText(tableName(id), xml); }
    void writeFont(const std::string& name, bool isFont = true) {
        std::filesystem::create_directories(assets / "fonts");
        std::ofstream(assets / "fonts" / (name + ".ttf"), std::ios::binary)
            << (isFont ? std::string("\0\1\0\0fontdata", 12) : std::string("not a font"));
    }

    // Containers for ids 0 to count-1, table n at languages/n.xml, named "L<n>".
    std::vector<LanguageContainer> containers(int count) const {
        std::vector<LanguageContainer> list;
        for (int id = 0; id < count; ++id) list.push_back({"L" + std::to_string(id), tableName(id)});
        return list;
    }

    // Loads a scene holding the manager (object "Language") and an inactive start screen
    // stand-in (object "Start"); `more` adds to it before the creation steps run.
    void load(std::vector<LanguageContainer> list, const std::function<void(engine::Scene&)>& more = {}) {
        driver = std::make_unique<engine::testing::TestDriver>(assets.path());
        driver->loadScene([&](engine::Scene& scene) {
            auto& manager = scene.root().createChild("Language");
            language = &manager.addComponent<Language>(std::move(list));
            language->handler = &handler;
            language->saveManager = &saves;
            auto& start = scene.root().createChild("Start");
            start.setActive(false);
            startScreen = &start.addComponent<StartScreenStandIn>(*language, handler);
            handler.showGameStartScreen = &start;
            if (more) more(scene);
        });
    }

    bool logged(std::string_view text) const { return driver->logContains(text); }
    int logLines(std::string_view text) const {
        int n = 0;
        for (const auto& line : driver->fakes().log->lines)
            if (line.message.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::testing::TempFolder assets;
    engine::testing::TempFolder data;
    engine::testing::RecordingLog saveLog;
    SaveManager saves{data.path(), saveLog};
    Zimo_Handler handler;
    std::unique_ptr<engine::testing::TestDriver> driver;
    Language* language = nullptr;
    StartScreenStandIn* startScreen = nullptr;
};
