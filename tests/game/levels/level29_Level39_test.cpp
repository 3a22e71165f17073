// Level 29's coins: the first touch of a target counts a coin once and sends it to its resting
// place; the second placed coin wins.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "level_world.h"
#include "levels/Level39.h"
#include "levels/Level39Helper.h"

namespace trickery {
namespace {

// Two targets tagged Finish, one object with another tag, and two coins whose resting places match
// the target on their own side. The count lives in a static of the helper, shared by all worlds,
// so tests read it without an instance.
struct Coins : leveltest::LevelWorld {
    eng::Object* holder = piece("Triangle", {});
    Level39Helper* helper = wire(holder->add<Level39Helper>());
    eng::Object* spotLeft = solid("SpotLeft", {-1, 1}, {0.3f, 0.3f}, "Finish");
    eng::Object* spotRight = solid("SpotRight", {1, 1}, {0.3f, 0.3f}, "Finish");
    eng::Object* other = solid("Other", {0, -2}, {0.3f, 0.3f}, "Player");
    eng::Object* left = coin("CoinLeft", {-1, -1}, {-1, 1});
    eng::Object* right = coin("CoinRight", {1, -1}, {1, 1});

    Coins() { frames(1); }
    // Sets the resting place before any frame runs; the coin starts at one point and must end at
    // the other.
    eng::Object* coin(const char* name, eng::Vec2 at, eng::Vec2 rest) {
        eng::Object* c = solid(name, at, {0.5f, 0.5f});
        auto* piece = c->add<Level39>();
        piece->Xpos = rest.x;
        piece->Ypos = rest.y;
        return c;
    }
    // Three frames give the physics time to report the touch and the coin time to react.
    void put(eng::Object* c, eng::Vec2 at) {
        moveTo(*c, at);
        frames(3);
    }
    bool placed(eng::Object* c) const { return c->get<Level39>()->isValue; }
};

TEST(Level29_Level39, OnlyATargetCountsAndACoinCountsOnce) {
    Coins level;
    level.put(level.left, {0, -2});  // an object that is no target
    EXPECT_FALSE(level.placed(level.left));
    EXPECT_EQ(Level39Helper::Val, 0);

    // Slightly off the target's centre, because a touch is enough; exact placement is not needed.
    level.put(level.left, {-0.9f, 0.9f});
    EXPECT_TRUE(level.placed(level.left));
    EXPECT_EQ(Level39Helper::Val, 1);
    // With its collider off, the placed coin can touch nothing more, which is what keeps it from
    // counting twice.
    EXPECT_FALSE(level.left->get<eng::BoxCollider>()->enabled());
    level.put(level.left, {1, 1});  // carried across the other target: no second count
    level.put(level.left, {-1, 1});
    EXPECT_EQ(Level39Helper::Val, 1);
    level.run(3);
    EXPECT_FALSE(level.marker->activeSelf());
    EXPECT_FALSE(level.won());
}

// The coin touches near (-0.8, 1.1) but rests at (1, 1), so it must cross to its own place instead
// of snapping to the target it hit.
TEST(Level29_Level39, APlacedCoinGlidesToItsRestingPlaceWhereverItTouched) {
    Coins level;
    level.put(level.right, {-0.8f, 1.1f});  // the right coin on the left target
    level.run(3);
    EXPECT_NEAR(level.right->localPosition().x, 1, 0.01f);
    EXPECT_NEAR(level.right->localPosition().y, 1, 0.01f);
}

TEST(Level29_Level39, TheSecondCoinWinsWithTheMarker0Point3SLater) {
    Coins level;
    level.put(level.left, {-1, 1});
    level.put(level.right, {1, 1});
    // The counter already holds kSpent once the second coin is placed, before the marker shows.
    EXPECT_EQ(Level39Helper::Val, Level39Helper::kSpent);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.3);
    EXPECT_TRUE(level.marker->activeSelf());
    // The win falls between 1.7 s and 1.9 s after the second coin was placed.
    level.run(1.4);
    EXPECT_FALSE(level.won());
    level.run(0.2);
    EXPECT_TRUE(level.won());
}

// The count is left at 1 as if by an earlier play. Were it not reset on start, the single coin
// placed here would be the second and win.
TEST(Level29_Level39, AReplayedLevelCountsFromZero) {
    Level39Helper::Val = 1;
    Coins level;
    level.put(level.left, {-1, 1});
    level.run(3);
    EXPECT_FALSE(level.won());
}

}  // namespace
}  // namespace trickery
