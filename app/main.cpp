// trickery: picks the backend from the command line and runs the game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "headless_session.h"
#include "monkey_run.h"
#include "options.h"
#include "services/AnalyticsFiles.h"
#include "services/AnalyticsReport.h"
#include "text_check.h"
#ifdef TRICKERY_HAVE_SDL
#include "sdl/sdl_app.h"
#endif

namespace {

// The explicit --assets wins, then the environment, then an installed copy, then the folder fixed
// at build time. Only the installed copy is looked at before it is chosen; the other paths are
// returned as given.
std::string findAssets(const app::Options& o) {
    if (!o.assets.empty()) return o.assets;
    if (const char* env = std::getenv("TRICKERY_ASSETS")) return env;
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        // A binary at /usr/bin/trickery looks in /usr/share/trickery. The folder counts only when
        // it holds the scene list, so a binary run from a build tree falls through to the built-in
        // path.
        auto installed = exe.parent_path().parent_path() / "share" / "trickery";
        if (std::filesystem::exists(installed / "scenes" / "scenes.json"))
            return installed.string();
    }
    return TRICKERY_ASSET_DIR;
}

// A variable that is set but empty counts as unset. With neither one the folder is relative to the
// working directory.
std::string defaultPrefsDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/trickery";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/trickery";
    return ".trickery";
}

// When the folder cannot be made, the run goes on with a store that has no file. That failure goes
// to stderr alone, not through `warn`, and the analytics folder is left as it was.
std::unique_ptr<eng::PrefStore> openPrefs(const std::string& dir, eng::PrefStore::Warn warn = {}) {
    eng::FileSystem& fs = eng::hostFileSystem();
    if (!fs.makeDirs(dir)) {
        std::fprintf(stderr,
                     "trickery: cannot create the preference folder %s; progress is kept "
                     "in memory only\n",
                     dir.c_str());
        return std::make_unique<eng::PrefStore>();
    }
    trickery::AnalyticsFiles::folder = dir;  // the events are kept beside the progress
    return std::make_unique<eng::PrefStore>(fs, dir + "/prefs.json", std::move(warn));
}

#ifdef TRICKERY_HAVE_SDL
/// The window's World start (the scene list, the trace of preference writes) and the chosen
/// seed.
bool boot(eng::World& world, const app::Options& o) {
    std::string error;
    if (!eng::bootWorld(world, &error)) {
        std::fprintf(stderr, "trickery: %s\n", error.c_str());
        return false;
    }
    // Only an explicit --seed reseeds here; the default of 1 for a scripted window run travels in
    // config.seed instead.
    if (o.seed) world.random().seed(*o.seed);
    return true;
}

void startScenes(eng::World& world, const app::Options& o) {
    eng::startScenes(world, o.level);
}
#endif

// Reads and parses the input script; on failure prints why and gives the exit code (2).
std::optional<eng::script::Script> loadScript(const std::string& file) {
    auto text = eng::hostFileSystem().read(file);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the script\n", file.c_str());
        return std::nullopt;
    }
    auto parsed = eng::script::parse(*text, file);
    if (auto* e = std::get_if<eng::script::ParseError>(&parsed)) {
        std::fprintf(stderr, "%s\n", eng::script::formatError(file, *e).c_str());
        return std::nullopt;
    }
    // The error alternative has been ruled out above, so this get cannot throw.
    return std::get<eng::script::Script>(std::move(parsed));
}

// Passes the runner's exit code through and prints the failure text for a nonzero one, so headless
// and window scripts report alike.
int finish(const eng::ScriptRunner& runner, int rc) {
    if (rc != 0) std::fprintf(stderr, "%s\n", runner.failure().c_str());
    return rc;
}

// A headless run's store: kept in --prefs DIR when given, else in memory only.
app::PrefsOpener headlessPrefs(const app::Options& o) {
    // The opener keeps a reference to the options, so they must outlive it; main holds them until
    // it returns.
    return [&o](eng::PrefStore::Warn warn) {
        return o.prefsDir.empty() ? std::make_unique<eng::PrefStore>()
                                  : openPrefs(o.prefsDir, std::move(warn));
    };
}

int runHeadless(const app::Options& o, const std::string& assets) {
    auto script = loadScript(o.script);
    if (!script) return 2;

    std::optional<eng::ScriptRunner> runner;  // outlives the world: it listens to the trace
    app::HeadlessSession session(o, assets, headlessPrefs(o));
    if (!session.openTrace()) return 2;
    // The runner must exist before checkWarnings(), which at once replays into it the warnings
    // kept since the store was opened.
    runner.emplace(session.world(), *script);  // listens to the trace from the first event
    // In a scripted run the store's warnings fail the script like the game's own.
    session.checkWarnings([&runner](const std::string& message) { runner->addWarning(message); });
    if (!session.boot()) return 2;
    // The script's preferences go in after the boot and before scene 0, so the first scene already
    // starts with them.
    eng::ScriptRunner::applyPrefs(session.world(), *script);
    session.startScenes();
    return finish(*runner, runner->run());
}

