/*
 * Grows a bottle with a two-finger spread and checks what happens on each side of the switch size.
 * The fixture builds the empty bottle, an inactive bottle with the ship under a shelf, and a stern
 * collider for the full-size bottle to reach. The tests feed touches in pixels, step frames, then
 * read the scale, the active states and two static flags. Those flags outlive a single test, so
 * each new level has to reset them.
 */
#include "levels/Level6.h"

#include <gtest/gtest.h>

#include "levels/Level6Helper.h"
#include "level_world.h"

namespace trickery {
namespace {

// The bottle lies at the origin, small; the ship's stern is where the full-size bottle's neck
// reaches (world units; a scale of 0.3 makes the bottle 2.4 x 1 units).
struct ShipInBottle : leveltest::LevelWorld {
    eng::Object* battle = piece("Battle", {});
    eng::Object* bottle;
    eng::Object* shelf = piece("Shelf", {0, 2});
    eng::Object* withShip = world.create("BottleWithShip", shelf);
    Level6* grow;
    Level6Helper* ship;

    ShipInBottle() {
        bottle = world.create("Bottle", battle);
        bottle->setLocalScale({0.14f, 0.14f, 1});
        // At a scale of 0.3 the left edge is at x = -1.2, inside the stern's span of -1.35 to
        // -1.15; at 0.14 it is only at -0.56, well clear of it.
        bottle->add<eng::BoxCollider>()->size = {8, 10.0f / 3};
        grow = bottle->add<Level6>();
        withShip->setActive(false);
        eng::Object* stern = piece("Stern", {-1.25f, 0});
        box(stern, {0.2f, 0.4f});
        ship = wire(stern->add<Level6Helper>());
        ship->Battle = battle->ref();
        ship->BattleBot = withShip->ref();
        Level6Helper::IsFinish = Level6Helper::IsWin = true;  // left over from an earlier run
        // The flags are set to true before this first frame, so finding them false afterwards
        // proves a reset and not just their default.
        frames(1);
    }
    float scale() const { return bottle->localScale().x; }
    // Two fingers on the bottle 100 px apart, then 301 px apart (a spread of just over 200).
    void spreadUntil(float reached) {
        pxDown(0, {440, 960});
        pxDown(1, {540, 960});
        frames(2);
        pxMove(1, {741, 960});
        // The cap of 600 frames ends the loop if the bottle stops growing short of the size.
        for (int i = 0; i < 600 && scale() < reached; ++i) frames(1);
        pxMove(1, {540, 960});  // back together: the gesture no longer holds
        frames(2);
    }
    // spreadUntil() leaves both fingers down, so a test that needs the touch to end calls this
    // afterwards.
    void release() {
        up(0);
        up(1);
        frames(2);
    }
};

TEST(Level6, StartsWithTheFlagsOfANewRun) {
    ShipInBottle level;
    EXPECT_FALSE(Level6Helper::IsFinish);
    EXPECT_FALSE(Level6Helper::IsWin);
}

TEST(Level6, SpreadStoppedBeforeTheSwitchLeavesTheBottleAtThatSize) {
    ShipInBottle level;
    level.spreadUntil(0.15f);
    float stopped = level.scale();
    // Growth goes on frame by frame and may overshoot 0.15, so this makes sure that the bottle is
    // still on the near side of the switch.
    ASSERT_LT(stopped, Level6::kSwitchScale);
    level.release();
    level.run(3);
    EXPECT_FLOAT_EQ(level.scale(), stopped);
    EXPECT_FALSE(Level6Helper::IsFinish);
    EXPECT_FALSE(level.withShip->activeSelf());
    EXPECT_FALSE(level.won());
}

TEST(Level6, SpreadPastTheSwitchFinishesAloneAndLetsTheShipIn) {
    ShipInBottle level;
    level.spreadUntil(Level6::kSwitchScale + 0.001f);
    level.release();
    EXPECT_TRUE(level.battle->activeSelf()) << "the ship waits for the full-size bottle";
    level.run(1.5);
    EXPECT_NEAR(level.scale(), Level6::kFullScale, 1e-5);
    EXPECT_TRUE(Level6Helper::IsFinish);
    EXPECT_TRUE(Level6Helper::IsWin);
    EXPECT_FALSE(level.battle->activeSelf());
    EXPECT_TRUE(level.withShip->activeSelf());
    level.run(2.5);
    EXPECT_TRUE(level.won());
    EXPECT_TRUE(level.marker->activeSelf());
}

TEST(Level6, PinchingInOrOneFingerNeverGrowsTheBottle) {
    ShipInBottle level;
    level.pxDown(0, {470, 960});
    level.pxDown(1, {610, 960});
    level.frames(2);
    // Both touches must be counted before the fingers move, or the pinch would prove nothing.
    ASSERT_EQ(level.grow->value(), 2);
    // The gap shrinks from 140 to 20 px.
    level.pxMove(0, {530, 960});
    level.pxMove(1, {550, 960});
    level.frames(30);
    EXPECT_FLOAT_EQ(level.scale(), 0.14f);
    level.up(1);
    level.frames(2);
    ASSERT_EQ(level.grow->value(), 1);
    level.pxMove(0, {1000, 960});
    level.frames(30);
    EXPECT_FLOAT_EQ(level.scale(), 0.14f);
}

TEST(Level6, TheBottleWithTheShipTakesTheEmptyBottlesPlaceThenGlidesToItsRest) {
    ShipInBottle level;
    // Calls the step directly, without a spread, so only the swap and the glide are tested.
    level.grow->cds();
    level.frames(3);
    ASSERT_TRUE(level.withShip->activeSelf());
    level.run(3);
    // kRest is compared with the local position, which is relative to the shelf at (0, 2).
    eng::Vec3 rest = level.withShip->localPosition();
    EXPECT_NEAR(rest.x, Level6Helper::kRest.x, 1e-3);
    EXPECT_NEAR(rest.y, Level6Helper::kRest.y, 1e-3);
}

}  // namespace
}  // namespace trickery
