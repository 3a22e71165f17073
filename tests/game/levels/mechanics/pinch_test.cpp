// The pinch and stretch gestures, driven by fed touches through the frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/GrowThenFinish.h"
#include "levels/mechanics/HotSpots.h"
#include "levels/mechanics/PinchGesture.h"
#include "levels/mechanics/SecondTouchArming.h"
#include "levels/mechanics/StretchGesture.h"
#include "mechanics_world.h"

namespace {

using mechtest::MechWorld;
using namespace trickery::mechanics;

// A pinch member armed by its finger count: both fingers press its own object.
class CountPinch : public eng::Component {
  public:
    CountPinch(PinchTest test, float threshold) : gesture(test, threshold) {}
    FingerCount count;
    PinchGesture gesture;
    // Counts frames on which the gesture reported a hit, so one spread may add more than one; the
    // tests look for a rise, not an exact count.
    int fired = 0;
    void onPointerDown(const eng::PointerEvent&) override { count.PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { count.Pressup(); }
    void update() override {
        // Armed at exactly two presses, so a lone finger or a third press on the object does not
        // arm the gesture.
        if (gesture.updateByCount(world().input(), count.value == 2)) ++fired;
    }
};

// A pinch member armed by two hot spots (or by the second touch on its own object).
class TouchPinch : public eng::Component {
  public:
    TouchPinch(PinchTest test, float threshold) : gesture(test, threshold) {}
    HotSpots spots;
    SecondTouchArming second;
    bool useSecondTouch = false;
    PinchGesture gesture;
    int fired = 0;
    void onPointerDown(const eng::PointerEvent&) override { second.pointerDown(world().input()); }
    void onPointerUp(const eng::PointerEvent&) override { second.pointerUp(world().input()); }
    void update() override {
        bool armed = useSecondTouch ? second.Istouch : spots.armed();
        if (gesture.updateByTouches(world().input(), armed)) ++fired;
    }
};

// One of the two press areas: it passes its presses and releases to the owner's HotSpots, `first`
// choosing the half. It borrows the owner, which must outlive it.
class HotSpot : public eng::Component {
  public:
    HotSpot(TouchPinch* owner, bool first) : owner_(owner), first_(first) {}
    void onPointerDown(const eng::PointerEvent&) override {
        first_ ? owner_->spots.downOne() : owner_->spots.downTwo();
    }
    void onPointerUp(const eng::PointerEvent&) override {
        first_ ? owner_->spots.UpOne() : owner_->spots.upTwo();
    }

  private:
    TouchPinch* owner_;
    bool first_;
};

// In screen pixels. World (0, 0) lies at (540, 960), and one world unit is about 191.5 px.
constexpr float kMidY = 960;
constexpr float kLeftX = 390;  // finger 0; finger 1 starts 300 px to its right

enum class Arming { Count, HotSpots };

// One pinch member of either arming, with finger 0 fixed at kLeftX.
struct PinchRig {
    MechWorld w;
    CountPinch* count = nullptr;
    TouchPinch* touch = nullptr;

