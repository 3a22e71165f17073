/*
 * Drags a boot with simulated fingers to check when it follows, when it freezes and when leaving
 * the leg wins. Each test builds its own Boot world, presses on the boot, then moves the finger
 * and runs frames so the boot can catch up. Wins are looked for after the finger lifts.
 */
#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level21.h"

namespace trickery {
namespace {

// A boot low on the screen (world y -2.5) on a leg that reaches 0.3 units into it.
struct Boot : leveltest::LevelWorld {
    eng::Object* leg = solid("Leg", {0, -1.6f}, {0.5f, 1.4f});
    eng::Object* boot = solid("Boot", {0, -2.5f}, {0.8f, 1});
    Level21* script = wire(boot->add<Level21>());

    Boot() { frames(2); }
    float y() const { return boot->position().y; }
};

TEST(Level02_Level21, TheBootFollowsOnlyTheFingersHeightAndOnlyLowOnTheScreen) {
    Boot b;
    b.down(0, {0.2f, -2.5f});
    b.frames(1);
    b.move(0, {1.5f, -2.2f});
    b.frames(30);
    EXPECT_NEAR(b.y(), -2.2f, 0.01f);
    EXPECT_FLOAT_EQ(b.boot->position().x, 0) << "straight up and down only";
    b.move(0, {0, -1.0f});  // above the band: the boot stays where the last step left it
    b.frames(30);
    EXPECT_NEAR(b.y(), -2.2f, 0.01f);
    EXPECT_FALSE(b.marker->activeSelf());
    b.up(0);
    b.run(3);
    EXPECT_FALSE(b.won()) << "still on the leg";
}

TEST(Level02_Level21, ASecondFingerFreezesTheBoot) {
    Boot b;
    b.down(0, {0, -2.5f});
    b.frames(1);
    b.down(1, {2, 2});
    b.frames(1);
    // Finger 0 is not moved again, so once finger 1 lifts the boot must head for this waiting
    // height by itself.
    b.move(0, {0, -3.5f});
    b.frames(30);
    EXPECT_NEAR(b.y(), -2.5f, 0.01f);
    b.up(1);
    b.frames(30);
    EXPECT_LT(b.y(), -3.4f) << "follows again without a new press";
}

TEST(Level02_Level21, PullingTheBootOffTheLegWinsInTheStandardTime) {
    Boot b;
    b.down(0, {0, -2.5f});
    b.frames(1);
    b.move(0, {0, -3.6f});
    int frames = 0;
    // At -3.5 the boot's top edge is at -3.0, clear of the leg's lower end at -2.3. The cap stops
    // the loop if the boot never gets there.
    while (b.y() > -3.5f) {
        b.frames(1);
        if (++frames > 120) break;
    }
    b.up(0);
    b.frames(1);
    EXPECT_FALSE(b.marker->activeSelf());
    b.run(0.35);
    EXPECT_TRUE(b.marker->activeSelf());
    b.run(1.3);
    EXPECT_FALSE(b.winPanel->activeSelf());
    b.run(0.3);
    EXPECT_TRUE(b.won());
}

}  // namespace
}  // namespace trickery
