// Shake, tilt, idle countdown and hold timers, through the accelerometer, touches and the
// frame loop.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "levels/mechanics/HoldTimer.h"
#include "levels/mechanics/IdleCountdown.h"
#include "levels/mechanics/ShakeDetector.h"
#include "levels/mechanics/TiltTrigger.h"
#include "mechanics_world.h"

namespace {

using mechtest::MechWorld;
using namespace trickery::mechanics;

// Each mechanic sits in a small component that calls its update once per frame and records when it
// reported something. The tests feed accelerometer readings or touches, step the world, and
// compare those records with the expected frames, times or holds. Input has to be fed before the
// frame that should see it, so the order of feed and frame calls is part of each test. The
// components also expose the mechanic itself, which lets a test trigger or restart it directly.
class ShakeMember : public eng::Component {
  public:
    explicit ShakeMember(ShakeDetector::Latch latch) : shake(latch) {}
    ShakeDetector shake;
    std::vector<std::uint64_t> detected, wins;
    // The detector is started from the current reading, so the rest pose has to be set before the
    // component starts, as ShakeRig does.
    void start() override { shake.start(world().input().acceleration()); }
    void update() override {
        auto step = shake.update(world());
        // Frame numbers are stored instead of a plain count so that a test can check the distance
        // between a detection and its win.
        std::uint64_t f = world().time().frameCount;
        if (step.detected) detected.push_back(f);
        if (step.winDue) wins.push_back(f);
    }
};

constexpr eng::Vec3 kUpright{0, -1, 0};

struct ShakeRig {
    MechWorld w;
    ShakeMember* m;
    explicit ShakeRig(ShakeDetector::Latch latch, eng::Vec3 rest = kUpright) {
        w.accel(rest);
        m = w.world.create("Member")->add<ShakeMember>(latch);
        w.frames(10);
    }
    /// One frame with a reading `jump` g above the rest, then back at rest.
    void shake(float jump) {
        // The jump is added to kUpright, not to the rest pose given to the constructor: shake(5)
        // reads y = -1 + 5 = 4.
        w.accel({0, kUpright.y + jump, 0});
        w.frames();
        w.accel(kUpright);
        w.frames(30);
    }
};

// The limit is inclusive. From y = -1, a jump of 3.9 reads 2.9 and is ignored, while a jump of 4
// reads 3 and is detected.
TEST(ShakeDetector, NeedsAJumpOfFourGAndWinsOnTheNextFrame) {
    struct Case {
        float jump;
        bool detects;
    } const cases[] = {{3.9f, false}, {4.0f, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.jump);
        ShakeRig rig(ShakeDetector::Latch::OnWin);
        EXPECT_FLOAT_EQ(rig.m->shake.shakeDetectionThreshold, 4);
        rig.w.accel({0, kUpright.y + c.jump, 0});
        rig.w.frames();
        // Taken right after the frame with the jump, because the log line carries that frame's
        // time and later frames would move it on.
        double at = rig.w.world.time().time;
        rig.w.accel(kUpright);
        rig.w.frames(5);
        ASSERT_EQ(rig.m->detected.size(), c.detects ? 1u : 0u);
        // Holds in both cases: one win for the detected jump, none for the ignored one.
        EXPECT_EQ(rig.m->wins.size(), rig.m->detected.size());
        if (!c.detects) {
            EXPECT_FALSE(rig.w.logged("Shake event"));
            continue;
        }
        EXPECT_EQ(rig.m->wins[0], rig.m->detected[0] + 1);
        char buf[32];
        // to_chars writes the shortest digits that read back as the same float, so the time must
        // be narrowed to float first or the text would differ.
        auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(at));
        EXPECT_EQ(rig.w.logs.back(), "Shake event detected at time " + std::string(buf, end.ptr));
    }
}

