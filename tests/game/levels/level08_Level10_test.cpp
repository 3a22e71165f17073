// Level 8, "How many cockroaches are on the screen?" (Level10, Level10Drag, Level10Helper): the
// food goes down to the floor, the bugs run out ("Dead"), and only then the answers come in.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_scene.h"
#include "levels/Level10Helper.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

constexpr eng::Vec2 kOnTheFloor{700, 1450};

bool bugsRunning(LevelScene& s) {
    return s.obj("Bugs").get<eng::Animation>()->isPlaying("Dead");
}
// The food follows slowly: the finger stays until it has caught up.
void moveFood(LevelScene& s, eng::Vec2 to) {
    s.down(0, s.at("Food"));
    s.frames(3);
    s.move(0, to);
    s.frames(60);
    s.up(0);
    s.frames(2);
}

TEST(Level08_Level10, TheFoodOffTheTableBringsTheBugsOutAndThenTheAnswers) {
    LevelScene s(8);
    s.frames(5);
    EXPECT_FALSE(bugsRunning(s));
    EXPECT_FALSE(s.active("Roach1"));
    EXPECT_FALSE(s.active("Answers"));
    moveFood(s, kOnTheFloor);
    EXPECT_LT(s.obj("Food").position().y, -2);
    EXPECT_TRUE(bugsRunning(s));
    EXPECT_TRUE(s.active("Roach1"));
    EXPECT_FALSE(s.active("Answers")) << "the answers wait for the bugs";
    s.wait(1.7);
    EXPECT_TRUE(s.active("Roach3"));
    EXPECT_TRUE(s.active("Answers"));
}

// The zone plays "Dead" at every exit: the bugs run out again, but the answers stay.
TEST(Level08_Level10, TheBugsRunningOutAgainLeaveTheAnswersShown) {
    LevelScene s(8);
    const eng::Vec2 onTheTable = s.at("Food");
    moveFood(s, kOnTheFloor);
    s.wait(1.7);
    ASSERT_TRUE(s.active("Answers"));
    moveFood(s, onTheTable);
    moveFood(s, {300, 1450});
    EXPECT_TRUE(bugsRunning(s));
    for (int i = 0; i < 120; ++i) {
        s.frames();
        ASSERT_TRUE(s.active("Answers")) << "frame " << i << " of the second run";
    }
    EXPECT_FALSE(bugsRunning(s));
    s.tap("Answer3");
    EXPECT_TRUE(s.marker());
}

TEST(Level08_Level10, OnlyTheRightCountWins) {
    LevelScene s(8, {{"MaxLevel", 7}});
    moveFood(s, kOnTheFloor);
    s.wait(2);
    for (const char* wrong : {"Answer0", "Answer2", "Answer5"}) {
        s.tap(wrong);
        s.frames(5);
        EXPECT_FALSE(s.marker()) << wrong;
    }
    s.tap("Answer3");
    EXPECT_TRUE(s.marker());
    s.wait(1.6);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 8);
    EXPECT_EQ(s.world().sceneIndex(), 9);
}

TEST(Level08_Level10, TheClickWinsWithOrWithoutTheDrag) {
    LevelScene s(8);
    s.script<Level10Helper>("Answer3").Click();
    EXPECT_TRUE(s.marker());
    s.wait(1.45);
    EXPECT_FALSE(s.won());
    s.wait(0.1);
    EXPECT_TRUE(s.won());
    EXPECT_FALSE(bugsRunning(s));
}

}  // namespace
}  // namespace trickery
