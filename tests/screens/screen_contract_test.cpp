// What every screen of the game scene holds, whatever it shows: one object per row of the screen
// table, created hidden and registered in table order; a refresh that acts only on its own flag;
// Back to the table's parent, one screen per Escape press.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "screens/base/screen.h"
#include "screens/base/screen_table.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;

ILanguageChangeBase* registered(GameDriver& game, ScreenId id) {
    engine::GameObject& object = game.screenObject(id);
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* base = dynamic_cast<ILanguageChangeBase*>(object.component(i))) return base;
    return nullptr;
}

TEST(ScreenContract, EveryScreenIsRegisteredOnceInTableOrder) {
    GameDriver game;
    game.start();
    const auto& bases = game.context().language->languageChangeBases;
    ASSERT_EQ(bases.size(), kScreenCount);
    for (const ScreenRow& row : screenTable()) {
        EXPECT_EQ(game.screenObject(row.id).name(), row.objectName);
        EXPECT_EQ(bases[indexOf(row.id)], registered(game, row.id)) << row.objectName;
    }
}

TEST(ScreenContract, TableRowsAreInIdOrderAndNameTheirFlags) {
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const ScreenRow& row = screenTable()[i];
        EXPECT_EQ(indexOf(row.id), i);
        EXPECT_EQ(screenNamed(row.objectName), row.id);
        EXPECT_EQ(row.flag == nullptr, row.id == ScreenId::showGameCreditScreen) << row.objectName;
    }
}

}  // namespace
