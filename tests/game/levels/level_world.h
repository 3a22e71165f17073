#pragma once
// A World for level script tests: the in-level panel, a success marker and a win panel, pieces
// placed in world units, fingers fed in world units, and frames by count or by game time.
#include <string>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "levels/LevelScript.h"

namespace scripttest {

struct LevelWorld {
    static constexpr float kDt = 1.0f / 60;
    eng::PrefStore prefs;
    eng::World world;
    eng::Object* gamePanel;
    eng::Object* marker;
    eng::Object* winPanel;

    LevelWorld() : world(platform(prefs)) {
        gamePanel = world.create("GamePanel");
        marker = world.create("OK");
        marker->setActive(false);
        winPanel = world.create("WinPanel");
        winPanel->setActive(false);
    }
    static eng::Platform platform(eng::PrefStore& prefs) {
        eng::Platform p;
        p.prefs = &prefs;
        p.assetRoot = TRICKERY_ASSET_DIR;
        p.log = [](const std::string&) {};
        return p;
    }

    /// An object at world (x, y), under the in-level panel unless a parent is given.
    eng::Object* piece(const char* name, eng::Vec2 at, eng::Object* parent = nullptr) {
        eng::Object* o = world.create(name, parent ? parent : gamePanel);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    }
    eng::BoxCollider* box(eng::Object* o, eng::Vec2 size) {
        auto* b = o->add<eng::BoxCollider>();
        b->size = size;
        return b;
    }
    /// Wires the marker and the win panel into a level script.
    template <class T>
    T* wire(T* script) {
        script->OK = marker->ref();
        script->Panel = winPanel->ref();
        return script;
    }

    eng::Vec2 screen(eng::Vec2 w) { return world.camera().worldToScreen(w); }
    void down(int id, eng::Vec2 w) { world.input().feedDown(id, screen(w)); }
    void move(int id, eng::Vec2 w) { world.input().feedMove(id, screen(w)); }
    void up(int id) { world.input().feedUp(id); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kDt);
    }
    void run(double seconds) {
        double end = world.time().time + seconds - 1e-6;
        while (world.time().time < end) world.frame(kDt);
    }
    bool won() const { return winPanel->activeSelf() && !gamePanel->activeSelf(); }
};

}  // namespace scripttest
