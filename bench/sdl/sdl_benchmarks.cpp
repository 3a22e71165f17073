// The window benchmarks: the engine's window build beside a bare SDL2 program drawing the same
// frame, each started as its own process with the same renderer, in one run.
//   Startup/R   process start to the first presented frame (of level 1 when the game's scenes
//               have one, else of the sample scene)
//   Frame/R     mean frame of 200 sprites and 30 texts, vsync off
// Each iteration runs the bare program and then the engine's; the counters hold both medians.
// R is the SDL render driver (opengl, software). Peak memory is each process's max RSS.
// On software presentation only, each beside a bare run of the same moment:
//   Switch      the ten levels with the most art: each is played, then the next one asked for as
//               a win does; the main thread's worst frame and the sum from the win to the next
//               level's first frame, and the worst of the 30 frames after it, against that
//               level's steady frame (its own work: presentation and art prepared ahead
//               excluded)
//   Intro       the intro's worst frame after its first, against the median of its own work
//   Memory      peak memory after 30 level loads, against the bare program at level 1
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
    std::string text;  // everything the program wrote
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
    r.text = text;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.peakMiB = use.ru_maxrss / 1024.0;
    std::istringstream lines(text);
    std::string key;
    long long v = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream l(line);
        if (!(l >> key >> v)) continue;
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
    std::vector<int> switchLevels;  // the ten levels with the most art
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
    return {p.bare,       "--assets",        p.startupAssets,
            "--manifest", p.startupManifest, "--frames",
            "1",          "--icon",          p.startupAssets + "/art/ui/app_icon.svg"};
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

// Lines "KEY a b c ..." of a run's output, as numbers.
std::vector<std::vector<double>> rows(const std::string& text, const std::string& key) {
    std::vector<std::vector<double>> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream l(line);
        std::string k;
        if (!(l >> k) || k != key) continue;
        std::vector<double> row;
        for (double v; l >> v;) row.push_back(v);
        out.push_back(row);
    }
    return out;
}

// The moments, measured on software presentation in one process each per iteration.
struct Moments {
    std::vector<std::string> lines;  // for the closing table
};
Moments& moments() {
    static Moments m;
    return m;
}

std::string joined(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

void runSwitch(benchmark::State& state) {
    const Paths& p = paths();
    double worstRatio = 0, worstAfterRatio = 0, worstMs = 0, sumMs = 0;
    std::map<int, std::vector<double>> last;
    for (auto _ : state) {
        Result e = spawnRun({p.engine, "--assets", p.assets, "--switch", joined(p.switchLevels)},
                            "software");
        auto r = rows(e.text, "switch");
        if (!e.ok || r.size() != p.switchLevels.size()) {
            state.SkipWithError("the engine program failed the switch run");
            return;
        }
        double total = 0;
        for (auto& row : r) {
            double worst = row[1] * 1e-6, sum = row[2] * 1e-6, after = row[3] * 1e-6,
                   steady = row[4] * 1e-6;
            worstRatio = std::max(worstRatio, worst / steady);
            worstAfterRatio = std::max(worstAfterRatio, after / steady);
            worstMs = std::max(worstMs, worst);
            sumMs = std::max(sumMs, sum);
            last[static_cast<int>(row[0])] = {worst, sum, after, steady};
            total += sum;
        }
        state.SetIterationTime(total * 1e-3);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_x_steady"] = worstRatio;
    state.counters["after_x_steady"] = worstAfterRatio;
    state.counters["max_sum_ms"] = sumMs;
    auto& lines = moments().lines;
    for (auto& [level, v] : last) {
        char buf[200];
        std::snprintf(buf, sizeof buf,
                      "switch %2d->%-2d worst %6.2f ms  sum %7.2f ms  after %6.2f ms  steady "
                      "%5.2f ms  worst/steady %5.2f",
                      level, level + 1, v[0], v[1], v[2], v[3], v[0] / v[3]);
        lines.push_back(buf);
    }
}

void runIntro(benchmark::State& state) {
    const Paths& p = paths();
    double worst = 0, med = 0;
    for (auto _ : state) {
        Result e =
            spawnRun({p.engine, "--assets", p.assets, "--intro", "--frames", "240"}, "software");
        auto r = rows(e.text, "intro");
        if (!e.ok || r.empty()) {
            state.SkipWithError("the engine program failed the intro run");
            return;
        }
        worst = std::max(worst, r[0][0] * 1e-6);
        med = r[0][1] * 1e-6;
        state.SetIterationTime(r[0][0] * 1e-9);
    }
    state.counters["worst_ms"] = worst;
    state.counters["median_ms"] = med;
    state.counters["worst_x_median"] = worst / med;
    char buf[160];
    std::snprintf(buf, sizeof buf, "intro worst %6.2f ms  median %5.2f ms  worst/median %5.2f",
                  worst, med, worst / med);
    moments().lines.push_back(buf);
}

void runMemory(benchmark::State& state) {
    const Paths& p = paths();
    double bareMiB = 0, engineMiB = 0;
    for (auto _ : state) {
        Result b = spawnRun(startupArgs(false), "software");
        Result e = spawnRun({p.engine, "--assets", p.assets, "--loads", "30"}, "software");
        if (!b.ok || !e.ok) {
            state.SkipWithError("a program failed the memory run");
            return;
        }
        bareMiB = std::max(bareMiB, b.peakMiB);
        engineMiB = std::max(engineMiB, e.peakMiB);
        state.SetIterationTime(1e-3);
    }
    state.counters["bare_MiB"] = bareMiB;
    state.counters["engine_MiB"] = engineMiB;
    state.counters["ratio"] = engineMiB / bareMiB;
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "memory after 30 loads %6.1f MiB  bare at level 1 %6.1f MiB  ratio %5.2f  "
                  "target 1.3",
                  engineMiB, bareMiB, engineMiB / bareMiB);
    moments().lines.push_back(buf);
}

void registerAll() {
    if (!paths().switchLevels.empty()) {
        benchmark::RegisterBenchmark("Switch/software", runSwitch)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark("Intro/software", runIntro)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("Memory/software", runMemory)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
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
    if (p.level == 1) {
        // The ten levels (with a level after them) whose scene files name the most pictures.
        std::vector<std::pair<int, int>> counts;
        for (int l = 1; l < 60; ++l) {
            char name[64];
            std::snprintf(name, sizeof name, "/scenes/level%02d.json", l);
            std::ifstream f(p.assets + name);
            if (!f) continue;
            std::stringstream t;
            t << f.rdbuf();
            int n = 0;
            for (std::size_t at = 0; (at = t.str().find("\"art\"", at)) != std::string::npos; ++at)
                ++n;
            counts.emplace_back(n, l);
        }
        std::sort(counts.rbegin(), counts.rend());
        for (std::size_t i = 0; i < counts.size() && i < 10; ++i)
            p.switchLevels.push_back(counts[i].second);
        std::sort(p.switchLevels.begin(), p.switchLevels.end());
        std::printf("switch levels: %s\n", joined(p.switchLevels).c_str());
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
                    p.bare * 1e3, p.engine * 1e3, p.engine / p.bare, startup ? 1.2 : 1.1, p.bareMiB,
                    p.engineMiB, p.engineMiB / p.bareMiB, 1.3);
    }
    for (const std::string& line : moments().lines) std::printf("%s\n", line.c_str());
    std::printf(
        "targets: switch and intro frames within 1.5 x the steady frame; start-up 1.2 x "
        "and busy frame 1.1 x the bare program (software)\n");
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
