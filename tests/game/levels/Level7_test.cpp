// The matching slots: a slot learns its tag from the first object in, counts matching objects
// through real trigger contacts, and forgets the tag when any matching object leaves.
#include "levels/Level7.h"

#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level7Helper.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Slots : LevelWorld {
    Level7* slot[3];
    Slots() {
        for (int i = 0; i < 3; ++i) {
            eng::Object* o = piece("Slot", {-2.0f + 2.0f * static_cast<float>(i), 3});
            box(o, {1, 1});
            slot[i] = wire(o->add<Level7>());
        }
        // Set before the first frame, so a count of 0 afterwards shows that the level start clears
        // this static value.
        Level7Helper::Value = 9;  // left over from an earlier run
        frames();
    }
    // Items start at y = -4 by default, far below the slots at y = 3, so they touch none until
    // put() moves them.
    eng::Object* item(const char* tag, eng::Vec2 at = {0, -4}) {
        eng::Object* o = piece("Item", at);
        o->tag = tag;
        box(o, {0.4f, 0.4f});
        return o;
    }
    // Jumps the object to its place, then steps three frames so that the trigger contacts are
    // reported before the test reads the count.
    void put(eng::Object* o, eng::Vec2 at) {
        o->setLocalPosition({at.x, at.y, 0});
        frames(3);
    }
};

TEST(Level7, StartsWithEmptySlots) {
    Slots s;
    EXPECT_EQ(Level7Helper::Value, 0);
    EXPECT_FALSE(s.slot[0]->tagText.has_value());
}

TEST(Level7, TheFirstObjectIntoAnEmptySlotAlwaysMatches) {
    Slots s;
    const char* tags[] = {"Player", "Finish", ""};
    for (int i = 0; i < 3; ++i) {
        s.put(s.item(tags[i]), s.slot[i]->object().position().xy());
        EXPECT_EQ(s.slot[i]->tagText, std::string(tags[i]));
        // The count is shared by the three slots: one first object in each takes it to 1, 2 and 3,
        // and three wins.
        EXPECT_EQ(Level7Helper::Value, i + 1);
    }
    s.run(2.5);
    EXPECT_TRUE(s.won());
}

TEST(Level7, AnotherTagDoesNotCount) {
    Slots s;
    eng::Vec2 at = s.slot[0]->object().position().xy();
    s.put(s.item("Player"), at);
    // Shifted by 0.2 the item still lies within the slot's half width of 0.5, so its tag alone
    // keeps it from counting.
    s.put(s.item("Finish"), at + eng::Vec2{0.2f, 0});
    EXPECT_EQ(Level7Helper::Value, 1);
    EXPECT_EQ(s.slot[0]->tagText, "Player");
}

TEST(Level7, ForgetsItsTagWhenOneOfTwoMatchesLeaves) {
    Slots s;
    eng::Vec2 at = s.slot[0]->object().position().xy();
    eng::Object* first = s.item("Player");
    eng::Object* second = s.item("Player", {1, -4});
    s.put(first, at);
    s.put(second, at + eng::Vec2{0.2f, 0});
    ASSERT_EQ(Level7Helper::Value, 2);
    s.put(first, {0, -4});
    EXPECT_EQ(Level7Helper::Value, 1);
    EXPECT_FALSE(s.slot[0]->tagText.has_value()) << "forgotten with a match still inside";
    EXPECT_FALSE(s.slot[0]->isVal);
    // The slot has no tag now, so this object counts as a first one: its tag is learned and the
    // count goes from 1 to 2, although the earlier match is still inside.
    s.put(s.item("Finish"), at + eng::Vec2{-0.2f, 0});
    EXPECT_EQ(s.slot[0]->tagText, "Finish");
    EXPECT_EQ(Level7Helper::Value, 2);
}

TEST(Level7, AtThreeTheLastMatchGlidesIntoItsSlot) {
    Slots s;
    s.put(s.item("Player"), s.slot[0]->object().position().xy());
    s.put(s.item("Player"), s.slot[1]->object().position().xy());
    eng::Vec2 home = s.slot[2]->object().position().xy();
    eng::Object* last = s.item("Player");
    // The item's box reaches from 0.3 to 0.7 right of the slot's centre and the slot ends at 0.5,
    // so they touch while the item still has a way to glide.
    s.put(last, home + eng::Vec2{0.5f, 0.4f});
    ASSERT_EQ(Level7Helper::Value, 3);
    s.run(2);
    EXPECT_NEAR((last->position().xy() - home).length(), 0, 1e-3);
}

}  // namespace
}  // namespace trickery
