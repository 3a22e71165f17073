/*
 * Pins the exact wording of the messages that asset checking gives, so a change of path, order or
 * punctuation in a message fails here. Scene faults sit in a table: the text of each row is
 * parsed, loaded into a fresh TestWorld through SceneLoader, and must give a single error. Text
 * that is not valid JSON cannot go that way, because the parse in the helper would throw, so it is
 * tested with fixture files through checkAllAssets. Clip names played by code and the nearest-name
 * search are tested by calling their functions directly.
 */
#include <gtest/gtest.h>

#include "engine/nearest.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "test_world.h"

using enginetest::TestWorld;

namespace {

// Its three operations cover no argument, a number and a whole number. The case of a text argument
// comes from Animator.Play instead.
struct Lamp : eng::Component {
    float brightness = 0;
    int count = 0;
    void On() {}
    void Dim(float to) { brightness = to; }
    // The parameter type is all that separates this operation from Dim: with an int, the argument
    // 1.5 is refused as not a whole number, while the float of Dim is described as "a number".
    void Count(int n) { count = n; }
};

// The names registered here are what the table's suggestions find: "Dimm" gives "Dim", "brightnes"
// gives "brightness". Renaming one, or adding another name close to a misspelling in the table,
// changes the expected messages.
ENG_COMPONENT(Lamp) {
    t.field("brightness", &Lamp::brightness)
        .op("On", &Lamp::On)
        .op("Dim", &Lamp::Dim)
        .op("Count", &Lamp::Count);
}

// The text must be valid JSON, since parse throws otherwise and the test would end before any
// error is collected. The path is the prefix that the messages are expected to carry.
std::vector<std::string> load(TestWorld& tw, const std::string& text) {
    std::vector<std::string> errors;
    eng::SceneLoader(tw.world).loadDocument(nlohmann::json::parse(text), "scenes/test.json",
                                            &errors);
    return errors;
}

// One bad scene fragment per check, and the whole message it must give: file, object, field,
// value and, for a misspelt name, the nearest valid one.
struct Fault {
    // Also becomes the name of the test, so it must stay unique even after its spaces are turned
    // into underscores.
    const char* what;
    const char* scene;
    // Leaves out the "scenes/test.json: " prefix, which the test puts in front before comparing.
    const char* message;
};

class CheckAssetsFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckAssetsFaults, GiveOneMessageNamingFileObjectFieldAndValue) {
    TestWorld tw;
    auto errors = load(tw, GetParam().scene);
    // One mistake must not set off further errors. The assertion also guards the read of errors[0]
    // below. Its text is built only on failure, when the list is either empty or has at least two
    // entries, so errors[1] exists whenever it is read.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1]);
    EXPECT_EQ(errors[0], std::string("scenes/test.json: ") + GetParam().message);
}

// A lamp with a button that calls it: CALL is the one call of the button.
#define LAMP_CALL(CALL)                                                                        \
    R"({"objects": [{"name": "Lamp", "components": [{"type": "Lamp"}, {"type": "Animator"}, )" \
    R"({"type": "Button", "onClick": [)" CALL R"(]}]}]})"

