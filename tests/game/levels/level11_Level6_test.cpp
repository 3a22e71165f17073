// Level 11, "This ship should be in a bottle" (Level6, Level6Helper): two fingers spread on the
// small bottle grow it; past the switch size it finishes alone, the ship goes in, and the bottle
// with the ship settles on the beach.
#include <gtest/gtest.h>

#include "level_scene.h"
#include "levels/Level6.h"
#include "levels/Level6Helper.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

struct ShipInBottle {
    LevelScene s{11, {{"MaxLevel", 10}}};
    eng::Vec2 centre = s.at("Bottle");

    float scale() { return s.obj("Bottle").localScale().x; }
    Level6& grow() { return s.script<Level6>("Bottle"); }
    // Two fingers on the bottle 100 px apart, then 301 px apart (a spread of just over 200),
    // held until the scale has reached `reached`, then brought back together.
    void spreadUntil(float reached) {
        s.down(0, centre + eng::Vec2{-50, 0});
        s.down(1, centre + eng::Vec2{50, 0});
        s.frames(2);
        s.move(1, centre + eng::Vec2{251, 0});
        for (int i = 0; i < 600 && scale() < reached; ++i) s.frames();
        s.move(1, centre + eng::Vec2{50, 0});  // back together: the gesture no longer holds
        s.frames(2);
    }
    void release() {
        s.up(0);
        s.up(1);
        s.frames(2);
    }
};

TEST(Level11_Level6, StartsWithTheFlagsOfANewRun) {
    Level6Helper::IsFinish = Level6Helper::IsWin = true;  // left over from an earlier run
    ShipInBottle level;
    EXPECT_FALSE(Level6Helper::IsFinish);
    EXPECT_FALSE(Level6Helper::IsWin);
    EXPECT_FALSE(level.s.active("BottleWithShip"));
}

TEST(Level11_Level6, ASpreadStoppedBeforeTheSwitchLeavesTheBottleAtThatSize) {
    ShipInBottle level;
    level.spreadUntil(0.15f);
    const float stopped = level.scale();
    ASSERT_LT(stopped, Level6::kSwitchScale);
    level.release();
    level.s.wait(3);
    EXPECT_FLOAT_EQ(level.scale(), stopped);
    EXPECT_FALSE(Level6Helper::IsFinish);
    EXPECT_FALSE(level.s.active("BottleWithShip"));
    EXPECT_FALSE(level.s.won());
}

TEST(Level11_Level6, ASpreadPastTheSwitchFinishesAloneAndLetsTheShipIn) {
    ShipInBottle level;
    level.spreadUntil(Level6::kSwitchScale + 0.001f);
    level.release();
    EXPECT_TRUE(level.s.active("Battle")) << "the ship waits for the full-size bottle";
    level.s.wait(1.5);
    EXPECT_NEAR(level.scale(), Level6::kFullScale, 1e-5);
    EXPECT_TRUE(Level6Helper::IsFinish);
    EXPECT_TRUE(Level6Helper::IsWin);
    EXPECT_FALSE(level.s.active("Battle"));
    EXPECT_TRUE(level.s.active("BottleWithShip"));
    level.s.wait(2.5);
    EXPECT_TRUE(level.s.won());
    EXPECT_TRUE(level.s.marker());
    level.s.nextLevel();
    EXPECT_EQ(level.s.world().prefs().getInt("MaxLevel"), 11);
}

TEST(Level11_Level6, PinchingInOrOneFingerNeverGrowsTheBottle) {
    ShipInBottle level;
    const float start = level.scale();
    level.s.down(0, level.centre + eng::Vec2{-70, 0});
    level.s.down(1, level.centre + eng::Vec2{70, 0});
    level.s.frames(2);
    ASSERT_EQ(level.grow().value(), 2);
    level.s.move(0, level.centre + eng::Vec2{-10, 0});
    level.s.move(1, level.centre + eng::Vec2{10, 0});
    level.s.frames(30);
    EXPECT_FLOAT_EQ(level.scale(), start);
    level.s.up(1);
    level.s.frames(2);
    ASSERT_EQ(level.grow().value(), 1);
    level.s.move(0, level.centre + eng::Vec2{460, 0});
    level.s.frames(30);
    EXPECT_FLOAT_EQ(level.scale(), start);
}

// The bottle with the ship takes the empty bottle's place, then glides to its rest: on the
// beach, wholly inside the playfield and below the sky with its sun.
TEST(Level11_Level6, TheBottleWithTheShipSettlesOnTheBeachInSight) {
    ShipInBottle level;
    level.grow().cds();
    level.s.frames(3);
    ASSERT_TRUE(level.s.active("BottleWithShip"));
    level.s.wait(2.2);  // settled, and the win panel not yet over it
    ASSERT_FALSE(level.s.won());
    const eng::Vec3 rest = level.s.obj("BottleWithShip").localPosition();
    EXPECT_NEAR(rest.x, Level6Helper::kRest.x, 0.05);
    EXPECT_NEAR(rest.y, Level6Helper::kRest.y, 0.05);

    const eng::Object& bottle = level.s.obj("BottleWithShip");
    const eng::Vec2 half = bottle.rect()->size * 0.5f, at = level.s.at("BottleWithShip");
    ASSERT_TRUE(bottle.screenPointInRect(at + half * 0.98f));
    EXPECT_GE(at.x - half.x, 0);
    EXPECT_LE(at.x + half.x, 1080);
    EXPECT_GE(at.y - half.y, 880) << "below the horizon: the sky and the sun end at y 880";
    EXPECT_LE(at.y + half.y, 1640) << "above the bottom bar";
}

}  // namespace
}  // namespace trickery
