// Cost of one frame in the real window: a busy screen of panels, pictures, a scrolled list of
// buttons, labels in several scripts and a masked map of bordered country meshes on a rounded
// gradient. Target: at most 4 ms CPU per frame of our own work. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x2000x24" build/release/bench/kestrion_bench --benchmark_filter=Sdl
// The CPU column is the whole frame on the main thread. Counters split it: `ours_ms` is the
// frame without the renderer (update, draw list, text, meshes, queueing the commands), the
// part the target is for; `renderer_ms` is the renderer's flush, rasterising and present on the
// main thread, and `renderer_threads_ms` what its worker threads (Mesa's CPU rasteriser) add;
// `texts_shaped` counts text blocks shaped per frame (0 when the text cache holds them all).
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/graphic.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/material.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

double cpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::filesystem::path benchAssets() {
    auto root = std::filesystem::temp_directory_path() / "kestrion-sdl-bench-assets";
    std::filesystem::create_directories(root / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, (root / "sprites" / "tile.png").c_str());
    SDL_FreeSurface(s);
    return root;
}

// A star-shaped outline of n points around (cx, cy), triangulated as a fan.
void country(GameObject& parent, int index, std::shared_ptr<Material> material) {
    constexpr int n = 160;
    std::vector<Vec2> points;
    std::vector<std::uint32_t> indices;
    float cx = static_cast<float>(index % 6) * 90 - 225, cy = static_cast<float>(index / 6) * 90 - 90;
    points.push_back({cx, cy});
    for (int i = 0; i < n; ++i) {
        float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / n;
        float r = 40 + 8 * std::sin(a * 7);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        indices.insert(indices.end(),
                       {0u, static_cast<std::uint32_t>(1 + i), static_cast<std::uint32_t>(1 + (i + 1) % n)});
    }
    GameObject& o = parent.createChild("Country" + std::to_string(index));
    o.rect().anchorAt({0.5f, 0.5f}, {0, 0});
    o.addComponent<StaticMeshGraphic>(std::move(points), std::move(indices)).material = std::move(material);
}

void busyScene(Scene& s) {
    GameObject& bg = s.root().createChild("Background");
    bg.rect().stretch();
    bg.addComponent<Image>().color = Color::rgb8(20, 30, 50);

    GameObject& map = s.root().createChild("Map");
    map.rect().anchorAt({0, 1}, {610, 610}, {540, -400});
    auto gradient = std::make_shared<Material>();
    gradient->shader = std::string(shaders::gradient);
    gradient->gradientStart = {51, 152, 204, 1};
    gradient->gradientEnd = {37, 78, 181, 1};
    gradient->cornerRadius = 30;
    map.addComponent<StaticMeshGraphic>().material = gradient;
    map.addComponent<Mask>();
    GameObject& panel = map.createChild("Panel");
    panel.rect().stretch();
    for (int i = 0; i < 18; ++i) {
        auto m = std::make_shared<Material>();
        m->shader = std::string(shaders::countryColor);
        m->fillColor = Color::rgb8(40 + i * 10, 200 - i * 8, 90);
        m->borderSize = 0.007f;
        country(panel, i, m);
        GameObject& label = panel.createChild("Label" + std::to_string(i));
        label.rect().anchorAt({0.5f, 0.5f}, {100, 40},
                              {static_cast<float>(i % 6) * 90 - 225, static_cast<float>(i / 6) * 90 - 90});
        label.addComponent<Text>("Country " + std::to_string(i)).fontSize = 16;
    }

    GameObject& list = s.root().createChild("List");
    list.rect().anchorAt({0, 0}, {1000, 700}, {540, 450});
    auto menu = kit::menuList(list, "Menu");
    for (int i = 0; i < 30; ++i) menu.addItem("Item" + std::to_string(i), "Menu item number " + std::to_string(i));

    const char* scripts[] = {"Diplomacy", "\xef\xba\x91\xef\xba\x92\xef\xba\x90",
                             "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87",
                             "\xe4\xb8\xad\xe6\x96\x87", "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2"};
    for (int i = 0; i < 40; ++i) {
        GameObject& cell = s.root().createChild("Cell" + std::to_string(i));
        cell.rect().anchorAt({0, 0}, {100, 100},
                             {60 + static_cast<float>(i % 10) * 106, 1870 - static_cast<float>(i / 10) * 110});
        cell.addComponent<Image>("Sprites/drawable-xxxhdpi/tile").color = Color{1, 1, 1, 0.9f};
        GameObject& caption = cell.createChild("Caption");
        caption.rect().stretch();
        Text& t = caption.addComponent<Text>(scripts[i % 5]);
        t.fontSize = 24;
        t.alignment = TextAlignment::LowerCenter;
    }
}

void BM_SdlFrame(benchmark::State& state) {
    sdl::BackendOptions options;
    options.window.softwareRenderer = state.range(0) == 1;
    options.framePacing = false;
    std::string error;
    auto backend = sdl::SdlBackend::create(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    DataFolderOptions folder;
    folder.commandLineFolder = std::filesystem::temp_directory_path() / "kestrion-bench";
    sdl::SdlBackend& window = *backend;
    Engine eng(makeDesktopServices(folder), std::move(backend), std::make_unique<FixedFrameClock>(), benchAssets());
    eng.registerScene(0, "Busy", busyScene);
    eng.loadScene(0);
    for (int i = 0; i < 5; ++i) eng.runFrame();  // shaped, decoded and cached
    double ours = 0, renderer = 0, workers = 0;
    std::uint64_t shapedBefore = window.textRenderer().blocksRendered();
    for (auto _ : state) {
        double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        eng.runFrame();
        double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
        double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        double render = window.lastFrameCost().renderSeconds;
        ours += thread - render;
        renderer += render;
        workers += process - thread;
    }
    auto perFrameMs = [&](double seconds) {
        return benchmark::Counter(seconds * 1000.0 / static_cast<double>(state.iterations()));
    };
    state.counters["ours_ms"] = perFrameMs(ours);
    state.counters["renderer_ms"] = perFrameMs(renderer);
    state.counters["renderer_threads_ms"] = perFrameMs(workers);
    // Text blocks shaped again while measuring: above zero, the text cache misses.
    state.counters["texts_shaped"] = benchmark::Counter(
        static_cast<double>(window.textRenderer().blocksRendered() - shapedBefore), benchmark::Counter::kAvgIterations);
    state.SetLabel(options.window.softwareRenderer ? "software renderer" : "default renderer");
}
BENCHMARK(BM_SdlFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
