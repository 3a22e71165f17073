// Level 13, "Continue the alphabet" (Level5): the row reads A B C D _, and "_ + F = E": the blank
// dropped on the foot of the F makes the E, which slides into the row.
#include <gtest/gtest.h>

#include <cmath>

#include "level_scene.h"
#include "levels/Level5.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

// The fifth slot of the rail, where the E belongs (screen pixels from the rail's centre).
eng::Vec2 fifthSlot(LevelScene& s) {
    return s.at("Rail") + eng::Vec2{386, -8};
}

TEST(Level13_Level5, TheRowEndsInTheBlankAndNoEIsOnScreen) {
    LevelScene s(13);
    EXPECT_FALSE(s.active("LetterE"));
    EXPECT_TRUE(s.active("LetterF"));
    EXPECT_EQ(s.obj("Blank").tag, "Finish");
    const eng::Vec2 blank = s.at("Blank"), slot = fifthSlot(s);
    EXPECT_NEAR(blank.x, slot.x, 2);
    EXPECT_GT(blank.y, slot.y) << "the blank sits on the slot's baseline";
}

TEST(Level13_Level5, TheBlankOnTheFootOfTheFMakesTheEWhichSlidesIntoTheRow) {
    LevelScene s(13, {{"MaxLevel", 12}});
    s.drag("Blank", "FootOfF", 0.8);
    EXPECT_FALSE(s.active("Blank"));
    EXPECT_TRUE(s.active("LetterE"));
    EXPECT_TRUE(s.script<Level5>("FootOfF").isStart);
    s.wait(0.6);
    EXPECT_FALSE(s.active("LetterF")) << "the F became the E";
    s.wait(1.5);  // the slide ends before the win panel covers the row
    EXPECT_FALSE(s.won());
    const eng::Vec3 rest = s.obj("LetterE").localPosition();
    EXPECT_NEAR(rest.x, Level5::kRest.x, 0.05);
    EXPECT_NEAR(rest.y, Level5::kRest.y, 0.05);
    const eng::Vec2 e = s.at("LetterEArt"), slot = fifthSlot(s);
    EXPECT_LT(std::hypot(e.x - slot.x, e.y - slot.y), 4) << "the E fills the fifth slot";
    s.wait(0.5);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 13);
}

TEST(Level13_Level5, TheBlankAnywhereButTheFootChangesNothing) {
    LevelScene s(13);
    s.drag("Blank", s.at("LetterF") + eng::Vec2{0, -60}, 0.8);  // on the top of the F
    s.drag("Blank", eng::Vec2{200, 900}, 0.8);
    s.wait(3);
    EXPECT_TRUE(s.active("Blank"));
    EXPECT_TRUE(s.active("LetterF"));
    EXPECT_FALSE(s.active("LetterE"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

TEST(Level13_Level5, OnlyAFinishPieceOnTheFootCounts) {
    LevelScene s(13);
    s.obj("Blank").tag = "Player";
    s.drag("Blank", "FootOfF", 0.8);
    s.wait(3);
    EXPECT_TRUE(s.active("Blank"));
    EXPECT_FALSE(s.active("LetterE"));
    EXPECT_FALSE(s.won());
}

TEST(Level13_Level5, yycfSlidesTheLetterWithoutTheSwapOrTheWin) {
    LevelScene s(13);
    s.script<Level5>("FootOfF").yycf();
    s.wait(3);
    EXPECT_FALSE(s.active("LetterE"));
    EXPECT_NEAR(s.obj("LetterE").localPosition().x, Level5::kRest.x, 0.05);
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
