// Level 30, "Hide the snail" (Level12): a finger kept on the snail for two seconds hides it.
#include <gtest/gtest.h>

#include "level_scene.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

TEST(Level30_Level12, HoldingTheSnailTwoSecondsHidesItAndWins) {
    LevelScene s(30, {{"MaxLevel", 29}});
    s.down(0, s.at("Snail"));
    s.wait(1.8);
    EXPECT_FALSE(s.active("SnailHidden"));
    s.wait(0.3);
    EXPECT_TRUE(s.active("SnailHidden"));
    s.up(0);
    s.wait(0.4);
    EXPECT_TRUE(s.marker());
    EXPECT_FALSE(s.won());
    s.wait(2.1);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 30);
}

TEST(Level30_Level12, TapsAndHoldsShortOfTwoSecondsHideNothing) {
    LevelScene s(30);
    s.tap("Snail");
    s.tap("Snail");
    s.hold("Snail", 1.9);
    s.hold("Snail", 1.5);  // the count starts over
    s.wait(3);
    EXPECT_FALSE(s.active("SnailHidden"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
