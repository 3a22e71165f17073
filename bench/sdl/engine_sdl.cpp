// The engine's side of the window benchmarks: the real backend and World on the game's scenes or
// on a busy scene of 200 sprites and 30 texts. Modes:
//   --level N            start-up: exits on the first presented frame that shows level N as it
//                        plays (the frame after its components started, not its scene file)
//   --busy               frame time of the busy scene
//   --switch L,L,...     for each level: play it, ask for the next one as a win does, and report
//                        the main thread's work per frame until the next level has shown 30
//                        frames: "switch L worst_ns sum_ns after_ns steady_ns" (steady: the
//                        scene's own work, art prepared ahead not counted)
//   --intro              the intro's frames: "intro worst_ns median_ns" (after its first frame;
//                        the median of its own work)
//   --loads N            loads levels 1..N one after another, 20 frames each (peak memory)
// Work is timed from one present to the start of the next (presentation excluded). Writes the
// first drawn frame as a manifest for the bare program when asked.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "busy_scene.h"
#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "engine/world.h"
#include "sdl/sdl_app.h"
#include "timing.h"

namespace {

struct Args {
    std::string assets, manifest;
    int level = -1, frames = 1, warmup = 1, loads = 0;
    bool busy = false, intro = false;
    std::vector<int> switches;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        bool more = i + 1 < argc;
        if (k == "--busy")
            a.busy = true;
        else if (k == "--intro")
            a.intro = true;
        else if (k == "--assets" && more)
            a.assets = argv[++i];
        else if (k == "--manifest" && more)
            a.manifest = argv[++i];
        else if (k == "--level" && more)
            a.level = std::atoi(argv[++i]);
        else if (k == "--frames" && more)
            a.frames = std::atoi(argv[++i]);
        else if (k == "--warmup" && more)
            a.warmup = std::atoi(argv[++i]);
        else if (k == "--loads" && more)
            a.loads = std::atoi(argv[++i]);
        else if (k == "--switch" && more) {
            std::stringstream list(argv[++i]);
            for (std::string n; std::getline(list, n, ',');)
                a.switches.push_back(std::atoi(n.c_str()));
        }
    }
    return a;
}

std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += ' ';
        else
            out += c;
    }
    return out;
}

void writeManifest(eng::World& world, const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    const eng::Camera& cam = world.camera();
    float ppl = eng::kScreenHeight / (2 * cam.halfHeight);
    out << "bg " << cam.background.r << ' ' << cam.background.g << ' ' << cam.background.b << '\n';
    for (const eng::DrawItem& d : world.drawList()) {
        eng::Vec2 c = cam.worldToScreen(d.center);
        float w = std::fabs(d.size.x) * ppl, h = std::fabs(d.size.y) * ppl;
        std::string colour = std::to_string(d.color.r) + ' ' + std::to_string(d.color.g) + ' ' +
                             std::to_string(d.color.b) + ' ' + std::to_string(d.color.a);
        if (d.kind == eng::DrawItem::Kind::Art)
            out << "art " << *d.art << ' ' << c.x << ' ' << c.y << ' ' << w << ' ' << h << ' '
                << -d.rotation << ' ' << d.flipX << ' ' << d.flipY << ' ' << colour << '\n';
        else if (d.kind == eng::DrawItem::Kind::Box)
            out << "box " << c.x << ' ' << c.y << ' ' << w << ' ' << h << ' ' << -d.rotation << ' '
                << colour << '\n';
        else
            out << "text " << d.fontSize * ppl << ' ' << d.bold << ' ' << d.wrap << ' '
                << static_cast<int>(d.align) << ' ' << w << ' ' << h << ' ' << c.x << ' ' << c.y
                << ' ' << -d.rotation << ' ' << colour << '\t' << escaped(*d.text) << '\n';
    }
}

