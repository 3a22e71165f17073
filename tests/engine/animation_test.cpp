/*
 * Checks clip playback on a small scene: a Box with an Animation, a Sprite and an end counter, and
 * a Lid below it. The fixture binds the end of clip "Pop" to EndCounter.Ended, so a test can read
 * progress from the transform and end calls from `ends`. Time moves through tw.frames(), at 60
 * frames a second.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/registry.h"
#include "test_world.h"

using enginetest::TestWorld;

namespace {

// The binding reaches Ended by component and operation name, hence the registration below.
struct EndCounter : eng::Component {
    int ends = 0;
    void Ended() { ++ends; }
};
ENG_COMPONENT(EndCounter) {
    t.op("Ended", &EndCounter::Ended);
}

struct AnimationTest : ::testing::Test {
    TestWorld tw;
    eng::Object* box = tw.world.create("Box");
    eng::Object* lid = tw.world.create("Lid", box);
    eng::Animation* anim = box->add<eng::Animation>();
    eng::Sprite* sprite = box->add<eng::Sprite>();
    EndCounter* counter = box->add<EndCounter>();
    AnimationTest() {
        eng::Binding b;
        b.target = eng::ObjectRef(box);
        b.component = "EndCounter";
        b.operation = "Ended";
        b.clip = "Pop";
        anim->onEnd.push_back(b);
    }
};

TEST_F(AnimationTest, SamplesKeysAndStepsActiveFlags) {
    ASSERT_TRUE(anim->play("Pop"));
    EXPECT_EQ(box->localScale().x, 0) << "the first key applies at once";
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    tw.frames(6);  // 0.1 s
    // Linear between keys: 0.1 s is half way to the 1.15 reached at 0.2 s.
    EXPECT_NEAR(box->localScale().x, 0.575f, 1e-3);
    EXPECT_TRUE(lid->activeSelf());
    tw.frames(6);  // 0.2 s
    EXPECT_NEAR(box->localScale().x, 1.15f, 1e-3);
    tw.frames(12);
    EXPECT_FLOAT_EQ(box->localScale().x, 1) << "ends on its last key";
    EXPECT_FALSE(anim->isPlaying("Pop"));
    EXPECT_EQ(counter->ends, 1) << "the end call runs once";
}

TEST_F(AnimationTest, PlayingARunningClipDoesNotRestartIt) {
    anim->play("Pop");
    tw.frames(12);
    anim->play("Pop");
    // 12 + 7 is 19 frames, enough to end the clip; after a restart it would be only 7 frames in.
    tw.frames(7);
    EXPECT_FALSE(anim->isPlaying("Pop")) << "a restart would still be running";
    EXPECT_EQ(counter->ends, 1);
}

TEST_F(AnimationTest, StopLeavesTheObjectWhereItWasAndCallsNothing) {
    anim->play("Pop");
    tw.frames(6);
    anim->stop("Pop");
    float scale = box->localScale().x;
    // Long enough for a running clip to end, so an unchanged scale and no end call show that it
    // stopped.
    tw.frames(30);
    EXPECT_EQ(box->localScale().x, scale);
    EXPECT_EQ(counter->ends, 0);
}

TEST_F(AnimationTest, TimeScaleZeroHoldsTheClip) {
    anim->play("Pop");
    tw.world.setTimeScale(0);
    tw.frames(60);
    EXPECT_TRUE(anim->isPlaying("Pop"));
    EXPECT_EQ(box->localScale().x, 0);
}

TEST_F(AnimationTest, UnknownOrMalformedClipsFailWithAReason) {
    EXPECT_FALSE(anim->play("Nope"));
    std::string error;
    EXPECT_EQ(tw.world.assets().clip("Bad", &error), nullptr);
    EXPECT_NE(error.find("clips/Bad.json: tracks[0].property: unknown property \"wobble\""),
              std::string::npos)
        << error;
}

TEST_F(AnimationTest, AnimatorPlaysStatesByName) {
    auto* animator = box->add<eng::Animator>();
    animator->Play("Pop");
    EXPECT_EQ(animator->currentState(), "Pop");
    EXPECT_TRUE(anim->isPlaying("Pop"));
}

}  // namespace
