// Mouse, keyboard and touch-screen events in; the fingers and accelerometer readings the game
// sees out. Every gesture a level needs must be possible with a mouse and a keyboard.
#include "sdl/emulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using eng::Vec3;
using Button = sdl::Emulation::Button;
using Key = sdl::Emulation::Key;

// An input and the emulation that feeds it, stepped together. `input` is declared first because
// `emu` is constructed with a reference to it.
struct Rig {
    eng::Input input;
    sdl::Emulation emu{input};

    const std::vector<eng::Touch>& frame() {
        // The order matters: the emulation hands its fingers and reading to the input, and
        // beginFrame then makes them the current frame's. The other way round, each event would
        // show up one frame late.
        emu.frame();
        input.beginFrame();
        return input.touches();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    const eng::Touch& touch(int id) {
        const eng::Touch* t = input.touchById(id);
        EXPECT_NE(t, nullptr) << "no finger " << id;
        // A missing finger is reported as a failure, but the caller still gets a valid reference,
        // so the rest of the test runs on instead of dereferencing null.
        static eng::Touch none;
        return t ? *t : none;
    }
    // A lifted finger stays listed for one more frame as Ended or Cancelled, so being found by id
    // is not enough to count as held.
    bool held(int id) {
        const eng::Touch* t = input.touchById(id);
        return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled;
    }
    float distance(int a, int b) { return (touch(a).position - touch(b).position).length(); }
};

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

// The release takes two frames to play out: the first shows finger 0 as Ended, and only the next
// has no touches at all.
TEST(MouseFingers, TapIsFingerZeroDownThenUp) {
    Rig r;
    r.emu.mouseDown(Button::Left, {100, 200}, false);
    r.frame();
    EXPECT_EQ(r.touch(0).phase, TouchPhase::Began);
    expectNear(r.touch(0).position, {100, 200});
    EXPECT_TRUE(r.input.primaryPressedThisFrame());
    r.emu.mouseUp(Button::Left, {100, 200});
    r.frame();
    EXPECT_EQ(r.touch(0).phase, TouchPhase::Ended);
    r.frame();
    EXPECT_EQ(r.input.touchCount(), 0);
}

TEST(MouseFingers, DragSlidesFingerZeroAndLongHoldStaysDown) {
    Rig r;
    r.emu.mouseDown(Button::Left, {100, 900}, false);
    r.frame();
    r.emu.mouseMove({400, 900});
    r.frame();
    EXPECT_EQ(r.touch(0).phase, TouchPhase::Moved);
    // The delta covers this one frame: from 100 to 400 is 300, with no change in height.
    expectNear(r.touch(0).deltaPosition, {300, 0});
    r.frames(180);  // three seconds without moving
    EXPECT_EQ(r.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(r.input.touchCount(), 1);
}

TEST(MouseFingers, MovesWithoutAPressFeedNothing) {
    Rig r;
    r.emu.mouseMove({300, 300});
    r.frame();
    EXPECT_EQ(r.input.touchCount(), 0);
}

// The logical screen is 1080 x 1920, so -5 lies left of it and 1925 below it. A press out there
// starts nothing, but a drag begun on the screen goes on when the cursor leaves and is clamped to
// the edge; the last row is 1919, not 1920.
TEST(MouseFingers, PressesOffTheScreenAreIgnoredAndDragsStayOnIt) {
    Rig r;
    r.emu.mouseDown(Button::Left, {-5, 500}, false);
    r.emu.mouseDown(Button::Right, {500, 1925}, false);
    r.frame();
    EXPECT_EQ(r.input.touchCount(), 0);
    r.emu.mouseDown(Button::Left, {500, 500}, false);
    r.frame();
    r.emu.mouseMove({-300, 2500});
    r.frame();
    expectNear(r.touch(0).position, {0, 1919});
}

// Releasing the right button does not lift the pin, unlike the left button's finger. The second
// click is 30 across and 20 down from the pin, about 36 pixels away, which still counts as on it.
TEST(MouseFingers, RightClickPinsAFingerThatStaysUntilRightClickedAgain) {
    Rig r;
    r.emu.mouseDown(Button::Right, {300, 700}, false);
    r.emu.mouseUp(Button::Right, {300, 700});
    r.frame();
    ASSERT_EQ(r.input.touchCount(), 1);
    int pin = r.input.touches()[0].fingerId;
    EXPECT_NE(pin, 0) << "finger 0 stays the left button's";
    r.frames(60);
    EXPECT_TRUE(r.held(pin));
    ASSERT_EQ(r.emu.dots().size(), 1u);
    EXPECT_TRUE(r.emu.dots()[0].pinned);
    // A right click near the pin lifts it instead of pinning another.
    r.emu.mouseDown(Button::Right, {330, 720}, false);
    r.frame();
    EXPECT_EQ(r.touch(pin).phase, TouchPhase::Ended);
    r.frame();
    EXPECT_EQ(r.input.touchCount(), 0);
    EXPECT_TRUE(r.emu.dots().empty());
}

// The pin is finger 2 although no finger 1 is down: 0 belongs to the left button and 1 to the
// mirrored finger of a Ctrl drag, so a pin never takes either.
TEST(MouseFingers, TwoFingerHoldOnTwoObjects) {
    Rig r;
    r.emu.mouseDown(Button::Right, {270, 900}, false);  // pin on the left object
    r.frame();
    r.emu.mouseDown(Button::Left, {810, 900}, false);  // press the right one
    r.frames(90);
    EXPECT_EQ(r.input.touchCount(), 2);
    EXPECT_TRUE(r.held(0));
    EXPECT_TRUE(r.held(2));
    expectNear(r.touch(2).position, {270, 900});
    expectNear(r.touch(0).position, {810, 900});
}

// The fingers start 600 apart. The cursor moves in 13 steps of 40 or less to x = 400, which leaves
// 100 between them, under the 150 that a quarter allows.
TEST(MouseFingers, PinchAgainstAPinnedFinger) {
    Rig r;
    r.emu.mouseDown(Button::Right, {300, 960}, false);
    r.emu.mouseDown(Button::Left, {900, 960}, false);
    r.frame();
    float start = r.distance(0, 2);
    for (float x = 880; x >= 400; x -= 40) {
        r.emu.mouseMove({x, 960});
        r.frame();
    }
    EXPECT_LT(r.distance(0, 2), start / 4);
}

// The second finger is at twice the press point minus the cursor: with the press at 540 and the
// cursor at 640 it is at 440. Both begin on the press point, so the distance runs from 0 to 200,
// to about 447, and back to about 45.
TEST(MouseFingers, CtrlDragMirrorsTwoFingersAboutThePressPoint) {
    Rig r;
    r.emu.mouseDown(Button::Left, {540, 960}, true);
    r.frame();
    ASSERT_EQ(r.input.touchCount(), 2);
    struct Step {
        Vec2 cursor, mirror;
    };
    // Out: spread. Back towards the press point: pinch.
    for (Step s : {Step{{640, 960}, {440, 960}}, Step{{740, 1060}, {340, 860}},
                   Step{{560, 970}, {520, 950}}}) {
        float before = r.distance(0, 1);
        r.emu.mouseMove(s.cursor);
        r.frame();
        expectNear(r.touch(0).position, s.cursor);
        expectNear(r.touch(1).position, s.mirror);
        EXPECT_NE(r.distance(0, 1), before);
    }
    // The mirrored finger gets a dot of its own, so the player can see where it is.
    EXPECT_EQ(r.emu.dots().size(), 2u);
    r.emu.mouseUp(Button::Left, {560, 970});
    r.frame();
    EXPECT_EQ(r.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(r.touch(1).phase, TouchPhase::Ended);
}

// Ctrl makes the left press a pair, fingers 0 and 1, and releaseHeld must end both. The pin has no
// button behind it that could have been released unseen, so it stays.
TEST(MouseFingers, LosingFocusLiftsTheDragButKeepsPins) {
    Rig r;
    r.emu.mouseDown(Button::Right, {200, 200}, false);
    r.emu.mouseDown(Button::Left, {600, 600}, true);
    r.frame();
    r.emu.releaseHeld();
    r.frame();
    EXPECT_FALSE(r.held(0));
    EXPECT_FALSE(r.held(1));
    EXPECT_TRUE(r.held(2));
}

// The system's finger ids can be any numbers, such as 7001 and 42, while the game counts from 0.
// An id stays with its finger until that finger lifts: 42 remains finger 1 after finger 0 has
// gone.
TEST(TouchScreen, FingersGetTheLowestFreeIds) {
    Rig r;
    r.emu.touchDown(7001, {100, 100});
    r.emu.touchDown(42, {900, 100});
    r.frame();
    EXPECT_TRUE(r.held(0));
    EXPECT_TRUE(r.held(1));
    r.emu.touchMove(42, {900, 400});
    r.emu.touchUp(7001);
    r.frame();
    expectNear(r.touch(1).position, {900, 400});
    // The lifted finger was still reported as Ended in the frame before; this one lets it drop
    // out, so that its id is free.
    r.frame();
    r.emu.touchDown(5, {500, 500});  // the lifted finger's id comes free again
    r.frame();
    expectNear(r.touch(0).position, {500, 500});
    // The second argument marks the touch as taken away rather than finished, which the game sees
    // as Cancelled instead of Ended.
    r.emu.touchUp(42, true);
    r.frame();
    EXPECT_EQ(r.touch(1).phase, TouchPhase::Cancelled);
}

// --- the keyboard as an accelerometer ---

struct ReadingCase {
    // One set of held keys and the reading they should give, in g, with z at -1 when the device
    // lies flat.
    const char* name;
    std::vector<Key> held;
    Vec3 want;
};

TEST(KeyboardAccelerometer, HeldKeysGiveTheseReadings) {
    // The sine and cosine of 30 degrees, the tilt one arrow gives. A tilted reading keeps the
    // length of gravity, 1: with two arrows held, x and y take 0.25 each of the squared length,
    // leaving 0.5 for z, hence the root of 0.5 in the last case.
    const float s = 0.5f, c = std::sqrt(3.0f) / 2;
    const std::vector<ReadingCase> cases{
        {"nothing: lying flat, screen up", {}, {0, 0, -1}},
        {"U: upside down", {Key::UpsideDown}, {0, 1, 0}},
        {"U wins over a tilt", {Key::UpsideDown, Key::Left}, {0, 1, 0}},
        {"right", {Key::Right}, {s, 0, -c}},
        {"left", {Key::Left}, {-s, 0, -c}},
        {"up", {Key::Up}, {0, s, -c}},
        {"down", {Key::Down}, {0, -s, -c}},
        {"left and right cancel", {Key::Left, Key::Right}, {0, 0, -1}},
        {"up and right", {Key::Up, Key::Right}, {s, s, -std::sqrt(0.5f)}},
    };
    for (const ReadingCase& k : cases) {
        Rig r;
        for (Key key : k.held) r.emu.keyDown(key);
        r.frame();
        Vec3 g = r.input.acceleration();
        EXPECT_NEAR(g.x, k.want.x, 1e-4) << k.name;
        EXPECT_NEAR(g.y, k.want.y, 1e-4) << k.name;
        EXPECT_NEAR(g.z, k.want.z, 1e-4) << k.name;
        for (Key key : k.held) r.emu.keyUp(key);
        r.frame();
        EXPECT_NEAR(r.input.acceleration().z, -1, 1e-4) << k.name << ": back flat after release";
    }
}

// A shake detector as games usually write one: a slow low-pass of the reading, and a shake when
// the reading leaves it by more than a threshold (compared squared).
struct ShakeDetector {
    // Starts at the flat reading, so a device at rest is not taken for a shake in the first
    // frames.
    Vec3 lowPass{0, 0, -1};
    int shakes = 0;
    void feed(Vec3 a) {
        // The average moves a sixtieth of the way before the comparison, so a sudden jump counts
        // for 59/60 of its size: 4 g away from rest is compared as about 3.93 against the
        // threshold of 2.
        lowPass = lowPass + (a - lowPass) * (1.0f / 60.0f);
        if ((a - lowPass).sqrMagnitude() >= 2.0f * 2.0f) ++shakes;
    }
};

TEST(KeyboardAccelerometer, ATapOnSShakesBrieflyEnoughForAShakeDetector) {
    Rig r;
    ShakeDetector d;
    r.emu.keyDown(Key::Shake);
    // Down and up arrive before any frame has run, so the tap must start a burst that outlasts the
    // key, or the game would see nothing.
    r.emu.keyUp(Key::Shake);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        r.frame();
        peak = std::max(peak, r.input.acceleration().length());
        d.feed(r.input.acceleration());
    }
    // Counting at least two shakes as well as the peak rules out a burst that is a single spike.
    EXPECT_GE(peak, 4.0f);
    EXPECT_GE(d.shakes, 2);
    EXPECT_NEAR(r.input.acceleration().z, -1, 1e-4) << "the burst ends by itself";
    EXPECT_NEAR(r.input.acceleration().x, 0, 1e-4);
}

TEST(KeyboardAccelerometer, HoldingSKeepsShakingAndTheSpikesChangeSides) {
    Rig r;
    r.emu.keyDown(Key::Shake);
    int positive = 0, negative = 0;
    for (int i = 0; i < 120; ++i) {
        r.frame();
        float x = r.input.acceleration().x;
        // A comparison adds 1 when true, so these count the frames with a strong spike to each
        // side. More than 40 of 120 both ways rules out a shake that pushes in one direction only.
        positive += x > 3;
        negative += x < -3;
    }
    EXPECT_GT(positive, 40);
    EXPECT_GT(negative, 40);
}

// The sensor reports once and its reading is kept: the keyboard covers it while a key is down, and
// the same -0.9 is back after the release without a new report.
TEST(KeyboardAccelerometer, ARealSensorIsUsedUnlessAKeyIsHeld) {
    Rig r;
    r.emu.sensor({0.1f, -0.9f, -0.4f});
    r.frame();
    EXPECT_NEAR(r.input.acceleration().y, -0.9f, 1e-5);
    r.emu.keyDown(Key::UpsideDown);
    r.frame();
    EXPECT_NEAR(r.input.acceleration().y, 1, 1e-5);
    r.emu.keyUp(Key::UpsideDown);
    r.frame();
    EXPECT_NEAR(r.input.acceleration().y, -0.9f, 1e-5);
}

// At rest an SDL accelerometer shows the push against gravity, so lying flat reads +g on z. The
// game wants the direction of gravity itself in units of g, so each axis is negated and divided by
// 9.80665: -g on x becomes 1.
TEST(SensorAxes, SdlMetresPerSecondBecomeGravityInG) {
    struct Case {
        const char* pose;
        float sdl[3];
        Vec3 want;
    };
    const float g = 9.80665f;
    for (const Case& c :
         {Case{"flat, screen up", {0, 0, g}, {0, 0, -1}}, Case{"upright", {0, g, 0}, {0, -1, 0}},
          Case{"upside down", {0, -g, 0}, {0, 1, 0}},
          Case{"right edge down", {-g, 0, 0}, {1, 0, 0}}}) {
        Vec3 got = sdl::sensorToGame(c.sdl);
        EXPECT_NEAR(got.x, c.want.x, 1e-5) << c.pose;
        EXPECT_NEAR(got.y, c.want.y, 1e-5) << c.pose;
        EXPECT_NEAR(got.z, c.want.z, 1e-5) << c.pose;
    }
}

}  // namespace
