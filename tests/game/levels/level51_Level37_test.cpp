// Level 51's nest: the hold time adds up over presses; 2 s in total hatch the chicks once.
#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level37.h"

namespace trickery {
namespace {

struct Nest : leveltest::LevelWorld {
    eng::Object* nest = solid("Nest", {0, 0}, {2, 1});
    eng::Object* chicks = piece("GM2", {});
    Level37* script = wire(nest->add<Level37>());

    Nest() {
        chicks->setActive(false);
        script->GM2 = chicks->ref();
        frames(1);
    }
    void press() {
        down(0, {0, 0});
        frames(1);
    }
    void release() {
        up(0);
        frames(1);
    }
};

TEST(Level51_Level37, PressesOf1And1Point1SecondsHatchDuringTheSecond) {
    Nest level;
    level.press();
    level.run(1.0 - 1.0 / 60);
    level.release();
    EXPECT_NEAR(level.script->val, 1.0f, 0.02f);  // a release does not start the 2 s over
    level.run(5);                                 // time without a finger does not count
    EXPECT_NEAR(level.script->val, 1.0f, 0.02f);
    EXPECT_FALSE(level.chicks->activeSelf());

    level.press();
    level.run(0.9);
    EXPECT_FALSE(level.chicks->activeSelf());
    level.run(0.2);  // still held: 1.1 s into the second press
    EXPECT_TRUE(level.chicks->activeSelf());
    EXPECT_GT(level.script->val, 99.0f);  // spent: cannot fire again this run
    level.release();
    level.run(0.25);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(2.1);
    EXPECT_TRUE(level.won());
}

TEST(Level51_Level37, ShortTapsAddUpToo) {
    Nest level;
    for (int i = 0; i < 20; ++i) {  // 20 taps of 5 frames: 100 frames held
        level.press();
        level.frames(4);
        level.release();
    }
    EXPECT_FALSE(level.chicks->activeSelf());
    for (int i = 0; i < 5; ++i) {  // 25 more frames: past 120
        level.press();
        level.frames(4);
        level.release();
    }
    EXPECT_TRUE(level.chicks->activeSelf());
}

TEST(Level51_Level37, ARestartedLevelNeedsTheFull2SecondsAgain) {
    Nest level;
    level.press();
    level.run(1.5);
    level.release();
    level.script->start();
    EXPECT_EQ(level.script->val, Level37::kHold);
    level.press();
    level.run(1.5);
    EXPECT_FALSE(level.chicks->activeSelf());
}

}  // namespace
}  // namespace trickery
