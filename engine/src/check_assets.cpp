#include <algorithm>
#include <map>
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

namespace {

// What a problem inside a prefab says whatever scene includes it: the text from the prefab's
// name on ("prefab shell) ... : no object ..." or "prefabs/shell.json: not valid JSON ..."),
// or "" for a problem of the scene itself.
std::string prefabPart(const std::string& problem) {
    std::size_t at = problem.find(".prefab: prefabs/");
    if (at != std::string::npos) return problem.substr(at + 9);
    at = problem.find(" (prefab ");
    return at == std::string::npos ? std::string() : problem.substr(at + 2);
}

// A broken prefab used by every level is one fault, not sixty: each prefab problem is kept
// for the first scene that shows it, with the count of the others.
void collapsePrefabRepeats(std::vector<std::string>& problems, std::size_t from) {
    std::map<std::string, std::pair<std::size_t, int>> first;  // part -> (index, other scenes)
    std::vector<std::string> kept(problems.begin(), problems.begin() + from);
    for (std::size_t i = from; i < problems.size(); ++i) {
        std::string part = prefabPart(problems[i]);
        if (part.empty()) {
            kept.push_back(problems[i]);
            continue;
        }
        auto [it, added] = first.try_emplace(part, kept.size(), 0);
        if (added)
            kept.push_back(problems[i]);
        else
            ++it->second.second;
    }
    for (const auto& [part, seen] : first)
        if (seen.second > 0)
            kept[seen.first] += " (also in " + std::to_string(seen.second) + " other scene" +
                                (seen.second > 1 ? "s" : "") + ")";
    problems = std::move(kept);
}

// settings.json: its syntax, and each known key's type and range; unknown keys too.
void checkSettingsFile(Assets& assets, std::vector<std::string>& problems) {
    auto text = assets.read("settings.json");
    if (!text) return;
    // A broken settings file would silently fall back to the defaults.
    std::string syntax;
    if (parseJson(*text, &syntax).is_discarded()) {
        problems.push_back("settings.json: not valid JSON: " + syntax);
        return;
    }
    Assets::readSettings(text, true, problems);
}

}  // namespace

std::vector<std::string> checkAllAssets(World& world) {
    std::vector<std::string> problems;
    // Clips the code plays by name, as each script declares them.
    for (const std::string& name : Registry::instance().names()) {
        auto found = checkCodeClips(world, *Registry::instance().find(name));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    const std::size_t sceneProblems = problems.size();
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
    collapsePrefabRepeats(problems, sceneProblems);
    // Every file in the asset folders, used or not.
    Assets& assets = world.assets();
    FileSystem& files = world.files();
    for (const std::string& f : files.listFiles(assets.path("clips"))) {
        if (f.size() < 5 || f.substr(f.size() - 5) != ".json") continue;
        std::string error;
        if (!assets.clip(f.substr(0, f.size() - 5), &error)) problems.push_back(error);
    }
    checkSettingsFile(assets, problems);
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
