#pragma once
// A World on the real assets with in-memory preferences, a recording device and the trace kept
// in memory. Scenes come from tests/fixtures/menu/scenes (reached from the asset folder).
#include <string>
#include <vector>

#include "../test_platform.h"
#include "engine/assets.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "menu/BadAnswerClick.h"
#include "services/AdsManagerAdmob.h"
#include "services/FacebookManager.h"

namespace menutest {

struct RecordingDevice : eng::Device {
    int vibrations = 0;
    std::vector<std::string> urls, shares;
    std::string language = "English";
    void vibrate() override { ++vibrations; }
    void openUrl(const std::string& a) override { urls.push_back(a); }
    void share(const std::string& t) override { shares.push_back(t); }
    std::string systemLanguage() override { return language; }
};

struct MenuWorld {
    eng::PrefStore prefs;
    RecordingDevice device;
    eng::World world;
    std::vector<std::string> trace;
    std::vector<std::string> writes;  ///< preference keys in the order they were written

    MenuWorld() : world(gametest::quietPlatform(prefs, &device)) {
        freshProcess();
        prefs.setObserver(
            [this](const std::string& k, const eng::PrefValue&) { writes.push_back(k); });
        world.trace().addSink([this](const std::string& line) { trace.push_back(line); });
    }
    /// Loads fixture scene `file` as scene index `index` (earlier indices repeat it).
    bool load(const std::string& file, int index = 1) {
        std::vector<std::string> list(index + 1, "../tests/fixtures/menu/scenes/" + file);
        world.setSceneList(list);
        return world.loadSceneNow(index);
    }
    /// The real intro, then level `n` of the real scene list at once (as --level does).
    bool startLevel(int n) {
        std::string error;
        world.setSceneList(eng::readSceneList(world.assets(), &error));
        if (!world.loadSceneNow(0)) return false;
        frames(1);
        if (!world.loadSceneNow(n)) return false;
        frames(2);
        return true;
    }
    /// Process-wide state back to a fresh start, as the statics of a new run.
    static void freshProcess() {
        trickery::AdsManagerAdmob::reset();
        trickery::FacebookManager::reset();
        trickery::BadAnswerClick::canShowX = true;
    }
    ~MenuWorld() { freshProcess(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.999)); }
    void tap(eng::Vec2 p) { swipe(p, p); }
    /// A finger down at `from`, one move to `to`, lifted there.
    void swipe(eng::Vec2 from, eng::Vec2 to) {
        world.input().feedDown(0, from);
        frames(1);
        if (!(from == to)) {
            world.input().feedMove(0, to);
            frames(1);
        }
        world.input().feedUp(0);
        frames(1);
    }
    int count(const std::string& part) const { return gametest::linesWith(trace, part); }
    eng::Object& obj(const std::string& name) const { return *world.findAny(name); }
};

}  // namespace menutest
