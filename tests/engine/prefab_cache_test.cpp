// Prefabs are read and parsed once per world: later scene loads copy them from memory, with the
// loader's own wording for a prefab that is missing or broken.
#include "engine/prefab_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a real folder on disk, which the asset code reads, and removes it afterwards.
class PrefabCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("trickery-prefabs-" + std::to_string(getpid()));
        fs::create_directories(root_ / "prefabs");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next read. The folder must already exist.
        std::ofstream(root_ / file) << text;
    }
    eng::Platform platform() {
        eng::Platform p;
        // The world gets a pointer to the fixture's store, so it must not outlive the fixture.
        p.prefs = &prefs_;
        p.assetRoot = root_.string();
        p.log = [](const std::string&) {};
        return p;
    }
    fs::path root_;
    eng::PrefStore prefs_;
};

TEST_F(PrefabCacheTest, ParsedOnceAndProblemsWordedForTheLoader) {
    write("prefabs/box.json", R"({"name": "Box"})");
    write("prefabs/broken.json", R"({"name": )");
    write("prefabs/list.json", "[1, 2]");
    eng::Assets assets(eng::hostFileSystem(), root_.string());
    eng::PrefabCache cache;
    std::string error;
    auto first = cache.get(assets, "box", &error);
    ASSERT_NE(first, nullptr) << error;
    // Comparing the results, not their content, shows that the second call returns the same parsed
    // prefab.
    EXPECT_EQ(cache.get(assets, "box", &error), first);
    struct Case {
        const char* name;
        const char* says;
    };
    for (const Case& c : {Case{"nothing", "missing prefab \"nothing\" (prefabs/nothing.json)"},
                          Case{"broken", "prefabs/broken.json: not valid JSON: "},
                          Case{"list", "prefabs/list.json is not a JSON object"}}) {
        error.clear();
        EXPECT_EQ(cache.get(assets, c.name, &error), nullptr) << c.name;
        // rfind with position 0 tests for a prefix, which leaves room for the JSON parser's own
        // words after "not valid JSON: ".
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    }
    // A failure is not remembered: the file that appears later is found.
    write("prefabs/nothing.json", R"({"name": "Late"})");
    EXPECT_NE(cache.get(assets, "nothing", &error), nullptr);
}

TEST_F(PrefabCacheTest, ALaterLoadBuildsThePrefabFromMemory) {
    write("prefabs/shell.json",
          R"({"name": "Shell", "children": [{"name": "Button"}, {"name": "Panel"}]})");
    eng::World world(platform());
    nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
        {"prefab": "shell"}, {"prefab": "shell", "name": "Second"}]})");
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::SceneLoader(world).loadDocument(scene, "a.json", &errors));
    // With the file gone, the second load can succeed only from what the world kept in memory.
    fs::remove(root_ / "prefabs/shell.json");
    // Loops over a copy of the roots, so destroying objects cannot disturb the list being walked.
    // The frame after it removes them, so the objects found below come from the second load.
    for (eng::Object* r : std::vector<eng::Object*>(world.roots())) world.destroy(r);
    world.frame(1.0f / 60);
    ASSERT_TRUE(eng::SceneLoader(world).loadDocument(scene, "b.json", &errors))
        << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(world.findAny("Shell/Panel"), nullptr);
    // A name in the scene replaces that of the prefab's root, while the children keep theirs.
    EXPECT_NE(world.findAny("Second/Button"), nullptr);
}

}  // namespace