// An empty scene list is taken as a failure to read it and ends the check with 1. Otherwise the
// engine's problems and the text problems are joined, and a single one of either kind gives exit
// code 1.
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
    std::string fonts;
    auto texts = app::checkTexts(assets, fonts);
    problems.insert(problems.end(), texts.begin(), texts.end());
    for (auto& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("%zu scenes checked (%s), %zu problems\n", scenes.size(), fonts.c_str(),
                problems.size());
    return problems.empty() ? 0 : 1;
}

// Having no events file is normal before the first play and gives 0; a file that exists but cannot
// be read gives 1.
int analyticsReport(const std::string& prefsDir) {
    eng::FileSystem& fs = eng::hostFileSystem();
    std::string path = trickery::AnalyticsFiles::pathIn(prefsDir);
    auto data = fs.read(path);
    if (!data) {
        if (fs.exists(path)) {
            std::fprintf(stderr, "trickery: cannot read %s\n", path.c_str());
            return 1;
        }
        std::printf("No analytics events yet (%s does not exist).\n", path.c_str());
        return 0;
    }
    std::printf("Analytics events kept on this device in %s\n\n%s", path.c_str(),
                trickery::formatAnalyticsReport(trickery::tallyAnalytics(*data)).c_str());
    return 0;
}

}  // namespace

// The modes are tried in a fixed order and the first one asked for wins, so --check-assets beside
// --headless --script FILE only checks the assets. The window comes last, as the mode left when no
// other was chosen.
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
    if (o.analyticsReport)
        return analyticsReport(o.prefsDir.empty() ? defaultPrefsDir() : o.prefsDir);
    // This must come before the headless branch: a monkey run also has o.headless set, and has no
    // script to load.
    if (o.monkey > 0) {
        return app::runMonkey(o, assets, headlessPrefs(o));
    }
    if (o.headless) return runHeadless(o, assets);
#ifdef TRICKERY_HAVE_SDL
    sdl::AppConfig config;
    config.assetRoot = assets;
    config.prefsDir = o.prefsDir.empty() ? defaultPrefsDir() : o.prefsDir;
    config.screenshot = o.screenshot;
    config.screenshotAfter = o.screenshotAfter;
    config.seed = o.seed;
    // A scripted window run: the script plays the game at the headless runner's fixed step.
    std::optional<eng::script::Script> script;
    // Filled in by the start callback below, since it needs the world that runApp passes there.
    // config.drive captures this pointer by reference and looks through it only when called, which
    // must be after that callback has run.
    std::unique_ptr<eng::ScriptRunner> runner;
    if (!o.script.empty()) {
        script = loadScript(o.script);
        if (!script) return 2;
        if (!config.seed) config.seed = 1;  // as headless, so a script sees the same game
        config.systemLanguage = o.systemLanguage;
        config.drive = [&](const std::function<void()>& frame) {
            runner->setFrameStep(frame);
            return finish(*runner, runner->run());
        };
    }
    // A script never writes into the player's own progress unless --prefs names a folder.
    app::PrefWarnings prefWarnings;
    // There are three cases. A script without --prefs plays on a store in memory; a script with
    // --prefs uses that folder and the warning sink; a run without a script uses its folder with
    // no sink, because no runner would ever collect the queued warnings.
    auto prefs = script && o.prefsDir.empty()
                     ? std::make_unique<eng::PrefStore>()
                     : openPrefs(config.prefsDir, script ? prefWarnings.sink() : nullptr);
    std::ofstream trace;
    if (script && !o.trace.empty() && !app::openTraceFile(trace, o.trace)) return 2;
    // The callback's order matters: the trace sink and the runner are attached before boot() so
    // that they hear the start, and the script's preferences are applied before the scenes begin.
    // What it captures by reference lives in main until runApp returns.
    return sdl::runApp(config, *prefs, [&](eng::World& world) {
        if (trace.is_open()) app::traceTo(world, trace);
        if (script) {
            runner = std::make_unique<eng::ScriptRunner>(world, *script);
            prefWarnings.attach(
                [r = runner.get()](const std::string& message) { r->addWarning(message); });
        }
        if (!boot(world, o)) return false;
        if (script) eng::ScriptRunner::applyPrefs(world, *script);
        startScenes(world, o);
        return true;
    });
#else
    std::fprintf(stderr, "trickery: built without a window; use --headless --script FILE\n");
    return 2;
#endif
}
