#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level41.h"

namespace trickery {
namespace {

struct Plates : leveltest::LevelWorld {
    eng::Object* plates = piece("Plates", {0, 0});
    Level41* script = wire(plates->add<Level41>());

    explicit Plates(eng::Vec3 still = {0, -1, 0}) {
        world.input().feedAcceleration(still);
        frames(1);
    }
    void reading(eng::Vec3 g) {
        world.input().feedAcceleration(g);
        frames(1);
    }
};

TEST(Level21_Level41, AJoltOfFourGBreaksThePlatesAndOneOf3Point9DoesNot) {
    struct Case {
        eng::Vec3 jolt;
        bool breaks;
    };
    const Case cases[] = {{{3.9f, -1, 0}, false},
                          {{4, -1, 0}, true},
                          {{0, -1, -3.9f}, false},
                          {{0, 3, 0}, true},  // 4 g away along y
                          {{3, -4, 0}, true}};
    for (const Case& c : cases) {
        Plates p;
        p.reading(c.jolt);
        EXPECT_EQ(p.script->Value, c.breaks ? 1 : 0) << c.jolt.x << "," << c.jolt.y;
        p.reading({0, -1, 0});
        p.run(3);
        EXPECT_EQ(p.won(), c.breaks) << c.jolt.x << "," << c.jolt.y << "," << c.jolt.z;
    }
}

TEST(Level21_Level41, APhoneLyingStillInAnyPositionNeverBreaksThem) {
    for (eng::Vec3 still :
         {eng::Vec3{0, 0, -1}, eng::Vec3{0, 1, 0}, eng::Vec3{1, 0, 0}, eng::Vec3{0, 0, 1}}) {
        Plates p(still);
        p.run(3);
        EXPECT_EQ(p.script->Value, 0);
        EXPECT_FALSE(p.won());
    }
}

TEST(Level21_Level41, TheWinStartsOnTheFrameAfterTheShakeAndASecondShakeDoesNothing) {
    Plates p;
    p.reading({4, -1, 0});
    EXPECT_EQ(p.script->Value, 1) << "detected";
    EXPECT_FALSE(p.script->isEnaible) << "the win is not started on the detecting frame";
    p.reading({0, -1, 0});
    EXPECT_EQ(p.script->Value, 0);
    EXPECT_TRUE(p.script->isEnaible);
    // clips 0.5 s + 0.5 s, then the marker; the panel 1.5 s later
    p.run(0.95);
    EXPECT_FALSE(p.marker->activeSelf());
    p.run(0.1);
    EXPECT_TRUE(p.marker->activeSelf());
    p.reading({-4, -1, 0});
    EXPECT_EQ(p.script->Value, 0) << "spent";
    p.run(1.35);
    EXPECT_FALSE(p.won());
    p.run(0.1);
    EXPECT_TRUE(p.won());
}

TEST(Level21_Level41, IkjjcBreaksThemLikeAShakeButOnlyOnce) {
    Plates p;
    p.script->ikjjc();
    EXPECT_EQ(p.script->Value, 1);
    p.frames(1);
    EXPECT_TRUE(p.script->isEnaible);
    p.script->ikjjc();
    EXPECT_EQ(p.script->Value, 0);
    p.run(2.6);
    EXPECT_TRUE(p.won());
}

}  // namespace
}  // namespace trickery
