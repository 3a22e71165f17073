/*
 * Spreads two fingers on a loudspeaker and checks that passing the switch size removes the monster
 * and wins, while stopping short changes nothing more. The speaker's script and the helper hold
 * references to the same monster. The tests step frames and read the speaker's scale, the
 * monster's reference and the win panel.
 */
#include "levels/Level9.h"

#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level9Helper.h"

namespace trickery {

namespace {

// The speaker at the origin, 0.25 of its full size; the monster is referenced by both scripts.
struct LoudSpeaker : leveltest::LevelWorld {
    eng::Object* speaker = piece("Speaker", {});
    eng::Object* monster = piece("Monster", {2, 0});
    // Tests ask this reference whether the monster still exists, because the plain pointer must
    // not be used after its destruction.
    eng::ObjectRef monsterRef = monster->ref();  // outlives the monster
    Level9* script;
    Level9Helper* helper = piece("Helper", {})->add<Level9Helper>();

    LoudSpeaker() {
        speaker->setLocalScale({0.25f, 0.25f, 1});
        box(speaker, {8, 8});
        script = wire(speaker->add<Level9>());
        script->X = monster->ref();
        helper->X = monster->ref();
        frames(1);
    }
    float scale() const { return speaker->localScale().x; }
    // Two fingers on the speaker spread 300 px until its scale reaches `reached`, then back.
    void spreadUntil(float reached) {
        pxDown(0, {500, 960});
        pxDown(1, {580, 960});
        frames(2);
        // The gap grows from 80 to 300 px, and moving the fingers back below ends the spread
        // before they lift.
        pxMove(0, {390, 960});
        pxMove(1, {690, 960});
        for (int i = 0; i < 600 && scale() < reached; ++i) frames(1);
        pxMove(0, {500, 960});
        pxMove(1, {580, 960});
        frames(2);
        up(0);
        up(1);
        frames(2);
    }
    bool monsterGone() const { return !monsterRef.get(); }
};

TEST(Level9, ASpreadShortOfTheSwitchLeavesTheMonster) {
    LoudSpeaker level;
    level.spreadUntil(0.3f);
    float stopped = level.scale();
    // The last growing frame may overshoot 0.3, so this confirms that the switch was not reached.
    ASSERT_LT(stopped, Level9::kSwitchScale);
    level.run(3);
    EXPECT_FLOAT_EQ(level.scale(), stopped);
    EXPECT_FALSE(level.monsterGone());
    EXPECT_FALSE(level.won());
}

TEST(Level9, PastTheSwitchTheSpeakerGrowsAloneAndTheMonsterGoes) {
    LoudSpeaker level;
    level.spreadUntil(Level9::kSwitchScale);
    EXPECT_TRUE(level.monsterGone());
    level.run(0.35);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.5);
    EXPECT_TRUE(level.won());
    EXPECT_NEAR(level.scale(), Level9::kFullScale, 0.01);
}

TEST(Level9, RepeatedWinsDestroyingTheGoneMonsterAreHarmless) {
    LoudSpeaker level;
    // Five wins within one frame, then five more with a frame after each, cover destroying the
    // monster both before and after it has gone.
    for (int i = 0; i < 5; ++i) level.script->Win();
    level.frames(1);
    EXPECT_TRUE(level.monsterGone());
    for (int i = 0; i < 5; ++i) {
        level.script->Win();
        level.frames(1);
    }
    level.run(2);
    EXPECT_TRUE(level.won());
    // The helper's own reference reads empty too, since it names the same object.
    EXPECT_FALSE(level.helper->X.get());
}

TEST(Level9, TheHelpersClickChangesNothing) {
    LoudSpeaker level;
    level.helper->Click();
    level.frames(2);
    EXPECT_FALSE(level.monsterGone());
    EXPECT_FLOAT_EQ(level.scale(), 0.25f);
}

}  // namespace
}  // namespace trickery
