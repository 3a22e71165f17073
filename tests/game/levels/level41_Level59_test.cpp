// Level 41 on its real scene: the palm tree reaching the far island stops following the finger
// and falls across as a bridge; the win starts only when that animation ends.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_scene.h"
#include "levels/Drag.h"
#include "levels/Level59.h"

namespace trickery {
namespace {

struct Sea : leveltest::LevelScene {
    Sea() : LevelScene(41) { frames(2); }
    const std::string& state() { return obj("Islands").get<eng::Animator>()->currentState(); }
};

TEST(Level41_Level59, ThePalmOnTheFarIslandBridgesTheGapAndTheWinWaitsForTheSnail) {
    Sea s;
    s.drag("Palm", "FarShore", 0.6);
    EXPECT_EQ(s.state(), Level59::kBridge);
    EXPECT_FALSE(s.obj("Palm").get<Drag>()->enabled());
    s.wait(3.5);
    EXPECT_FALSE(s.marker()) << "the snail is still crossing";
    s.wait(0.4);
    EXPECT_TRUE(s.marker());
    EXPECT_GT(s.obj("Snail").localPosition().x, 300) << "home on the far island";
    EXPECT_NEAR(s.obj("Palm").localRotation(), -90, 0.01) << "lying across";
    s.wait(2.1);
    EXPECT_TRUE(s.won());
}

TEST(Level41_Level59, ThePalmDroppedElsewhereStaysWhereItIsLeft) {
    Sea s;
    eng::Vec2 to = s.at("Palm") + eng::Vec2{250, -150};
    s.drag("Palm", to, 0.5);
    s.frames(1);
    eng::Vec2 left = s.at("Palm");
    EXPECT_NEAR(left.x, to.x, 10);
    s.wait(5);
    EXPECT_TRUE(s.state().empty());
    EXPECT_TRUE(s.obj("Palm").get<Drag>()->enabled());
    EXPECT_EQ(s.at("Palm").x, left.x);
    EXPECT_EQ(s.at("Palm").y, left.y);
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
