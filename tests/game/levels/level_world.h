#pragma once
// A World for level script tests: the in-level panel, a success marker and a win panel, pieces
// placed in world units, fingers fed in world units, and frames by count or by game time.
#include "../test_platform.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "levels/LevelScript.h"

namespace leveltest {

struct LevelWorld {
    static constexpr float kDt = 1.0f / 60;
    eng::PrefStore prefs;
    eng::World world;
    eng::Object* gamePanel;
    eng::Object* marker;
    eng::Object* winPanel;

    LevelWorld() : world(gametest::quietPlatform(prefs)) {
        gamePanel = world.create("GamePanel");
        marker = world.create("OK");
        marker->setActive(false);
        winPanel = world.create("WinPanel");
        winPanel->setActive(false);
    }

    /// An object at world (x, y), under the in-level panel unless a parent is given.
    eng::Object* piece(const char* name, eng::Vec2 at, eng::Object* parent = nullptr) {
        eng::Object* o = world.create(name, parent ? parent : gamePanel);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    }
    /// A root object at world (x, y) with a box collider of `size` world units.
    eng::Object* solid(const char* name, eng::Vec2 at, eng::Vec2 size = {1, 1},
                       const char* tag = "") {
        eng::Object* o = world.create(name);
        o->tag = tag;
        o->setLocalPosition({at.x, at.y, 0});
        box(o, size);
        return o;
    }
    eng::BoxCollider* box(eng::Object* o, eng::Vec2 size) {
        auto* b = o->add<eng::BoxCollider>();
        b->size = size;
        return b;
    }
    /// Wires the marker, the win panel and the in-level panel into a level script.
    template <class T>
    T* wire(T* script) {
        script->OK = marker->ref();
        script->Panel = winPanel->ref();
        script->Gms = gamePanel->ref();
        return script;
    }
    void moveTo(eng::Object& o, eng::Vec2 at) { o.setLocalPosition({at.x, at.y, 0}); }

    eng::Vec2 screen(eng::Vec2 w) { return world.camera().worldToScreen(w); }
    void down(int id, eng::Vec2 w) { world.input().feedDown(id, screen(w)); }
    void move(int id, eng::Vec2 w) { world.input().feedMove(id, screen(w)); }
    void up(int id) { world.input().feedUp(id); }
    // Fingers in screen pixels.
    void pxDown(int id, eng::Vec2 p) { world.input().feedDown(id, p); }
    void pxMove(int id, eng::Vec2 p) { world.input().feedMove(id, p); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kDt);
    }
    void run(double seconds) {
        double end = world.time().time + seconds - 1e-6;
        while (world.time().time < end) world.frame(kDt);
    }
    /// The win panel shows and the in-level panel is gone.
    bool won() const { return winPanel->activeSelf() && !gamePanel->activeSelf(); }
};

}  // namespace leveltest
