// Two chests: the first counts its items down, can be dragged only when full, and once moved off
// the "Finish" object under it lets the second chest take the rest.
#include "levels/FourHelper.h"

#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/FourHelperTwo.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

// Stacks both chests and the object under them at the origin. Value starts at 3 and full means 1,
// so the first chest takes two items.
struct Chests : LevelWorld {
    eng::Object* first;
    eng::Object* second;
    FourHelper* chest1;
    Chests() {
        second = piece("Chest2", {0, 0});
        // Starts disabled; secondOpen() watches for the first chest to switch it on.
        box(second, {1.5f, 1.5f})->setEnabled(false);
        second->add<FourHelperTwo>();
        eng::Object* under = piece("Under", {0, 0});
        under->tag = "Finish";
        box(under, {0.5f, 0.5f});
        first = piece("Chest1", {0, 0});
        first->setRect(eng::RectShape{{1.5f, 1.5f}});
        box(first, {1.5f, 1.5f});
        chest1 = first->add<FourHelper>();
        chest1->Value = 3;
        chest1->chest = second->ref();
        // The flag is static and outlives a world. It is set after the components are added, so
        // the reset that the first test checks has to happen during frames().
        FourHelperTwo::IsTake = true;  // left over from an earlier run
        frames();
    }
    eng::Object* item() {
        eng::Object* o = piece("Item", {0, -4});
        o->tag = "Player";
        box(o, {0.4f, 0.4f});
        return o;
    }
    // Three frames let the chest notice the item. Callers keep a ref() of the result, since a
    // taken item is removed about 1 s later.
    eng::Object* drop(eng::Vec2 at) {
        eng::Object* o = item();
        o->setLocalPosition({at.x, at.y, 0});
        frames(3);
        return o;
    }
    bool secondOpen() const { return second->get<eng::BoxCollider>()->enabled(); }
};

TEST(FourHelper, TheFirstChestTakesValueLessOneItems) {
    Chests c;
    EXPECT_FALSE(FourHelperTwo::IsTake);
    eng::ObjectRef a = c.drop({0.3f, 0})->ref();
    EXPECT_EQ(c.chest1->Value, 2);
    EXPECT_FALSE(c.secondOpen());
    c.run(0.9);
    EXPECT_TRUE(a) << "removed only after 1 s";
    // 0.9 + 0.2 s passes the 1 s mark.
    c.run(0.2);
    EXPECT_FALSE(a);
    c.drop({-0.3f, 0});
    EXPECT_EQ(c.chest1->Value, 1);
    EXPECT_TRUE(c.secondOpen());
    eng::ObjectRef extra = c.drop({0, 0.3f})->ref();
    c.run(1.5);
    EXPECT_TRUE(extra) << "a full first chest leaves the item where it is";
    EXPECT_EQ(c.chest1->Value, 1);
}

TEST(FourHelper, DragsOnlyWhenFullThenTheSecondChestTakesItems) {
    Chests c;
    c.down(0, {0, 0});
    c.frames(2);
    c.move(0, {2, 2});
    c.frames(20);
    EXPECT_EQ(c.first->position().xy(), (eng::Vec2{0, 0})) << "not full yet";
    // Ends the refused press, so that the later one starts a fresh drag.
    c.up(0);
    c.frames(2);
    c.drop({0.3f, 0});
    c.drop({-0.3f, 0});
    ASSERT_EQ(c.chest1->Value, 1);
    c.down(0, {0, 0});
    c.frames(2);
    c.move(0, {2, 2});
    c.frames(30);
    // Off the object under it, the chest counts as moved and stops following.
    float stopped = c.first->position().x;
    // Half widths of 0.75 and 0.25 put the chest clear of the object about 1 unit out, well before
    // the finger's 2.
    EXPECT_GT(stopped, 0.9f);
    EXPECT_LT(stopped, 2);
    EXPECT_TRUE(FourHelperTwo::IsTake);
    EXPECT_EQ(c.chest1->Value, FourHelper::kMoved);
    EXPECT_FALSE(c.first->get<eng::BoxCollider>()->enabled());
    // The finger is still down, so a chest that kept following would move back.
    c.move(0, {-2, -2});
    c.frames(10);
    EXPECT_FLOAT_EQ(c.first->position().x, stopped);
    c.up(0);
    c.frames(2);
    // The first chest's collider is off by now, so only the second can take this item.
    eng::ObjectRef into = c.drop({0.2f, -0.2f})->ref();
    c.run(1.1);
    EXPECT_FALSE(into);
}

TEST(FourHelper, TheSecondChestIgnoresItemsUntilTheFirstHasMoved) {
    Chests c;
    // With the first chest out of the way and the second's collider opened by hand, the unset
    // IsTake flag is what must keep the item from being taken.
    c.first->setActive(false);
    c.second->get<eng::BoxCollider>()->setEnabled(true);
    eng::ObjectRef item = c.drop({0.3f, 0})->ref();
    c.run(1.5);
    EXPECT_TRUE(item);
}

}  // namespace
}  // namespace trickery
