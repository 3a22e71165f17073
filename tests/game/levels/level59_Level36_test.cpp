// Level 59's tape and items: only a stretched tape takes items, each counts once, and the fifth
// one wins. An item already lying on the tape counts the moment the tape is stretched.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "level_world.h"
#include "levels/Level36.h"
#include "levels/Level36Helper.h"

namespace trickery {
namespace {

// The tape lies at the origin, 2.4 x 0.6 world units once stretched (scale units of 0.01).
struct Checkout : leveltest::LevelWorld {
    eng::Object* tape = tapeAt({0, 0});
    Level36* script = wire(tape->add<Level36>());
    std::vector<eng::Object*> items;

    Checkout() {
        for (int i = 0; i < Level36::kItems; ++i) {
            eng::Object* item = solid("Item", {-2.0f + i, 3}, {0.4f, 0.4f});
            item->add<Level36Helper>()->target = i + 1;
            items.push_back(item);
        }
        frames(1);
    }
    eng::Object* tapeAt(eng::Vec2 at) {
        eng::Object* t = solid("Tape", at, {0.024f, 0.006f}, "Finish");
        t->setLocalScale({90, 100, 1});
        return t;
    }
    /// Two fingers pressed on the tape 200 px apart (beside an item in the middle) and spread
    /// `px` pixels further apart.
    void spread(float px) {
        eng::Vec2 c = screen({0, 0});
        pxDown(0, c - eng::Vec2{100, 0});
        pxDown(1, c + eng::Vec2{100, 0});
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            pxMove(0, c - eng::Vec2{100 + px / 20 * i, 0});
            pxMove(1, c + eng::Vec2{100 + px / 20 * i, 0});
            frames(1);
        }
        frames(8);  // held apart a moment, as a player does
        up(0);
        up(1);
        frames(1);
    }
    void drop(eng::Object* item, eng::Vec2 at) {
        moveTo(*item, at);
        frames(3);
    }
    bool counted(eng::Object* item) const { return item->get<Level36Helper>()->isMove(); }
};

TEST(Level59_Level36, ASpreadOfMoreThan200PixelsStretchesTheTapeToFullSizeByItself) {
    Checkout short_;
    short_.spread(180);
    EXPECT_FALSE(Level36::IsFinish);

    Checkout level;
    level.spread(240);
    EXPECT_TRUE(Level36::IsFinish);
    level.run(2);
    EXPECT_NEAR(level.tape->localScale().x, Level36::kFullScale.x, 0.5f);
    EXPECT_NEAR(level.tape->localScale().y, Level36::kFullScale.y, 0.5f);
}

TEST(Level59_Level36, ItemsOnTheShortTapeDoNotCountButDoOnceItIsStretched) {
    Checkout level;
    level.drop(level.items[0], {0, 0});
    level.run(1);
    EXPECT_FALSE(level.counted(level.items[0]));
    EXPECT_EQ(Level36::MainValue, 5);

    level.spread(240);  // the apple still lies there
    level.frames(2);
    EXPECT_TRUE(level.counted(level.items[0]));
    EXPECT_EQ(Level36::MainValue, 4);
    EXPECT_FALSE(level.items[0]->get<eng::BoxCollider>()->enabled());
    level.run(3);
    EXPECT_EQ(Level36::MainValue, 4);  // counted once however long it lies there
    EXPECT_NEAR(level.items[0]->localPosition().x, -200, 1);
    EXPECT_NEAR(level.items[0]->localPosition().y, -77, 1);
}

TEST(Level59_Level36, TheFifthItemWins) {
    Checkout level;
    level.spread(240);
    level.run(1.5);
    for (int i = 0; i < 4; ++i) level.drop(level.items[i], {0.4f * i - 0.6f, 0});
    level.run(3);
    EXPECT_EQ(Level36::MainValue, 1);
    EXPECT_FALSE(level.marker->activeSelf());
    // Items gliding to their columns far away no longer touch the tape: the last one is needed.
    level.drop(level.items[4], {0, 0});
    EXPECT_EQ(Level36::MainValue, Level36::kSpent);
    level.run(0.35);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(2);
    EXPECT_TRUE(level.won());
}

TEST(Level59_Level36, AReplayedLevelStartsWithFiveItemsAndAShortTape) {
    Level36::MainValue = 0;
    Level36::IsFinish = true;
    Checkout level;
    EXPECT_EQ(Level36::MainValue, 5);
    EXPECT_FALSE(Level36::IsFinish);
    level.run(1);
    EXPECT_FALSE(level.marker->activeSelf());
}

}  // namespace
}  // namespace trickery
