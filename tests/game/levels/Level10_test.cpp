/*
 * Drags food off a table with a simulated finger, then in a second test clicks the answer object
 * instead. Food pulled down and let go makes the bugs play their Dead clip; a click shows the
 * marker at once and wins later, without that clip.
 */
#include "levels/Level10.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_world.h"
#include "levels/Level10Drag.h"
#include "levels/Level10Helper.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Kitchen : LevelWorld {
    eng::Object* bugs;
    eng::Animation* anim;
    eng::Object* food;
    Level10Helper* answer;
    Kitchen() {
        // Bugs is created first because the table's Level10 is handed a reference to it.
        bugs = world.create("Bugs");
        anim = bugs->add<eng::Animation>();
        solid("TableTop", {0, 1}, {3, 1})->add<Level10>()->Parent = bugs->ref();
        food = solid("Food", {0, 1}, {1, 0.6f});
        food->add<Level10Drag>();
        answer = world.create("Answer3")->add<Level10Helper>();
        wire(answer);
        frames(2);
    }
};

TEST(Level10, FoodLeavingTheTableBringsTheBugsOut) {
    Kitchen level;
    level.frames(5);
    EXPECT_FALSE(level.anim->isPlaying("Dead"));
    level.down(0, {0, 1});
    level.frames(2);
    level.move(0, {0, -3});
    level.run(1);
    level.up(0);
    level.frames();
    EXPECT_LT(level.food->position().y, -2);
    EXPECT_TRUE(level.anim->isPlaying("Dead"));
}

TEST(Level10Helper, ClickWinsWithOrWithoutTheDrag) {
    Kitchen level;
    level.answer->Click();
    EXPECT_TRUE(level.marker->activeSelf());
    // 1.45 s is still too early and 1.55 s is enough, which pins the win to about 1.5 s after the
    // click.
    level.run(1.45);
    EXPECT_FALSE(level.won());
    level.run(0.1);
    EXPECT_TRUE(level.won());
    EXPECT_FALSE(level.anim->isPlaying("Dead"));
}

}  // namespace
}  // namespace trickery
