// Level 1, "Catch all the midges" (Level13 on each midge, Level13Helper counting the catches).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_scene.h"
#include "level_world.h"
#include "levels/Level13.h"
#include "levels/Level13Helper.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Midges : LevelWorld {
    Level13Helper* helper;
    Midges() {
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

TEST(Level01_Level13Helper, SixthCatchWinsOnceAndLaterCatchesDoNotRestart) {
    Midges level;
    for (int i = 0; i < 5; ++i) level.catchOne({0, 0});
    level.run(3);
    EXPECT_FALSE(level.marker->activeSelf());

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

TEST(Level01_Level13Helper, ValueStartsAtZeroOnEveryLevelStart) {
    Level13Helper::Value = 4;
    Midges level;
    EXPECT_EQ(Level13Helper::Value, 0);
}

TEST(Level01_Level13, CaughtMidgeGoesAfterTheFingerLifts) {
    Midges level;
    Level13* m = level.midge({0, 0});
    level.frames();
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

// On the real scene (its walls tagged "Finish" on each side): the six midges stay inside the
// playfield whatever their headings do, and over a minute they cover most of the room.
TEST(Level01_Level13, MidgesStayInsideThePlayfield) {
    leveltest::LevelScene s(1);
    std::vector<Level13*> midges;
    for (int i = 1; i <= 6; ++i) midges.push_back(&s.script<Level13>("Midge" + std::to_string(i)));
    eng::Vec2 lo = midges[0]->boxMin(), hi = midges[0]->boxMax();
    float top = s.world().camera().screenToWorld({0, 420}).y;
    float bottom = s.world().camera().screenToWorld({0, 1640}).y;
    EXPECT_GT(lo.y, bottom);
    EXPECT_LT(hi.y, top);
    eng::Vec2 seenMin{10, 10}, seenMax{-10, -10};
    for (int i = 0; i < 60 * 60; ++i) {
        s.frames();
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
    // (the walls turn them a little before the box's edge)
    const eng::Vec2 margin{0.2f * (hi.x - lo.x), 0.2f * (hi.y - lo.y)};
    EXPECT_LT(seenMin.x, lo.x + margin.x);
    EXPECT_GT(seenMax.x, hi.x - margin.x);
    EXPECT_LT(seenMin.y, lo.y + margin.y);
    EXPECT_GT(seenMax.y, hi.y - margin.y);
}

// Tapping the flying midges on the real scene: each tap catches the midge under the finger; the
// sixth wins.
TEST(Level01_Level13, TappingAllSixFlyingMidgesWins) {
    for (unsigned seed : {1u, 6u, 424242u}) {
        SCOPED_TRACE(seed);
        leveltest::LevelScene s(1, {}, seed);
        for (int caught = 0; caught < 6; ++caught) {
            EXPECT_FALSE(s.marker());
            s.wait(0.5);
            for (int i = 1; i <= 6; ++i) {
                if (!s.active("Midge" + std::to_string(i))) continue;
                s.tap("Midge" + std::to_string(i));
                break;
            }
            s.frames(2);
            EXPECT_EQ(Level13Helper::Value, caught == 5 ? Level13Helper::kDone : caught + 1);
        }
        s.wait(0.35);
        EXPECT_TRUE(s.marker());
        s.wait(1.5);
        EXPECT_TRUE(s.won());
    }
}

TEST(Level01_Level13, WallWithinTheRayTurnsTheHeading) {
    Midges level;
    level.solid("Wall", {1.5f, 0}, {0.4f, 8}, "Finish");
    Level13* m = level.midge({0, 0});
    level.frames(3);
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
