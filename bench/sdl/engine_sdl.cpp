// The engine's side of the window benchmarks: the real backend and World, either booting the
// game's scene list (startup to the first frame of a level) or a busy scene of 200 sprites and
// 30 texts (frame time). Writes the drawn frame as a manifest for the bare program.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "busy_scene.h"
#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "sdl/sdl_app.h"
#include "timing.h"

namespace {

struct Args {
    std::string assets, manifest;
    int level = -1, frames = 1, warmup = 1;
    bool busy = false;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i + 1 < argc || (i < argc && !std::strcmp(argv[i], "--busy")); ++i) {
        std::string k = argv[i];
        if (k == "--busy")
            a.busy = true;
        else if (k == "--assets")
            a.assets = argv[++i];
        else if (k == "--manifest")
            a.manifest = argv[++i];
        else if (k == "--level")
            a.level = std::atoi(argv[++i]);
        else if (k == "--frames")
            a.frames = std::atoi(argv[++i]);
        else if (k == "--warmup")
            a.warmup = std::atoi(argv[++i]);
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

bool bootScenes(eng::World& world, int level) {
    std::string error;
    auto scenes = eng::readSceneList(world.assets(), &error);
    if (scenes.empty()) {
        std::fprintf(stderr, "engine_sdl: %s\n", error.c_str());
        return false;
    }
    world.setSceneList(std::move(scenes));
    world.loadSceneNow(0);
    if (level >= 0) world.loadScene(level);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Args a = parse(argc, argv);
    bench::FrameClock clock(a.warmup);
    eng::PrefStore prefs;
    sdl::AppConfig config;
    config.assetRoot = a.assets;
    config.vsync = false;
    config.exitAfterFrames = a.frames;
    config.onPresented = [&](eng::World& world, int frame) {
        clock.presented();
        if (frame == 1 && !a.manifest.empty()) writeManifest(world, a.manifest);
    };
    int rc = sdl::runApp(config, prefs, [&](eng::World& world) {
        if (a.busy) return bench::buildBusyScene(world), true;
        return bootScenes(world, a.level);
    });
    clock.report();
    return rc;
}
