// Level 28, "Find the water" (Level3): H2O is hidden in the desert as a hitching rail, a snake
// and an old tyre; a tap on any of them is the water. The well and the camel are dry guesses.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics.h"
#include "level_scene.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

class Level28_Level3 : public testing::TestWithParam<std::string> {};

TEST_P(Level28_Level3, EachHiddenLetterIsTheWater) {
    LevelScene s(28, {{"MaxLevel", 27}});
    s.tap(GetParam());
    EXPECT_TRUE(s.marker()) << "shown by the press itself";
    EXPECT_FALSE(s.obj("H2O").get<eng::BoxCollider>()->enabled()) << "takes no further presses";
    s.frames(2);
    EXPECT_FALSE(s.active("Markers/BadMarker")) << "the right tap is no wrong tap";
    EXPECT_FALSE(s.won());
    s.wait(2);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 28);
    EXPECT_EQ(s.world().sceneIndex(), 29);
}

INSTANTIATE_TEST_SUITE_P(H2O, Level28_Level3, testing::Values("HitchingRail", "Snake", "Tyre"));

TEST(Level28_Level3Decoys, TheWellTheCamelAndTheThingsBesideTheLettersAreDry) {
    LevelScene s(28);
    // the well, the camel, the barrel cactus left of the H, the skull right of the O
    for (eng::Vec2 at : {s.at("Well"), s.at("Camel"), eng::Vec2{82, 1388}, eng::Vec2{940, 1440}}) {
        s.tap(at);
        s.frames(2);
        EXPECT_TRUE(s.active("Markers/BadMarker")) << at.x << ", " << at.y;
        s.wait(1.5);
    }
    s.wait(2);
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

// Hidden, not a sign: the three things stand at different heights and sizes, apart.
TEST(Level28_Level3Decoys, TheLettersAreScatteredNotLaidOutInARow) {
    LevelScene s(28);
    const eng::Vec2 h = s.at("HitchingRail"), two = s.at("Snake"), o = s.at("Tyre");
    EXPECT_LT(h.x, two.x);
    EXPECT_LT(two.x, o.x) << "still read left to right";
    EXPECT_GT(two.y - h.y, 60);
    EXPECT_GT(two.y - o.y, 60);
    EXPECT_GT(two.x - h.x, 180);
    EXPECT_GT(o.x - two.x, 180);
}

}  // namespace
}  // namespace trickery
