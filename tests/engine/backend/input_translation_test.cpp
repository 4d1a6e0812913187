// SDL events become the engine's input events in canvas units.
#include "engine/backend/sdl/input_translation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyFromSdl, MapsTheKeysTheGameAnswersTo) {
    // Several SDL keys may share one engine key: the back key of a phone counts as Escape, and the
    // plain equals and minus keys count as the keypad ones. Caps Lock stands for a key without a
    // mapping, which must give Unknown.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_KP_PLUS, Key::KeypadPlus},
        {SDLK_EQUALS, Key::KeypadPlus},
        {SDLK_KP_MINUS, Key::KeypadMinus},
        {SDLK_MINUS, Key::KeypadMinus},
        {SDLK_a, Key::A},
        {SDLK_c, Key::C},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},
        {SDLK_CAPSLOCK, Key::Unknown},
    };
    for (auto [sdlKey, key] : cases) EXPECT_EQ(sdl::keyFromSdl(sdlKey), key) << SDL_GetKeyName(sdlKey);
}

// The translator remembers fingers between calls, so the events of one test go through the same
// instance.
class Translation : public ::testing::Test {
protected:
    Translation() { canvas.setWindowSize({540, 960}); }  // half the reference canvas
    std::vector<InputEvent> translate(const SDL_Event& e, Vec2 ratio = {1, 1}) {
        std::vector<InputEvent> out;
        translator.translate(e, canvas, ratio, canvas.windowSize(), out);
        return out;
    }
    CanvasScaler canvas;
    sdl::InputTranslator translator;
};

TEST_F(Translation, MousePositionsBecomeCanvasPoints) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // One window pixel is two canvas units here, so x 270 becomes 540. SDL counts y downwards and
    // the canvas upwards, so the bottom edge at 960 becomes 0.
    e.button.x = 270;
    e.button.y = 960;
    auto out = translate(e);
    ASSERT_EQ(out.size(), 1u);
    auto* down = std::get_if<input_event::PointerDown>(&out[0]);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->position, (Vec2{540, 0}));
    // On a HiDPI screen the same point is half as many window points.
    e.button.x = 135;
    e.button.y = 480;
    // The ratio is applied first: 135 points times 2 is pixel 270, which is again 540 on the
    // canvas.
    out = translate(e, {2, 2});
    EXPECT_EQ(std::get<input_event::PointerDown>(out[0]).position, (Vec2{540, 0}));
}

TEST_F(Translation, WheelBackButtonAndTouches) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports the opposite sign, so 1.5 must arrive as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(std::get<input_event::Wheel>(translate(wheel).at(0)).delta, -1.5f);

    SDL_Event back{};
    back.type = SDL_MOUSEBUTTONDOWN;
    back.button.button = SDL_BUTTON_X1;
    EXPECT_EQ(std::get<input_event::KeyDown>(translate(back).at(0)).key, Key::Escape);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives touches as fractions of the window, y from the top: 0.5 of 1080 is 540, and 1 -
    // 0.25 of 1920 is 1440.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    auto down = std::get<input_event::TouchDown>(translate(finger).at(0));
    // SDL's finger ids are replaced by small numbers in order of arrival: 77 becomes 0 and 78
    // becomes 1. Finger 77 keeps its 0 while the second finger is down.
    EXPECT_EQ(down.id, 0);
    EXPECT_EQ(down.position, (Vec2{540, 1440}));
    finger.tfinger.fingerId = 78;
    EXPECT_EQ(std::get<input_event::TouchDown>(translate(finger).at(0)).id, 1);
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.fingerId = 77;
    finger.tfinger.y = 0.5f;
    auto move = std::get<input_event::TouchMove>(translate(finger).at(0));
    EXPECT_EQ(move.id, 0);
    EXPECT_EQ(move.position, (Vec2{540, 960}));
    finger.type = SDL_FINGERUP;
    EXPECT_EQ(std::get<input_event::TouchUp>(translate(finger).at(0)).id, 0);
    EXPECT_TRUE(translate(finger).empty()) << "a finger already up";
}

}  // namespace
}  // namespace engine
