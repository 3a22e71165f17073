#include "localization/text_fit_check.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/assets.h"
#include "engine/headless.h"
#include "engine/json_text.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/text_fit.h"
#include "engine/world.h"
#include "services/AdsManagerAdmob.h"
#include "services/FacebookManager.h"

namespace trickery::loc {

namespace {

using nlohmann::json;

struct Language {
    int translate;
    const char* tag;
    const char* system;
};
constexpr Language kLanguages[] = {{0, "en", "English"}, {1, "ru", "Russian"}};

constexpr float kFrame = 1.0f / 60.0f;

// Which file each object of a loaded scene comes from: the scene's own objects from the scene,
// a prefab's from the innermost prefab that holds them.
class Origins {
  public:
    Origins(eng::World& world, const std::string& sceneFile) : world_(world) {
        auto text = world.assets().read(sceneFile);
        if (!text) return;
        std::string syntax;
        json doc = eng::parseJson(*text, &syntax);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return;
        for (const json& o : doc["objects"]) walk(o, "", sceneFile, 0);
    }
    std::optional<std::string> of(const std::string& path) const {
        auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

  private:
    void walk(const json& j, const std::string& parentPath, const std::string& file, int depth) {
        if (!j.is_object() || depth > 16) return;
        if (j.contains("prefab") && j["prefab"].is_string()) {
            std::string prefab = "prefabs/" + j["prefab"].get<std::string>() + ".json";
            auto text = world_.assets().read(prefab);
            std::string syntax;
            json doc = text ? eng::parseJson(*text, &syntax) : json();
            if (!doc.is_object()) return;
            // The scene's keys over the prefab's; a prefab whose root is a prefab is followed.
            for (auto& [k, v] : j.items())
                if (k != "prefab") doc[k] = v;
            walk(doc, parentPath, prefab, depth + 1);
            return;
        }
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"] : "Object";
        std::string parent = parentPath;
        if (j.contains("parent") && j["parent"].is_string())
            if (eng::Object* p = world_.findAny(j["parent"].get<std::string>())) parent = p->path();
        std::string path = parent.empty() ? name : parent + "/" + name;
        files_.emplace(path, file);
        if (j.contains("children") && j["children"].is_array())
            for (const json& c : j["children"]) walk(c, path, file, depth + 1);
    }

    eng::World& world_;
    std::map<std::string, std::string> files_;
};

struct Found {
    std::string file;  // the scene or prefab
    std::string path, language, text, what;
    bool operator<(const Found& o) const {
        return std::tie(file, path, language, text, what) <
               std::tie(o.file, o.path, o.language, o.text, o.what);
    }
};

// One scene in one language: its texts as the components wrote them, every panel shown.
void checkScene(const std::string& assetRoot, const std::vector<std::string>& scenes, int index,
                const Language& language, const eng::TextMetrics& metrics,
                std::map<Found, std::set<std::string>>& found) {
    // Each run starts as a fresh process does (the services keep process-wide state).
    AdsManagerAdmob::reset();
    FacebookManager::reset();
    eng::PrefStore prefs;
    eng::HeadlessDevice device(language.system);
    eng::HeadlessMixer mixer;
    eng::Platform p;
    p.prefs = &prefs;
    p.device = &device;
    p.mixer = &mixer;
    p.assetRoot = assetRoot;
    p.log = [](const std::string&) {};
    eng::World world(p);
    device.attach(world);
    mixer.attach(world);
    world.random().seed(1);
    std::string error;
    if (!eng::bootWorld(world, &error)) return;
    prefs.setInt("Translate", language.translate);
    prefs.setInt("MaxLevel", static_cast<int>(scenes.size()) - 2);
    eng::startScenes(world, index == 0 ? std::nullopt : std::optional<int>(index));
    for (int i = 0; i < 3; ++i) world.frame(kFrame);
    if (world.sceneIndex() != index) return;

    const std::string& file = scenes[static_cast<std::size_t>(index)];
    Origins origins(world, file);
    // Where things stand and what shows as the scene starts; then every panel wakes and writes.
    eng::TextFitPlaces places = eng::textFitPlaces(world);
    for (int round = 0; round < 2; ++round) {
        eng::activateEverything(world);
        for (int i = 0; i < 2; ++i) world.frame(kFrame);
    }
    for (const eng::TextFitProblem& problem : eng::checkTextFit(world, metrics, &places)) {
        std::string from = origins.of(problem.path).value_or(file);
        found[{from, problem.path, language.tag, problem.text, problem.what}].insert(file);
    }
}

}  // namespace

std::vector<std::string> checkTextsFit(const std::string& assetRoot,
                                       const eng::TextMetrics& metrics) {
    std::vector<std::string> scenes;
    {
        eng::Platform p;
        p.assetRoot = assetRoot;
        p.log = [](const std::string&) {};
        eng::World world(p);
        scenes = eng::readSceneList(world.assets(), nullptr);
    }
    std::map<Found, std::set<std::string>> found;
    // What the game itself measures with (a text fitted to its box) is what is checked.
    const eng::TextMetrics& before = eng::textMetrics();
    eng::setTextMetrics(&metrics);
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i)
        for (const Language& language : kLanguages)
            checkScene(assetRoot, scenes, i, language, metrics, found);
    eng::setTextMetrics(&before);

    std::vector<std::string> lines;
    for (const auto& [f, inScenes] : found) {
        std::string line = f.file;
        // A prefab's text in some scenes only (a level's task line): which ones.
        if (f.file.rfind("prefabs/", 0) == 0) {
            line += " (in ";
            std::size_t n = 0;
            for (const std::string& s : inScenes) {
                if (n == 3) {
                    line += " and " + std::to_string(inScenes.size() - 3) + " more";
                    break;
                }
                line += (n++ ? ", " : "") + s;
            }
            line += ")";
        }
        line += ": " + f.path + " [" + f.language + "] \"" + f.text + "\": " + f.what;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace trickery::loc
