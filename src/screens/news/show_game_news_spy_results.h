#pragma once
// The spy report: one spy operation against the player, opened from a row of the spy news page.
// It shows the outcome's headline, its details, animation and sound, and lets the player
// investigate once who sent the spy; an investigation, whatever it finds, takes the operation off
// the spy news. Back and Escape return to the spy news page, the leader's portrait to the news
// chooser.
//
// It keeps the news page frame's top, date line and scrolled view; its view holds the report,
// and the frame's no-news view never shows.
#include "screens/news/news_page_frame.h"

class GifPlayer;

class showGameNewsSpyResults : public engine::ComponentOf<showGameNewsSpyResults, NewsPageFrame> {
public:
    using ComponentOf::ComponentOf;

    // Raised by the investigate control, handled on the next frame.
    bool spyInvestigateCheck = false;

    // The investigate control.
    void spyInvestigate() { spyInvestigateCheck = true; }
    // The back control: the spy news page, which lists what is left.
    void backToSpyNews();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void fillList() override {}
    void goBack() override { backToSpyNews(); }

private:
    engine::GameObject* backControl_ = nullptr;
    engine::GameObject* InvestigateSpyLL_ = nullptr;
    engine::Text* spyText1_ = nullptr;
    engine::Text* spyText2_ = nullptr;
    GifPlayer* gifPlayer_ = nullptr;
};
