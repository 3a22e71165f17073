// trickery: picks the backend from the command line and runs the game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "options.h"
#ifdef TRICKERY_HAVE_SDL
#include "sdl/sdl_app.h"
#endif

namespace {

std::string findAssets(const app::Options& o) {
    if (!o.assets.empty()) return o.assets;
    if (const char* env = std::getenv("TRICKERY_ASSETS")) return env;
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "trickery";
        if (std::filesystem::exists(installed / "scenes" / "scenes.json")) return installed.string();
    }
    return TRICKERY_ASSET_DIR;
}

#ifdef TRICKERY_HAVE_SDL
std::string defaultPrefsDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/trickery";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/trickery";
    return ".trickery";
}
#endif

std::unique_ptr<eng::PrefStore> openPrefs(const std::string& dir) {
    eng::FileSystem& fs = eng::hostFileSystem();
    if (!fs.makeDirs(dir)) {
        std::fprintf(stderr, "trickery: cannot create the preference folder %s; progress is kept "
                             "in memory only\n", dir.c_str());
        return std::make_unique<eng::PrefStore>();
    }
    return std::make_unique<eng::PrefStore>(fs, dir + "/prefs.json");
}

/// The World's start: the scene list, the trace of preference writes, the first scene.
bool boot(eng::World& world, const app::Options& o) {
    std::string error;
    auto scenes = eng::readSceneList(world.assets(), &error);
    if (scenes.empty()) {
        std::fprintf(stderr, "trickery: %s\n", error.c_str());
        return false;
    }
    world.setSceneList(std::move(scenes));
    world.prefs().setObserver([&world](const std::string& key, const eng::PrefValue& v) {
        nlohmann::json value = std::holds_alternative<int>(v) ? nlohmann::json(std::get<int>(v))
                                                              : nlohmann::json(std::get<std::string>(v));
        world.trace().emit("pref", {{"key", key}, {"value", value}});
    });
    if (o.seed) world.random().seed(*o.seed);
    return true;
}

void startScenes(eng::World& world, const app::Options& o) {
    world.loadSceneNow(0);
    // Scene 0 sets up what persists; the chosen level follows on the next frame.
    if (o.level) world.loadScene(*o.level);
}

int runHeadless(const app::Options& o, const std::string& assets) {
    auto text = eng::hostFileSystem().read(o.script);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the script\n", o.script.c_str());
        return 2;
    }
    auto parsed = eng::script::parse(*text, o.script);
    if (auto* e = std::get_if<eng::script::ParseError>(&parsed)) {
        std::fprintf(stderr, "%s\n", eng::script::formatError(o.script, *e).c_str());
        return 2;
    }
    const auto& script = std::get<eng::script::Script>(parsed);

    auto prefs = o.prefsDir.empty() ? std::make_unique<eng::PrefStore>() : openPrefs(o.prefsDir);
    eng::HeadlessDevice device(o.systemLanguage);
    eng::HeadlessMixer mixer;
    eng::Platform p;
    p.device = &device;
    p.mixer = &mixer;
    p.prefs = prefs.get();
    p.assetRoot = assets;
    eng::World world(p);
    device.attach(world);
    mixer.attach(world);
    if (!o.seed) world.random().seed(1);
    std::ofstream trace;
    if (!o.trace.empty()) {
        trace.open(o.trace, std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "trickery: cannot write the trace %s\n", o.trace.c_str());
            return 2;
        }
        world.trace().addSink([&trace](const std::string& line) { trace << line << '\n'; });
    }
    eng::ScriptRunner runner(world, script);  // listens to the trace from the first event
    if (!boot(world, o)) return 2;
    eng::ScriptRunner::applyPrefs(world, script);
    startScenes(world, o);
    int rc = runner.run();
    if (rc != 0) std::fprintf(stderr, "%s\n", runner.failure().c_str());
    return rc;
}

int checkAssets(const std::string& assets) {
    eng::Platform p;
    p.assetRoot = assets;
    p.log = [](const std::string&) {};
    eng::World world(p);
    std::string error;
    auto scenes = eng::readSceneList(world.assets(), &error);
    if (scenes.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    world.setSceneList(scenes);
    auto problems = eng::checkAllAssets(world);
    for (auto& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("%zu scenes checked, %zu problems\n", scenes.size(), problems.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "trickery: %s\n%s", error.c_str(), app::kUsage);
        return 2;
    }
    const app::Options& o = *options;
    if (o.help) return std::printf("%s", app::kUsage), 0;
    if (o.version) return std::printf("trickery %s\n", TRICKERY_VERSION), 0;
    std::string assets = findAssets(o);
    if (o.checkAssets) return checkAssets(assets);
    if (o.headless) return runHeadless(o, assets);
#ifdef TRICKERY_HAVE_SDL
    sdl::AppConfig config;
    config.assetRoot = assets;
    config.prefsDir = o.prefsDir.empty() ? defaultPrefsDir() : o.prefsDir;
    config.screenshot = o.screenshot;
    config.screenshotAfter = o.screenshotAfter;
    config.seed = o.seed;
    auto prefs = openPrefs(config.prefsDir);
    return sdl::runApp(config, *prefs, [&](eng::World& world) {
        if (!boot(world, o)) return false;
        startScenes(world, o);
        return true;
    });
#else
    std::fprintf(stderr, "trickery: built without a window; use --headless --script FILE\n");
    return 2;
#endif
}
