#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/json_text.h"
#include "engine/nearest.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace eng {

std::vector<std::string> checkCodeClips(World& world, const ComponentType& type) {
    std::vector<std::string> problems;
    std::vector<std::string> names;
    for (const std::string& clip : type.clipsUsed) {
        if (world.assets().exists("clips/" + clip + ".json")) continue;
        if (names.empty()) names = assetNames(world, "clip");
        problems.push_back("clips/" + clip + ".json: missing clip \"" + clip + "\" that " +
                           type.name + " plays (its clipsUsed)" + nearestHint(clip, names));
    }
    return problems;
}

std::vector<std::string> checkAllAssets(World& world) {
    std::vector<std::string> problems;
    // Clips the code plays by name, as each script declares them.
    for (const std::string& name : Registry::instance().names()) {
        auto found = checkCodeClips(world, *Registry::instance().find(name));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const std::string& file : world.sceneList()) {
        // A scratch world per scene: nothing of one scene can satisfy another's references.
        Platform p;
        p.files = &world.files();
        p.assetRoot = world.assets().root();
        p.log = [](const std::string&) {};
        World scratch(p);
        scratch.setSceneList(world.sceneList());
        SceneLoader::check(scratch, file, &problems);
    }
    // Every file in the asset folders, used or not.
    Assets& assets = world.assets();
    FileSystem& files = world.files();
    for (const std::string& f : files.listFiles(assets.path("clips"))) {
        if (f.size() < 5 || f.substr(f.size() - 5) != ".json") continue;
        std::string error;
        if (!assets.clip(f.substr(0, f.size() - 5), &error)) problems.push_back(error);
    }
    if (auto text = assets.read("settings.json")) {
        // A broken settings file would silently fall back to the defaults.
        std::string syntax;
        if (parseJson(*text, &syntax).is_discarded())
            problems.push_back("settings.json: not valid JSON: " + syntax);
    }
    for (const std::string& f : files.listFiles(assets.path("prefabs"))) {
        if (f.size() < 5 || f.substr(f.size() - 5) != ".json") continue;
        std::string file = "prefabs/" + f, syntax;
        auto text = assets.read(file);
        if (!text || !parseJson(*text, &syntax).is_discarded()) continue;
        std::string message = file + ": not valid JSON: " + syntax;
        // A scene that uses the prefab has said so already.
        bool said = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(message) != std::string::npos;
        });
        if (!said) problems.push_back(message);
    }
    for (const std::string& f : files.listFiles(assets.path("art"))) {
        if (f.size() < 4 || f.substr(f.size() - 4) != ".svg") continue;
        auto text = assets.read("art/" + f);
        if (!text || text->find("<svg") == std::string::npos ||
            text->find("viewBox") == std::string::npos)
            problems.push_back("art/" + f + ": not an SVG picture with a viewBox");
        else if (text->find("<text") != std::string::npos ||
                 text->find("<use") != std::string::npos ||
                 text->find("<filter") != std::string::npos ||
                 text->find("<mask") != std::string::npos ||
                 text->find("<clipPath") != std::string::npos)
            problems.push_back("art/" + f +
                               ": uses a feature the rasteriser does not draw "
                               "(text, use, filter, mask or clipPath)");
    }
    for (const std::string& f : files.listFiles(assets.path("sounds"))) {
        if (f.size() < 4 || f.substr(f.size() - 4) != ".wav") continue;
        auto bytes = assets.read("sounds/" + f);
        if (!bytes || wavSeconds(*bytes) <= 0)
            problems.push_back("sounds/" + f + ": not a PCM WAV file");
    }
    return problems;
}

}  // namespace eng