// With OnWin the second shake brings no win and isEnaible ends up true, so that flag marks a spent
// detector. With None both shakes win and it stays false.
TEST(ShakeDetector, ALatchedDetectorIsSpentAfterItsWin) {
    struct Case {
        ShakeDetector::Latch latch;
        std::size_t wins;
    } const cases[] = {{ShakeDetector::Latch::OnWin, 1}, {ShakeDetector::Latch::None, 2}};
    for (auto c : cases) {
        ShakeRig rig(c.latch);
        rig.shake(5);
        rig.shake(5);
        EXPECT_EQ(rig.m->wins.size(), c.wins);
        EXPECT_EQ(rig.m->shake.isEnaible, c.latch == ShakeDetector::Latch::OnWin);
    }
}

TEST(ShakeDetector, APhoneLyingStillNeverShakes) {
    // Each pose has a length of about 1 g in a different direction, so gravity alone must not
    // count as a shake.
    for (eng::Vec3 rest : {eng::Vec3{0, 0, -1}, eng::Vec3{0, 1, 0}, eng::Vec3{0.7f, -0.7f, 0}}) {
        ShakeRig rig(ShakeDetector::Latch::OnWin, rest);
        rig.w.frames(120);
        EXPECT_TRUE(rig.m->detected.empty());
    }
}

// A triggered win is not reported as a detection, which is why detected stays empty. The second
// trigger comes after the win has latched the detector and does nothing.
TEST(ShakeDetector, TriggerActsLikeAShakeUntilSpent) {
    ShakeRig rig(ShakeDetector::Latch::OnWin);
    rig.m->shake.trigger();
    rig.w.frames(2);
    rig.m->shake.trigger();
    rig.w.frames(2);
    EXPECT_EQ(rig.m->wins.size(), 1u);
    EXPECT_TRUE(rig.m->detected.empty());
}

class TiltMember : public eng::Component {
  public:
    explicit TiltMember(TiltTrigger t) : tilt(t) {}
    TiltTrigger tilt;
    int fired = 0;
    void update() override {
        if (tilt.update(world())) ++fired;
    }
};