long long median(std::vector<long long> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What the run measures, frame by frame.
struct Run {
    Args args;
    sdl::AppConfig config;
    eng::World* world = nullptr;
    std::int64_t frameStart = 0;      // the last present, or the start
    std::uint64_t loadFrame = ~0ull;  // the world frame that loaded the watched scene
    int watched = -1;                 // the scene index whose load is watched
    bool startupDone = false;
    bool verbose = std::getenv("ENGINE_SDL_VERBOSE") != nullptr;  // slow frames on stderr
    // --switch
    std::size_t switchAt = 0;
    int phase = 0, framesIn = 0;
    long long worst = 0, sum = 0, after = 0;
    std::vector<long long> steady;
    // --intro: each frame's work, and its own work without preparing art ahead
    std::vector<long long> intro, introOwn;

    void watch(int scene) {
        watched = scene;
        loadFrame = ~0ull;
    }
    // True on the first presented frame after the watched scene's load frame.
    bool showsWatched() const {
        return world->sceneIndex() == watched && loadFrame != ~0ull &&
               world->time().frameCount > loadFrame;
    }
    void stop(int frame) { config.exitAfterFrames = frame; }

    // The steady frame is the scene's own work, without preparing art ahead; the frames around
    // the switch are measured whole. A level is played 2.5 s before the next is asked for: a
    // quick solve and the first moments of the win panel.
    void switchFrame(long long work, long long prepare, int frame) {
        const int kPlay = 150, kAfter = 30, kSteady = 30;
        int level = args.switches[switchAt];
        if (verbose && work > 3000000)
            std::fprintf(stderr, "level %d phase %d frame %d: %.2f ms\n", level, phase, framesIn,
                         work * 1e-6);
        switch (phase) {
            case 0:  // go to the level
                world->loadScene(level);
                watch(level);
                phase = 1;
                break;
            case 1:  // play it, then win
                if (!showsWatched()) break;
                if (++framesIn < kPlay) break;
                world->loadScene(level + 1);
                watch(level + 1);
                worst = sum = after = 0;
                steady.clear();
                framesIn = 0;
                phase = 2;
                break;
            case 2:  // from the win to the next level's first frame
                worst = std::max(worst, work);
                sum += work;
                if (showsWatched()) phase = 3;
                break;
            case 3:  // the frames after it, and its steady frame
                ++framesIn;
                if (framesIn <= kAfter)
                    after = std::max(after, work);
                else
                    steady.push_back(work - prepare);
                if (framesIn < kAfter + kSteady) break;
                std::printf("switch %d %lld %lld %lld %lld\n", level, worst, sum, after,
                            median(steady));
                framesIn = 0;
                phase = 0;
                if (++switchAt == args.switches.size()) stop(frame);
                break;
        }
    }

    void loadsFrame(int frame) {
        if (++framesIn < 20) return;
        framesIn = 0;
        int next = world->sceneIndex() + 1;
        if (next > args.loads) return stop(frame);
        world->loadScene(next);
    }

    void presented(int frame) {
        std::int64_t now = bench::monotonicNs();
        (void)now;
        if (args.level >= 0 && !startupDone && showsWatched()) {
            startupDone = true;
            std::printf("first_present_ns %lld\n", static_cast<long long>(now));
            if (!args.manifest.empty()) writeManifest(*world, args.manifest);
            stop(frame);
        }
    }
};

bool bootScenes(Run& run, eng::World& world) {
    std::string error;
    auto scenes = eng::readSceneList(world.assets(), &error);
    if (scenes.empty()) {
        std::fprintf(stderr, "engine_sdl: %s\n", error.c_str());
        return false;
    }
    world.setSceneList(std::move(scenes));
    run.world = &world;
    world.trace().addSink([&run, &world](const std::string& line) {
        if (line.find("\"ev\":\"scene\"") != std::string::npos && world.sceneIndex() == run.watched)
            run.loadFrame = world.time().frameCount;
    });
    world.loadSceneNow(0);
    if (run.args.level >= 0) {
        run.watch(run.args.level);
        world.loadScene(run.args.level);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    run.args = parse(argc, argv);
    const Args& a = run.args;
    bench::FrameClock clock(a.warmup);
    eng::PrefStore prefs;
    prefs.setInt("MaxLevel", 60);  // every level open, no first-start screens
    sdl::AppConfig& config = run.config;
    config.assetRoot = a.assets;
    config.vsync = false;
    bool measured = !a.switches.empty() || a.intro || a.loads > 0;
    config.exitAfterFrames = a.level >= 0 || measured ? 1 << 30 : a.frames;
    run.frameStart = bench::monotonicNs();
    std::int64_t workEnd = 0;
    long long prepare = 0;  // of the frame's work, preparing art ahead
    config.beforePresent = [&](double prepareSeconds) {
        workEnd = bench::monotonicNs();
        prepare = static_cast<long long>(prepareSeconds * 1e9);
    };
    config.onPresented = [&](eng::World& world, int frame) {
        long long work = workEnd - run.frameStart;
        if (a.busy || (a.level < 0 && !measured)) clock.presented();
        if (a.busy && frame == 1 && !a.manifest.empty()) writeManifest(world, a.manifest);
        if (!a.switches.empty()) run.switchFrame(work, prepare, frame);
        if (a.loads > 0) run.loadsFrame(frame);
        if (a.intro) {
            if (frame > 1) run.intro.push_back(work), run.introOwn.push_back(work - prepare);
            if (frame >= a.frames || world.sceneIndex() != 0) run.stop(frame);
        }
        run.presented(frame);
        run.frameStart = bench::monotonicNs();
    };
    int rc = sdl::runApp(config, prefs, [&](eng::World& world) {
        if (a.busy) return bench::buildBusyScene(world), true;
        return bootScenes(run, world);
    });
    if (a.busy) clock.report();
    if (a.intro && !run.intro.empty())
        std::printf("intro %lld %lld\n", *std::max_element(run.intro.begin(), run.intro.end()),
                    median(run.introOwn));
    std::fflush(stdout);
    return rc;
}
