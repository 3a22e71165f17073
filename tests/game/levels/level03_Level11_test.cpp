#include <gtest/gtest.h>

#include <vector>

#include "engine/animation.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level11.h"
#include "levels/Level11Chest2.h"
#include "levels/LevelFour.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

// Two chests on top of each other at the origin; items are dropped by moving them there.
struct Chests : LevelWorld {
    static constexpr eng::Vec2 kAside{2.5f, 0};
    eng::Object* chest;
    eng::Object* chest2;
    Level11* first;
    Level11Chest2* second;
    LevelFour* four;
    std::vector<eng::ObjectRef> items;

    Chests() {
        chest2 = solid("Chest2", {0, 0}, {2, 2}, "Finish");
        second = chest2->add<Level11Chest2>();
        wire(second);
        chest = solid("Chest", {0, 0}, {2, 2});
        first = chest->add<Level11>();
        first->newVal = 1.3f;
        four = chest->add<LevelFour>();
        four->setEnabled(false);
        second->l = eng::ComponentRef<Level11>(first);
        for (int i = 0; i < 7; ++i) {
            eng::Object* item = solid("Item", {-2.2f, 4.0f - i}, {0.5f, 0.5f}, "Player");
            item->add<eng::Animation>();
            items.push_back(item->ref());
        }
        frames(2);
    }
    void drop(int i, eng::Vec2 at = {0, 0}) {
        moveTo(*items[i].get(), at);
        frames(2);
    }
    bool gone(int i) const { return !items[i]; }
};

TEST(Level03_Level11, FirstChestTakesThreeItemsThenTheFourthStays) {
    Chests level;
    for (int i = 0; i < 3; ++i) level.drop(i);
    level.run(0.4);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(level.gone(i)) << i;
    EXPECT_EQ(Level11Chest2::Value, 3);
    EXPECT_TRUE(level.four->enabled());
    EXPECT_TRUE(Level11Chest2::isChest);

    level.drop(3);
    level.run(1);
    EXPECT_FALSE(level.gone(3));
    EXPECT_EQ(Level11Chest2::Value, 3);
}

TEST(Level03_Level11, ChestStaysPutUntilFull) {
    Chests level;
    level.drop(0);
    level.frames();
    EXPECT_FALSE(level.four->enabled());
}

TEST(Level03_Level11Chest2, IgnoresItemsUntilTheFirstChestHasMovedFarEnough) {
    Chests level;
    for (int i = 0; i < 3; ++i) level.drop(i);
    level.run(0.4);
    // Moved, but less than newVal: the second chest still takes nothing.
    level.moveTo(*level.chest, {1.2f, 0});
    level.frames(2);
    level.drop(3, {-0.5f, 0});
    level.run(0.5);
    EXPECT_FALSE(level.gone(3));
    EXPECT_FALSE(level.first->b);

    level.moveTo(*level.chest, Chests::kAside);
    level.frames(2);
    EXPECT_TRUE(level.first->b);
    // The item already lying there does not count; a new drop does.
    EXPECT_FALSE(level.gone(3));
    level.drop(4, {-0.5f, 0});
    level.run(0.4);
    EXPECT_TRUE(level.gone(4));
    EXPECT_EQ(Level11Chest2::Value, 4);
}

TEST(Level03_Level11Chest2, SixthItemWinsAndMovingTheChestBackKeepsTheSecondOpen) {
    Chests level;
    for (int i = 0; i < 3; ++i) level.drop(i);
    level.run(0.4);
    level.moveTo(*level.chest, Chests::kAside);
    level.frames(2);
    level.moveTo(*level.chest, {0.3f, 0});  // back over most of the second chest
    level.frames(2);
    EXPECT_TRUE(level.first->b);
    EXPECT_TRUE(Level11Chest2::isChest);
    for (int i = 3; i < 5; ++i) level.drop(i, {-0.8f, 0});
    level.run(0.4);
    EXPECT_EQ(Level11Chest2::Value, 5);
    EXPECT_FALSE(level.marker->activeSelf());
    level.drop(5, {-0.8f, 0});
    EXPECT_EQ(Level11Chest2::Value, Level11Chest2::kDone);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.6);
    EXPECT_TRUE(level.won());
    // A seventh item still goes in; the count stays past six, so nothing starts again.
    level.drop(6, {-0.8f, 0});
    EXPECT_EQ(Level11Chest2::Value, Level11Chest2::kDone + 1);
}

TEST(Level03_Level11Chest2, StaticsResetWhenTheLevelStarts) {
    Level11Chest2::Value = 7;
    Level11Chest2::isChest = true;
    Chests level;
    EXPECT_EQ(Level11Chest2::Value, 0);
    EXPECT_FALSE(Level11Chest2::isChest);
}

// The hint says two fingers: the full chest follows the first finger with a second one down.
TEST(Level03_Level11, FullChestFollowsWithTwoFingersDown) {
    Chests level;
    for (int i = 0; i < 3; ++i) level.drop(i);
    level.run(0.4);
    level.down(0, {0, 0});
    level.frames(2);
    level.down(1, {-2, 3});
    level.frames(2);
    level.move(0, {2, 0});
    level.move(1, {-1, 3});
    level.run(1);
    EXPECT_GT(level.chest->position().x, 1.8f);
    EXPECT_TRUE(level.first->b);
}

}  // namespace
}  // namespace trickery

// On the real scene: three items into the chest, the full chest moved aside with two fingers,
// three more into the chest beneath.
namespace trickery {
namespace {

void dropIn(leveltest::LevelScene& s, const char* item, const char* chest) {
    s.drag(item, s.at(chest) + eng::Vec2{0, -20}, 0.5);
    s.frames(30);
}

TEST(Level03_Level11, ThreeItemsFillTheChestAndThreeMoreUnderItWin) {
    leveltest::LevelScene s(3, {{"MaxLevel", 2}});
    for (const char* item : {"Sock", "Book", "Apple"}) dropIn(s, item, "Chest");
    s.wait(0.5);
    EXPECT_FALSE(s.active("Sock"));
    EXPECT_FALSE(s.active("Apple"));
    EXPECT_TRUE(s.active("ChestClosedArt"));
    // one finger on the chest, a second above it, both to the right
    const eng::Vec2 chest = s.at("Chest");
    s.down(0, chest);
    s.frames(2);
    s.down(1, chest + eng::Vec2{-240, -450});
    s.frames(3);
    s.move(0, chest + eng::Vec2{160, 0});
    s.move(1, chest + eng::Vec2{-80, -450});
    s.frames(10);
    s.move(0, chest + eng::Vec2{360, 0});
    s.move(1, chest + eng::Vec2{120, -450});
    s.frames(40);
    s.up(0);
    s.up(1);
    s.frames(3);
    EXPECT_GT(s.at("Chest").x, chest.x + 300);
    for (const char* item : {"Teddy", "Cup"}) dropIn(s, item, "Chest2");
    EXPECT_FALSE(s.marker());
    dropIn(s, "Ball", "Chest2");
    EXPECT_TRUE(s.marker());
    s.wait(1.6);
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
