#pragma once
// A single-player game under way for the United Nations screens, with the playing country's money
// set and read as the screens store it.
#include "screens/news/news_screens_fixture.h"
#include "state/zimo_handler.h"

namespace unscreens {

struct Game : newsscreens::Game {
    void setMoney(int money) {
        handler().getPlayingCountryData();
        handler().MoneyX = money;
        handler().updatePlayerCountryDataX();
    }
    int money() {
        handler().getPlayingCountryData();
        return handler().MoneyX;
    }
};

}  // namespace unscreens
