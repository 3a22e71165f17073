/*
 * Presses a picture with simulated fingers to check that one unbroken hold of a tenth of a second
 * hides winter and wins. The script's value runs down from kHold during a press, and a release
 * puts it back.
 */
#include "levels/Level16.h"

#include <gtest/gtest.h>

#include "level_world.h"

namespace trickery {
namespace {

struct Seasons : leveltest::LevelWorld {
    eng::Object* picture = solid("Picture", {0, 0}, {2, 2});
    eng::Object* winter = piece("Winter", {0, 0});
    eng::Object* summer = piece("Summer", {0, 0});
    Level16* script = wire(picture->add<Level16>());

    Seasons() {
        script->WinterGm = winter->ref();
        script->SummerGM = summer->ref();
        frames(1);
    }
    void hold(double seconds) {
        down(0, {0, 0});
        run(seconds);
        up(0);
        frames(1);
    }
};

TEST(Level16, HoldsShorterThanATenthNeverAddUp) {
    Seasons s;
    // Five holds of 0.06 s make 0.3 s in all, three times the limit, yet each ends with value back
    // at kHold.
    for (int i = 0; i < 5; ++i) {
        s.hold(0.06);
        EXPECT_NEAR(s.script->value, Level16::kHold, 1e-6) << "a release starts the tenth over";
        EXPECT_FALSE(s.script->isValue);
    }
    s.run(3);
    EXPECT_TRUE(s.winter->activeSelf());
    EXPECT_FALSE(s.marker->activeSelf());
    EXPECT_FALSE(s.won());
}

TEST(Level16, ATenthHeldHidesWinterAndWinsInTheStandardTime) {
    Seasons s;
    s.hold(0.06);
    s.down(0, {0, 0});
    s.run(0.15);
    EXPECT_FALSE(s.winter->activeSelf()) << "winter goes at the moment of the win";
    EXPECT_TRUE(s.summer->activeSelf());
    EXPECT_GT(s.script->value, 90) << "spent: it cannot fire again within the hold";
    EXPECT_FALSE(s.marker->activeSelf());
    s.run(0.35);
    EXPECT_TRUE(s.marker->activeSelf());
    s.up(0);
    s.run(1.8);
    EXPECT_FALSE(s.winPanel->activeSelf());
    // The win fell about 0.1 s into the hold, so the panel is still hidden some 2.2 s after it and
    // must be up by 2.5 s.
    s.run(0.3);
    EXPECT_TRUE(s.won());
}

TEST(Level16, ThePressDoesNotRestartTheTimeLeft) {
    Seasons s;
    s.down(0, {0, 0});
    s.run(0.05);
    float left = s.script->value;
    EXPECT_LT(left, Level16::kHold);
    EXPECT_TRUE(s.script->isValue);
    // If this press reset the countdown, value would jump back up near kHold, above the roughly
    // 0.05 s left.
    s.down(1, {0.5f, 0.5f});  // a second finger on the picture
    s.frames(1);
    EXPECT_LT(s.script->value, left);
}

}  // namespace
}  // namespace trickery
