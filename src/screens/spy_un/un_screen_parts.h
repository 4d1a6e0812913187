#pragma once
// What the resolution list, the vote screen and the resolution view share: the top band with the
// player's leader (to the in-game menu) and the assembly's text, the picture band of a
// resolution's target and type with the animation, and the texts that describe a resolution.
#include <functional>
#include <string>

#include "screens/base/screen_kit.h"

class GifDataContainer;
class GifPlayer;
class Zimo_Handler;
namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace unscreen {

struct Page {
    engine::Text& title;
    engine::GameObject& imageViewTop;  // the leader's button
    engine::Image& menuIcon;
    engine::Text& commitText;        // "un_commit_text"
    engine::GameObject* listButton;  // "un_list_img", when asked for
    engine::GameObject& content;     // the scrolled content under the top band
    engine::GameObject& templates;   // hidden, for row templates
};
// The screen's frame titled _united_nations_1 with Back to the assembly; under it the band with
// the leader on the left (to the menu), the text beside and, with withListButton, a button back
// to the United Nations screen on the right; then a scrolled area named areaName.
Page buildPage(ScreenKit& kit, engine::GameObject& screenObject, const char* areaName, std::function<void()> toMenu,
               std::function<void()> toAssembly, bool withListButton);

struct Pictures {
    engine::Image& target;  // "unCountryImage"
    engine::Image& type;    // "unTypeImage"
    GifPlayer& player;
    GifDataContainer& sheets;
};
// The target's portrait and the type's picture side by side, the animation under them; the
// shipped sheets go on the screen's object.
Pictures buildPictures(ScreenKit& kit, engine::GameObject& content, engine::GameObject& screenObject,
                       engine::Engine& engine);

// What the vote screen and the resolution view keep of their page and pictures to show a
// resolution again at every showing.
struct KeptParts {
    engine::Image* menuIcon = nullptr;
    engine::GameObject* listButton = nullptr;
    engine::GameObject* content = nullptr;
    engine::Image* target = nullptr;
    engine::Image* type = nullptr;
    GifPlayer* player = nullptr;
    GifDataContainer* sheets = nullptr;
};
KeptParts keptParts(const Page& page, const Pictures& pictures);

// The loaded resolution's target as a country, 0 when its code names none.
int targetCountry(const Zimo_Handler& h);
// "The country <sender> proposes\r\n<type> <target>", in the current language; empty when the
// target code names no country.
std::string requestLine(const Zimo_Handler& h, const LanguageData& texts);
// "Yes: n - No: n - Abstain: n".
std::string countsLine(const LanguageData& texts, int yes, int no, int abstain);
// "$1,234 million".
std::string moneyText(const LanguageData& texts, int amount);

}  // namespace unscreen
