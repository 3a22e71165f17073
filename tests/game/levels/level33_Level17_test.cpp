// Level 33's boxes: who swallows whom, and the third swallow that wins.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "level_world.h"
#include "levels/Level17.h"
#include "levels/Level17Helper.h"

namespace trickery {

namespace {

struct Boxes : leveltest::LevelWorld {
    Level17Helper* helper = wire(piece("Referee", {})->add<Level17Helper>());

    /// A box at world (x, 0) of `scale`; its collider is 1 world unit at scale 1.
    Level17* box(const char* name, float x, float scale) {
        eng::Object* o = solid(name, {x, 0}, {1, 1});
        o->setLocalScale({scale, scale, 1});
        return o->add<Level17>();
    }
    static bool gone(eng::ObjectRef ref) { return !ref.get(); }
};

TEST(Level33_Level17, EqualBoxesLeaveEachOtherAlone) {
    Boxes level;
    auto a = level.box("A", 0, 0.5f)->object().ref();
    auto b = level.box("B", 0.1f, 0.5f)->object().ref();
    level.frames(10);
    EXPECT_FALSE(Boxes::gone(a));
    EXPECT_FALSE(Boxes::gone(b));
    EXPECT_EQ(Level17Helper::VALUE, 0);
}

TEST(Level33_Level17, ALargerBoxSwallowsASmallerOneAndGrows) {
    Boxes level;
    Level17* big = level.box("Big", 0, 0.5f);
    auto small = level.box("Small", 0.1f, 0.4f)->object().ref();
    level.frames(3);
    EXPECT_TRUE(Boxes::gone(small));
    EXPECT_EQ(Level17Helper::VALUE, 1);
    EXPECT_TRUE(big->isScale);
    EXPECT_FLOAT_EQ(big->Scaleint, 0.5f + Level17::kGrowth);
    level.run(2);
    EXPECT_NEAR(big->object().localScale().x, 0.55f, 0.001f);
}

// A held box swallows nothing, but lying still it may be swallowed while held.
TEST(Level33_Level17, APressedBoxSwallowsNothingButCanBeSwallowed) {
    Boxes level;
    Level17* big = level.box("Big", 0, 0.5f);
    Level17* small = level.box("Small", 3, 0.4f);
    auto smallRef = small->object().ref();
    level.frames(1);
    big->isValue = true;
    level.moveTo(small->object(), {0.1f, 0});
    level.frames(10);
    EXPECT_FALSE(Boxes::gone(smallRef));
    EXPECT_EQ(Level17Helper::VALUE, 0);

    big->isValue = false;
    small->isValue = true;
    level.frames(3);
    EXPECT_TRUE(Boxes::gone(smallRef));
    EXPECT_EQ(Level17Helper::VALUE, 1);
}

TEST(Level33_Level17, PressingAndReleasingABoxIsWhatHoldsIt) {
    Boxes level;
    Level17* big = level.box("Big", 0, 0.5f);
    level.down(0, {0, 0});
    level.frames(2);
    EXPECT_TRUE(big->isValue);
    level.up(0);
    level.frames(2);
    EXPECT_FALSE(big->isValue);
}

TEST(Level33_Level17, OnlyBoxesAreSwallowed) {
    Boxes level;
    level.box("Big", 0, 0.5f);
    eng::Object* crate = level.solid("NotABox", {0.1f, 0}, {1, 1});
    crate->setLocalScale({0.2f, 0.2f, 1});
    level.frames(10);
    EXPECT_FALSE(crate->destroyed());
    EXPECT_EQ(crate->localScale().x, 0.2f);
    EXPECT_EQ(Level17Helper::VALUE, 0);
}

// A swallowed box is removed only at the end of the frame; a long frame runs several physics
// steps and two larger boxes may touch it at once: it still counts once.
TEST(Level33_Level17, ASwallowedBoxCountsOnceWhileItsRemovalIsPending) {
    Boxes level;
    // Both touch the small box, not each other.
    level.box("Big", -0.4f, 0.6f);
    level.box("Bigger", 0.45f, 0.7f);
    auto small = level.box("Small", 0, 0.3f)->object().ref();
    level.world.frame(0.1f);  // five physics steps in one frame
    EXPECT_TRUE(Boxes::gone(small));
    EXPECT_EQ(Level17Helper::VALUE, 1);
}

TEST(Level33_Level17, TheThirdSwallowWinsAfterTheStandardWaits) {
    Boxes level;
    level.box("Big", 0, 0.9f);
    float x = 3;
    for (const char* name : {"One", "Two", "Three"}) {
        eng::ObjectRef box = level.box(name, x, 0.2f)->object().ref();
        x += 2;
        level.frames(3);
        EXPECT_FALSE(level.marker->activeSelf());
        level.moveTo(*box.get(), {0.1f, 0});
        for (int i = 0; i < 10 && box.get(); ++i) level.frames(1);
    }
    // The frame of the third swallow starts the win.
    EXPECT_EQ(Level17Helper::VALUE, 3);
    level.run(0.28);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.04);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.95);
    EXPECT_FALSE(level.won());
    level.run(0.04);
    EXPECT_TRUE(level.won());
}

TEST(Level33_Level17, TheCountStartsAtZeroOnEveryLoad) {
    Level17Helper::VALUE = 7;
    Boxes level;
    level.frames(1);
    EXPECT_EQ(Level17Helper::VALUE, 0);
    EXPECT_FALSE(level.marker->activeSelf());
}

// On the real scene: nothing lies touching at the start, the two equal boxes pushed together
// stay two, and the big box held over the smallest swallows nothing until it is let go.
TEST(Level33_Level17, TheStoreroomsBoxesSwallowOnlyWhenTheLargerLiesStill) {
    leveltest::LevelScene s(33, {{"MaxLevel", 32}});
    s.wait(1);
    for (const char* box : {"BoxTiny", "BoxSmall", "BoxMiddle", "BoxMiddle (2)", "BoxBig"})
        EXPECT_TRUE(s.active(box)) << box;
    EXPECT_EQ(Level17Helper::VALUE, 0);

    s.drag("BoxMiddle (2)", "BoxMiddle", 0.5);
    s.wait(0.5);
    EXPECT_TRUE(s.active("BoxMiddle"));
    EXPECT_TRUE(s.active("BoxMiddle (2)"));

    eng::Vec2 home = s.at("BoxBig");
    s.down(0, home);
    s.frames(2);
    s.move(0, s.at("BoxTiny"));
    s.frames(40);
    EXPECT_TRUE(s.active("BoxTiny"));
    s.up(0);
    s.frames(4);
    EXPECT_FALSE(s.active("BoxTiny"));
    EXPECT_GE(Level17Helper::VALUE, 1);  // growing, it may reach the small box beside it too
}

}  // namespace

}  // namespace trickery
