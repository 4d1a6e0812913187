#pragma once
// The game's scene in a real window (software renderer, a private Xvfb without a display), on an
// empty data folder, with the shipped assets; screenshots go to $KESTRION_SCREENSHOT_DIR, else the
// data folder.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/window_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "screens/scene/game_scene.h"
#include "screens/scene/screen_table.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_services.h"
#include "support/new_game.h"
#include "text/language.h"

namespace engine::testing {

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrivateDisplay::ensure()) << "no display and Xvfb could not be started";
        sdl::BackendOptions options;
        options.window.softwareRenderer = true;
        options.framePacing = false;
        options.caretBlinkSeconds = 0;
        std::string error;
        auto backend = sdl::SdlBackend::create(options, error);
        ASSERT_TRUE(backend) << error;
        backend_ = backend.get();
        dataFolder_ = fakes_.dataFolder();
        engine_ = std::make_unique<Engine>(fakes_.take(), std::move(backend), std::make_unique<FixedFrameClock>(),
                                           KESTRION_SOURCE_ASSETS);
        engine_->registerScene(0, "Main", buildGameScene);
    }
    void TearDown() override {
        lastFrame_.reset();
        engine_.reset();
    }

    void start() {
        engine_->loadScene(0);
        frame(1);
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine_->runFrame();
        lastFrame_.reset();
    }
    ScreenContext& context() { return gameSceneOf(*engine_->scene())->context(); }
    bool shows(ScreenId id) { return context().object(id)->activeInHierarchy(); }
    // The window pixel of a canvas point in the last frame.
    SDL_Color at(Vec2 canvasPoint) {
        if (!lastFrame_) lastFrame_ = backend_->snapshot();
        Vec2 p = engine_->canvas().canvasToWindow(canvasPoint);
        auto c = sdl::SdlBackend::pixelOf(lastFrame_.get(), static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(c.has_value());
        return c.value_or(SDL_Color{1, 2, 3, 4});
    }
    // As the language picker's choice and the start screen's double refresh leave it.
    void useLanguage(int id) {
        context().saves->PlayerSettings().langID = id;
        context().language->SetLangugae(id);
    }
    // Hides every screen and shows one with its refresh flag raised, as its opener does.
    void showOnly(ScreenId id, int frames = 3) {
        for (const ScreenRow& row : screenTable()) context().object(row.id)->setActive(false);
        if (screenRow(id).flag) context().handler->*screenRow(id).flag = true;
        context().object(id)->setActive(true);
        frame(frames);
    }
    // The start screen's first frame, then a new game of a returning player, as the loading screen
    // builds it.
    void startGame(int country, int difficulty) {
        start();
        context().saves->PlayerSettings().login = 20;
        newgame::build(*context().handler, country, difficulty);
    }
    // The shown children of a screen's list content.
    int shownRows(ScreenId id, const char* content) {
        GameObject* c = context().object(id)->findDeep(content);
        int n = 0;
        for (std::size_t i = 0; c && i < c->childCount(); ++i) n += c->child(i)->activeSelf() ? 1 : 0;
        return n;
    }
    void saveScreenshot(const std::string& name) {
        const char* dir = std::getenv("KESTRION_SCREENSHOT_DIR");
        std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : dataFolder_;
        std::filesystem::create_directories(folder);
        auto shot = backend_->snapshot();
        ASSERT_TRUE(shot);
        EXPECT_EQ(IMG_SavePNG(shot.get(), (folder / name).c_str()), 0) << name;
    }

    FakeServices fakes_;
    std::filesystem::path dataFolder_;
    sdl::SdlBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    sdl::SurfaceHandle lastFrame_;
};

}  // namespace engine::testing
