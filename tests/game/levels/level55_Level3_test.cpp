// Level 55, "Find a pair" (Level3 on the level number): the pair is the two fives of "Lv.55".
#include <gtest/gtest.h>

#include "level_scene.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

TEST(Level55_Level3, ThePairIsTheLevelsOwnNumber) {
    LevelScene s(55, {{"MaxLevel", 54}});
    // the answer lies over the number in the top bar
    const eng::Vec2 pair = s.at("LevelNumberPair"), number = s.at("LevelTxt");
    EXPECT_NEAR(pair.y, number.y, 40);
    for (const char* sock : {"SockRed1", "SockOdd"}) {
        s.tap(sock);
        s.wait(1.5);
        EXPECT_FALSE(s.marker()) << sock;
    }
    s.tap("LevelNumberPair");
    EXPECT_TRUE(s.marker());
    s.wait(2.1);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 55);
    EXPECT_EQ(s.world().sceneIndex(), 56);
}

}  // namespace
}  // namespace trickery
