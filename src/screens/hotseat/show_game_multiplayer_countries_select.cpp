#include "screens/hotseat/show_game_multiplayer_countries_select.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/fitted_text.h"
#include "screens/base/mirror_placement.h"
#include "screens/base/seat_colours.h"
#include "screens/hotseat/hot_seat_countries_select.h"
#include "screens/rows/game_row_parts.h"
#include "screens/shared/menu_select_country.h"
#include "screens/shared/new_game_setup.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using Self = showGameMultiplayerCountriesSelect;

constexpr int kScreenSound = OtherSound::Waiting2;

constexpr float kSubtitleHeight = 110.0f;
constexpr float kRowHeight = 190.0f;
// A seat row from its leading edge: number, seat button (fill with the picture, then the name),
// ready cell.
constexpr float kPad = 16.0f;
constexpr float kNumberWidth = 50.0f;
constexpr float kButtonLeft = kPad + kNumberWidth + kPad, kButtonWidth = 560.0f, kButtonInset = 15.0f;
constexpr float kButtonHeight = kRowHeight - 2 * kButtonInset;
constexpr float kFillWidth = 170.0f, kPictureSide = 130.0f;
constexpr float kNameLeft = kFillWidth + kPad, kNameWidth = kButtonWidth - kNameLeft - kPad;
constexpr float kReadyLeft = kButtonLeft + kButtonWidth + kPad;
constexpr float kReadyWidth = gamerows::kRowWidth - kReadyLeft - kPad, kReadyHeight = 120.0f;

}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    auto frame = seatrows::seatsFrame(kit, gameObject(), &LanguageData::_MULTIPL84, &LanguageData::_MULTIPL50,
                                      kSubtitleHeight, [this] { goBackScreen(); });
    title_ = &frame.title;

    // The start and statistics buttons hold the bottom of the screen, the start lowest; the seats
    // scroll above them. The band takes only the room of the buttons shown (placeButtons).
    engine::GameObject& buttons = seatrows::buttonBand(frame.body, 0.0f);
    buttons_ = &buttons;

    engine::GameObject& statisticsHolder = buttons.createChild("countriesStatisticsHolder");
    engine::Button& statistics = kit.button(statisticsHolder, "countriesStatistics", &LanguageData::_worldmp,
                                            [this] { loadWorldStatisticsScreen(); });
    statistics.gameObject().rect().stretch();
    countriesStatistics_ = &statisticsHolder;

    engine::GameObject& startHolder = buttons.createChild("startHotSeatGameHolder");
    seatrows::startButton(kit, startHolder, "startHotSeatGameBtn", "startHotSeatGame_txt",
                          [this] { startHotSeatGame(); });
    startHotSeatGameBtn_ = &startHolder;

    const seatrows::SeatList list = seatrows::seatList(kit, frame.body);
    seatsArea_ = &list.area;
    placeButtons(true, true);
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) buildSeat(kit, list.content, seat);
}

void Self::buildSeat(ScreenKit& kit, engine::GameObject& list, int seat) {
    const engine::Theme& th = engine::theme();
    const std::string n = std::to_string(seat);
    Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    s.row = &seatrows::seatRowRoot(list, seat, kRowHeight);
    seatrows::seatNumber(kit, *s.row, seat, kPad, kNumberWidth, kRowHeight);

    // The seat's button holds its country: the fill with the picture, and the name beside it.
    engine::GameObject& button =
        gamerows::placed(*s.row, "countrySelect" + n, kButtonLeft, kButtonInset, kButtonWidth, kButtonHeight);
    button.addComponent<engine::Image>().color = th.panel;
    engine::Button& b = button.addComponent<engine::Button>();
    b.normalColor = th.panel;
    b.pressedColor = th.panelBorder;
    b.onClick([this](int k) { loadMenuSelectCountry(k); }, seat);
    button.addComponent<engine::ScreenReaderLabel>();
    s.button = &button;

    engine::GameObject& fill =
        gamerows::placed(button, "countrySelect" + n + "_img", 0.0f, 0.0f, kFillWidth, kButtonHeight);
    s.fill = &fill.addComponent<engine::Image>();
    s.fill->raycastTarget = false;
    s.picture = &gamerows::picture(kit, fill, "countrySelect" + n + "_icon", "", (kFillWidth - kPictureSide) / 2,
                                   (kButtonHeight - kPictureSide) / 2, kPictureSide);
    s.picture->raycastTarget = false;
    s.countryName =
        &gamerows::text(kit, button, "countryName" + n, kNameLeft, 0.0f, kNameWidth, kButtonHeight, /*lines=*/2);
    fittedText(*s.countryName, th.button, engine::TextAlignment::MiddleLeft, true);
    s.countryName->color = th.text;

    s.ready = seatrows::statusCell(kit, *s.row,
                                   {"readyOption" + n + "_img", "readyOption" + n + "_icon", "readyPlayer_txt" + n},
                                   kReadyLeft, (kRowHeight - kReadyHeight) / 2, kReadyWidth, kReadyHeight);
}

