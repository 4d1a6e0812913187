#pragma once
// What both border forces screens share: the frame with the borders title, the war-and-peace
// line and the leader portrait that opens the in-game menu, the Back picture, the scrolled list
// of border rows (Container, with the row template kept hidden beside it), and the steps of their
// refresh. A list is rebuilt whole; when a country's border data can't be read the rows of an
// earlier showing are removed, so a list never shows another country's forces.
#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/rows/game_borders_row.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BorderForcesView : public Screen {
public:
    using Screen::Screen;

    // Raised through the borders screen's receive: one more refresh on the next frame.
    bool reloadScreen = false;
    // The screen reader was on when the screen was shown: the rows are read with their labels.
    bool activateAccessible = false;
    // The records of the rows shown.
    std::vector<GameBordersData> DataList;

    // The leader portrait: the in-game menu.
    void showGameMenu();

protected:
    BorderForcesView(const BorderForcesView&) = default;

    // The frame; answers the scroll list's content, under which the screen places its parts.
    engine::GameObject& buildViewFrame(ScreenKit& kit, const char* backIcon);
    // The list of rows under parent (the scroll content or a group of it).
    void buildRowList(ScreenKit& kit, engine::GameObject& parent);

    // The header of every refresh: the player's portrait, and with the screen reader on the
    // header's label and Back's, naming where Back leads.
    void refreshHeader(const LanguageData& texts, ScreenKit::Key backTo);
    // Rebuilds the rows from the border data of pid; without it, the list is left empty.
    // Answers the number of rows.
    std::size_t rebuildRows(int pid);
    void removeRows();

    void firstShowing() override { reloadScreen = false; }
    void everyFrame() override;

    engine::GameObject& scrollContent() const { return *scrollContent_; }

private:
    engine::Image* menuIcon_ = nullptr;
    engine::GameObject* imageViewTop_ = nullptr;
    engine::GameObject* imageBackAB_ = nullptr;
    engine::GameObject* scrollContent_ = nullptr;
    engine::GameObject* Container_ = nullptr;
    engine::GameObject* GameBordersItem_ = nullptr;
};
