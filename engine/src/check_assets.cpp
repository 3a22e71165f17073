#include <set>

#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace eng {

std::vector<std::string> checkAllAssets(World& world) {
    std::vector<std::string> problems;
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
    return problems;
}

}  // namespace eng
