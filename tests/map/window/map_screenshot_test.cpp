// The map in a real window: after a new game every country shows its own colour; after a change
// of owner the annexed country shows its owner's. Screenshots of both are saved as PNGs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/window_fixture.h"
#include "map/generate_ui_mesh.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::near;

SDL_Color sdlColor(const char* code) {
    engine::Color c = GenerateUIMesh::SetColorBasedOnHex(code);
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// A map point well inside a country, away from its border and label.
struct Sample {
    const char* country;
    engine::Vec2 at;
    const char* ownColor;
};
const Sample kSamples[] = {
    {"Iran", {440, 280}, "#98BB43"},  {"SaudiArabia", {300, 450}, "#2D8512"}, {"Iraq", {260, 220}, "#C5BB7E"},
    {"Syria", {200, 180}, "#40C29F"}, {"Turkey", {200, 110}, "#B72424"},      {"Yemen", {340, 575}, "#49C533"},
    {"Oman", {500, 450}, "#EBEA5D"},
};

class MapWindow : public engine::testing::WindowTest {
protected:
    Zimo_Handler* handler = nullptr;

    // A new game: every country independent, no zombies, and the map built over its first frames.
    void newGame() {
        load([this](engine::Scene& s) {
            handler = &s.root().createChild("Handler").addComponent<Zimo_Handler>();
            handler->relationsIDX = IntArray(std::vector<int>(18, 100));
            handler->zombiesID = IntArray::zeros(18);
            s.root().createChild("Map").addComponent<GenerateUIMesh>(*handler);
        });
        frame(4);
    }
    SDL_Color colourAt(const Sample& s) {
        engine::GameObject* country = engine_->scene()->find(std::string("Map/Panel/Container/") + s.country);
        EXPECT_NE(country, nullptr) << s.country;
        if (!country) return {};
        return at(country->worldTransform().apply(s.at));
    }
    void saveScreenshot(const std::string& name) {
        const char* dir = std::getenv("KESTRION_SCREENSHOT_DIR");
        std::filesystem::path file = (dir && *dir ? std::filesystem::path(dir) : fakes_.dataFolder()) / name;
        auto shot = backend_->snapshot();
        ASSERT_TRUE(shot);
        EXPECT_EQ(IMG_SavePNG(shot.get(), file.c_str()), 0) << file;
    }
};

TEST_F(MapWindow, ANewGameShowsEveryCountryInItsOwnColour) {
    newGame();
    saveScreenshot("map_new_game.png");
    for (const Sample& s : kSamples) EXPECT_TRUE(near(colourAt(s), sdlColor(s.ownColor))) << s.country;
}

// The smallest countries show their fill inside their border, not a black shape.
TEST_F(MapWindow, TheSmallestCountriesShowTheirFill) {
    newGame();
    for (const Sample& s : {Sample{"Cyprus", {122, 188}, "#FFF715"}, Sample{"Bahrain", {382, 370}, "#DA1010"}})
        EXPECT_TRUE(near(colourAt(s), sdlColor(s.ownColor))) << s.country;
}

TEST_F(MapWindow, AnAnnexedCountryTakesItsOwnersColour) {
    newGame();
    handler->relationsIDX[3] = 1006;  // Iran annexed by Turkey
    handler->updateMapUI = true;
    frame(2);
    saveScreenshot("map_after_annexation.png");
    for (const Sample& s : kSamples) {
        const char* want = std::string(s.country) == "Iran" ? "#B72424" : s.ownColor;
        EXPECT_TRUE(near(colourAt(s), sdlColor(want))) << s.country;
    }
}

}  // namespace
