// Level 5, "Win with zeros" (Level1): drag the cross off the board, then press the board.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_scene.h"
#include "levels/Level1.h"
#include "menu/BadAnswerClick.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

// Below the board, still inside the band the cross may be dragged in.
constexpr eng::Vec2 kOffTheBoard{746, 1440};

bool shaking(LevelScene& s) {
    auto* anim = s.obj("Board").get<eng::Animation>();
    return anim && anim->isPlaying("level05_shake");
}

// Finger 0 takes the cross to `to` and stays until it has caught up.
void moveCross(LevelScene& s, eng::Vec2 to) {
    s.down(0, s.at("Cross"));
    s.frames(3);
    s.move(0, to);
    s.frames(40);
    s.up(0);
    s.frames(3);
}

TEST(Level05_Level1, APressWithTheCrossOnTheBoardShakesItAndWinsNothing) {
    LevelScene s(5);
    auto& board = s.script<Level1>("Board");
    EXPECT_EQ(board.value, 1) << "the noughts are no pieces; only the cross counts";
    EXPECT_TRUE(BadAnswerClick::canShowX);
    s.tap("Board");
    EXPECT_TRUE(shaking(s));
    EXPECT_TRUE(s.active("ShakeLines"));
    EXPECT_FALSE(s.marker());
    EXPECT_TRUE(BadAnswerClick::canShowX);
    s.wait(2);
    EXPECT_FALSE(shaking(s));
    EXPECT_FALSE(s.active("ShakeLines"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

TEST(Level05_Level1, OffTheBoardThePressWinsWithTheNoughtsAndWithoutTheShake) {
    LevelScene s(5, {{"MaxLevel", 4}});
    moveCross(s, kOffTheBoard);
    EXPECT_EQ(s.script<Level1>("Board").value, 0);
    EXPECT_FALSE(s.marker()) << "the cross leaving alone does not win";
    s.tap("Board");
    EXPECT_TRUE(s.marker());
    EXPECT_TRUE(s.active("ZeroWin"));
    EXPECT_FALSE(BadAnswerClick::canShowX);
    EXPECT_FALSE(shaking(s));
    EXPECT_FALSE(s.traced("\"obj\":\"ShakeLines\""));
    s.wait(1.4);
    EXPECT_FALSE(s.won());
    s.wait(0.2);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 5);
    EXPECT_EQ(s.world().sceneIndex(), 6);
}

TEST(Level05_Level1, TheCrossBroughtBackCountsAgain) {
    LevelScene s(5);
    const eng::Vec2 home = s.at("Cross");
    moveCross(s, kOffTheBoard);
    moveCross(s, home);
    EXPECT_EQ(s.script<Level1>("Board").value, 1);
    s.tap("Board");
    EXPECT_TRUE(shaking(s));
    s.wait(2);
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
