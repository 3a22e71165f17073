#pragma once
// The world a run without a window plays on: the recording device and mixer, the preference
// store, the trace file and the seed. A scripted run and the monkey differ only in what they do
// with it.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "options.h"

namespace app {

/// Opens the preference store a run plays on, passing its warnings to `warn`.
using PrefsOpener = std::function<std::unique_ptr<eng::PrefStore>(eng::PrefStore::Warn warn)>;

/// The preference store's warnings (an unreadable file, a failed save) fail a checked run like
/// the game's own. Each is printed at once; those from before the checker exists wait for it.
class PrefWarnings {
  public:
    using Check = std::function<void(const std::string& message)>;
    eng::PrefStore::Warn sink();
    void attach(Check check);

  private:
    std::vector<std::string> early_;
    Check check_;
};

/// Opens `path` for the trace, emptied; false after saying why when it cannot be written.
bool openTraceFile(std::ofstream& file, const std::string& path);
/// Writes every trace line of `world` to `file`, which must outlive the world (its teardown may
/// still trace).
void traceTo(eng::World& world, std::ofstream& file);

/// Whatever listens to the world's trace (a script runner, the monkey) is declared before the
/// session, so that it outlives the world's teardown.
class HeadlessSession {
  public:
    /// The store from `openPrefs`, the device reporting o.systemLanguage, and a world on
    /// `assets` whose randomness is seeded with o.seed (1 when absent).
    HeadlessSession(const Options& o, const std::string& assets, const PrefsOpener& openPrefs);
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
    ~HeadlessSession() = default;

    eng::World& world() { return world_; }
    /// The trace to o.trace when it is given; false after saying why when it cannot be written.
    bool openTrace();
    /// From now on the store's warnings go to `check`, those that waited first.
    void checkWarnings(PrefWarnings::Check check) { warnings_.attach(std::move(check)); }
    /// The scene list and the trace of preference writes; false after saying why without them.
    bool boot();
    /// Scene 0, then o.level when it is given.
    void startScenes();

  private:
    static eng::Platform platformFor(eng::HeadlessDevice& device, eng::HeadlessMixer& mixer,
                                     eng::PrefStore& prefs, const std::string& assets);

    const Options& options_;
    PrefWarnings warnings_;
    std::unique_ptr<eng::PrefStore> prefs_;
    eng::HeadlessDevice device_;
    eng::HeadlessMixer mixer_;
    std::ofstream trace_;
    eng::World world_;
};

}  // namespace app
