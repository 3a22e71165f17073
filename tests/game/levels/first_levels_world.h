#pragma once
// A level without the shell: the in-level panel, the success marker and the win panel, pieces
// placed in world units with box colliders, and fingers fed in world units.
#include <string>
#include <utility>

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

    /// A root object at world (x, y) with a box collider of `size` world units.
    eng::Object* piece(const char* name, eng::Vec2 at, eng::Vec2 size = {1, 1},
                       const char* tag = "") {
        eng::Object* o = world.create(name);
        o->tag = tag;
        o->setLocalPosition({at.x, at.y, 0});
        o->add<eng::BoxCollider>()->size = size;
        return o;
    }
    /// Wires the shared fields of a level script to this level's marker and panels.
    void wire(trickery::LevelScript& s) {
        s.OK = marker->ref();
        s.Panel = winPanel->ref();
        s.Gms = gamePanel->ref();
    }
    void moveTo(eng::Object& o, eng::Vec2 at) { o.setLocalPosition({at.x, at.y, 0}); }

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
    bool won() const { return winPanel->activeSelf(); }
};

}  // namespace leveltest
