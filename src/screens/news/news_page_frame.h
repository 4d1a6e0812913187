#pragma once
// The frame every page of the turn's news digest is built on: the title, the subtitle and the
// date line above the list, the leader portrait that leads back to the news chooser, the list
// (scrollViewCheck / its view / Container, with the row templates kept hidden beside it), the
// no-news view with its title and animation, and the steps every page shares.
//
// A page builds the frame in buildLayout, then its row template under rowTemplates(); at show time
// it computes its news, plays its sound (playPageSound) and, without news, its animation
// (showNoNewsAnimation); in everyFrame it calls fillWhenAsked; its refresh calls refreshFrame.
// Back, the portrait and Escape all lead to the news chooser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/base/screen.h"

class GifDataContainer;
class GifPlayer;
namespace engine {
class Image;
class Text;
}  // namespace engine

class NewsPageFrame : public Screen {
public:
    using Screen::Screen;

    // The menu control: back to the news chooser.
    void showGameMenu();

protected:
    NewsPageFrame(const NewsPageFrame&) = default;

    struct Labels {
        ScreenKit::Key title = nullptr;
        // The subtitle under the title ("messageText", "spyMessageText"); no subtitle without a name.
        const char* subtitleName = nullptr;
        ScreenKit::Key subtitle = nullptr;
        ScreenKit::Key noNewsTitle = nullptr;
        // "tbl_news_content" or "show_news_content".
        const char* listViewName = "tbl_news_content";
    };
    void buildFrame(ScreenKit& kit, const Labels& labels);

    engine::GameObject& rowTemplates() const { return *templates_; }
    engine::GameObject& container() const { return *container_; }

    // A sound of the page, as a routine of the page.
    void playPageSound(const std::string& fileName, bool looping);
    // Gives the animation player the first sheet whose picture name holds animationName (none
    // when no sheet does).
    void showNoNewsAnimation(std::string_view animationName);
    // A page without news: the war tables' "no news" sound, looping, and their "no news" sheet.
    void playNoNews();
    // A filter control of the band under a page's top.
    struct FilterControl {
        const char* name;
        ScreenKit::Key caption;
        std::function<void()> action;
    };
    // The band of filter controls under the page's top, sharing its width; the list and the
    // no-news view move below it.
    engine::GameObject& buildFilterBand(ScreenKit& kit, const char* bandName,
                                        const std::vector<FilterControl>& controls);
    // The frame's step of every frame: while the page has news and its fill request is up, takes
    // the request down, fills the list, raises the page's refresh flag and asks for a refresh.
    void fillWhenAsked(bool& updateData, bool hasNews);
    virtual void fillList() = 0;
    // The frame's part of the refresh: the playing country loaded, its leader's portrait, the date
    // line, the spoken label of the top, and the list or the no-news view.
    void refreshFrame(const LanguageData& texts, bool hasNews);

    // A copy of the template under Container, kept there across showings until removeRows.
    engine::GameObject& spawnRow(const engine::GameObject& rowTemplate);
    void removeRows();

    void goBack() override { showGameMenu(); }

private:
    engine::GameObject* imageViewTop_ = nullptr;
    engine::Image* menuIcon_ = nullptr;
    engine::Text* gameDate_ = nullptr;
    engine::GameObject* listView_ = nullptr;
    engine::GameObject* container_ = nullptr;
    engine::GameObject* noNewsScreen_ = nullptr;
    engine::GameObject* templates_ = nullptr;
    GifDataContainer* gifDataContainer_ = nullptr;
    GifPlayer* gifPlayer_ = nullptr;
};
