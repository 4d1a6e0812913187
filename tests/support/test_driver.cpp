/*
 * Turns short test calls into engine work: input is queued on the engine, frames are run so that
 * the scene reacts, and controls are looked up by path and read back. The constructor builds one
 * Engine from fakes, a headless backend and a fixed frame clock; a scene has to be loaded before
 * objects can be found. Name lookups go through find, and object wraps it and throws on a missing
 * name, so callers may use its reference at once.
 */
#include "support/test_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine::testing {

std::filesystem::path testAssetsRoot() {
    if (const char* env = std::getenv("KESTRION_TEST_ASSETS"); env && *env) return env;
    return KESTRION_SOURCE_ASSETS;
}

TestDriver::TestDriver(std::filesystem::path assetsRoot) {
    auto backend = std::make_unique<HeadlessBackend>();
    auto clock = std::make_unique<FixedFrameClock>(frameTime);
    // The raw pointers are taken before the moves below hand ownership to the Engine; they stay
    // valid only as long as engine_ lives.
    backend_ = backend.get();
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(fakes_.take(), std::move(backend), std::move(clock), std::move(assetsRoot));
}

// The engine goes first, while the members declared before it, fakes_ among them, still exist.
TestDriver::~TestDriver() { engine_.reset(); }

Scene& TestDriver::scene() {
    Scene* s = engine_->scene();
    if (!s) throw std::logic_error("no scene loaded");
    return *s;
}

Scene& TestDriver::loadScene(std::function<void(Scene&)> build, int number) {
    engine_->registerScene(number, "Test" + std::to_string(number), std::move(build));
    engine_->loadScene(number);
    return scene();
}

void TestDriver::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame();
}

// The last check comes after the last frame, so a condition met by frame maxFrames still counts;
// with maxFrames 0 no frame runs and the condition is checked once.
bool TestDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine_->runFrame();
    }
    return condition();
}

void TestDriver::runFor(double seconds) {
    // Frame times add up with rounding: 60 frames of 1/60 s may sum to slightly under 1.0, and
    // without the 1e-9 margin an extra frame would run.
    double until = engine_->time().sceneTime() + seconds - 1e-9;
    while (engine_->time().sceneTime() < until) engine_->runFrame();
}

void TestDriver::press(Key key) {
    engine_->input().queue(input_event::KeyDown{key});
    engine_->runFrame();
    // The release is only queued here and waits for the next frame that some call runs, so the key
    // is still down when press returns.
    engine_->input().queue(input_event::KeyUp{key});
}

void TestDriver::keyDown(Key key) {
    engine_->input().queue(input_event::KeyDown{key});
    engine_->runFrame();
}

void TestDriver::keyUp(Key key) {
    engine_->input().queue(input_event::KeyUp{key});
    engine_->runFrame();
}

void TestDriver::click(Vec2 p) {
    engine_->input().queue(input_event::PointerDown{p});
    engine_->input().queue(input_event::PointerUp{p});
    engine_->runFrame();
}

void TestDriver::tap(std::string_view name) { click(object(name).worldRect().center()); }

void TestDriver::drag(Vec2 from, Vec2 to, int steps) {
    // At least one move is made, so the pointer reaches `to` before the release. With the default
    // 5 steps, t runs from 0.2 to 1.0 and the drag takes 7 frames: press, five moves, release.
    if (steps < 1) steps = 1;
    engine_->input().queue(input_event::PointerDown{from});
    engine_->runFrame();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        engine_->input().queue(input_event::PointerMove{from + (to - from) * t});
        engine_->runFrame();
    }
    engine_->input().queue(input_event::PointerUp{to});
    engine_->runFrame();
}

void TestDriver::wheel(float delta, Vec2 at) {
    // Wheel is given only the delta, so the move queued before it sets where the scroll happens.
    engine_->input().queue(input_event::PointerMove{at});
    engine_->input().queue(input_event::Wheel{delta});
    engine_->runFrame();
}

void TestDriver::typeText(const std::string& utf8) {
    engine_->input().queue(input_event::TextTyped{utf8});
    engine_->runFrame();
}

namespace {

// Gathers matches depth first, parents before their children, and searches on below a match.
// `from` itself is never a match.
void collectNamed(GameObject& from, std::string_view name, std::vector<GameObject*>& out) {
    for (std::size_t i = 0; i < from.childCount(); ++i) {
        GameObject* c = from.child(i);
        if (c->name() == name) out.push_back(c);
        collectNamed(*c, name, out);
    }
}

}  // namespace

