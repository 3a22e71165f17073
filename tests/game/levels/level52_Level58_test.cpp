// Level 52 on its real scene: a shake brings the morning on the next frame, once; ikjjc does the
// same; 3.9 g is not a shake.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "levels/Level58.h"

namespace trickery {
namespace {

struct Farm : leveltest::LevelScene {
    Farm() : LevelScene(52) {
        reading({0, -1, 0});
        frames(30);  // the filter settles on the phone held upright
    }
    void reading(eng::Vec3 g) { world().input().feedAcceleration(g); }
    // Runs one frame on the jolt and only feeds the rest reading after it, so the caller stands on
    // the detecting frame and the next frame already sees the phone at rest.
    void jolt(eng::Vec3 g) {
        reading(g);
        frames(1);
        reading({0, -1, 0});
    }
    // The base must be named here, because this method hides the template of the same name.
    Level58& script() { return LevelScene::script<Level58>("Farm"); }
    bool morning() { return active("Morning") && !active("Night"); }
};

TEST(Level52_Level58, FourGBringsTheMorningOnTheNextFrameAnd3Point9DoesNot) {
    struct Case {
        eng::Vec3 jolt;
        bool morning;
    };
    // Exactly 4 away from rest is enough, along x or z and in either direction.
    const Case cases[] = {
        {{0, -1, 3.9f}, false}, {{0, -1, 4}, true}, {{-3.9f, -1, 0}, false}, {{-4, -1, 0}, true}};
    for (const Case& c : cases) {
        Farm f;
        f.jolt(c.jolt);
        EXPECT_FALSE(f.morning()) << "not on the detecting frame";
        // The shake is held in Value for one frame; the following frame swaps Night for Morning.
        EXPECT_EQ(f.script().Value, c.morning ? 1 : 0) << c.jolt.x << "," << c.jolt.z;
        f.frames(1);
        EXPECT_EQ(f.morning(), c.morning) << c.jolt.x << "," << c.jolt.z;
        f.wait(3.4);
        EXPECT_EQ(f.won(), c.morning);
    }
}

TEST(Level52_Level58, ASecondShakeDoesNothing) {
    Farm f;
    f.jolt({4, -1, 0});
    f.frames(1);
    EXPECT_TRUE(f.script().isEnaible);
    f.jolt({-4, -1, 0});
    EXPECT_EQ(f.script().Value, 0) << "the detector is spent";
    f.wait(3.4);
    EXPECT_TRUE(f.won());
}

TEST(Level52_Level58, IkjjcBringsTheMorningLikeAShakeButOnlyOnce) {
    Farm f;
    f.script().ikjjc();
    EXPECT_EQ(f.script().Value, 1);
    f.frames(1);
    EXPECT_TRUE(f.morning());
    // The morning has already come, so this call leaves Value at 0 where the first one set it to
    // 1.
    f.script().ikjjc();
    EXPECT_EQ(f.script().Value, 0);
    // Brackets the marker between 1.25 and 1.35 s after the morning's frame.
    f.wait(1.25);
    EXPECT_FALSE(f.marker());
    f.wait(0.1);
    EXPECT_TRUE(f.marker());
}

}  // namespace
}  // namespace trickery
