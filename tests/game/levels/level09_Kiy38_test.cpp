/*
 * Plays a small billiard table with simulated fingers: pressing the cue sends it down at the ball,
 * and spreading two fingers on the pocket enlarges it. The two scripts meet in the static
 * Kiy38::isFinish, which the spread sets and the strike depends on, so the pocket has to be
 * enlarged before a strike can win. A strike made too early plays the miss clip and the cue
 * springs back for another try. Table builds the scene, and its helpers do the pressing and
 * spreading.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_world.h"
#include "levels/Kiy38.h"
#include "levels/Level38Helper.h"

namespace trickery {
namespace {

// A cue above a ball, a reset zone below the ball, a pocket to spread. The table is drawn in
// hundredths of a world unit, like a canvas.
struct Table : leveltest::LevelWorld {
    eng::Object* table = world.create("Table");
    eng::Object* rig = world.create("CueRig", table);
    eng::Object* cue = world.create("Cue", rig);
    eng::Object* ball = world.create("Ball", table);
    eng::Object* stop = world.create("Stop", table);
    eng::Object* pocket = world.create("Pocket", table);
    eng::Object* big = world.create("BigPocket", pocket);
    Kiy38* kiy;
    Level38Helper* helper;
    eng::Animation* ballClips;
    eng::Animation* cueClips;

    Table() {
        table->setLocalScale({0.01f, 0.01f, 1});
        rig->setLocalPosition({0, 250, 0});
        ball->setLocalPosition({0, -40, 0});
        ball->tag = "Player";
        stop->setLocalPosition({0, -120, 0});
        stop->tag = "Respawn";
        pocket->setLocalPosition({0, -420, 0});
        // The cue's box reaches from its origin up to 500, so its tip starts at 250 in table
        // units. The ball covers -100 to 20 and the reset zone -140 to -100: the tip meets the
        // ball after 230 units and the zone after 350.
        box(cue, {160, 500})->offset = {0, 250};
        box(ball, {120, 120});
        box(stop, {300, 40});
        box(pocket, {280, 240});
        big->setActive(false);
        cueClips = cue->add<eng::Animation>();
        ballClips = ball->add<eng::Animation>();
        kiy = cue->add<Kiy38>();
        kiy->Panel = winPanel->ref();
        kiy->Gms = gamePanel->ref();
        helper = pocket->add<Level38Helper>();
        helper->BilLunka = big->ref();
        // Set before the first frame, so the cue's start has to clear it. The flag is static and
        // would otherwise carry over from one Table to the next.
        Kiy38::isFinish = true;  // left over from an earlier run
        frames(1);
    }
    // Measured relative to CueRig in table units, so a tolerance of 1 in the tests is 0.01 world
    // units.
    float cueY() const { return cue->localPosition().y; }
    void pressCue() {
        down(0, cue->transformPoint({0, 300}));
        frames(1);
    }
    // Both distances are the full gap between the fingers in screen pixels, centred on the pocket.
    // Frames run before the move so the starting gap can be taken, and both fingers are lifted at
    // the end.
    void spreadPocket(float from, float to) {
        eng::Vec2 c = screen(pocket->transformPoint({0, 0}));
        pxDown(0, {c.x - from / 2, c.y});
        pxDown(1, {c.x + from / 2, c.y});
        frames(2);
        pxMove(0, {c.x - to / 2, c.y});
        pxMove(1, {c.x + to / 2, c.y});
        frames(2);
        up(0);
        up(1);
        frames(2);
    }
};

TEST(Level09_Kiy38, TheCueStartsUnarmedAndThePocketSmall) {
    Table t;
    EXPECT_FALSE(Kiy38::isFinish) << "reset when the cue starts";
    EXPECT_FALSE(t.big->activeSelf());
}

TEST(Level09_Kiy38, AnEarlyStrikeMissesTheCueSpringsBackAndTheSecondTryWins) {
    Table t;
    t.pressCue();
    t.run(0.3);
    EXPECT_TRUE(t.ballClips->isPlaying(Kiy38::kMissClip));
    EXPECT_FALSE(t.ballClips->isPlaying(Kiy38::kWinClip));
    EXPECT_TRUE(t.cueClips->isPlaying(Kiy38::kBackClip)) << "the cue ran into the reset zone";
    EXPECT_FALSE(t.kiy->isTouch) << "the strike spends the press";
    t.run(1.5);  // the finger is still down, the cue does not strike again
    EXPECT_NEAR(t.cueY(), t.kiy->startY(), 1);
    t.up(0);
    t.run(3);
    EXPECT_FALSE(t.won());
    EXPECT_NEAR(t.cueY(), t.kiy->startY(), 1);

    // The gap grows by 240 px, past the 200 needed, so the same press that missed before now plays
    // the winning clip.
    t.spreadPocket(60, 300);
    EXPECT_TRUE(Kiy38::isFinish);
    EXPECT_TRUE(t.big->activeSelf());
    t.pressCue();
    t.run(0.3);
    EXPECT_TRUE(t.ballClips->isPlaying(Kiy38::kWinClip));
    t.up(0);
    t.run(1.5);
    EXPECT_FALSE(t.won());
    t.run(0.4);
    EXPECT_TRUE(t.won());
}

TEST(Level09_Kiy38, LetGoBeforeTheBallTheCueReturnsToItsStartHeight) {
    Table t;
    t.pressCue();
    t.frames(1);
    float pulled = t.cueY();
    // Two frames pull the cue down by more than 20 units but not the 230 to the ball, so the press
    // is still unspent.
    EXPECT_LT(pulled, t.kiy->startY() - 20);
    EXPECT_TRUE(t.kiy->isTouch);
    // a second finger freezes it where it is
    t.pxDown(1, {900, 1700});
    t.frames(5);
    EXPECT_FLOAT_EQ(t.cueY(), pulled);
    t.up(1);
    t.up(0);
    t.run(1);
    EXPECT_NEAR(t.cueY(), t.kiy->startY(), 0.5);
    EXPECT_FALSE(t.ballClips->isPlaying());
}

TEST(Level09_Level38Helper, OnlyTwoFingersOnThePocketSpreadMoreThan200PxEnlargeIt) {
    struct Case {
        float from, to;
        bool enlarges;
    };
    // 60 to 259 grows by 199 px and falls just short, 60 to 261 grows by 201 and passes.
    const Case cases[] = {{60, 259, false}, {60, 261, true}, {300, 60, false}, {100, 400, true}};
    for (const Case& c : cases) {
        Table t;
        t.spreadPocket(c.from, c.to);
        EXPECT_EQ(Kiy38::isFinish, c.enlarges) << c.from << "->" << c.to;
        EXPECT_EQ(t.big->activeSelf(), c.enlarges) << c.from << "->" << c.to;
        EXPECT_EQ(t.helper->value(), 0);
    }
}

TEST(Level09_Level38Helper, OneFingerOnThePocketAndOneBesideItDoNotCount) {
    Table t;
    eng::Vec2 c = t.screen(t.pocket->transformPoint({0, 0}));
    t.pxDown(0, c);
    t.pxDown(1, {c.x + 400, c.y - 300});
    t.frames(2);
    // The gap grows from 500 px (400 across, 300 along) to about 762, which would be enough of a
    // spread. It does not count because the pocket holds only one finger.
    t.pxMove(0, {c.x - 300, c.y});
    t.frames(2);
    EXPECT_EQ(t.helper->value(), 1);
    EXPECT_FALSE(Kiy38::isFinish);
}

}  // namespace
}  // namespace trickery
