#pragma once
// A World for mechanic tests: pieces with box colliders placed in world units, fingers fed in
// world units, and the log lines the game wrote.
#include <string>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/world.h"

namespace mechtest {

struct MechWorld {
    static constexpr float kDt = 1.0f / 60;
    eng::PrefStore prefs;
    eng::World world;
    std::vector<std::string> logs;

    MechWorld() : world(platform(prefs, logs)) {}
    static eng::Platform platform(eng::PrefStore& prefs, std::vector<std::string>& logs) {
        eng::Platform p;
        p.prefs = &prefs;
        p.assetRoot = TRICKERY_TEST_FIXTURES "/engine";
        p.log = [&logs](const std::string& line) { logs.push_back(line); };
        return p;
    }

    /// A root object at world (x, y) with a box collider of `w` x `h` world units.
    eng::Object* piece(const char* name, eng::Vec2 at, eng::Vec2 size = {1, 1}) {
        eng::Object* o = world.create(name);
        o->setLocalPosition({at.x, at.y, 0});
        o->add<eng::BoxCollider>()->size = size;
        return o;
    }
    template <class T, class... Args>
    T* member(const char* name, eng::Vec2 at, eng::Vec2 size, Args&&... args) {
        return piece(name, at, size)->add<T>(std::forward<Args>(args)...);
    }

    eng::Vec2 screen(eng::Vec2 worldPoint) { return world.camera().worldToScreen(worldPoint); }
    // Fingers in world units (w*) or in screen pixels (px*).
    void wDown(int id, eng::Vec2 p) { world.input().feedDown(id, screen(p)); }
    void wMove(int id, eng::Vec2 p) { world.input().feedMove(id, screen(p)); }
    void pxDown(int id, eng::Vec2 p) { world.input().feedDown(id, p); }
    void pxMove(int id, eng::Vec2 p) { world.input().feedMove(id, p); }
    void up(int id) { world.input().feedUp(id); }
    void accel(eng::Vec3 g) { world.input().feedAcceleration(g); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kDt);
    }
    /// Frames covering `seconds` of game time.
    void run(double seconds) {
        double end = world.time().time + seconds - 1e-6;
        while (world.time().time < end) world.frame(kDt);
    }
    bool logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace mechtest
