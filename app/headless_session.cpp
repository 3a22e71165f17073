/*
 * Sets up a world on recording devices and routes its trace and the store's warnings to whoever
 * listens. The store is opened in the constructor, before a checker can exist, so its early
 * warnings queue up until attach() replays them. Callers go through openTrace(), checkWarnings(),
 * boot() and startScenes() in that order, so the first events are already traced and checked.
 */
#include "headless_session.h"

#include <cstdio>

namespace app {

eng::PrefStore::Warn PrefWarnings::sink() {
    // The closure holds this object's address, so the object must stay in place for as long as the
    // sink can be called.
    return [this](const std::string& message) {
        std::fprintf(stderr, "warning: %s\n", message.c_str());
        if (check_)
            check_(message);
        else
            early_.push_back(message);
    };
}

void PrefWarnings::attach(Check check) {
    check_ = std::move(check);
    for (const std::string& message : early_) check_(message);
    early_.clear();
}

bool openTraceFile(std::ofstream& file, const std::string& path) {
    file.open(path, std::ios::trunc);
    if (file) return true;
    std::fprintf(stderr, "trickery: cannot write the trace %s\n", path.c_str());
    return false;
}

void traceTo(eng::World& world, std::ofstream& file) {
    world.trace().addSink([&file](const std::string& line) { file << line << '\n'; });
}

eng::Platform HeadlessSession::platformFor(eng::HeadlessDevice& device, eng::HeadlessMixer& mixer,
                                           eng::PrefStore& prefs, const std::string& assets) {
    eng::Platform p;
    p.device = &device;
    p.mixer = &mixer;
    p.prefs = &prefs;
    p.assetRoot = assets;
    return p;
}

// Members are built in declaration order: warnings_ before prefs_, which is given its sink, and
// world_ last, because its platform points at the device, mixer and store.
HeadlessSession::HeadlessSession(const Options& o, const std::string& assets,
                                 const PrefsOpener& openPrefs)
    : options_(o),
      prefs_(openPrefs(warnings_.sink())),
      device_(o.systemLanguage),
      world_(platformFor(device_, mixer_, *prefs_, assets)) {
    device_.attach(world_);
    mixer_.attach(world_);
    world_.random().seed(o.seed.value_or(1));
}

bool HeadlessSession::openTrace() {
    if (options_.trace.empty()) return true;
    if (!openTraceFile(trace_, options_.trace)) return false;
    traceTo(world_, trace_);
    return true;
}

bool HeadlessSession::boot() {
    std::string error;
    if (eng::bootWorld(world_, &error)) return true;
    std::fprintf(stderr, "trickery: %s\n", error.c_str());
    return false;
}

void HeadlessSession::startScenes() {
    eng::startScenes(world_, options_.level);
}

}  // namespace app
