// Fuzz target: the settings reader. Each input stands in for assets/settings.json while the game
// starts as a player's run does (the intro scene that sets up ads and analytics, then level 1)
// and plays about a second, pressing the buttons that reach the house ads.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "overlay_files.h"

namespace {
const std::string kAssets = TRICKERY_ASSET_DIR;

void press(eng::World& world, eng::Gestures& fingers, const char* name) {
    eng::Vec2 at;
    std::string why;
    if (eng::Gestures::centreOf(world, name, at, why)) fingers.tap(at);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::OverlayFiles files(&eng::hostFileSystem());
    files.clear();
    files.put(kAssets + "/settings.json", std::string(reinterpret_cast<const char*>(data), size));
    // Text that is not JSON at all only reaches the parser; the game's start is spent on the
    // documents that parse, where the readers of each value run.
    if (!nlohmann::json::accept(std::string_view(reinterpret_cast<const char*>(data), size))) {
        eng::Assets assets(files, kAssets);
        (void)assets.settings();
        return 0;
    }
    eng::HeadlessDevice device("English");
    eng::HeadlessMixer mixer;
    eng::Platform p;
    p.files = &files;
    p.device = &device;
    p.mixer = &mixer;
    p.assetRoot = kAssets;
    p.log = [](const std::string&) {};
    eng::World world(p);
    device.attach(world);
    mixer.attach(world);
    std::string error;
    if (!eng::bootWorld(world, &error)) return 0;
    world.prefs().setInt("BrainX", 3);
    eng::startScenes(world, 1);
    eng::Gestures fingers(world);
    fingers.frames(40);
    press(world, fingers, "HintButton");
    press(world, fingers, "MenuButton");
    fingers.frames(5);
    press(world, fingers, "BonusButton");
    press(world, fingers, "ShareButton");
    press(world, fingers, "RateButton");
    fingers.frames(10);
    return 0;
}