// Each part keeps all its matches, not just the first: for "A/B" with two objects A, B is found
// even when only the second A has one. An empty name gives the scene root. If no match is active,
// the first one is returned although hidden.
GameObject* TestDriver::find(std::string_view name) const {
    const Scene* s = engine_->scene();
    if (!s) return nullptr;
    std::vector<GameObject*> current{const_cast<GameObject*>(&s->root())};
    while (!name.empty()) {
        auto slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        std::vector<GameObject*> next;
        for (GameObject* o : current) collectNamed(*o, part, next);
        if (next.empty()) return nullptr;
        current = std::move(next);
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    for (GameObject* o : current)
        if (o->activeInHierarchy()) return o;
    return current.front();
}

GameObject& TestDriver::object(std::string_view name) const {
    GameObject* o = find(name);
    if (!o) {
        ADD_FAILURE() << "no object named '" << name << "'";
        throw std::runtime_error("no object named '" + std::string(name) + "'");
    }
    return *o;
}

// Uses find, not object, so a missing name records a failure and returns false without throwing.
// The click's result is kept before the frame, which runs even if the click was refused.
bool TestDriver::pressButton(std::string_view name) {
    GameObject* o = find(name);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) {
        ADD_FAILURE() << "no button named '" << name << "'";
        return false;
    }
    bool ran = b->click();
    engine_->runFrame();
    return ran;
}

int TestDriver::buttonArgument(std::string_view name) const {
    Button* b = object(name).getComponent<Button>();
    return b && b->hasArgument() ? b->argument() : 0;
}

void TestDriver::typeInto(std::string_view name, std::string_view text) {
    InputField* f = object(name).getComponent<InputField>();
    if (!f) {
        ADD_FAILURE() << "'" << name << "' is not an input field";
        return;
    }
    engine_->events().setFocus(f);
    f->type(text);
    engine_->runFrame();
}

std::string TestDriver::textOf(std::string_view name) const {
    GameObject& o = object(name);
    // The field comes first, so an object with an input field gives the field's own text and not
    // that of a Text on or below it.
    if (auto* f = o.getComponent<InputField>()) return f->text();
    if (auto* t = o.getComponent<Text>()) return t->text();
    if (auto* t = o.getComponentInChildren<Text>(true)) return t->text();
    ADD_FAILURE() << "'" << name << "' shows no text";
    return {};
}

bool TestDriver::isVisible(std::string_view name) const {
    GameObject* o = find(name);
    return o && o->activeInHierarchy();
}

bool TestDriver::isInteractable(std::string_view name) const {
    Button* b = object(name).getComponent<Button>();
    return b && b->interactable() && b->isActiveAndEnabled();
}

std::string TestDriver::spriteOf(std::string_view name) const {
    GameObject& o = object(name);
    if (auto* i = o.getComponent<Image>()) return i->spriteName();
    if (auto* r = o.getComponent<RawImage>()) return r->texture() ? r->texture()->name : std::string{};
    ADD_FAILURE() << "'" << name << "' shows no picture";
    return {};
}

Color TestDriver::colorOf(std::string_view name) const {
    if (auto* g = object(name).getComponent<Graphic>()) return g->color;
    ADD_FAILURE() << "'" << name << "' draws nothing";
    return {};
}

std::string TestDriver::screenReaderLabelOf(std::string_view name) const {
    auto* l = object(name).getComponent<ScreenReaderLabel>();
    return l ? l->text : std::string{};
}

std::vector<std::vector<std::string>> TestDriver::rowCells(std::string_view container) const {
    std::vector<std::vector<std::string>> rows;
    GameObject& c = object(container);
    for (std::size_t i = 0; i < c.childCount(); ++i) {
        GameObject* row = c.child(i);
        if (!row->activeInHierarchy()) continue;
        std::vector<std::string> cells;
        // A visible row with no first child still adds an empty list, so the result keeps one
        // entry per visible row.
        if (GameObject* holder = row->child(0)) {
            for (std::size_t k = 0; k < holder->childCount(); ++k) {
                GameObject* cell = holder->child(k);
                // An Image wins over any text on or below the cell; a cell with neither adds an
                // empty string, so later cells keep their column.
                if (auto* img = cell->getComponent<Image>())
                    cells.push_back(img->spriteName());
                else if (auto* t = cell->getComponent<Text>())
                    cells.push_back(t->text());
                else if (auto* t2 = cell->getComponentInChildren<Text>(true))
                    cells.push_back(t2->text());
                else
                    cells.emplace_back();
            }
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace engine::testing
