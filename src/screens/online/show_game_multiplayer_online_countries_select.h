#pragma once
// The waiting room of an online world that has not started: the world's settings and its seats
// (who sits there and from where, the country each chose, whether it is ready). The user chooses
// his seat's country, the creator removes players and starts the game once every seat has
// chosen; anyone reloads the world, and a tap on the screen reloads it too, at most every 30
// seconds. The options button deletes the world (its creator) or leaves it (anyone else).
#include <array>

#include "net/screen_flags.h"
#include "screens/base/screen.h"
#include "screens/online/countries_select_replies.h"
#include "screens/shared/seat_rows.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class showGameMultiplayerOnlineCountriesSelect
    : public engine::ComponentOf<showGameMultiplayerOnlineCountriesSelect, Screen> {
public:
    // Its statics are run state: a new scene starts without them.
    showGameMultiplayerOnlineCountriesSelect(ScreenContext& context, ScreenId id) : ComponentOf(context, id) {
        updateData = false;
        initiateReload = false;
    }

    // A world reload is to be sent.
    static inline bool updateData = false;
    // The world's reply has been stored: redraw on the next frame.
    static inline bool& initiateReload = net::OnlineCountriesSelectFlags::initiateReload;

    float Cooldown = countriesselect::kCooldownSeconds;
    // Seconds until a tap may reload again; the worlds lobby sets it when it continues a world.
    float CooldownCountdown = 0.0f;

    // Buttons.
    void loadMenuSelectCountry(int selectedCountry);
    void kickPlayerNumber(int playerKick);
    void reloadWorldData();
    void loadWorldOptions();
    void checkPlayerInformation(int playerNum);
    void startOnlineGame();
    void goBackScreen();
    void fastScrollUp();

protected:
    void buildLayout(ScreenKit& kit) override;
    void whenShown() override;
    void refresh(const LanguageData& texts) override;
    void everyFrame() override;
    void goBack() override { goBackScreen(); }

private:
    struct Seat {
        engine::GameObject* row = nullptr;        // TRplayerN
        engine::GameObject* player = nullptr;     // playerDataN
        engine::Text* playerName = nullptr;       // playerDataNameN_txt
        engine::Text* playerFrom = nullptr;       // playerDataFromN_txt
        engine::GameObject* country = nullptr;    // countrySelectN
        engine::Image* countryFill = nullptr;     // countrySelectN_img
        engine::Image* countryPicture = nullptr;  // countrySelectN_icon
        engine::Text* countryText = nullptr;      // countrySelectN_txt
        seatrows::StatusCell ready;               // readyOptionN_img, readyOptionN_icon, readyOptionN_txt
        engine::GameObject* kick = nullptr;       // kickHumanPlayerN (seats 2 to 8)
        engine::Image* status = nullptr;          // kickHumanPlayerN_img
    };
    void buildSeat(ScreenKit& kit, engine::GameObject& list, int seat);
    void buildButtons(ScreenKit& kit, engine::GameObject& body);
    void showSeat(const LanguageData& texts, int seat);
    void showStatusPictures();
    void speakControls(const LanguageData& texts);
    void placeButtons(bool start);
    // The tap-to-reload countdown of one frame.
    void countDown();
    // What the answers of this frame ask; true when the screen has left for a message.
    bool takeReplies();

    engine::Text* title_ = nullptr;
    std::array<engine::Text*, 2> worldData_{};  // worldData_txt, worldData2_txt
    std::array<Seat, seatrows::kSeats> seats_{};
    engine::GameObject* buttons_ = nullptr;
    engine::GameObject* seatsArea_ = nullptr;
    engine::GameObject* startOnlineGameBtn_ = nullptr;
    engine::GameObject* reloadRow_ = nullptr;
    engine::GameObject* options_ = nullptr;
    engine::GameObject* reload_ = nullptr;
    engine::GameObject* scrollContent_ = nullptr;
    bool mirrored_ = false;
    countriesselect::CountriesSelectReplies replies_;
};
