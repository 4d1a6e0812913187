#pragma once
// The country choice of a new hot-seat game: one row per seat with its country (or the question
// mark of a seat still to choose) and whether it is ready. A seat's button opens the country
// picker for that seat, which comes back here; the start button shows once every seat has a
// country and hands the game to the loading screen.
#include <array>

#include "screens/base/screen.h"
#include "screens/shared/seat_rows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameMultiplayerCountriesSelect : public engine::ComponentOf<showGameMultiplayerCountriesSelect, Screen> {
public:
    using ComponentOf::ComponentOf;

    // The button of seat `selectedCountry` (1 to 8): the picker chooses for it.
    void loadMenuSelectCountry(int selectedCountry);
    // The start button.
    void startHotSeatGame();
    void loadWorldStatisticsScreen() { open(ScreenId::showGameWorldStatistics); }
    void goBackScreen() { open(ScreenId::showGameStartScreen); }

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void goBack() override { goBackScreen(); }

private:
    struct Seat {
        engine::GameObject* row = nullptr;     // TRplayerN
        engine::GameObject* button = nullptr;  // countrySelectN
        engine::Image* fill = nullptr;         // countrySelectN_img
        engine::Image* picture = nullptr;      // countrySelectN_icon
        engine::Text* countryName = nullptr;   // countryNameN
        seatrows::StatusCell ready;            // readyOptionN_img, readyOptionN_icon, readyPlayer_txtN
    };
    void buildSeat(ScreenKit& kit, engine::GameObject& list, int seat);
    void showSeat(const LanguageData& texts, int seat);
    // The shown buttons stacked from the bottom, the seats' list above them.
    void placeButtons(bool start, bool statistics);

    engine::Text* title_ = nullptr;
    std::array<Seat, seatrows::kSeats> seats_{};
    engine::GameObject* buttons_ = nullptr;
    engine::GameObject* seatsArea_ = nullptr;
    engine::GameObject* startHotSeatGameBtn_ = nullptr;
    engine::GameObject* countriesStatistics_ = nullptr;
    bool mirrored_ = false;
};
