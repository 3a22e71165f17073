// One frame of a busy scene (its sprites have art, so the draw list is as full as on screen),
// loading a scene file of that size, and unloading scenes of growing size (linear, not worse).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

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

}  // namespace
