#pragma once
// The two pop-ups that search the worlds by a typed number, a world's or a player's: a number
// above 0 is searched for and the pop-up waits until the worlds lobby can show what was found.
#include <optional>

#include "screens/base/screen.h"
#include "screens/online/online_input_popup.h"

class SearchNumberPopup : public Screen {
public:
    using Screen::Screen;

    // The search button.
    void UpdateData();
    // Back: the worlds lobby; a search on its way goes on.
    void goBackButton();

protected:
    struct Criterion {
        int option;                   // SearchOption::WorldID or ::PlayerID
        int Zimo_Handler::*value;     // the number searched for
        bool Zimo_Handler::*waiting;  // this pop-up's search is on its way
    };
    virtual Criterion criterion() const = 0;
    virtual OnlineInputPopupLook look() const = 0;

    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackButton(); }

private:
    std::optional<OnlineInputPopup> popup_;
    bool rightToLeft_ = false;
};

class popMultiplayerSearchByWorldID : public engine::ComponentOf<popMultiplayerSearchByWorldID, SearchNumberPopup> {
public:
    using ComponentOf::ComponentOf;

protected:
    Criterion criterion() const override;
    OnlineInputPopupLook look() const override;
};

class popMultiplayerSearchWorldByPlayerID
    : public engine::ComponentOf<popMultiplayerSearchWorldByPlayerID, SearchNumberPopup> {
public:
    using ComponentOf::ComponentOf;

protected:
    Criterion criterion() const override;
    OnlineInputPopupLook look() const override;
};