// In the LAMP_CALL rows the Button is components[2], after Lamp at 0 and Animator at 1, and the
// [0] after onClick is the index of the call. The macro joins adjacent string literals, so its
// argument must be a literal too. Offending values are printed as compact JSON with sorted keys: a
// rect written with size before pivot comes back as {"pivot":[0.5,0.5],"size":[100,-5]}. Rows that
// suggest "Pop" need the test world to have a clip of that name.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckAssetsFaults,
    ::testing::Values(
        Fault{
            "text for a number",
            LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.Dim", "arg": "dark"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: arg: Lamp.Dim takes a number, got "dark")"},
        Fault{
            "fraction for a whole number",
            LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.Count", "arg": 1.5})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: arg: Lamp.Count takes a whole number, got 1.5)"},
        Fault{
            "number for a text",
            LAMP_CALL(R"({"target": "Lamp", "call": "Animator.Play", "arg": 3})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: arg: Animator.Play takes a text, got 3)"},
        Fault{
            "argument to an operation without one",
            LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.On", "arg": 2})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: arg: Lamp.On takes no argument, got 2)"},
        Fault{
            "argument missing", LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.Dim"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: arg: Lamp.Dim takes a number, none given)"},
        Fault{
            "clip argument without a clip file",
            LAMP_CALL(R"({"target": "Lamp", "call": "Animator.Play", "arg": "Popp"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: missing clip "Popp" (the arg of Animator.Play) (nearest: "Pop"))"},
        Fault{
            "clip of a call without a clip file",
            LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.On", "clip": "pop"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: missing clip "pop" (the clip of a call) (nearest: "Pop"))"},
        Fault{
            "misspelt operation", LAMP_CALL(R"({"target": "Lamp", "call": "Lamp.Dimm", "arg": 1})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: call: Lamp has no operation "Dimm" (nearest: "Dim"))"},
        Fault{
            "misspelt component of a call", LAMP_CALL(R"({"target": "Lamp", "call": "Lmap.On"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: call: unknown component "Lmap" (nearest: "Lamp"))"},
        Fault{
            "misspelt key of a call", LAMP_CALL(R"({"target": "Lamp", "cal": "Lamp.On"})"),
            R"(/objects/0 ("Lamp") components[2].onClick: [0]: unknown key "cal" in a call (nearest: "call"))"},
        Fault{"misspelt call target", LAMP_CALL(R"({"target": "Lanp", "call": "Lamp.On"})"),
              R"(/objects/0 ("Lamp") components[2].onClick: no object "Lanp" (nearest: "Lamp"))"},
        Fault{
            "misspelt path",
            R"({"objects": [{"name": "Door", "children": [{"name": "Lid"}]}, {"name": "Knob", "parent": "Door/Lit"}]})",
            R"(/objects/1 ("Knob").parent: no object "Door/Lit" (nearest: "Door/Lid"))"},
        Fault{"misspelt component type",
              R"({"objects": [{"name": "A", "components": [{"type": "Lmp"}]}]})",
              R"(/objects/0 ("A") components[0]: unknown component "Lmp" (nearest: "Lamp"))"},
        Fault{
            "misspelt field",
            R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "brightnes": 1}]}]})",
            R"(/objects/0 ("A") components[0].brightnes: Lamp has no field "brightnes" (nearest: "brightness"))"},
        Fault{"misspelt object key", R"({"objects": [{"name": "A", "actve": false}]})",
              R"(/objects/0 ("A"): unknown key "actve" (nearest: "active"))"},
        Fault{
            "misspelt clip field",
            R"({"objects": [{"name": "A", "components": [{"type": "Animation", "playOnStart": "Pops"}]}]})",
            R"(/objects/0 ("A") components[0].playOnStart: missing clip "Pops" (nearest: "Pop"))"},
        Fault{"zero-width rectangle", R"({"objects": [{"name": "A", "rect": [0, 100]}]})",
              R"(/objects/0 ("A").rect: expected a width and height above zero, got [0,100])"},
        Fault{
            "negative rectangle",
            R"({"objects": [{"name": "A", "rect": {"size": [100, -5], "pivot": [0.5, 0.5]}}]})",
            R"(/objects/0 ("A").rect: expected a width and height above zero, got {"pivot":[0.5,0.5],"size":[100,-5]})"},
        Fault{
            "negative box collider",
            R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [-10, 20]}]}]})",
            R"(/objects/0 ("A") components[0].size: expected a size above zero, got [-10,20])"},
        Fault{
            "zero radius",
            R"({"objects": [{"name": "A", "components": [{"type": "CircleCollider", "radius": 0}]}]})",
            R"(/objects/0 ("A") components[0].radius: expected a size above zero, got 0)"},
        Fault{"zero picture size",
              R"({"objects": [{"name": "A", "components": [{"type": "Sprite", "size": [0, 0]}]}]})",
              R"(/objects/0 ("A") components[0].size: expected a size above zero, got [0,0])"},
        Fault{
            "polygon of two points",
            R"({"objects": [{"name": "A", "components": [{"type": "PolygonCollider", "points": [[0, 0], [10, 0]]}]}]})",
            R"(/objects/0 ("A") components[0].points: expected 3 to 8 points, got 2: [[0,0],[10,0]])"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "text
        // for a number" becomes "text_for_a_number". The cast is needed because isalnum is
        // undefined for negative char values.
        std::string n = info.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// Each broken file gives one message and does not stop the check of the others. The messages give
// the line and column of the fault.
TEST(CheckAssets, JsonSyntaxErrorsGiveLineAndColumnInScenesPrefabsAndClips) {
    eng::PrefStore prefs;
    eng::Platform p = TestWorld::platform(prefs);
    // The macro must expand to a string literal, as it is joined to the one after it. The root is
    // set before the world is constructed from the platform.
    p.assetRoot = TRICKERY_TEST_FIXTURES "/checkassets";
    eng::World world(p);
    // The second scene parses, and fails only through the prefab it uses, so its message names the
    // scene and field first and then the prefab file. The broken clip and settings file are not
    // listed here: checkAllAssets has to find them by itself.
    world.setSceneList({"scenes/syntax.json", "scenes/usesprefab.json"});
    auto problems = eng::checkAllAssets(world);
    // The order is part of the check, as whole vectors are compared: scenes as listed above, then
    // clips, then settings.
    std::vector<std::string> expected{
        "scenes/syntax.json: not valid JSON: line 4, column 4: syntax error while parsing object - "
        "unexpected string literal; expected '}'",
        "scenes/usesprefab.json: /objects/0.prefab: prefabs/cracked.json: not valid JSON: line 2, "
        "column 15: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
        "literal",
        "clips/Cracked.json: not valid JSON: line 3, column 1: syntax error while parsing value - "
        "unexpected end of input; expected '[', '{', or a literal",
        "settings.json: not valid JSON: line 1, column 26: syntax error while parsing object key - "
        "unexpected '}'; expected string literal"};
    EXPECT_EQ(problems, expected);
}

TEST(CheckAssets, ClipsTheCodePlaysNeedAFileAndAMisspeltOneNamesTheNearest) {
    TestWorld tw;
    eng::ComponentType type;
    type.name = "Chest";
    // Only "Pop" has a file, so four names give three problems, in the order of this list. "pop"
    // counts as missing because clip names are matched by case, yet the nearest-name search still
    // offers "Pop" for it.
    type.clipsUsed = {"Pop", "pop", "Popp", "Zzzzzzzzzz"};
    auto problems = eng::checkCodeClips(tw.world, type);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(
        problems[0],
        R"(clips/pop.json: missing clip "pop" that Chest plays (its clipsUsed) (nearest: "Pop"))");
    EXPECT_EQ(
        problems[1],
        R"(clips/Popp.json: missing clip "Popp" that Chest plays (its clipsUsed) (nearest: "Pop"))");
    EXPECT_EQ(
        problems[2],
        R"(clips/Zzzzzzzzzz.json: missing clip "Zzzzzzzzzz" that Chest plays (its clipsUsed))")
        << "no suggestion when nothing is close";
}

TEST(CheckAssets, NearestNameIsASlipOfTheKeyboardNotAnyName) {
    // OpenGame is the beginning of OpenGameScroll, so the search has to choose by closeness:
    // "OpenGameScrol" is one letter short of the long name and five longer than the short one,
    // while "OpenGam" is one letter from OpenGame and seven from the other.
    std::vector<std::string> names{"Povorot", "CoinAnim", "OpenGame", "OpenGameScroll"};
    EXPECT_EQ(eng::nearestName("Povorit", names), "Povorot");
    EXPECT_EQ(eng::nearestName("coinanim", names), "CoinAnim");
    EXPECT_EQ(eng::nearestName("OpenGameScrol", names), "OpenGameScroll");
    EXPECT_EQ(eng::nearestName("OpenGam", names), "OpenGame");
    // Sharing an ending with CoinAnim is not enough. Even ignoring case, it takes four edits to
    // get from one to the other, nearly the whole length of "Xanim".
    EXPECT_EQ(eng::nearestName("Xanim", names), "");
    // Exact means the same case as well, since "coinanim" above does get a suggestion.
    EXPECT_EQ(eng::nearestName("Povorot", names), "") << "an exact name is not a suggestion";
}

}  // namespace
