// The window benchmarks: the engine's window build beside a bare SDL2 program drawing the same
// frame, each started as its own process with the same renderer, in one run.
//   Startup/R   process start to the first presented frame (of level 1 when the game's scenes
//               have one, else of the sample scene)
//   Frame/R     mean frame of 200 sprites and 30 texts, vsync off
// Each iteration runs the bare program and then the engine's; the counters hold both medians.
// R is the SDL render driver (opengl, software). Peak memory is each process's max RSS.
// Needs a display: xvfb-run -a -s "-screen 0 1280x1024x24" sdl_benchmarks [--assets DIR]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "timing.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    double startup = 0, frame = 0;  // seconds
    double peakMiB = 0;
    bool ok = false;
};

Result spawnRun(const std::vector<std::string>& args, const std::string& renderer) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_RENDER_DRIVER=", 18) != 0 &&
            std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0)
            env.emplace_back(*e);
    env.push_back("SDL_RENDER_DRIVER=" + renderer);
    env.push_back("SDL_AUDIODRIVER=dummy");  // the same (no) sound device for both
    // A small process otherwise hands its heap top back to the kernel after each of Mesa's
    // per-draw buffers, which doubles the bare program's frame; the same setting for both keeps
    // the comparison about drawing.
    env.push_back("GLIBC_TUNABLES=glibc.malloc.trim_threshold=134217728");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::int64_t t0 = bench::monotonicNs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) return close(out[0]), Result{};
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    Result r;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.peakMiB = use.ru_maxrss / 1024.0;
    std::istringstream lines(text);
    std::string key;
    long long v = 0;
    while (lines >> key >> v) {
        if (key == "first_present_ns") r.startup = (v - t0) * 1e-9;
        if (key == "frame_ns") r.frame = v * 1e-9;
    }
    return r;
}

struct Paths {
    std::string engine = ENGINE_SDL, bare = BARE_SDL, fixture = FIXTURE_DIR, assets = ASSET_DIR;
    std::string startupAssets;
    int level = -1;
    std::string startupManifest, busyManifest;
};
Paths& paths() {
    static Paths p;
    return p;
}

// Medians per benchmark, for the closing table.
struct Pair {
    double bare = 0, engine = 0, bareMiB = 0, engineMiB = 0;
};
std::map<std::string, Pair>& results() {
    static std::map<std::string, Pair> r;
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<std::string> startupArgs(bool engine) {
    const Paths& p = paths();
    if (engine)
        return {p.engine,   "--assets", p.startupAssets, "--level", std::to_string(p.level),
                "--frames", "1"};
    return {p.bare, "--assets", p.startupAssets, "--manifest", p.startupManifest, "--frames", "1"};
}

std::vector<std::string> frameArgs(bool engine) {
    const Paths& p = paths();
    if (engine)
        return {p.engine, "--busy", "--assets", p.fixture, "--frames", "400", "--warmup", "100"};
    return {p.bare,     "--assets", p.fixture,  "--manifest", p.busyManifest,
            "--frames", "400",      "--warmup", "100"};
}

// One iteration runs the bare program and then the engine's, so both see the same load.
void run(benchmark::State& state, const std::string& what, const std::string& renderer) {
    bool startup = what == "Startup";
    std::vector<double> bare, engine;
    double bareMiB = 0, engineMiB = 0;
    for (auto _ : state) {
        Result b = spawnRun(startup ? startupArgs(false) : frameArgs(false), renderer);
        Result e = spawnRun(startup ? startupArgs(true) : frameArgs(true), renderer);
        if (!b.ok || !e.ok) {
            state.SkipWithError(b.ok ? "the engine program failed" : "the bare program failed");
            return;
        }
        bare.push_back(startup ? b.startup : b.frame);
        engine.push_back(startup ? e.startup : e.frame);
        bareMiB = std::max(bareMiB, b.peakMiB);
        engineMiB = std::max(engineMiB, e.peakMiB);
        state.SetIterationTime(engine.back());
    }
    Pair p{median(bare), median(engine), bareMiB, engineMiB};
    state.counters["bare_ms"] = p.bare * 1e3;
    state.counters["engine_ms"] = p.engine * 1e3;
    state.counters["ratio"] = p.engine / p.bare;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["engine_MiB"] = engineMiB;
    results()[what + "/" + renderer] = p;
}

void registerAll() {
    for (const char* renderer : {"opengl", "software"})
        for (const char* what : {"Startup", "Frame"}) {
            std::string name = std::string(what) + "/" + renderer;
            auto* b = benchmark::RegisterBenchmark(
                name.c_str(), [=](benchmark::State& s) { run(s, what, renderer); });
            b->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(std::string(what) == "Startup" ? 12 : 5);
        }
}

// The game's level 1 when its scene list has one, else the sample scene.
void chooseStartupScene() {
    Paths& p = paths();
    std::ifstream list(p.assets + "/scenes/scenes.json");
    std::stringstream s;
    s << list.rdbuf();
    std::size_t scenes = 0;
    for (std::size_t at = 0; (at = s.str().find(".json", at)) != std::string::npos; ++at) ++scenes;
    if (scenes >= 2) {
        p.startupAssets = p.assets;
        p.level = 1;
    } else {
        p.startupAssets = p.fixture;
        p.level = -1;
    }
    std::printf("startup scene: %s\n",
                p.level == 1 ? "level 1 of the game" : "the sample scene (no level 1 yet)");
}

bool writeManifests() {
    Paths& p = paths();
    fs::path dir = fs::temp_directory_path() / ("trickery-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    p.startupManifest = (dir / "startup.txt").string();
    p.busyManifest = (dir / "busy.txt").string();
    std::vector<std::string> a = startupArgs(true), b = frameArgs(true);
    a.insert(a.end(), {"--manifest", p.startupManifest});
    b = {p.engine, "--busy", "--assets", p.fixture, "--frames", "1", "--manifest", p.busyManifest};
    return spawnRun(a, "software").ok && spawnRun(b, "software").ok;
}

void printSummary() {
    std::printf("\nmedians          %10s %10s %6s %7s %9s %9s %6s %7s\n", "bare", "engine", "ratio",
                "target", "bare MiB", "eng MiB", "ratio", "target");
    for (const auto& [key, p] : results()) {
        if (p.bare <= 0) continue;
        bool startup = key.rfind("Startup", 0) == 0;
        std::printf("%-16s %7.2f ms %7.2f ms %6.2f %7.1f %9.1f %9.1f %6.2f %7.1f\n", key.c_str(),
                    p.bare * 1e3, p.engine * 1e3, p.engine / p.bare, startup ? 1.3 : 1.2, p.bareMiB,
                    p.engineMiB, p.engineMiB / p.bareMiB, 1.3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "sdl_benchmarks needs a display; run it under "
                     "xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 1;
    }
    // --assets DIR: another asset folder for the startup scene (before Google Benchmark's flags).
    if (argc > 2 && std::string(argv[1]) == "--assets") {
        paths().assets = argv[2];
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    chooseStartupScene();
    if (!writeManifests()) {
        std::fprintf(stderr, "sdl_benchmarks: the engine program failed to draw its first frame\n");
        return 1;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    fs::remove_all(fs::path(paths().startupManifest).parent_path());
    return 0;
}
