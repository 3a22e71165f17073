// One frame of a busy scene (its sprites have art, so the draw list is as full as on screen),
// loading a scene file of that size, unloading scenes of growing size (linear, not worse), and
// a level switch of the game itself: a real level with the shell, and the look-ahead at the
// next level's pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/art_uses.h"
#include "engine/headless.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace {

struct Ticker : eng::Component {
    eng::Task loop() {
        for (;;) co_await eng::wait(0.05);
    }
    void start() override { startSequence(loop()); }
    void update() override { object().setLocalRotation(object().localRotation() + 1); }
};

// `count` objects (a fifth with colliders; the frame benchmark adds 10 running sequences) as one
// scene document.
nlohmann::json busyScene(int count = 300) {
    const char* const arts[] = {"ball.svg", "star_white.svg", "arrow.svg", "gem.svg", "button.svg"};
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json o = {{"name", "Obj" + std::to_string(i)},
                            {"pos", {(i % 20) * 0.25 - 2.5, (i / 20) * 0.6 - 4.5}}};
        nlohmann::json comps = nlohmann::json::array();
        comps.push_back({{"type", "Sprite"}, {"art", arts[i % 5]}, {"size", {0.2, 0.2}}});
        if (i % 5 == 0) comps.push_back({{"type", "BoxCollider"}, {"size", {0.3, 0.3}}});
        o["components"] = comps;
        objects.push_back(o);
    }
    return {{"objects", objects}};
}

struct Bench {
    eng::PrefStore prefs;
    eng::World world{platform()};
    eng::Platform platform() {
        eng::Platform p;
        p.prefs = &prefs;
        p.log = [](const std::string&) {};
        return p;
    }
};

void BM_FrameOfBusyScene(benchmark::State& state) {
    Bench b;
    std::vector<std::string> errors;
    eng::SceneLoader(b.world).loadDocument(busyScene(), "bench", &errors);
    int n = 0;
    b.world.forEachObject([&](eng::Object& o) {
        if (n++ < 10) o.add<Ticker>();
    });
    for (int i = 0; i < 10; ++i) b.world.frame(1.0f / 60);
    for (auto _ : state) {
        b.world.frame(1.0f / 60);
        benchmark::DoNotOptimize(b.world.drawList().size());
    }
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

void BM_LoadBusyScene(benchmark::State& state) {
    std::string text = busyScene().dump();
    for (auto _ : state) {
        Bench b;
        std::vector<std::string> errors;
        eng::SceneLoader(b.world).loadDocument(nlohmann::json::parse(text), "bench", &errors);
        benchmark::DoNotOptimize(errors.size());
    }
}
BENCHMARK(BM_LoadBusyScene)->Unit(benchmark::kMillisecond);

// Loads a scene of N roots and removes it again; the time per object should not grow with N.
void BM_UnloadScene(benchmark::State& state) {
    nlohmann::json doc = busyScene(static_cast<int>(state.range(0)));
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> errors;
        eng::SceneLoader(b.world).loadDocument(doc, "bench", &errors);
        state.ResumeTiming();
        for (eng::Object* r : std::vector<eng::Object*>(b.world.roots())) b.world.destroy(r);
        b.world.frame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnloadScene)->Arg(300)->Arg(1200)->Arg(4800)->Unit(benchmark::kMillisecond);

// The game as it runs: the real assets, the intro loaded (it sets up what persists) and a few
// frames played, so a level load below is a level switch.
struct Game {
    eng::PrefStore prefs;
    eng::HeadlessDevice device{"English"};
    eng::HeadlessMixer mixer;
    std::vector<std::string>
        problems;  // what the game logged: a benchmark of a broken load is void
    eng::World world{platform()};
    Game() {
        device.attach(world);
        mixer.attach(world);
        std::string error;
        if (!eng::bootWorld(world, &error)) throw std::runtime_error(error);
        eng::startScenes(world, std::nullopt);
        for (int i = 0; i < 5; ++i) world.frame(1.0f / 60);
    }
    eng::Platform platform() {
        eng::Platform p;
        p.prefs = &prefs;
        p.device = &device;
        p.mixer = &mixer;
        p.assetRoot =
            (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string();
        p.log = [this](const std::string& m) { problems.push_back(m); };
        return p;
    }
};

// One level switch to scene `range(0)` (a level with the shell, its level map, menu and panels):
// the old scene's objects go, the file is read and built. The frame after it is not timed.
void BM_LoadLevelWithShell(benchmark::State& state) {
    Game g;
    int scene = static_cast<int>(state.range(0));
    for (auto _ : state) {
        g.world.loadSceneNow(scene);
        state.PauseTiming();
        g.world.frame(1.0f / 60);
        state.ResumeTiming();
    }
    if (!g.problems.empty()) state.SkipWithError(g.problems.front().c_str());
}
BENCHMARK(BM_LoadLevelWithShell)->Arg(1)->Arg(53)->Unit(benchmark::kMillisecond);

// The same switch as the window build makes it: the look-ahead (not timed) has read the file
// a few frames before.
void BM_LoadLevelAfterLookAhead(benchmark::State& state) {
    Game g;
    int scene = static_cast<int>(state.range(0));
    const std::string file = g.world.sceneList()[static_cast<std::size_t>(scene)];
    for (auto _ : state) {
        state.PauseTiming();
        benchmark::DoNotOptimize(eng::sceneArtUses(g.world, file).size());
        state.ResumeTiming();
        g.world.loadSceneNow(scene);
        state.PauseTiming();
        g.world.frame(1.0f / 60);
        state.ResumeTiming();
    }
    if (!g.problems.empty()) state.SkipWithError(g.problems.front().c_str());
}
BENCHMARK(BM_LoadLevelAfterLookAhead)->Arg(53)->Unit(benchmark::kMillisecond);

// The look-ahead at the pictures of the next level, read from its file and prefabs.
void BM_SceneArtUses(benchmark::State& state) {
    Game g;
    const std::string file = g.world.sceneList()[static_cast<std::size_t>(state.range(0))];
    std::size_t uses = 0;
    for (auto _ : state) benchmark::DoNotOptimize(uses = eng::sceneArtUses(g.world, file).size());
    if (uses == 0) state.SkipWithError(("no pictures found in " + file).c_str());
}
BENCHMARK(BM_SceneArtUses)->Arg(53)->Unit(benchmark::kMillisecond);

}  // namespace
