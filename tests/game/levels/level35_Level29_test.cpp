// Level 35's glasses: the item is pulled up out of its glass, and the answer glass wins.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "level_world.h"
#include "levels/Level29.h"
#include "levels/Level29Drag.h"
#include "levels/Level29Helper.h"

namespace trickery {

namespace {

struct Glasses : leveltest::LevelWorld {
    eng::Object* zone = solid("GlassZone", {0, 0}, {1, 2}, "Finish");
    eng::Object* item = solid("Stone", {0, -0.5f}, {0.5f, 0.5f});
    eng::Object* inside = piece("gm1", {});
    eng::Object* outside = piece("gm2", {});
    eng::Object* answer = solid("AnswerGlass", {2, 0}, {1, 2});
    Level29Drag* drag = item->add<Level29Drag>();
    Level29* level29 = item->add<Level29>();
    Level29Helper* helper = wire(answer->add<Level29Helper>());

    Glasses() {
        outside->setActive(false);
        drag->valueY = -0.6f;
        level29->gm1 = inside->ref();
        level29->gm2 = outside->ref();
        frames(2);
    }
    /// Presses the item and moves the finger to world `to` over 30 frames.
    void pull(eng::Vec2 to) {
        eng::Vec2 from = item->position().xy();
        down(0, from);
        frames(1);
        for (int i = 1; i <= 30; ++i) {
            move(0, from + (to - from) * (i / 30.0f));
            frames(1);
        }
        frames(10);
    }
};

TEST(Level35_Level29, TheItemFollowsTheFingersHeightOnly) {
    Glasses level;
    level.pull({1.5f, 0.5f});
    EXPECT_FLOAT_EQ(level.item->position().x, 0);
    EXPECT_NEAR(level.item->position().y, 0.5f, 0.01f);
    EXPECT_TRUE(level.drag->enabled());  // still inside the zone
    EXPECT_TRUE(level.inside->activeSelf());
}

TEST(Level35_Level29, AFingerBelowValueYMovesNothing) {
    Glasses level;
    level.pull({0, -2});
    EXPECT_GT(level.item->position().y, -0.6f);
}

TEST(Level35_Level29, LeavingTheGlassEndsTheDragAndSwapsThePictures) {
    Glasses level;
    level.pull({0, 2.5f});
    EXPECT_FALSE(level.drag->enabled());
    EXPECT_FALSE(level.inside->activeSelf());
    EXPECT_TRUE(level.outside->activeSelf());
    float y = level.item->position().y;
    level.move(0, {0, -0.5f});  // the finger still down: nothing follows any more
    level.frames(10);
    EXPECT_FLOAT_EQ(level.item->position().y, y);
    EXPECT_FALSE(level.won());
}

TEST(Level35_Level29, TheAnswerGlassWinsWithOrWithoutThePull) {
    for (bool pulled : {false, true}) {
        Glasses level;
        if (pulled) level.pull({0, 2.5f});
        level.up(0);
        level.frames(1);
        level.down(0, {2, 0});
        level.frames(2);
        level.up(0);
        level.run(0.25);
        EXPECT_FALSE(level.marker->activeSelf()) << pulled;
        level.run(2.1);
        EXPECT_TRUE(level.won()) << pulled;
    }
}

// On the real scene: the stone in front of the middle glass takes the press (not the glass),
// can be pulled clear of its glass within the screen, and the left glass is the answer.
TEST(Level35_Level29, TheRealStoneComesOutAndTheLeftGlassWins) {
    leveltest::LevelScene s(35, {{"MaxLevel", 34}});
    eng::Vec2 stone = s.at("Stone");
    s.drag(stone, stone + eng::Vec2{0, -480}, 0.8);
    s.frames(5);
    EXPECT_FALSE(s.active("gm1"));
    EXPECT_TRUE(s.active("gm2"));
    EXPECT_FALSE(s.obj("Stone").get<Level29Drag>()->enabled());
    s.tap("GlassMiddle");
    s.tap("GlassRight");
    s.wait(3);
    EXPECT_FALSE(s.marker());
    s.tap("GlassLeft");
    s.wait(2.4);
    EXPECT_TRUE(s.won());
}

}  // namespace

}  // namespace trickery
