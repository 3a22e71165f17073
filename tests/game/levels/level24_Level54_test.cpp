// Level 24 on its real scene: the ball threatens on its ticks and on taps but never rolls until
// the top stake is pulled away; then it rolls once and wins.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/render.h"
#include "level_scene.h"
#include "levels/Level54.h"

namespace trickery {
namespace {

// Settles for two frames after loading, so each test starts with the scene's scripts already
// running. Wobble is read from the clips on Ball and the flash from the art of BallArt, two
// separate objects.
struct Slope : leveltest::LevelScene {
    Slope() : LevelScene(24) { frames(2); }
    Level54& stake() { return script<Level54>("Stake"); }
    eng::Animation& ball() { return *obj("Ball").get<eng::Animation>(); }
    std::string ballArt() { return obj("BallArt").get<eng::Image>()->art; }
    // The sign of dx picks the side; the whole pull takes 0.4 s from wherever the stake stands.
    void pull(float dx) { drag("Stake", at("Stake") + eng::Vec2{dx, 0}, 0.4); }
};

// The waits add up: 4.8 s is just before the first tick, 5.1 just after it, 5.6 inside the flash
// that begins at 5.5, 5.9 past its end at 5.75, and 7.1 just after the second tick.
TEST(Level24_Level54, UntouchedTheBallWobblesAt5Then7sAndFlashesHalfASecondLater) {
    Slope s;
    s.wait(4.8);
    EXPECT_FALSE(s.ball().isPlaying("anim54-1"));
    s.wait(0.3);
    EXPECT_TRUE(s.ball().isPlaying("anim54-1")) << "first tick at 5 s";
    EXPECT_EQ(s.ballArt(), "levels/level24_ball.svg");
    s.wait(0.5);
    EXPECT_EQ(s.ballArt(), "levels/level24_ball_scared.svg") << "flash 0.5 s after the tick";
    s.wait(0.3);
    EXPECT_EQ(s.ballArt(), "levels/level24_ball.svg") << "the flash lasts 0.25 s";
    s.wait(1.2);
    EXPECT_TRUE(s.ball().isPlaying("anim54-1")) << "next tick 2 s later";
    EXPECT_FALSE(s.stake().b);
    EXPECT_FALSE(s.won());
}

// The limit is bracketed by 190 and 240, and -260 shows that the direction of the pull does not
// matter.
TEST(Level24_Level54, OnlyAPullOfMoreThan200PxTakesTheStakeAway) {
    struct Case {
        float dx;
        bool away;
    } const cases[] = {{150, false}, {190, false}, {240, true}, {-260, true}};
    for (const Case& c : cases) {
        Slope s;
        s.pull(c.dx);
        s.frames(2);
        EXPECT_EQ(s.stake().val == 1, c.away) << c.dx;
        s.wait(1);
        // Even the stake pulled left by 260 px must end beyond x 540, so it leaves on the right
        // whichever way it was pulled.
        EXPECT_EQ(s.obj("Stake").localPosition().x > 540, c.away) << c.dx << ": slid out of sight";
    }
}

TEST(Level24_Level54, AfterThePullATapRollsTheBallOnceAndWins) {
    Slope s;
    s.pull(300);
    s.wait(0.8);
    s.tap("Ball");
    EXPECT_TRUE(s.ball().isPlaying("anim54-3"));
    s.wait(1.7);
    eng::Vec3 down = s.obj("Ball").localPosition();
    EXPECT_GT(down.x, 400) << "rolled down the slope";
    s.tap(s.at("Ball"));
    // These 3 s take the level past its 5 s tick, so an idle wobble that still ran would show up
    // in the exact position check below.
    s.wait(3);  // taps and ticks after the roll leave it where it lies
    EXPECT_FALSE(s.ball().isPlaying());
    EXPECT_EQ(s.obj("Ball").localPosition().x, down.x);
    EXPECT_TRUE(s.won());
}

TEST(Level24_Level54, BeforeThePullATapOnlyWobblesTheBall) {
    Slope s;
    s.tap("Ball");
    EXPECT_TRUE(s.ball().isPlaying("anim54-1"));
    s.wait(4);
    EXPECT_FALSE(s.stake().b);
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