    PinchRig(Arming arming, PinchTest test, float threshold) {
        if (arming == Arming::Count) {
            count = w.member<CountPinch>("Member", {0, 0}, {5.5f, 9}, test, threshold);
        } else {
            // The member has no collider here, so presses can arm it only through the spots. They
            // keep its raw pointer, which is why it is created first.
            touch = w.world.create("Member")->add<TouchPinch>(test, threshold);
            // SpotOne covers about x 118..502 px and SpotTwo 578..961, so finger 0 at 390 presses
            // the first and finger 1 at 690 the second.
            w.piece("SpotOne", {-1.2f, 0}, {2, 2})->add<HotSpot>(touch, true);
            w.piece("SpotTwo", {1.2f, 0}, {2, 2})->add<HotSpot>(touch, false);
        }
        w.frames();
    }
    int fired() const { return count ? count->fired : touch->fired; }
    PinchMeasure& measure() { return count ? count->gesture.measure : touch->gesture.measure; }
    void down(int id, float x) { w.pxDown(id, {x, kMidY}); }
    void move(int id, float x) { w.pxMove(id, {x, kMidY}); }
    /// Finger 1 slides from gap `from` to gap `to` in ten frames; true if it fired on the way.
    bool slide(float from, float to) {
        int before = fired();
        // Finger 0 must rest at kLeftX, so that finger 1's offset from it is the gap. From 300 to
        // 401 the steps are 310.1, 320.2 and so on, with the tenth ending at 401.
        for (int i = 1; i <= 10; ++i) {
            move(1, kLeftX + from + (to - from) * static_cast<float>(i) / 10);
            w.frames();
        }
        return fired() > before;
    }
};

struct ThresholdCase {
    const char* name;
    PinchTest test;
    float threshold;
    float endGap;  // from a start gap of 300 px
    bool fires;
};

// s is the start gap minus the current gap, so spreading makes it negative. A spread member needs
// s below -threshold, a pinch-in member s above threshold: 300 - 249 = 51 passes 50, 300 - 251 =
// 49 does not.
const ThresholdCase kThresholds[] = {
    {"spread to 399 is s = -99", PinchTest::Spread, 100, 399, false},
    {"spread to 401 is s = -101", PinchTest::Spread, 100, 401, true},
    {"pinch-in on a spread member", PinchTest::Spread, 100, 40, false},
    {"pinch-in to 249", PinchTest::PinchIn, 50, 249, true},
    {"pinch-in to 251", PinchTest::PinchIn, 50, 251, false},
    {"spread on a pinch-in member", PinchTest::PinchIn, 50, 680, false},
};

TEST(PinchGesture, ThresholdsAndSignForBothArmings) {
    for (Arming arming : {Arming::Count, Arming::HotSpots}) {
        for (const auto& c : kThresholds) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(arming == Arming::Count ? "finger count" : "hot spots");
            PinchRig rig(arming, c.test, c.threshold);
            rig.down(0, kLeftX);
            rig.down(1, kLeftX + 300);
            rig.w.frames();
            EXPECT_EQ(rig.fired(), 0);
            EXPECT_EQ(rig.slide(300, c.endGap), c.fires);
            // The reading follows the gap even when nothing fires: a pinch-in to 40 on a spread
            // member still gives 300 - 40 = 260.
            EXPECT_FLOAT_EQ(rig.measure().sensitivity, 300 - c.endGap);
        }
    }
}

TEST(PinchGesture, LiftingOneFingerRestartsTheMeasurement) {
    for (Arming arming : {Arming::Count, Arming::HotSpots}) {
        SCOPED_TRACE(arming == Arming::Count ? "finger count" : "hot spots");
        PinchRig rig(arming, PinchTest::Spread, 100);
        rig.down(0, kLeftX);
        rig.down(1, kLeftX + 300);
        rig.w.frames();
        EXPECT_FALSE(rig.slide(300, 390));
        rig.w.up(1);
        rig.w.frames(2);
        EXPECT_FALSE(rig.measure().measuring());
        // Against the old start this gap would be a spread of 200.
        rig.down(1, kLeftX + 500);
        rig.w.frames(2);
        EXPECT_EQ(rig.fired(), 0);
        EXPECT_FLOAT_EQ(rig.measure().f1start.x, kLeftX + 500);
        // Gaps now count from 500: 599 gives s = -99, and the next slide, still in the same
        // measurement, reaches -101.
        EXPECT_FALSE(rig.slide(500, 599));
        EXPECT_TRUE(rig.slide(599, 601));
    }
}

TEST(PinchGesture, ThreeFingersNeitherEvaluateNorReset) {
    PinchRig rig(Arming::HotSpots, PinchTest::Spread, 100);
    rig.down(0, kLeftX);
    rig.down(1, kLeftX + 300);
    rig.w.frames();
    // Lands outside both spots, which reach about 191 px above and below y 960, so their state
    // stays as it was and just the number of fingers changes.
    rig.w.pxDown(2, {540, 200});
    rig.w.frames();
    rig.move(0, kLeftX - 100);
    rig.move(1, kLeftX + 400);
    rig.w.frames(5);
    EXPECT_EQ(rig.fired(), 0);
    // The gap is already 790 - 290 = 500 px, yet the reading is still the 0 from the frame in
    // which two fingers rested.
    EXPECT_FLOAT_EQ(rig.measure().sensitivity, 0);
    EXPECT_FLOAT_EQ(rig.measure().f0start.x, kLeftX);
    rig.w.up(2);
    rig.w.frames(2);
    // Measured against the start points kept through the three-finger frames: s = 300 - 500.
    EXPECT_GT(rig.fired(), 0);
    EXPECT_FLOAT_EQ(rig.measure().sensitivity, -200);
}

struct SecondTouchCase {
    const char* name;
    float x0, x1;  // the member's object covers x 578..961 px
    bool fires;
};

TEST(PinchGesture, SecondTouchMustLandOnTheObject) {
    // Where the second finger lands decides: 690 and 900 lie within 578..961, 980 does not. The
    // first finger may be off the object, as in the first case, or on it, as in the second.
    const SecondTouchCase cases[] = {
        {"second finger on the object", 390, 690, true},
        {"both fingers on the object", 600, 900, true},
        {"only the first finger on the object", 690, 390 + 600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        auto* m = w.member<TouchPinch>("Member", {1.2f, 0}, {2, 2}, PinchTest::Spread, 100.0f);
        m->useSecondTouch = true;
        w.pxDown(0, {c.x0, kMidY});
        w.frames();
        w.pxDown(1, {c.x1, kMidY});
        w.frames();
        // Pushes the second finger away from the first, whichever side it is on, so the gap grows
        // by 150 px: s = -150 against a threshold of 100.
        float dir = c.x1 > c.x0 ? 1.0f : -1.0f;
        w.pxMove(1, {c.x1 + dir * 150, kMidY});
        w.frames(2);
        EXPECT_EQ(m->fired > 0, c.fires);
    }
}

// A stretch member counting presses on its own object.
class StretchMember : public eng::Component {
  public:
    StretchMember(StretchAxis axis, float threshold) : gesture(axis, threshold) {}
    FingerCount count;
    StretchGesture gesture;
    // Handed to the gesture, which sets it on firing; nothing in this class writes it. Firing also
    // switches off the object's collider.
    bool isFinish = false;
    int fired = 0;
    void onPointerDown(const eng::PointerEvent&) override { count.PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { count.Pressup(); }
    void update() override {
        if (gesture.update(world().input(), count.value, isFinish, object())) ++fired;
    }
};

struct StretchCase {
    const char* name;
    StretchAxis axis;
    float dx, dy;
    bool fires;
};

TEST(StretchGesture, MeasuresOnlyItsAxisAndFiresOnce) {
    // The threshold is 200 px from the press point, in either direction. X and Y look at one
    // coordinate, Plane at the straight distance: 150 + 150 gives about 212 and fires, 140 + 140
    // gives about 198 and does not.
    const StretchCase cases[] = {
        {"x member, 300 px vertical", StretchAxis::X, 0, 300, false},
        {"x member, 201 px horizontal", StretchAxis::X, -201, 0, true},
        {"x member, diagonal 150 + 150", StretchAxis::X, 150, 150, false},
        {"y member, 201 px vertical", StretchAxis::Y, 0, -201, true},
        {"y member, 300 px horizontal", StretchAxis::Y, 300, 0, false},
        {"plane member, diagonal 150 + 150", StretchAxis::Plane, 150, 150, true},
        {"plane member, diagonal 140 + 140", StretchAxis::Plane, 140, 140, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        auto* m = w.member<StretchMember>("Member", {0, 0}, {1, 1}, c.axis, 200.0f);
        w.pxDown(0, {540, 960});
        w.frames(2);
        for (int i = 1; i <= 10; ++i) {
            float f = static_cast<float>(i) / 10;
            w.pxMove(0, {540 + c.dx * f, 960 + c.dy * f});
            w.frames();
        }
        EXPECT_EQ(m->fired, c.fires ? 1 : 0);
        auto* box = m->object().get<eng::BoxCollider>();
        EXPECT_EQ(box->enabled(), !c.fires);
        if (!c.fires) continue;
        EXPECT_TRUE(m->isFinish);
        // Sliding on in the same hold starts a new measurement that can never fire again.
        for (int i = 1; i <= 10; ++i) {
            // The finger goes from 1 to 3, 6 and up to 30 times the first offset, so each step
            // alone is longer than the threshold and would fire if the member were not finished.
            w.pxMove(0, {540 + c.dx * 3 * i, 960 + c.dy * 3 * i});
            w.frames();
        }
        EXPECT_EQ(m->fired, 1);
        w.up(0);
        w.frames(2);
        // The release must reach the object although its collider is off by now; otherwise the
        // count would stay at 1.
        EXPECT_EQ(m->count.value, 0);
        EXPECT_EQ(m->gesture.f0start, eng::Vec2{});
    }
}

// A spread member that grows its own scale (target 0.7, k 5, switch 0.5).
class GrowMember : public CountPinch {
  public:
    // The update() below replaces CountPinch's, so `fired` stays 0 here and the gesture's answer
    // drives the growth instead.
    GrowMember() : CountPinch(PinchTest::Spread, 200) {}
    GrowThenFinish grow{{0.7f, 0.7f, 5}, 5, 0.5f};
    bool switched = false;
    void update() override {
        bool spread = gesture.updateByCount(world().input(), count.value == 2);
        switched = grow.update(object(), world().time().deltaTime, spread);
    }
};

TEST(GrowThenFinish, CompletesOnItsOwnOnlyPastTheSwitchValue) {
    struct Case {
        float releaseAt;
        bool completes;
    } const cases[] = {{0.45f, false}, {0.5f, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.releaseAt);
        MechWorld w;
        // At scale 0.3 the 20 x 32 box is 6 x 9.6 units, about 1149 x 1838 px, so both presses hit
        // it.
        auto* m = w.member<GrowMember>("Member", {0, 0}, {20, 32});
        m->object().setLocalScale({0.3f, 0.3f, 1});
        w.pxDown(0, {200, 960});
        w.pxDown(1, {500, 960});
        w.frames();
        // The gap goes from 300 to 700, s = -400, past the 200 needed. The fingers then hold
        // still, and the scale must keep growing frame by frame.
        w.pxMove(1, {900, 960});
        for (int i = 0; i < 600 && m->object().localScale().x < c.releaseAt; ++i) w.frames();
        w.up(0);
        w.up(1);
        w.frames();
        // Read after the frame that handles the releases, since that frame may still change the
        // scale.
        float atRelease = m->object().localScale().x;
        // Four seconds with no finger down: from 0.5 on, the growth must reach the target by
        // itself; released below it, the scale must not move.
        w.run(4);
        eng::Vec3 s = m->object().localScale();
        if (c.completes) {
            EXPECT_TRUE(m->switched);
            EXPECT_TRUE(m->grow.atTarget(m->object(), 1e-4f));
            EXPECT_NEAR(s.z, 0, 1e-5);
        } else {
            EXPECT_FALSE(m->switched);
            EXPECT_FLOAT_EQ(s.x, atRelease);
        }
    }
}

}  // namespace
