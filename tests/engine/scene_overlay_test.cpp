// Prefabs are read in place under the entry that names them: the entry's keys over the prefab's,
// over those of a prefab the prefab's own file names. The loader and the art look-ahead read
// them the same way; messages name every prefab on the way, and a scene load asks the file
// system only for what it has not found already.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/art_uses.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "memory_files.h"

namespace {

using enginetest::MemoryFiles;

// Keeps the asset tree in memory, so a test can add or change a file between two loads. The worlds
// are locals of the tests and are destroyed before the files and preferences they point to.
class SceneOverlay : public ::testing::Test {
  protected:
    void SetUp() override {
        put("art/a.svg", "<svg/>");
        put("art/b.svg", "<svg/>");
        // inner: a picture box; outer names inner and moves it; both set a name and a rect.
        put("prefabs/inner.json", R"({"name": "Inner", "pos": [1, 2], "rot": 30, "rect": [10, 10],
            "components": [{"type": "Image", "art": "a.svg"}],
            "children": [{"name": "Kid"}]})");
        // outer sets no rot, components or children, so what a scene shows of those has to come
        // through from inner: 30 degrees, the a.svg picture and the child Kid.
        put("prefabs/outer.json", R"({"prefab": "inner", "name": "Outer", "pos": [5, 6],
            "rect": [20, 40]})");
    }
    void put(const std::string& file, const std::string& text) {
        // The "/a/" prefix matches the platform's assetRoot, so file names here are written
        // relative to the asset root, as they are in scenes. Putting a file again replaces its
        // text.
        files_.files["/a/" + file] = text;
    }
    // The platform carries plain pointers to the fixture's members, so a world built from it must
    // not outlive the fixture.
    eng::Platform platform() {
        eng::Platform p;
        p.files = &files_;
        p.prefs = &prefs_;
        p.assetRoot = "/a";
        p.log = [](const std::string&) {};
        return p;
    }
    // Each call overwrites the same scene file and loads it through the loader. The returned list
    // is the result to check; empty means the scene loaded without complaint.
    std::vector<std::string> load(eng::World& world, const std::string& scene) {
        put("scenes/test.json", scene);
        std::vector<std::string> errors;
        eng::SceneLoader(world).loadScene("scenes/test.json", &errors);
        return errors;
    }
    MemoryFiles files_;
    eng::PrefStore prefs_;
};

TEST_F(SceneOverlay, TheEntryWinsOverItsPrefabAndThePrefabOverThePrefabItNames) {
    struct Case {
        const char* what;
        const char* entry;
        const char* name;
        float x, y, rot, w, h;
        const char* art;  // of the root's one Image
    };
    // The last case draws on all three levels: the position (7, 8) and the picture b.svg come from
    // the entry, the name and the 20 by 40 rect from outer, and the 30 degrees from inner.
    const Case cases[] = {
        {"a prefab alone", R"({"prefab": "inner"})", "Inner", 1, 2, 30, 10, 10, "a.svg"},
        {"the entry's keys win", R"({"prefab": "inner", "name": "Mine", "rot": 90})", "Mine", 1, 2,
         90, 10, 10, "a.svg"},
        {"a prefab naming a prefab", R"({"prefab": "outer"})", "Outer", 5, 6, 30, 20, 40, "a.svg"},
        {"the entry over both", R"({"prefab": "outer", "pos": [7, 8],
            "components": [{"type": "Image", "art": "b.svg"}]})",
         "Outer", 7, 8, 30, 20, 40, "b.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::World world(platform());
        auto errors = load(world, std::string(R"({"objects": [)") + c.entry + "]}");
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(world.roots().size(), 1u);
        eng::Object& root = *world.roots()[0];
        EXPECT_EQ(root.name(), c.name);
        EXPECT_EQ(root.localPosition().x, c.x);
        EXPECT_EQ(root.localPosition().y, c.y);
        EXPECT_EQ(root.localRotation(), c.rot);
        ASSERT_TRUE(root.rect());
        EXPECT_EQ(root.rect()->size.x, c.w);
        EXPECT_EQ(root.rect()->size.y, c.h);
        ASSERT_EQ(root.components().size(), 1u) << "a list from the entry replaces the prefab's";
        ASSERT_NE(root.get<eng::Image>(), nullptr);
        EXPECT_EQ(root.get<eng::Image>()->art, c.art);
        // No entry in the table gives children, so the prefab's child must survive even where
        // components are replaced.
        EXPECT_NE(root.findChild("Kid"), nullptr);
        // The look-ahead sees the same picture at the same size.
        auto uses = eng::sceneArtUses(world, "scenes/test.json");
        // Exactly one use also shows that a replaced picture is not announced: the last case must
        // list b.svg without a.svg.
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses[0].art, c.art);
        EXPECT_EQ(uses[0].size.x, c.w);
        EXPECT_EQ(uses[0].size.y, c.h);
    }
}

