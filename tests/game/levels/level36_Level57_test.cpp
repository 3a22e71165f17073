// Level 36 on its real scene: 20 s without a new press bring the night. A press at 19.9 s
// starts the full 20 s over; a finger held down does not, even for 30 s.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "levels/Level57.h"

namespace trickery {
namespace {

struct Valley : leveltest::LevelScene {
    Valley() : LevelScene(36) {}
    bool night() { return active("Night") && !active("Day"); }
    Level57& script() { return LevelScene::script<Level57>("Valley"); }
};

TEST(Level36_Level57, APressAt19Point9SecondsStartsTheFullWaitOver) {
    Valley v;
    v.wait(19.9 - v.world().time().time);
    EXPECT_FALSE(v.night());
    v.tap("Day");
    v.wait(19.8);
    EXPECT_FALSE(v.night());
    v.wait(0.3);
    EXPECT_TRUE(v.night());
}

TEST(Level36_Level57, AFingerHeldFor30SecondsStillWins20SecondsAfterItsPress) {
    Valley v;
    v.wait(5);
    v.down(0, {540, 1000});
    v.frames(1);
    v.wait(19.8);
    EXPECT_FALSE(v.night());
    v.wait(0.3);
    EXPECT_TRUE(v.night());
    v.wait(9.9);
    v.up(0);
    v.frames(1);
    EXPECT_TRUE(v.won());
}

TEST(Level36_Level57, ChekerStartsTheWaitOver) {
    Valley v;
    v.wait(15);
    v.script().cheker();
    v.wait(19.8);
    EXPECT_FALSE(v.night());
    v.wait(0.3);
    EXPECT_TRUE(v.night());
}

TEST(Level36_Level57, ThePressesAfterTheNightFellChangeNothingSeen) {
    Valley v;
    v.wait(20.1);
    ASSERT_TRUE(v.night());
    v.tap("Night");
    v.wait(1.3);
    EXPECT_TRUE(v.marker());
    v.wait(2);
    EXPECT_TRUE(v.won());
    EXPECT_TRUE(v.obj("Night").activeSelf());
    EXPECT_FALSE(v.obj("Day").activeSelf());
}

}  // namespace
}  // namespace trickery
