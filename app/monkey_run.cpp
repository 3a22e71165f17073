/*
 * Runs seeded random play on a headless session and turns the outcome into an exit code. World and
 * monkey get the same seed, so the one number printed stands for both. The monkey is created after
 * the trace opens and before the boot, so that it can take the store's early warnings and hear the
 * world start.
 */
#include "monkey_run.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "engine/monkey.h"
#include "headless_session.h"
#include "monkey/GameMonkeyRules.h"

namespace app {

int runMonkey(const Options& o, const std::string& assets, const PrefsOpener& openPrefs) {
    const unsigned seed = o.seed.value_or(1);
    trickery::GameMonkeyRules rules;
    std::optional<eng::Monkey> monkey;  // outlives the world: it listens to the trace
    HeadlessSession session(o, assets, openPrefs);
    if (!session.openTrace()) return 2;
    monkey.emplace(session.world(), rules, seed);
    // Store warnings (a file set aside, a failed save) break the run like the game's own.
    session.checkWarnings([&monkey](const std::string& message) { monkey->addWarning(message); });
    int rc = 0;
    try {
        if (!session.boot()) return 2;
        session.startScenes();
        rc = monkey->run(o.monkey);
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "trickery: monkey: seed %u, step 0 (start): an exception escaped: %s\n", seed,
                     e.what());
        return 1;
    }
    // Whatever nonzero code the run gives, the result is 1, which keeps 2 for a trace or world
    // that could not be set up.
    if (rc != 0) {
        std::fprintf(stderr, "trickery: monkey: %s\n", monkey->failure().c_str());
        return 1;
    }
    std::printf("monkey: seed %u%s: %ld steps, %.0f s, every check held\n", seed,
                o.level ? (", level " + std::to_string(*o.level)).c_str() : "", monkey->steps(),
                o.monkey);
    return 0;
}

}  // namespace app