void Self::whenShown() {
    prepareHotSeatCountriesSelect(handler());
    playScreenSound(kScreenSound, true);
}

void Self::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getTblHotSeatPlayersData();
    title_->setText(shown(texts._MULTIPL2.InnerText() + " - " + texts._MULTIPL84.InnerText()));

    if (mirrored_ == h.isFontLTR) {
        mirrored_ = !mirrored_;
        for (const Seat& s : seats_) mirrorPlacementsWithin(*s.row);
    }
    for (int seat = 1; seat <= seatrows::kSeats; ++seat) {
        seats_[static_cast<std::size_t>(seat - 1)].row->setActive(seatrows::seatRowShown(h.playersPlaying, seat));
        showSeat(texts, seat);
    }

    placeButtons(everySeatChosen(h), showsWorldStatistics(engine().services().application().systemMemoryMB()));
}

void Self::placeButtons(bool start, bool statistics) {
    const engine::Theme& th = engine::theme();
    startHotSeatGameBtn_->setActive(start);
    countriesStatistics_->setActive(statistics);
    float height = th.padding;
    for (auto [holder, shown] : {std::pair{startHotSeatGameBtn_, start}, std::pair{countriesStatistics_, statistics}}) {
        if (!shown) continue;
        engine::RectTransform& r = holder->rect();
        r.anchorMin = {0.0f, 0.0f};
        r.anchorMax = {1.0f, 0.0f};
        r.pivot = {0.5f, 0.0f};
        r.sizeDelta = {-2 * th.padding, th.buttonHeight};
        r.anchoredPosition = {0.0f, height};
        height += th.buttonHeight + th.padding;
    }
    if (!start && !statistics) height = 0.0f;
    buttons_->rect().sizeDelta = {0.0f, height};
    seatsArea_->rect().stretch(0.0f, height, 0.0f, kSubtitleHeight + 2 * th.spacing);
}

void Self::showSeat(const LanguageData& texts, int seat) {
    const Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
    const int country = handler().countrySelect(seat);
    // An open seat's country is green, to be chosen; a chosen one turns red and its seat ready.
    const bool chosen = country > 0;
    s.countryName->setText(chosen ? shown(Map::CountryText(country)) : shown(texts, &LanguageData::_MULTIPL47));
    s.fill->color = chosen ? kSeatNotReadyColour : kSeatReadyColour;
    s.picture->setSprite(chosen ? Map::CountryLeaderImageSprite(country) : seatrows::sprite("icon_question"));
    seatrows::paintStatus(s.ready, chosen ? kSeatReadyColour : kSeatNotReadyColour,
                          chosen ? "icon_greendot_btn" : "icon_reddot_btn",
                          shown(texts, chosen ? &LanguageData::_MULTIPL48 : &LanguageData::_MULTIPL49));
    setSpoken(*s.button, std::to_string(seat) + " " + s.countryName->text() + ", " + s.ready.text->text());
}

void Self::loadMenuSelectCountry(int selectedCountry) {
    chooseCountryForSeat(handler(), selectedCountry);
    open<menuSelectCountry>({.reloadList = true});
}

void Self::startHotSeatGame() {
    stopSound();
    if (!::startHotSeatGame(handler())) return;
    open(ScreenId::showGameStartNewLoading);
}
