/*
 * Makes one button for each row of a fixed table and shows those that the missiles held can cover.
 * A tap stores the number in the handler's selectedQuantity and opens the war room, which reads it
 * from there. rows_ is filled in table order and refresh walks both with the same index, so the
 * two must keep the same order and length.
 */
#include "screens/warroom/menu_select_quantity_ballistic.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/fitted_text.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

const std::array<MissileQuantityRow, MissileQuantity::kRowCount>& missileQuantityRows() {
    // The literals keep their commas in every language.
    static const std::array<MissileQuantityRow, MissileQuantity::kRowCount> rows = {{
        {5, " 5 ", "5"},
        {10, " 10 ", "10"},
        {25, " 25 ", "25"},
        {50, " 50 ", "50"},
        {100, " 100 ", "100"},
        {200, " 200 ", "200"},
        {300, " 300 ", "300"},
        {400, " 400 ", "400"},
        {500, " 500 ", "500"},
        {750, " 750 ", "750"},
        {1000, " 1,000 ", "1000"},
        {1500, " 1,500 ", "1500"},
        {2000, " 2,000 ", "2000"},
        {3000, " 3,000 ", "3000"},
        {4000, " 4,000 ", "4000"},
        {5000, " 5,000 ", "5000"},
        {7500, " 7,500 ", "7500"},
        {10000, " 10,000 ", "10000"},
        {MissileQuantity::All, "", "All"},
    }};
    return rows;
}

void menuSelectQuantityBallistic::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_launch_missiles, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    auto menu = kit.menu(frame.body, "scrollViewCheck");
    std::size_t i = 0;
    for (const MissileQuantityRow& r : missileQuantityRows()) {
        engine::Button& b = kit.menuItem(
            menu, "selectedQuantity" + std::string(r.suffix), &LanguageData::_GAMEDETX701,
            [this](int n) { selectHowManyToLaunch(n); }, r.quantity);
        b.label()->gameObject().setName("OptionText" + std::string(r.suffix));
        rows_[i++] = {&b.gameObject(), b.label()};
    }
}

void menuSelectQuantityBallistic::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getPlayingCountryData();
    const std::string launch = texts._GAMEDETX700.InnerText(), missiles = texts._GAMEDETX701.InnerText();
    // Read after the country is loaded, so the rows are judged by its present stock.
    const int held = h.BallisticMissilesX;
    std::size_t i = 0;
    for (const MissileQuantityRow& r : missileQuantityRows()) {
        const Row& row = rows_[i++];
        const bool all = r.quantity == MissileQuantity::All;
        // The spaces around the figure belong to it, as they do in the literals, because the three
        // parts are joined without any.
        const std::string number = all ? " " + Functions::getFormatedAmount(held) + " " : std::string(r.literal);
        row.label->setText(shown(launch + number + missiles));
        // With 60 held, the rows 5, 10, 25 and 50 and the All row are shown, and 100 and up are
        // hidden. With 0 held only All is left, and a negative count hides that too.
        row.row->setActive(all ? held >= 0 : held >= r.quantity);
    }
}

// 0 stands for no number chosen: the war room counts a choice from 1 up.
void menuSelectQuantityBallistic::firstShowing() { handler().selectedQuantity = 0; }

void menuSelectQuantityBallistic::selectHowManyToLaunch(int selectHowMany) {
    Zimo_Handler& h = handler();
    // All is a marker, not an amount, so it is replaced by the real count before it is stored.
    h.selectedQuantity = selectHowMany == MissileQuantity::All ? h.BallisticMissilesX : selectHowMany;
    open(ScreenId::showGameWarRoom, {.stopSound = false});
}

void menuSelectQuantityBallistic::goBackToScreen() { open(ScreenId::showGameWarRoom, {.stopSound = false}); }

void menuSelectQuantityBallistic::onEscape() {
    stopSound();
    goBackToScreen();
}
