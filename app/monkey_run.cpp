#include "monkey_run.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

#include "engine/headless.h"
#include "engine/monkey.h"
#include "engine/world.h"
#include "monkey/GameMonkeyRules.h"

namespace app {

int runMonkey(const Options& o, const std::string& assets, const PrefsOpener& openPrefs) {
    const unsigned seed = o.seed.value_or(1);
    // Store warnings (a file set aside, a failed save) break the run like the game's own; those
    // from before the monkey exists wait for it.
    std::vector<std::string> early;
    eng::Monkey* monkey = nullptr;
    auto prefs = openPrefs([&](const std::string& message) {
        std::fprintf(stderr, "warning: %s\n", message.c_str());
        if (monkey)
            monkey->addWarning(message);
        else
            early.push_back(message);
    });
    eng::HeadlessDevice device(o.systemLanguage);
    eng::HeadlessMixer mixer;
    eng::Platform p;
    p.device = &device;
    p.mixer = &mixer;
    p.prefs = prefs.get();
    p.assetRoot = assets;
    std::ofstream trace;  // outlives the world, whose teardown may still trace
    eng::World world(p);
    device.attach(world);
    mixer.attach(world);
    world.random().seed(seed);
    if (!o.trace.empty()) {
        trace.open(o.trace, std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "trickery: cannot write the trace %s\n", o.trace.c_str());
            return 2;
        }
        world.trace().addSink([&trace](const std::string& line) { trace << line << '\n'; });
    }
    trickery::GameMonkeyRules rules;
    eng::Monkey m(world, rules, seed);
    monkey = &m;
    for (const std::string& message : early) m.addWarning(message);
    int rc = 0;
    try {
        std::string error;
        if (!eng::bootWorld(world, &error)) {
            std::fprintf(stderr, "trickery: %s\n", error.c_str());
            return 2;
        }
        eng::startScenes(world, o.level);
        rc = m.run(o.monkey);
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "trickery: monkey: seed %u, step 0 (start): an exception escaped: %s\n", seed,
                     e.what());
        return 1;
    }
    if (rc != 0) {
        std::fprintf(stderr, "trickery: monkey: %s\n", m.failure().c_str());
        return 1;
    }
    std::printf("monkey: seed %u%s: %ld steps, %.0f s, every check held\n", seed,
                o.level ? (", level " + std::to_string(*o.level)).c_str() : "", m.steps(),
                o.monkey);
    return 0;
}

}  // namespace app
