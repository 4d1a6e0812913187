#pragma once
// The war report of one war news item (Zimo_Handler::newID): both sides, the title with its
// outcome, the losses of the unit kinds the action involved, and the missile, industry and
// outside-powers lines. Back and Escape return to the war news page, the portrait to the news
// chooser.
#include <string>

#include "screens/base/screen.h"
#include "screens/news/war_report_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class showGameNewsWarResults : public engine::ComponentOf<showGameNewsWarResults, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The missile text and the outside-powers text composed last.
    std::string baliMessage;
    std::string superpowerMessage;

    void backToWarNews() { goBack(); }
    void showGameMenu();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;

private:
    engine::GameObject* ExitIcon_ = nullptr;
    engine::GameObject* imageViewTop_ = nullptr;
    engine::Image* menuIcon_ = nullptr;
    engine::Text* gameDate_ = nullptr;
    WarReportView view_;
};
