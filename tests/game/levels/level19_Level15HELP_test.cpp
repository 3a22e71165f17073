// The sign spread open: short of the switch scale it stays where the fingers left it; past it,
// it grows to full size alone and the detailed picture takes the small one's place.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level15HELP.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Sign : LevelWorld {
    eng::Object* self;
    eng::Object* small;
    eng::Object* big;
    Level15HELP* script;
    Sign() {
        self = piece("Sign", {0, 0});
        self->setLocalScale({0.09f, 0.09f, 1});
        small = piece("SignSmall", {}, self);
        big = piece("SignBig", {}, self);
        script = self->add<Level15HELP>();
        script->Cube1 = small->ref();
        script->Cube2 = big->ref();
        frames();
    }
    float scale() const { return self->localScale().x; }
    // Two fingers 80 px apart on the sign, moved 200 px apart, held until `reached`.
    void spreadUntil(float reached) {
        world.input().feedDown(0, {500, 960});
        world.input().feedDown(1, {580, 960});
        script->PressDown();
        script->PressDown();
        frames(2);
        world.input().feedMove(1, {780, 960});
        while (scale() < reached) frames();
        world.input().feedUp(0);
        world.input().feedUp(1);
        script->Pressup();
        script->Pressup();
        frames(2);
    }
};

TEST(Level19_Level15HELP, StartsSmall) {
    Sign s;
    EXPECT_TRUE(s.small->activeSelf());
    EXPECT_FALSE(s.big->activeSelf());
    EXPECT_EQ(s.script->value(), 0);
}

TEST(Level19_Level15HELP, ASpreadShortOfTheSwitchStaysThere) {
    Sign s;
    s.spreadUntil(0.1f);
    float stopped = s.scale();
    ASSERT_LT(stopped, Level15HELP::kSwitch);
    s.run(2);
    EXPECT_FLOAT_EQ(s.scale(), stopped);
    EXPECT_FALSE(s.big->activeSelf());
}

TEST(Level19_Level15HELP, PastTheSwitchItGrowsAloneAndSwapsPictures) {
    Sign s;
    s.spreadUntil(Level15HELP::kSwitch + 0.001f);
    EXPECT_TRUE(s.big->activeSelf());
    EXPECT_FALSE(s.small->activeSelf());
    s.run(3);
    EXPECT_NEAR(s.scale(), Level15HELP::kTarget, 1e-4);
    EXPECT_FALSE(s.winPanel->activeSelf()) << "wins nothing itself";
}

}  // namespace
}  // namespace trickery

namespace trickery {
namespace {

// On the real scene: spreading the little sign shows the big one with the sun, and the sun wins;
// one finger sliding over the sign enlarges nothing.
TEST(Level19_Level15HELP, SpreadTheRealSignThenTapTheSun) {
    {
        leveltest::LevelScene s(19);
        s.drag("Sign", s.at("Sign") + eng::Vec2{210, 0}, 0.4);
        s.wait(2);
        EXPECT_TRUE(s.active("SignSmall"));
        EXPECT_FALSE(s.active("SignBig"));
    }
    leveltest::LevelScene s(19, {{"MaxLevel", 18}});
    EXPECT_FALSE(s.active("SignBig"));
    s.spread("Sign", 80, 280, 0.2);
    s.wait(1.5);
    EXPECT_TRUE(s.active("SignBig"));
    EXPECT_FALSE(s.active("SignSmall"));
    EXPECT_FALSE(s.marker());
    s.tap("Sun");
    EXPECT_TRUE(s.marker());
    s.wait(2.1);
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
