#pragma once
// A World for engine tests: in-memory preferences, the engine fixture assets, and helpers to
// run frames and to record what components were told.
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "engine/world.h"

namespace enginetest {

inline std::string fixtures() {
    return TRICKERY_TEST_FIXTURES "/engine";
}

struct TestWorld {
    eng::PrefStore prefs;
    eng::World world;
    std::vector<std::string> trace;

    TestWorld() : world(platform(prefs)) {
        world.trace().addSink([this](const std::string& line) { trace.push_back(line); });
    }
    static eng::Platform platform(eng::PrefStore& prefs) {
        eng::Platform p;
        p.prefs = &prefs;
        p.assetRoot = fixtures();
        p.log = [](const std::string&) {};
        return p;
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    bool traced(const std::string& part) const {
        for (auto& l : trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

/// A shared log that recording components write "name:event" lines to.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

}  // namespace enginetest
