// Per-frame cost and allocations of the gesture, drag and device-motion mechanics: fifty armed
// members in one world, two fingers moving every frame and the phone shaking gently.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "levels/Drag.h"
#include "levels/LevelFour.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/GrowThenFinish.h"
#include "levels/mechanics/HoldTimer.h"
#include "levels/mechanics/IdleCountdown.h"
#include "levels/mechanics/PinchGesture.h"
#include "levels/mechanics/ShakeDetector.h"
#include "levels/mechanics/StretchGesture.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Every allocation of the process is counted; a benchmark reads the difference over its loop.
// Kept out of line so that the compiler does not pair the inlined malloc with library deletes.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace trickery::mechanics;

class PinchMember : public eng::Component {
  public:
    FingerCount count{2};
    PinchGesture gesture{PinchTest::Spread, 200};
    GrowThenFinish grow{{0.7f, 0.7f, 0}, 5, 0.5f};
    void update() override {
        bool spread = gesture.updateByCount(world().input(), count.value == 2);
        grow.update(object(), world().time().deltaTime, spread);
    }
};

class StretchMember : public eng::Component {
  public:
    FingerCount count{1};
    StretchGesture gesture{StretchAxis::Plane, 1e9f};
    bool isFinish = false;
    void update() override { gesture.update(world().input(), count.value, isFinish, object()); }
};

class ShakeMember : public eng::Component {
  public:
    ShakeDetector shake{ShakeDetector::Latch::OnWin};
    void start() override { shake.start(world().input().acceleration()); }
    void update() override { shake.update(world()); }
};

class TimerMember : public eng::Component {
  public:
    HoldTimer hold{2, HoldTimer::Restart::PressAndRelease};
    IdleCountdown idle;
    void start() override { hold.press(); }
    void update() override {
        if (hold.update(world().time().deltaTime)) hold.timeLeft = 2;
        if (idle.update(world().input(), world().time().deltaTime)) idle.restart();
    }
};

struct Scene {
    eng::PrefStore prefs;
    eng::World world;
    std::vector<eng::Component*> members;
    int frame = 0;

    static eng::Platform platform(eng::PrefStore& prefs) {
        eng::Platform p;
        p.prefs = &prefs;
        p.log = [](const std::string&) {};
        return p;
    }
    template <class T>
    void add(int i) {
        eng::Object* o = world.create("Member");
        o->setLocalPosition({-2 + 0.08f * static_cast<float>(i), 1, 0});
        o->setLocalScale({0.3f, 0.3f, 1});
        o->add<eng::BoxCollider>()->size = {0.5f, 0.5f};
        T* member = o->add<T>();
        if constexpr (!std::is_same_v<T, eng::Component>) members.push_back(member);
    }
    explicit Scene(bool withMembers) : world(platform(prefs)) {
        for (int i = 0; i < 50; ++i) {
            switch (withMembers ? i % 5 : 5) {
                case 0:
                    add<trickery::LevelFour>(i);
                    break;
                case 1:
                    add<PinchMember>(i);
                    break;
                case 2:
                    add<StretchMember>(i);
                    break;
                case 3:
                    add<ShakeMember>(i);
                    break;
                case 4:
                    add<TimerMember>(i);
                    break;
                default:
                    add<eng::Component>(i);
                    break;  // the same colliders, no mechanics
            }
        }
        for (eng::Component* c : members)
            if (auto* f = dynamic_cast<trickery::LevelFour*>(c)) f->isTouch = true;
        world.input().feedDown(0, {300, 900});
        world.input().feedDown(1, {700, 900});
        world.frame(1.0f / 60);
    }
    /// Fingers and phone move a little every frame, as in play.
    void feed() {
        float d = static_cast<float>(frame++ % 40);
        world.input().feedMove(0, {300 - d, 900 + d});
        world.input().feedMove(1, {700 + d, 900 - d});
        world.input().feedAcceleration({0.01f * d, -1, 0});
    }
};

void report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The whole frame (input, physics, pointers, updates, sequences) with fifty armed members.
void BM_FrameWith50Members(benchmark::State& state) {
    Scene scene(true);
    long before = gAllocations.load();
    for (auto _ : state) {
        scene.feed();
        scene.world.frame(1.0f / 60);
    }
    report(state, gAllocations.load() - before);
}
BENCHMARK(BM_FrameWith50Members);

// The same frame with fifty plain colliders and no mechanics: the engine's share.
void BM_FrameWithoutMembers(benchmark::State& state) {
    Scene scene(false);
    long before = gAllocations.load();
    for (auto _ : state) {
        scene.feed();
        scene.world.frame(1.0f / 60);
    }
    report(state, gAllocations.load() - before);
}
BENCHMARK(BM_FrameWithoutMembers);

// Only the fifty members' per-frame code, on the input of one frame.
void BM_MechanicsUpdateOnly(benchmark::State& state) {
    Scene scene(true);
    scene.feed();
    scene.world.frame(1.0f / 60);
    long before = gAllocations.load();
    for (auto _ : state)
        for (eng::Component* c : scene.members) c->update();
    report(state, gAllocations.load() - before);
}
BENCHMARK(BM_MechanicsUpdateOnly);

// Fifty `Drag` pieces armed under one moving finger (one screen-to-world and one glide each).
// They carry no colliders: pieces that all follow one finger would all overlap, and the
// contacts would be what is measured.
void BM_FiftyArmedDrags(benchmark::State& state) {
    eng::PrefStore prefs;
    eng::World world(Scene::platform(prefs));
    std::vector<trickery::Drag*> drags;
    for (int i = 0; i < 50; ++i) {
        eng::Object* o = world.create("Piece");
        drags.push_back(o->add<trickery::Drag>());
        drags.back()->isTouch = true;
    }
    world.input().feedDown(0, {540, 960});
    world.frame(1.0f / 60);
    long before = gAllocations.load();
    int frame = 0;
    for (auto _ : state) {
        float d = static_cast<float>(frame++ % 40);
        world.input().feedMove(0, {540 + d, 960 - d});
        world.frame(1.0f / 60);
    }
    report(state, gAllocations.load() - before);
}
BENCHMARK(BM_FiftyArmedDrags);

}  // namespace
