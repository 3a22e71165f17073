/*
 * Checks how caught midges are counted towards a single win and how they fly. Each midge refers to
 * its world's helper, and a press on it raises the static Value; the sixth catch starts the win.
 * Value outlives a world, so the tests rely on the helper's start setting it back to zero.
 */
#include "levels/Level13.h"

#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level13Helper.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Midges : LevelWorld {
    Level13Helper* helper;
    Midges() {
        // The helper gets its first frame before any midge exists, since midge() hands each one a
        // reference to it.
        helper = world.create("Helper")->add<Level13Helper>();
        wire(helper);
        frames();
    }
    Level13* midge(eng::Vec2 at) {
        auto* m = solid("Midge", at, {0.7f, 0.7f})->add<Level13>();
        m->lvl = eng::ComponentRef<Level13Helper>(helper);
        return m;
    }
    void catchOne(eng::Vec2 at) {
        Level13* m = midge(at);
        frames();
        m->PressDown();
    }
};

TEST(Level13Helper, SixthCatchWinsOnceAndLaterCatchesDoNotRestart) {
    Midges level;
    for (int i = 0; i < 5; ++i) level.catchOne({0, 0});
    level.run(3);
    EXPECT_FALSE(level.marker->activeSelf());

    // Five catches leave the count one short, so three seconds pass without a marker; this sixth
    // brings Value to kDone.
    level.catchOne({0, 0});
    level.frames();
    EXPECT_EQ(Level13Helper::Value, Level13Helper::kDone);
    level.run(0.35);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.5);
    ASSERT_TRUE(level.won());

    // Put the level back as it was before the win: a seventh catch must not win again.
    level.winPanel->setActive(false);
    level.gamePanel->setActive(true);
    level.catchOne({0, 0});
    level.run(3);
    EXPECT_FALSE(level.won());
    EXPECT_EQ(Level13Helper::Value, Level13Helper::kDone + 1);
}

TEST(Level13Helper, ValueStartsAtZeroOnEveryLevelStart) {
    // The stale 4 must be written before the world is built: Midges runs a frame in its
    // constructor, and Value is cleared there.
    Level13Helper::Value = 4;
    Midges level;
    EXPECT_EQ(Level13Helper::Value, 0);
}

TEST(Level13, CaughtMidgeGoesAfterTheFingerLifts) {
    Midges level;
    Level13* m = level.midge({0, 0});
    level.frames();
    // The object is gone soon after the finger lifts, so from then on only ref may be asked; m
    // would dangle.
    eng::ObjectRef ref(&m->object());
    eng::Vec2 at = m->object().position().xy();
    level.down(0, at);
    level.frames(2);
    EXPECT_EQ(Level13Helper::Value, 1);
    EXPECT_TRUE(ref);  // still there, unseen, under the finger
    level.up(0);
    level.frames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Level13Helper::Value, 1);
}

// A wall tagged "Finish" on each side, as in the scene; the midges must stay inside the
// playfield whatever their headings do.
TEST(Level13, MidgesStayInsideThePlayfield) {
    Midges level;
    level.solid("WallLeft", {-3.6f, 0}, {1.6f, 8}, "Finish");
    level.solid("WallRight", {3.6f, 0}, {1.6f, 8}, "Finish");
    std::vector<Level13*> midges;
    const eng::Vec2 starts[] = {{-2.3f, 2.2f}, {2.3f, -3}, {0, 0}, {-2, -3}, {2, 2}, {0, 2.3f}};
    for (eng::Vec2 s : starts) midges.push_back(level.midge(s));
    level.frames();
    eng::Vec2 lo = midges[0]->boxMin(), hi = midges[0]->boxMax();
    float top = level.world.camera().screenToWorld({0, 420}).y;
    float bottom = level.world.camera().screenToWorld({0, 1640}).y;
    EXPECT_GT(lo.y, bottom);
    EXPECT_LT(hi.y, top);
    // Starting outside the room and the wrong way round lets the first position replace both ends.
    eng::Vec2 seenMin{10, 10}, seenMax{-10, -10};
    for (int i = 0; i < 60 * 30; ++i) {
        level.frames();
        for (Level13* m : midges) {
            eng::Vec2 p = m->object().position().xy();
            ASSERT_GE(p.x, lo.x - 1e-4f);
            ASSERT_LE(p.x, hi.x + 1e-4f);
            ASSERT_GE(p.y, lo.y - 1e-4f);
            ASSERT_LE(p.y, hi.y + 1e-4f);
            seenMin = {std::min(seenMin.x, p.x), std::min(seenMin.y, p.y)};
            seenMax = {std::max(seenMax.x, p.x), std::max(seenMax.y, p.y)};
        }
    }
    // They fly about: over half a minute they cover most of the room.
    EXPECT_LT(seenMin.x, lo.x + 0.5f);
    EXPECT_GT(seenMax.x, hi.x - 0.5f);
    EXPECT_LT(seenMin.y, lo.y + 0.5f);
    EXPECT_GT(seenMax.y, hi.y - 0.5f);
}

TEST(Level13, WallWithinTheRayTurnsTheHeading) {
    Midges level;
    level.solid("Wall", {1.5f, 0}, {0.4f, 8}, "Finish");
    Level13* m = level.midge({0, 0});
    level.frames(3);
    // A known heading towards the wall at x = 1.5 replaces the one it flew with, so a single
    // update() must turn (0.8, 0.5) into (-0.8, -0.5): both parts flip, though the wall stands on
    // one side only.
    m->value = 0.8f;
    m->valueY = 0.5f;
    m->update();
    EXPECT_FLOAT_EQ(m->value, -0.8f);
    EXPECT_FLOAT_EQ(m->valueY, -0.5f);
    m->update();  // heading away now: the ray misses
    EXPECT_FLOAT_EQ(m->value, -0.8f);
}

}  // namespace
}  // namespace trickery
