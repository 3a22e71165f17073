/*
 * Presses a board that wins only when no tagged piece lies on it. The script's value follows
 * pieces as they are moved on and off, so two frames run after each move before value is read or
 * the board pressed. The last test sends a finger press instead of calling PressDown() itself.
 */
#include "levels/Level1.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_world.h"
#include "menu/BadAnswerClick.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Board : LevelWorld {
    Level1* board;
    eng::Object* cross;
    Board() {
        board = solid("Board", {0, 0}, {3, 3})->add<Level1>();
        wire(board);
        cross = solid("Cross", {1, -1}, {0.6f, 0.6f}, "Finish");
        solid("Zero", {-1, 1}, {0.6f, 0.6f});  // untagged pieces do not count
        frames(2);
    }
};

TEST(Level1, PressWithAPieceInsideDoesNothingAndWinsOnceItLeft) {
    Board level;
    // This flag is static and another test may have left it false, so it is set here to make the
    // later false prove the win.
    BadAnswerClick::canShowX = true;
    EXPECT_EQ(level.board->value, 1);
    level.board->PressDown();
    level.run(2);
    EXPECT_FALSE(level.marker->activeSelf());
    EXPECT_TRUE(BadAnswerClick::canShowX);

    level.moveTo(*level.cross, {3, -3});
    level.frames(2);
    EXPECT_EQ(level.board->value, 0);
    EXPECT_FALSE(level.marker->activeSelf());  // leaving alone does not win
    level.board->PressDown();
    EXPECT_TRUE(level.marker->activeSelf());
    EXPECT_FALSE(BadAnswerClick::canShowX);
    level.run(1.6);
    EXPECT_TRUE(level.won());
    EXPECT_FALSE(level.gamePanel->activeSelf());
}

// The board's shake is the scene's answer to a wrong press: the press that wins must not run it.
TEST(Level1, OnlyAPressThatDoesNotWinRunsTheWrongPressCalls) {
    Board level;
    level.board->object().add<eng::Animator>();
    eng::Binding shake;
    shake.target = level.board->object().ref();
    shake.component = "Animator";
    shake.operation = "Play";
    shake.argument = std::string("level05_shake");
    level.board->onWrongPress.push_back(shake);
    // Looked up anew at each use: only an Animator was added above, so the Animation is not relied
    // on until a press has played the clip.
    auto anim = [&] { return level.board->object().get<eng::Animation>(); };

    level.board->PressDown();
    ASSERT_NE(anim(), nullptr);
    EXPECT_TRUE(anim()->isPlaying("level05_shake"));
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(1);
    EXPECT_FALSE(anim()->isPlaying("level05_shake"));

    level.moveTo(*level.cross, {3, -3});
    level.frames(2);
    level.board->PressDown();
    EXPECT_TRUE(level.marker->activeSelf());
    EXPECT_FALSE(anim()->isPlaying("level05_shake"));
}

TEST(Level1, PieceBroughtBackCountsAgain) {
    Board level;
    // Out and back in: value goes from 1 to 0 to 1, so the press below finds the board occupied.
    level.moveTo(*level.cross, {3, -3});
    level.frames(2);
    level.moveTo(*level.cross, {0, 0});
    level.frames(2);
    EXPECT_EQ(level.board->value, 1);
    level.board->PressDown();
    level.run(2);
    EXPECT_FALSE(level.won());
}

TEST(Level1, APressOnTheBoardCallsPressDown) {
    Board level;
    level.moveTo(*level.cross, {3, -3});
    level.frames(2);
    // The point is on the board but clear of Zero at (-1, 1), so that piece cannot take the press.
    level.down(0, {-0.5f, -0.5f});
    level.frames(2);
    level.up(0);
    level.frames();
    EXPECT_TRUE(level.marker->activeSelf());
}

}  // namespace
}  // namespace trickery
