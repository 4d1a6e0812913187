// The desktop backend draws a fixture scene in a real window; the captured PNG shows every
// control where the layout puts it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/backend/window_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

using testing::near;

// The same colour in two forms: bytes for comparing with pixels read back, and the engine's type
// for painting.
const SDL_Color background{26, 26, 51, 255};
const Color backgroundColor = Color::rgb8(26, 26, 51);

// Anchors the box to the parent's lower left corner, so for children of the root the centre is a
// canvas point and can be compared directly with the probes below. The image is returned so that a
// caller can add a sprite or children.
Image& box(GameObject& parent, std::string name, Vec2 centre, Vec2 size, Color color) {
    GameObject& o = parent.createChild(std::move(name));
    o.rect().anchorAt({0, 0}, size, centre);
    Image& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

// Every control of the engine's UI, at known places.
void fixtureScene(Scene& s) {
    // Fills the whole 1080 by 1920 canvas and comes first, so that the later boxes are drawn over
    // it.
    box(s.root(), "Background", {540, 960}, {1080, 1920}, backgroundColor);
    box(s.root(), "Panel", {300, 1700}, {400, 300}, Color::rgb8(200, 40, 40));
    box(s.root(), "Sprite", {780, 1750}, {400, 200}, Color::white()).setSprite("Sprites/drawable-xxxhdpi/halves");
    // The tint multiplies the sprite's pixels: a red of 255 times 0.5 is expected as 128.
    box(s.root(), "Tinted", {780, 1550}, {400, 200}, Color{0.5f, 0.5f, 0.5f, 1})
        .setSprite("Sprites/drawable-xxxhdpi/halves");

    Image& bar = box(s.root(), "Bar", {540, 1400}, {800, 60}, Color::rgb8(128, 128, 128));
    GameObject& fill = bar.gameObject().createChild("Fill");
    // Anchors from 0 to 1 with no extra size make the fill cover the bar, which runs from x 140 to
    // 940. At a value of 0.25 it should end at 140 + 200 = 340, between the probes at 200 and 600.
    fill.rect().anchorMin = {0, 0};
    fill.rect().anchorMax = {1, 1};
    fill.rect().sizeDelta = {0, 0};
    fill.addComponent<Image>().color = Color::rgb8(250, 220, 0);
    bar.gameObject().addComponent<ProgressBar>().setValue(0.25f);

    GameObject& label = s.root().createChild("Label");
    label.rect().anchorAt({0, 0}, {800, 100}, {540, 1200});
    Text& text = label.addComponent<Text>("Kestrion");
    text.fontSize = 60;
    text.alignment = TextAlignment::MiddleCenter;

    GameObject& listArea = s.root().createChild("ListArea");
    listArea.rect().anchorAt({0, 0}, {600, 400}, {540, 700});
    auto list = kit::menuList(listArea, "Menu");
    // Ten rows are more than the 400 units of the list area can show, which gives the clipping and
    // wheel tests something to clip and scroll.
    for (int i = 0; i < 10; ++i) list.addItem("Item" + std::to_string(i), "Item " + std::to_string(i));

    GameObject& shape = s.root().createChild("Shape");
    shape.rect().anchorAt({0, 0}, {200, 200}, {200, 300});
    // On the canvas the corners are (100, 200), (300, 200) and (100, 400), so a point is inside
    // while x + y stays below 500. The probe (150, 250) gives 400; (260, 360) gives 620 and is
    // outside, though still within the rectangle.
    auto& mesh = shape.addComponent<StaticMeshGraphic>(std::vector<Vec2>{{-100, -100}, {100, -100}, {-100, 100}},
                                                       std::vector<std::uint32_t>{0, 1, 2});
    mesh.material = std::make_shared<Material>();
    mesh.material->shader = std::string(shaders::countryColor);
    mesh.material->fillColor = Color::rgb8(0, 200, 0);
}

class SceneDrawing : public testing::WindowTest {
protected:
    // The captured file's pixel at a canvas point.
    SDL_Color filePixel(SDL_Surface* s, Vec2 canvasPoint) {
        Vec2 p = engine_->canvas().canvasToWindow(canvasPoint);
        SDL_Color c{};
        Uint32 pixel = 0;
        // The pitch is the length of a row in bytes and may include padding, so rows are not found
        // from the width.
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<int>(p.y) * s->pitch;
        // Copies just the bytes of one pixel into a zeroed integer, so files with 3 or 4 bytes per
        // pixel can both be read, and without an unaligned access.
        std::memcpy(&pixel, row + static_cast<int>(p.x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
        SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

TEST_F(SceneDrawing, TheCapturedPictureShowsEachControlWhereTheLayoutPutsIt) {
    load(fixtureScene);
    frame(2);
    std::filesystem::path file = fakes_.dataFolder() / "fixture.png";
    ASSERT_TRUE(backend_->capture(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    Vec2 size = backend_->windowSize();
    EXPECT_EQ(png->w, static_cast<int>(size.x));
    EXPECT_EQ(png->h, static_cast<int>(size.y));

    struct Sample {
        const char* what;
        Vec2 at;
        SDL_Color expected;
    };
    // Adding 0.5 rounds to the nearest byte where a bare cast would cut the fraction off.
    const SDL_Color primary{static_cast<Uint8>(theme().primary.r * 255 + 0.5f),
                            static_cast<Uint8>(theme().primary.g * 255 + 0.5f),
                            static_cast<Uint8>(theme().primary.b * 255 + 0.5f), 255};
    const Sample samples[] = {
        {"background", {40, 40}, background},
        {"panel", {300, 1700}, {200, 40, 40, 255}},
        {"beside the panel", {530, 1700}, background},
        {"sprite, left half", {650, 1750}, {255, 0, 0, 255}},
        {"sprite, right half", {910, 1750}, {0, 255, 0, 255}},
        {"tinted sprite, left half", {650, 1550}, {128, 0, 0, 255}},
        {"progress fill at a quarter", {200, 1400}, {250, 220, 0, 255}},
        {"progress track past the fill", {600, 1400}, {128, 128, 128, 255}},
        {"first menu row inside the viewport", {540, 800}, primary},
        {"rows below the viewport are clipped", {540, 480}, background},
        {"mesh triangle", {150, 250}, {0, 200, 0, 255}},
        {"outside the mesh triangle", {260, 360}, background},
    };
    for (const Sample& s : samples) {
        // Each point is checked in the saved file and in the window, so a failure shows whether
        // the capture or the drawing differs.
        EXPECT_TRUE(near(filePixel(png, s.at), s.expected)) << s.what;
        EXPECT_TRUE(near(at(s.at), s.expected)) << s.what << " (in the window)";
    }
    SDL_FreeSurface(png);
}

TEST_F(SceneDrawing, TextInkLiesInsideItsRectangle) {
    load(fixtureScene);
    frame();
    int inside = 0;
    // The label covers x 140 to 940 and y 1150 to 1250, and the grid stays 10 units inside it. The
    // tolerance of 30 keeps faint edge pixels from counting as ink.
    for (float x = 150; x <= 930; x += 4)
        for (float y = 1160; y <= 1240; y += 4)
            if (!near(at({x, y}), background, 30)) ++inside;
    EXPECT_GT(inside, 20);
    // This row runs 40 units above the label's top edge and must be untouched background.
    for (float x = 150; x <= 930; x += 8) EXPECT_TRUE(near(at({x, 1290}), background)) << x;
}

TEST_F(SceneDrawing, TheCanvasIsLetterboxedInAWideWindow) {
    load(fixtureScene);
    SDL_SetWindowSize(backend_->window().window(), 800, 600);
    frame(2);
    // The window system may not grant exactly 800 by 600, so the expectations use the size the
    // window really has.
    Vec2 size = backend_->windowSize();
    ASSERT_GT(size.x, size.y);
    Rect v = engine_->canvas().viewport();
    EXPECT_NEAR(v.height, size.y, 1.0f);
    // The height limits the picture: at 600 pixels high it is 337.5 wide, which leaves about 231
    // pixels of bar on each side of an 800 pixel window.
    EXPECT_NEAR(v.width, size.y * 1080.0f / 1920.0f, 1.0f);
    auto bar = backend_->pixelAt(static_cast<int>(v.x / 2), static_cast<int>(size.y / 2));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(near(*bar, {0, 0, 0, 255}));
    EXPECT_TRUE(near(at({40, 40}), background));
}

TEST_F(SceneDrawing, ClickingAButtonInTheWindowRunsIt) {
    int clicked = -1;
    load([&](Scene& s) {
        fixtureScene(s);
        s.find("ListArea")->findDeep("Item1")->getComponent<Button>()->onClick([&] { clicked = 1; });
    });
    // A busy display may still deliver the window's own first events (its size, the pointer
    // entering at some other place); let them pass, then put the pointer over the button.
    frame(5);
    GameObject* item = engine_->scene()->find("ListArea")->findDeep("Item1");
    Vec2 p = engine_->canvas().canvasToWindow(item->worldRect().center());
    Vec2 ratio = backend_->window().pixelsPerPoint();
    // SDL's mouse events are in window points while the canvas gives pixels, so the position is
    // divided by the ratio: pixel 270 at a ratio of 2 is point 135.
    const int x = static_cast<int>(p.x / ratio.x), y = static_cast<int>(p.y / ratio.y);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x;
    move.motion.y = y;
    SDL_PushEvent(&move);
    frame();
    // Press and release are sent in separate frames at the same place, so the button sees a full
    // click.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        frame();
    }
    EXPECT_EQ(clicked, 1);
}

TEST_F(SceneDrawing, TheWheelScrollsTheListUnderThePointer) {
    load(fixtureScene);
    frame();
    auto* view = engine_->scene()->find("ListArea/Menu")->getComponent<ScrollView>();
    Vec2 p = engine_->canvas().canvasToWindow({540, 700});
    Vec2 ratio = backend_->window().pixelsPerPoint();
    // The wheel event carries no position that this test sets, so the pointer is first moved over
    // the middle of the list.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(p.x / ratio.x);
    move.motion.y = static_cast<int>(p.y / ratio.y);
    SDL_PushEvent(&move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    // The translation reads the precise value, so it is set along with the whole step. A negative
    // step scrolls down, which makes the offset grow.
    wheel.wheel.preciseY = -1.0f;
    SDL_PushEvent(&wheel);
    frame();
    EXPECT_GT(view->offset(), 0.0f);
}

TEST_F(SceneDrawing, EscapeInTheWindowIsBack) {
    load(fixtureScene);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // The pushed key is handled during this frame, and the query must follow before another frame
    // runs.
    frame();
    EXPECT_TRUE(engine_->input().getKeyDown(Key::Escape));
}

}  // namespace
}  // namespace engine
