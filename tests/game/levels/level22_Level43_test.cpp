#include <gtest/gtest.h>

#include "engine/physics.h"
#include "level_world.h"
#include "levels/Level43.h"
#include "levels/Level43Drag.h"

namespace trickery {
namespace {

// A bucket at world (0, -2) that follows the finger along x = 0 inside a band, and wins on a
// 200 px slide; the raised water sits at world y 0.5 under the same parent.
struct Well : leveltest::LevelWorld {
    eng::Object* bucket = solid("Bucket", {0, -2}, {1, 1});
    eng::Object* water = world.create("gmRos");
    Level43Drag* drag = bucket->add<Level43Drag>();
    Level43* script = wire(bucket->add<Level43>());

    Well() {
        water->setLocalPosition({0, 0.5f, 0});
        water->setActive(false);
        script->gmRos = water->ref();
        drag->valueYdown = -4;
        drag->valueYup = 1;
        frames(1);
    }
    // Pressed on the bucket, slid by (dx, dy) screen pixels in steps, held there.
    void slide(float dx, float dy) {
        eng::Vec2 at = screen({0, -2});
        pxDown(0, at);
        frames(2);
        for (int i = 1; i <= 4; ++i) {
            pxMove(0, {at.x + dx * i / 4, at.y + dy * i / 4});
            frames(2);
        }
    }
    float y() const { return bucket->localPosition().y; }
};

TEST(Level22_Level43, OnlyAVerticalSlideOfMoreThan200PxRaisesTheBucket) {
    struct Case {
        float dx, dy;
        bool raises;
    };
    const Case cases[] = {{0, -199, false}, {0, -205, true}, {0, 230, true}, {300, 0, false}};
    for (const Case& c : cases) {
        Well w;
        w.slide(c.dx, c.dy);
        EXPECT_EQ(w.script->isMove, c.raises) << c.dx << "," << c.dy;
        EXPECT_EQ(w.bucket->get<eng::BoxCollider>()->enabled(), !c.raises);
        EXPECT_FLOAT_EQ(w.bucket->localPosition().x, 0) << "the track is x = 0";
        w.up(0);
        w.run(4);
        EXPECT_EQ(w.won(), c.raises) << c.dx << "," << c.dy;
    }
}

TEST(Level22_Level43, TheBucketComesToRest100AboveTheRaisedWaterWhichShowsLate) {
    Well w;
    w.slide(0, -220);
    ASSERT_TRUE(w.script->isMove);
    w.up(0);
    w.run(0.45);
    EXPECT_FALSE(w.marker->activeSelf());
    w.run(0.1);
    EXPECT_TRUE(w.marker->activeSelf());
    w.run(0.9);
    EXPECT_FALSE(w.water->activeSelf());
    w.run(0.1);
    EXPECT_TRUE(w.water->activeSelf());
    w.run(1.9);
    EXPECT_FALSE(w.won());
    w.run(0.1);
    EXPECT_TRUE(w.won());
    EXPECT_NEAR(w.y(), 0.5f + Level43::kRestAboveRos, 0.5f);
}

TEST(Level22_Level43Drag, TheBucketFollowsOnlyWhileTheFingerIsInsideTheBand) {
    Well w;
    w.script->setEnabled(false);  // the drag alone
    eng::Vec2 at = w.screen({0, -2});
    w.pxDown(0, at);
    w.frames(2);
    w.move(0, {1.5f, -1});  // inside the band, off to the side
    w.run(1);
    EXPECT_NEAR(w.y(), -1, 0.01);
    EXPECT_FLOAT_EQ(w.bucket->position().x, 0);
    w.move(0, {0, 2});  // above valueYup: ignored
    w.run(1);
    EXPECT_NEAR(w.y(), -1, 0.01);
    w.pxDown(1, {100, 100});  // a second finger freezes it
    w.move(0, {0, 0});
    w.run(1);
    EXPECT_NEAR(w.y(), -1, 0.01);
    w.up(1);
    w.run(1);
    EXPECT_NEAR(w.y(), 0, 0.01);
    w.up(0);
    w.move(0, {0, -3});
    w.run(1);
    EXPECT_NEAR(w.y(), 0, 0.01) << "released, it stays";
}

}  // namespace
}  // namespace trickery
