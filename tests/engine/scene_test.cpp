/*
 * Checks how a scene document becomes a world of objects and what is reported when the document is
 * wrong. Most tests hand JSON text to a helper that runs the loader on it and returns the errors;
 * a few load a scene by file name or check a whole list of scenes. A component registered here
 * gives the loader a number, references, an asset name and an operation to bind. The faulty scenes
 * form a table, each run as its own test.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/registry.h"
#include "test_world.h"

using enginetest::TestWorld;

namespace {

struct Door : eng::Component {
    float delay = 0;
    eng::ObjectRef lid;
    std::vector<eng::ObjectRef> parts;
    std::string sound;
    // Not registered below, so a scene cannot set it. It changes only through Open, which makes it
    // proof that a call arrived.
    int opened = 0;
    void Open() { ++opened; }
};

// The quoted names are the keys and operations that scene files use. Binding sound as an asset
// makes an unknown name an error (missing sound "nope"), where a plain text field would have
// nothing to check it against.
ENG_COMPONENT(Door) {
    t.field("delay", &Door::delay)
        .field("lid", &Door::lid)
        .field("parts", &Door::parts)
        .asset("sound", "sound", &Door::sound)
        .op("Open", &Door::Open);
}

// json::parse throws on malformed text, so this helper suits only documents that are valid JSON;
// the broken file is tested through loadScene.
std::vector<std::string> load(TestWorld& tw, const std::string& text) {
    std::vector<std::string> errors;
    eng::SceneLoader(tw.world).loadDocument(nlohmann::json::parse(text), "scenes/test.json",
                                            &errors);
    return errors;
}

TEST(SceneFile, BuildsObjectsFieldsReferencesAndCalls) {
    TestWorld tw;
    // The door's component names Lid, whose entry comes later and is inactive, so references must
    // be settled after the objects exist and must find inactive ones too. "Door/Lid" is a path
    // from the root, while "." means the component's own object.
    auto errors = load(tw, R"({"objects": [
        {"name": "Door", "pos": [10, 20], "scale": 2, "tag": "Finish",
         "components": [{"type": "Door", "delay": 1.5, "lid": "Door/Lid", "parts": ["Lid", "."]}],
         "children": [{"name": "Lid", "active": false}]},
        {"name": "Knob", "rect": {"size": [200, 100], "pivot": [0, 0]},
         "components": [{"type": "Button", "onClick": [{"target": "Door", "call": "Door.Open"}]}]}
    ]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    eng::Object* door = tw.world.findAny("Door");
    auto* d = door->get<Door>();
    EXPECT_EQ(d->delay, 1.5f);
    EXPECT_EQ(d->lid.get(), door->findChild("Lid"));
    ASSERT_EQ(d->parts.size(), 2u);
    EXPECT_EQ(d->parts[1].get(), door);
    EXPECT_EQ(door->tag, "Finish");
    // A single number in the file sets the scale; here 2 must reach x.
    EXPECT_EQ(door->localScale().x, 2);
    EXPECT_FALSE(door->findChild("Lid")->activeSelf());
    EXPECT_FALSE(tw.traced("\"ev\":\"active\"")) << "building a scene is not a change";
    // The call is invoked directly, without a pointer event, so this checks only that "Door.Open"
    // was bound to the Door component on the target.
    tw.world.findAny("Knob")->get<eng::Button>()->onClick[0].invoke();
    EXPECT_EQ(d->opened, 1);
}

struct BadCase {
    const char* what;
    const char* scene;
    const char* message;  // expected part of the one error
};

class SceneFileErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SceneFileErrors, NameFileObjectFieldAndValue) {
    TestWorld tw;
    auto errors = load(tw, GetParam().scene);
    // The message is built only when the count is not one. If the list is not empty it then has at
    // least two entries, so errors[1] exists.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1]);
    EXPECT_NE(errors[0].find("scenes/test.json: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// Each scene holds a single mistake, and the test insists on a single error. A mistake that set
// off further messages would fail its case even if the first message were right.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileErrors,
    ::testing::Values(
        BadCase{
            "wrong type",
            R"({"objects": [{"name": "Door", "components": [{"type": "Door", "delay": "2s"}]}]})",
            R"(/objects/0 ("Door") components[0].delay: expected a number, got "2s")"},
        BadCase{"unknown component",
                R"({"objects": [{"name": "A", "components": [{"type": "Dor"}]}]})",
                R"(/objects/0 ("A") components[0]: unknown component "Dor")"},
        BadCase{"unknown field",
                R"({"objects": [{"name": "A", "components": [{"type": "Door", "dealy": 1}]}]})",
                R"(components[0].dealy: Door has no field "dealy")"},
        BadCase{
            "dangling reference",
            R"({"objects": [{"name": "A", "components": [{"type": "Door", "lid": "Nowhere"}]}]})",
            R"(components[0].lid: no object "Nowhere")"},
        BadCase{
            "missing asset",
            R"({"objects": [{"name": "A", "components": [{"type": "Door", "sound": "nope"}]}]})",
            R"(components[0].sound: missing sound "nope")"},
        BadCase{
            "unknown operation",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Door.Shut"}]}]}]})",
            R"(Door has no operation "Shut")"},
        BadCase{
            "call target lacks the component",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Door.Open"}]}]}]})",
            R"(call target "A" has no Door)"},
        BadCase{"bad position", R"({"objects": [{"name": "A", "pos": [1]}]})",
                R"(/objects/0 ("A").pos: expected [x, y] or [x, y, z], got [1])"},
        BadCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
                R"(/objects/0 ("A"): unknown key "colour")"},
        BadCase{"missing prefab", R"({"objects": [{"prefab": "ghost"}]})",
                R"(/objects/0.prefab: missing prefab "ghost")"},
        BadCase{"missing parent", R"({"objects": [{"name": "A", "parent": "Ghost"}]})",
                R"(.parent: no object "Ghost")"},
        BadCase{"child error names the path",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "rot": "left"}]}]})",
                R"(/objects/0 ("A")/children/0 ("B").rot: expected degrees, got "left")"}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Test names may hold only letters, digits and underscores, so "wrong type" becomes
        // "wrong_type". The cast to unsigned char is needed because isalnum is undefined for
        // negative values.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(SceneFile, MalformedJsonIsAClearErrorNotACrash) {
    TestWorld tw;
    tw.world.setSceneList({"scenes/broken.json"});
    std::vector<std::string> errors;
    EXPECT_FALSE(eng::SceneLoader(tw.world).loadScene("scenes/broken.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/broken.json: not valid JSON"), std::string::npos) << errors[0];
}

TEST(SceneFile, PrefabKeysOverrideAndParentMovesUnderTheNamedObject) {
    TestWorld tw;
    // The prefab's object goes by the name its entry gives it, so the parent path starts with
    // "Left". Piece is listed at the top level and still ends up under the Slot that came with the
    // prefab.
    auto errors = load(tw, R"({"objects": [
        {"prefab": "panel", "name": "Left", "pos": [-100, 0]},
        {"name": "Piece", "parent": "Left/Slot"}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    eng::Object* left = tw.world.findAny("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition().x, -100);
    EXPECT_EQ(tw.world.findAny("Piece")->parent(), left->findChild("Slot"));
}

TEST(SceneFile, CheckAssetsReportsEveryProblemOfEveryScene) {
    TestWorld tw;
    tw.world.setSceneList({"scenes/first.json", "scenes/broken.json", "scenes/missing.json"});
    auto problems = eng::checkAllAssets(tw.world);
    // Problems follow the order of the scene list, with those of other files after them. Three in
    // all means that first.json adds none, so the indices below stand for the broken scene, the
    // missing scene and the clip.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("broken.json"), std::string::npos);
    EXPECT_NE(problems[1].find("missing.json: cannot read"), std::string::npos);
    EXPECT_NE(problems[2].find("clips/Bad.json"), std::string::npos) << "unused files count too";
}

}  // namespace
