#pragma once
// The language picker: a list of the 37 languages, each labelled with its name in the current
// language. Choosing one switches to it and returns to the start screen, which relabels itself
// at its next frame; Escape or the exit button goes back without a change.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "text/language_change_base.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class Language;
class Zimo_Handler;

class menuSelectLanguage : public engine::ComponentOf<menuSelectLanguage>, public ILanguageChangeBase {
public:
    // The entries in list order: object name and the language id it selects.
    struct Entry {
        std::string_view name;
        int id;
    };
    static constexpr std::size_t kEntryCount = 37;
    static const std::array<Entry, kEntryCount>& entries();

    menuSelectLanguage(Language& language, Zimo_Handler& handler) : language(&language), handler(&handler) {}

    engine::Button* ExitIcon = nullptr;
    engine::GameObject* scrollViewCheck = nullptr;  // the list's content
    engine::Text* menuTitle = nullptr;
    // The entry labels, in the order of entries().
    std::array<engine::Text*, kEntryCount> entryLabels{};
    Language* language = nullptr;
    engine::GameObject* showGameStartScreen = nullptr;
    Zimo_Handler* handler = nullptr;
    // The start screen's request field reloadScreen; null while there is no start screen.
    bool* startScreenReloadScreen = nullptr;

    engine::Text* entryLabel(std::string_view name) const;

    void fastScrollUp();
    void ChangeLanguage(const LanguageData& languageData) override;
    void redirectToStartScreen();

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void buildLayout();
    void choose(int id);
    void back();
    void showStartScreen();
};