TEST_F(SceneOverlay, MessagesNameEveryPrefabOnTheWay) {
    // The two prefabs name each other, so following them without remembering the way would never
    // end.
    put("prefabs/loopa.json", R"({"prefab": "loopb"})");
    put("prefabs/loopb.json", R"({"prefab": "loopa"})");
    // The child has a wrong rot but no name, so its message gives only its place, /children/0.
    put("prefabs/odd.json", R"({"prefab": "inner", "colour": 1, "children": [{"rot": "r"}]})");
    put("prefabs/lost.json", R"({"prefab": "ghost"})");
    struct Case {
        const char* what;
        const char* entry;
        std::vector<std::string> errors;
    };
    // Each expected message starts with this place. After it come the prefabs in parentheses,
    // outermost first, and then the object's name where one is known.
    const std::string at = "scenes/test.json: /objects/0";
    // In the first case the name shown is "Outer", because the entry sets none and outer's wins
    // over inner's. In the loop case no file on the way has a name, so the message goes straight
    // to the problem.
    const Case cases[] = {
        {"the entry's bad key",
         R"({"prefab": "outer", "rot": "left"})",
         {at + R"( (prefab outer) (prefab inner) ("Outer").rot: expected degrees, got "left")"}},
        {"a key unknown to entry and prefab alike is named once",
         R"({"prefab": "odd", "colour": 2, "name": "N"})",
         {at + R"( (prefab odd) (prefab inner) ("N"): unknown key "colour")",
          at + R"( (prefab odd) (prefab inner) ("N")/children/0.rot: expected degrees, got "r")"}},
        {"a prefab including itself",
         R"({"prefab": "loopa"})",
         {at + R"( (prefab loopa) (prefab loopb): prefab "loopa" includes itself )"
               R"(("loopa" -> "loopb" -> "loopa"))"}},
        {"a missing prefab named by a prefab",
         R"({"prefab": "lost"})",
         {at + R"( (prefab lost).prefab: missing prefab "ghost" (prefabs/ghost.json))"}},
        {"a picture missing in a prefab",
         R"({"prefab": "inner",
            "components": [{"type": "Image", "art": "none.svg"}]})",
         {at + R"( (prefab inner) ("Inner") components[0].art: missing art "none.svg")"}},
        {"a prefab name that is no text",
         R"({"prefab": 5})",
         {at + ".prefab: expected a prefab name, got 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::World world(platform());
        auto errors = load(world, std::string(R"({"objects": [)") + c.entry + "]}");
        // The counts must agree before the loop runs, since it uses one index for both lists.
        ASSERT_EQ(errors.size(), c.errors.size()) << (errors.empty() ? "none" : errors[0]);
        // Only the start of each message is compared, so an expected text may leave off its end.
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].substr(0, c.errors[i].size()), c.errors[i]);
    }
}

TEST_F(SceneOverlay, TheLookAheadsParsedSceneServesOnlyTheLoadThatFollows) {
    eng::World world(platform());
    put("scenes/next.json", R"({"objects": [{"name": "Looked"}]})");
    put("scenes/other.json", R"({"objects": [{"name": "Other"}]})");
    // The look-ahead parses the scene here and finds no pictures. The file is then changed, so the
    // name of the loaded object tells whether the kept parse or the file was used.
    ASSERT_TRUE(eng::sceneArtUses(world, "scenes/next.json").empty());
    put("scenes/next.json", R"({"objects": [{"name": "Edited"}]})");
    auto loadNamed = [&](const std::string& file) {
        // Walks a copy of the root list, so the loop does not depend on what destroy does to the
        // list itself. The result is read from roots()[0], so the old scene's objects must be gone
        // before the next scene is loaded.
        for (eng::Object* r : std::vector<eng::Object*>(world.roots())) world.destroy(r);
        world.frame(1.0f / 60);
        std::vector<std::string> errors;
        EXPECT_TRUE(eng::SceneLoader(world).loadScene(file, &errors));
        return world.roots().empty() ? std::string() : world.roots()[0]->name();
    };
    EXPECT_EQ(loadNamed("scenes/next.json"), "Looked") << "built from the look-ahead's parse";
    EXPECT_EQ(loadNamed("scenes/next.json"), "Edited") << "kept for one load only";
    // A second look-ahead leaves a parse of next.json waiting, and the load that comes next asks
    // for a different scene.
    ASSERT_TRUE(eng::sceneArtUses(world, "scenes/next.json").empty());
    EXPECT_EQ(loadNamed("scenes/other.json"), "Other") << "another scene is read from its file";
    EXPECT_EQ(loadNamed("scenes/next.json"), "Edited") << "and the kept one is dropped";
}

TEST_F(SceneOverlay, AFoundPictureIsNotLookedForAgainAMissingOneIs) {
    eng::World world(platform());
    // One picture exists and the other does not, so a single load covers both a name that is found
    // and one that is missing.
    const std::string scene = R"({"objects": [{"name": "P", "rect": [1, 1],
        "components": [{"type": "Image", "art": "a.svg"}, {"type": "Image", "art": "late.svg"}]}]})";
    auto errors = load(world, scene);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing art \"late.svg\""), std::string::npos) << errors[0];
    // Taken after the first load, so the difference checked at the end belongs to the second one:
    // one question for late.svg and none for a.svg.
    int asked = files_.existsAsked;
    put("art/late.svg", "<svg/>");
    for (eng::Object* r : std::vector<eng::Object*>(world.roots())) world.destroy(r);
    world.frame(1.0f / 60);
    errors = load(world, scene);
    ASSERT_TRUE(errors.empty()) << "a picture added later is found: " << errors.front();
    EXPECT_EQ(files_.existsAsked, asked + 1) << "only the one missing before is asked for";
}

}  // namespace
