#pragma once
// A World over the shell-map fixture: its own scene list (the real intro, then one small level
// scene with the real level map for every index), every other asset from the game's folder.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../test_platform.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace shelltest {

/// Reads from `top` when the file is there, else from the same place under `base`.
class OverlayFiles : public eng::FileSystem {
  public:
    OverlayFiles(std::string top, std::string base)
        : top_(std::move(top)), base_(std::move(base)) {}
    std::optional<std::string> read(const std::string& path) override {
        return host().read(resolve(path));
    }
    bool exists(const std::string& path) override { return host().exists(resolve(path)); }
    bool writeDurably(const std::string& path, std::string_view data, std::string* error) override {
        return host().writeDurably(path, data, error);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return host().rename(from, to);
    }
    bool makeDirs(const std::string& path) override { return host().makeDirs(path); }
    std::vector<std::string> listFiles(const std::string& dir) override {
        std::set<std::string> all;
        for (auto& f : host().listFiles(dir)) all.insert(f);
        if (dir.rfind(top_, 0) == 0)
            for (auto& f : host().listFiles(base_ + dir.substr(top_.size()))) all.insert(f);
        return {all.begin(), all.end()};
    }

  private:
    static eng::FileSystem& host() { return eng::hostFileSystem(); }
    std::string resolve(const std::string& path) {
        if (path.rfind(top_ + "/", 0) != 0 || host().exists(path)) return path;
        return base_ + path.substr(top_.size());
    }
    std::string top_, base_;
};

struct MapWorld {
    eng::PrefStore prefs;
    OverlayFiles files{TRICKERY_TEST_FIXTURES "/shellmap", TRICKERY_ASSET_DIR};
    std::vector<std::string> trace;
    std::vector<std::string> logs;
    std::unique_ptr<eng::World> world;

    explicit MapWorld(eng::Device* device = nullptr) {
        eng::Platform p;
        p.prefs = &prefs;
        p.files = &files;
        p.device = device;
        p.assetRoot = TRICKERY_TEST_FIXTURES "/shellmap";
        p.log = [this](const std::string& m) { logs.push_back(m); };
        world = std::make_unique<eng::World>(p);
        world->trace().addSink([this](const std::string& line) { trace.push_back(line); });
        std::string error;
        world->setSceneList(eng::readSceneList(world->assets(), &error));
    }
    eng::World& w() { return *world; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(1.0f / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.999)); }

    eng::Object* any(const std::string& nameOrPath) const { return world->findAny(nameOrPath); }

    /// Loads level `scene`, lets it start and opens the map as the map button does; false when
    /// the scene does not load.
    bool openMap(int scene) {
        if (!world->loadSceneNow(scene)) return false;
        frames(1);
        tap(screenOf("MapButton"));
        seconds(0.5);
        return true;
    }

    /// The screen point (logical pixels) at the centre of an object.
    eng::Vec2 screenOf(const std::string& name) const {
        eng::Object* o = any(name);
        return world->camera().worldToScreen(o->transformPoint({0, 0}));
    }
    void tap(eng::Vec2 at) {
        world->input().feedDown(0, at);
        frames(1);
        world->input().feedUp(0);
        frames(1);
    }
    /// Presses at `from`, moves by `dy` screen pixels in small steps, releases.
    void drag(eng::Vec2 from, float dy, int steps = 10) {
        world->input().feedDown(0, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            world->input().feedMove(0, {from.x, from.y + dy * i / steps});
            frames(1);
        }
        world->input().feedUp(0);
        frames(1);
    }
    int count(const std::string& part) const { return gametest::linesWith(trace, part); }
};

}  // namespace shelltest