TEST(TiltTrigger, ThresholdsAreStrictAndOnlyTheLatchedOneFiresOnce) {
    // The first number is what y must exceed and the second what x must stay below; 1e9 leaves x
    // practically unlimited. The flag is the latch. These are templates: each case copies one, so
    // no latch carries over.
    const TiltTrigger upsideDown(0.95f, 1e9f, true, "down");
    const TiltTrigger tipped(0.2f, 0.9f, false, "Down");
    struct Case {
        const char* name;
        const TiltTrigger* trigger;
        eng::Vec3 reading;
        int fired;  // over five frames
    } const cases[] = {
        {"upside down, y = 0.95", &upsideDown, {0, 0.95f, 0}, 0},
        {"upside down, y = 0.951", &upsideDown, {0, 0.951f, 0}, 1},
        {"upside down, upright", &upsideDown, {0, -1, 0}, 0},
        {"tipped, y = 0.2", &tipped, {0, 0.2f, 0}, 0},
        {"tipped, y = 0.21 but x = 0.9", &tipped, {0.9f, 0.21f, 0}, 0},
        {"tipped, y = 0.21 and x = 0.89", &tipped, {0.89f, 0.21f, 0}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        w.accel(c.reading);
        auto* m = w.world.create("Member")->add<TiltMember>(*c.trigger);
        w.frames(5);
        EXPECT_EQ(m->fired, c.fired);
        // Each firing writes one log line, so an unlatched trigger held over its limit logs on
        // each of the five frames.
        EXPECT_EQ(static_cast<int>(w.logs.size()), c.fired);
    }
}

class IdleMember : public eng::Component {
  public:
    IdleCountdown idle;
    double firstWin = -1;
    int wins = 0;
    void update() override {
        if (!idle.update(world().input(), world().time().deltaTime)) return;
        if (firstWin < 0) firstWin = world().time().time;
        ++wins;
    }
};

// Both cases win about 20 s after the finger went down. A held finger therefore does not keep the
// countdown alive, and lifting one does not restart it.
TEST(IdleCountdown, OnlyANewPressRestartsIt) {
    struct Case {
        const char* name;
        double pressAt;
        bool lift;  // lift the finger at once, or hold it for 30 s
    } const cases[] = {
        {"a tap at 19.9 s", 19.9, true},
        {"a press held for 30 s", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        auto* m = w.world.create("Member")->add<IdleMember>();
        w.run(c.pressAt);
        EXPECT_EQ(m->wins, 0);
        w.pxDown(0, {540, 960});
        w.frames();
        double pressed = w.world.time().time;
        if (c.lift) w.up(0);
        w.run(30);
        EXPECT_GT(m->firstWin, pressed + 19.95);
        EXPECT_LT(m->firstWin, pressed + 20.02);
        // The win comes about 20 s into the 30 s run, and update keeps returning true for the
        // remaining 10 s or so.
        EXPECT_GT(m->wins, 500);  // every frame from then on
    }
}

TEST(IdleCountdown, StartsAtTwentyAndRunsOut) {
    MechWorld w;
    auto* m = w.world.create("Member")->add<IdleMember>();
    w.run(19.9);
    EXPECT_EQ(m->wins, 0);
    w.run(0.2);
    EXPECT_GT(m->wins, 0);
    // After a restart the full 20 s are due again, so another 19.9 s must add no win.
    m->idle.restart();
    int before = m->wins;
    w.run(19.9);
    EXPECT_EQ(m->wins, before);
}

class HoldMember : public eng::Component {
  public:
    explicit HoldMember(HoldTimer t) : timer(t) {}
    HoldTimer timer;
    std::vector<int> firedInHold;
    int hold = 0;
    void onPointerDown(const eng::PointerEvent&) override {
        // Counted on the press, so a firing is filed under the hold in which it happened: {2}
        // means the second hold fired and the first did not.
        ++hold;
        timer.press();
    }
    void onPointerUp(const eng::PointerEvent&) override { timer.release(); }
    void update() override {
        if (timer.update(world().time().deltaTime)) firedInHold.push_back(hold);
    }
};

// The modes differ in what happens to time already held. With Never, 1 s and 1.1 s add up to 2.1 s
// and pass the 2 s limit in the second hold; with PressAndRelease the second hold starts from zero
// and neither reaches it.
TEST(HoldTimer, RestartRules) {
    using R = HoldTimer::Restart;
    struct Case {
        const char* name;
        float duration;
        R restart;
        std::vector<double> holds;  // seconds each, with 0.5 s between
        std::vector<int> firedInHold;
    } const cases[] = {
        {"press-and-release: 1.9 s twice", 2, R::PressAndRelease, {1.9, 1.9}, {}},
        {"press-and-release: 1 s and 1.1 s", 2, R::PressAndRelease, {1, 1.1}, {}},
        {"press-and-release: 2.1 s", 2, R::PressAndRelease, {2.1}, {1}},
        {"press-and-release: fires once in a long hold", 2, R::PressAndRelease, {30}, {1}},
        {"never: 1 s and 1.1 s add up", 2, R::Never, {1, 1.1}, {2}},
        {"never: 1.9 s in total", 2, R::Never, {0.9, 1}, {}},
        {"release: a tap of 0.05 s", 0.1f, R::Release, {0.05}, {}},
        {"release: 0.07 s twice", 0.1f, R::Release, {0.07, 0.07}, {}},
        {"release: 0.15 s", 0.1f, R::Release, {0.15}, {1}},
        {"release: fires again after a release", 0.1f, R::Release, {0.15, 0.15}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        auto* m = w.member<HoldMember>("Member", {0, 0}, {1, 1}, HoldTimer(c.duration, c.restart));
        w.frames();
        for (double s : c.holds) {
            w.pxDown(0, {540, 960});
            w.frames();
            // The frame that delivered the press already counts as held time, so it is taken off
            // the rest of the hold.
            w.run(s - MechWorld::kDt);
            w.up(0);
            // This frame delivers the lift before the pause begins. Time between holds must not
            // count: 0.9 s, the 0.5 s pause and 1 s would otherwise pass the 2 s limit.
            w.frames();
            w.run(0.5);
        }
        EXPECT_EQ(m->firedInHold, c.firedInHold);
    }
}

}  // namespace
