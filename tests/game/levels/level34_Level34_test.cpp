// Level 34's snail and its jump: a jump from above the lowest step is a fall, as often as the
// player likes; a vertical slide sends the snail to the lowest step, where one jump wins.
#include "levels/Level34.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "level_world.h"
#include "levels/Level34Uli.h"

namespace trickery {
namespace {

struct Stairs : leveltest::LevelWorld {
    eng::Object* stairs = solid("Stairs", {-1, -2}, {3, 3});
    eng::Object* snail = solid("Snail", {-1.5f, 1}, {1, 0.8f});
    Level34* jump = wire(stairs->add<Level34>());
    Level34Uli* uli = snail->add<Level34Uli>();
    eng::Animation* clips = snail->add<eng::Animation>();

    Stairs() {
        jump->Uli = snail->ref();
        // After this frame both static isFinish flags read false, even if an earlier world left
        // them true.
        frames(1);
    }
    /// Presses the snail and slides the finger by `by` screen pixels.
    void slide(eng::Vec2 by) {
        // World point (-1.5, 1) is where the snail starts, so the press lands on it only while it
        // is still on top.
        eng::Vec2 at = screen({-1.5f, 1});
        pxDown(0, at);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            // The finger moves a tenth of the way each frame; {0, 210} gives 21 px steps and ends
            // exactly at 210, since the last factor is 1.
            pxMove(0, at + by * (i / 10.0f));
            frames(1);
        }
        up(0);
        frames(1);
    }
    bool snailTakesPresses() const { return snail->get<eng::BoxCollider>()->enabled(); }
};

TEST(Level34_Level34, AJumpBeforeTheSlideIsAFallEveryTime) {
    Stairs level;
    for (int i = 0; i < 3; ++i) {
        level.jump->Click();
        EXPECT_TRUE(level.clips->isPlaying("DeadUli")) << i;
        EXPECT_FALSE(level.clips->isPlaying("WinUli")) << i;
        level.run(2.5);
    }
    // A fall leaves isNope false, so the jump is not used up.
    EXPECT_FALSE(level.jump->isNope);
    EXPECT_FALSE(level.won());
}

TEST(Level34_Level34, OnlyAVerticalSlideOfMoreThan200PixelsSendsTheSnailDown) {
    struct Case {
        const char* name;
        eng::Vec2 by;
        bool sent;
    };
    // 190 and 210 px bracket the 200 px limit, and 300 px sideways shows that horizontal distance
    // does not count towards it.
    const Case cases[] = {
        {"300 px sideways", {300, 0}, false},
        {"190 px down", {0, 190}, false},
        {"210 px down", {0, 210}, true},
        {"210 px up", {0, -210}, true},
    };
    for (const Case& c : cases) {
        // A fresh world per case, because a slide that counts sets static flags and switches off
        // the snail's collider.
        Stairs level;
        level.slide(c.by);
        EXPECT_EQ(Level34::isFinish, c.sent) << c.name;
        EXPECT_EQ(Level34Uli::isFinish, c.sent) << c.name;
        EXPECT_EQ(level.snailTakesPresses(), !c.sent) << c.name;
    }
}

TEST(Level34_Level34, AfterTheSlideOneJumpWinsWithoutAMarkerAndLaterJumpsDoNothing) {
    Stairs level;
    level.slide({0, 250});
    level.run(3);
    eng::Vec3 p = level.snail->localPosition();
    EXPECT_NEAR(p.x, Level34Uli::kLowestStep.x, 0.5f);
    EXPECT_NEAR(p.y, Level34Uli::kLowestStep.y, 0.5f);

    level.jump->Click();
    EXPECT_TRUE(level.jump->isNope);
    EXPECT_TRUE(level.clips->isPlaying("WinUli"));
    EXPECT_FALSE(Level34Uli::isFinish);  // the jump, not the glide, moves the snail now
    EXPECT_FALSE(level.stairs->get<eng::BoxCollider>()->enabled());
    // Clears the winning clip, so a clip found playing after the second Click could only have been
    // started by that Click.
    level.clips->stopAll();
    level.jump->Click();
    EXPECT_FALSE(level.clips->isPlaying("WinUli"));
    EXPECT_FALSE(level.clips->isPlaying("DeadUli"));

    // Brackets the win between 3.4 and 3.6 s after the jump.
    level.run(3.4);
    EXPECT_FALSE(level.won());
    level.run(0.2);
    EXPECT_TRUE(level.won());
    EXPECT_FALSE(level.marker->activeSelf());
}

TEST(Level34_Level34, ALoadedLevelStartsWithTheSnailOnTop) {
    // Set before the world is built, standing in for flags left over from an earlier play.
    Level34::isFinish = true;
    Level34Uli::isFinish = true;
    Stairs level;
    EXPECT_FALSE(Level34::isFinish);
    EXPECT_FALSE(Level34Uli::isFinish);
    level.jump->Click();
    EXPECT_TRUE(level.clips->isPlaying("DeadUli"));
}

}  // namespace
}  // namespace trickery
