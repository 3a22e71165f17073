// Fuzz target: the scene, prefab and clip loader. Each input is tried as a scene file (checked
// as --check-assets does, then loaded and played for a few frames), as a prefab that a scene
// uses, and as a clip played on an object. Loader errors are expected; a crash, a sanitizer
// report, an escaping exception or a hang is a fault.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "overlay_files.h"

namespace {

const std::string kAssets = TRICKERY_ASSET_DIR;

eng::Platform platform(fuzz::OverlayFiles& files) {
    eng::Platform p;
    p.files = &files;
    p.assetRoot = kAssets;
    p.log = [](const std::string&) {};
    return p;
}

std::vector<std::string> sceneList(eng::World& world) {
    std::string error;
    return eng::readSceneList(world.assets(), &error);
}

void frames(eng::World& world, int n) {
    for (int i = 0; i < n; ++i) {
        world.frame(1.0f / 60.0f);
        (void)world.drawList();
    }
}

void asScene(fuzz::OverlayFiles& files) {
    std::vector<std::string> errors;
    {
        eng::World scratch(platform(files));
        scratch.setSceneList(sceneList(scratch));
        eng::SceneLoader::check(scratch, "scenes/fuzzed.json", &errors);
    }
    eng::World world(platform(files));
    world.setSceneList(sceneList(world));
    if (eng::SceneLoader(world).loadScene("scenes/fuzzed.json", &errors)) frames(world, 4);
}

void asPrefab(fuzz::OverlayFiles& files) {
    eng::World world(platform(files));
    world.setSceneList(sceneList(world));
    const auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Root", "children": [
        {"prefab": "fuzzed"}, {"prefab": "fuzzed", "name": "Second", "pos": [10, 20]}]}]})");
    std::vector<std::string> errors;
    if (eng::SceneLoader(world).loadDocument(doc, "scenes/prefab.json", &errors)) frames(world, 4);
}

void asClip(fuzz::OverlayFiles& files) {
    eng::World world(platform(files));
    std::string error;
    auto clip = world.assets().clip("fuzzed", &error);
    if (!clip) return;
    // The object has children by the names a clip's paths most often use.
    eng::Object* o = world.create("Animated");
    world.create("Child", o);
    world.create("A", o);
    auto* animation = o->add<eng::Animation>();
    animation->clips = {"fuzzed"};
    animation->play("fuzzed");
    frames(world, 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::OverlayFiles files(&eng::hostFileSystem());
    const std::string text(reinterpret_cast<const char*>(data), size);
    files.clear();
    files.put(kAssets + "/scenes/fuzzed.json", text);
    files.put(kAssets + "/prefabs/fuzzed.json", text);
    files.put(kAssets + "/clips/fuzzed.json", text);
    asScene(files);
    asPrefab(files);
    asClip(files);
    return 0;
}
