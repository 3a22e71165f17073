#include <gtest/gtest.h>

#include "engine/nearest.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "test_world.h"

using enginetest::TestWorld;

namespace {

TEST(CheckAssets, ClipsTheCodePlaysNeedAFileAndAMisspeltOneNamesTheNearest) {
    TestWorld tw;
    eng::ComponentType type;
    type.name = "Chest";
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
    std::vector<std::string> names{"Povorot", "CoinAnim", "OpenGame", "OpenGameScroll"};
    EXPECT_EQ(eng::nearestName("Povorit", names), "Povorot");
    EXPECT_EQ(eng::nearestName("coinanim", names), "CoinAnim");
    EXPECT_EQ(eng::nearestName("OpenGameScrol", names), "OpenGameScroll");
    EXPECT_EQ(eng::nearestName("OpenGam", names), "OpenGame");
    EXPECT_EQ(eng::nearestName("Xanim", names), "");
    EXPECT_EQ(eng::nearestName("Povorot", names), "") << "an exact name is not a suggestion";
}

}  // namespace
