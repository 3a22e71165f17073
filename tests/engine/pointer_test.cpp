/*
 * Tests how fed touches become pointer calls on objects, and how the camera maps between screen
 * and world. The fixture builds buttons under a scaled canvas, and tap() feeds a touch one stage
 * per frame, since the calls are made as frames run. Taps components count what arrives, so a test
 * can tell which object took the touch. Screen point (540, 960) is the world origin, where the
 * tests place their objects.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "test_world.h"

using enginetest::TestWorld;

namespace {

// Answering true from handlesPointer marks the object as one that takes presses; an icon without
// such a component leaves them to its parent.
struct Taps : eng::Component {
    int downs = 0, ups = 0, clicks = 0;
    void onPointerDown(const eng::PointerEvent&) override { ++downs; }
    void onPointerUp(const eng::PointerEvent&) override { ++ups; }
    void onPointerClick(const eng::PointerEvent&) override { ++clicks; }
    bool handlesPointer() const override { return true; }
};

// Members are built in declaration order: the canvas needs `world`, which refers into `tw`, so
// this order must stay.
struct PointerTest : ::testing::Test {
    TestWorld tw;
    eng::World& world = tw.world;
    eng::Object* canvas = world.create("Canvas");
    PointerTest() { canvas->setLocalScale({eng::kCanvasScale, eng::kCanvasScale, 1}); }

    eng::Object* button(const char* name, eng::Vec2 pos, eng::Vec2 size) {
        eng::Object* o = world.create(name, canvas);
        o->setLocalPosition({pos.x, pos.y, 0});
        o->setRect(eng::RectShape{size, {0.5f, 0.5f}});
        o->add<eng::Image>();
        return o;
    }
    // Down, move and up each get a frame of their own. The move sets where the finger lifts,
    // because feedUp takes no position.
    void tap(eng::Vec2 screen, eng::Vec2 lift) {
        world.input().feedDown(0, screen);
        tw.frames(1);
        world.input().feedMove(0, lift);
        tw.frames(1);
        world.input().feedUp(0);
        tw.frames(1);
    }
};

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto* taps = button("B", {0, 0}, {200, 200})->add<Taps>();
    tap({540, 960}, {560, 980});
    EXPECT_EQ(taps->clicks, 1);
    // The button reaches 100 pixels from its centre. Lifting 540 below it still delivers the up,
    // but no second click.
    tap({540, 960}, {540, 1500});
    EXPECT_EQ(taps->downs, 2);
    EXPECT_EQ(taps->ups, 2) << "the release goes to the pressed object wherever the finger lifts";
    EXPECT_EQ(taps->clicks, 1);
}

TEST_F(PointerTest, TheFrontmostRectangleWinsAndLabelsLetTouchesThrough) {
    auto* back = button("Back", {0, 0}, {400, 400})->add<Taps>();
    eng::Object* front = button("Front", {0, 0}, {200, 200});
    auto* frontTaps = front->add<Taps>();
    eng::Object* label = world.create("Label", front);
    label->setRect(eng::RectShape{{200, 200}, {0.5f, 0.5f}});
    label->add<eng::Text>()->text = "OK";  // not a touch target
    tap({540, 960}, {540, 960});
    EXPECT_EQ(frontTaps->clicks, 1);
    EXPECT_EQ(back->clicks, 0);
    tap({540 + 150, 960}, {540 + 150, 960});  // outside Front, inside Back
    EXPECT_EQ(back->clicks, 1);
}

TEST_F(PointerTest, AnInterfaceElementWithoutAHandlerPassesThePressToItsParent) {
    eng::Object* parent = button("Parent", {0, 0}, {300, 300});
    auto* taps = parent->add<Taps>();
    button("Icon", {0, 0}, {100, 100})->setParent(parent);
    tap({540, 960}, {540, 960});
    EXPECT_EQ(taps->clicks, 1);
}

TEST_F(PointerTest, RectanglesAreAboveColliders) {
    eng::Object* piece = world.create("Piece");
    piece->add<eng::BoxCollider>()->size = {2, 2};
    auto* pieceTaps = piece->add<Taps>();
    // Shows first that the collider can take a touch on its own; otherwise the unchanged count at
    // the end would prove nothing about the panel.
    tap({540, 960}, {540, 960});
    EXPECT_EQ(pieceTaps->clicks, 1) << "a collider alone catches the touch";
    auto* ui = button("Panel", {0, 0}, {200, 200})->add<Taps>();
    tap({540, 960}, {540, 960});
    EXPECT_EQ(ui->clicks, 1);
    EXPECT_EQ(pieceTaps->clicks, 1);
}

// Down and up arrive before a frame has run. Input spreads them over two frames, Began and then
// Ended, and drops the touch in the third, so game code that polls once per frame misses neither.
TEST_F(PointerTest, ATapWithinOneFrameIsStillSeenAsBeganThenEnded) {
    auto* taps = button("B", {0, 0}, {200, 200})->add<Taps>();
    world.input().feedDown(0, {540, 960});
    world.input().feedUp(0);
    tw.frames(1);
    EXPECT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().touches()[0].phase, eng::TouchPhase::Began);
    EXPECT_TRUE(world.input().primaryPressedThisFrame());
    tw.frames(1);
    EXPECT_EQ(world.input().touches()[0].phase, eng::TouchPhase::Ended);
    tw.frames(1);
    EXPECT_EQ(world.input().touchCount(), 0);
    EXPECT_EQ(taps->clicks, 1);
}

TEST_F(PointerTest, AnEventTriggerCallsItsBoundOperationsPerEvent) {
    eng::Object* b = button("B", {0, 0}, {200, 200});
    auto* source = world.create("Speaker")->add<eng::AudioSource>();
    source->clip = "tick";
    auto* trigger = b->add<eng::EventTrigger>();
    eng::Binding play;
    play.target = eng::ObjectRef(&source->object());
    // Component and operation are bound by name, so these strings must match the names the engine
    // knows.
    play.component = "AudioSource";
    play.operation = "Play";
    trigger->upCalls.push_back(play);
    world.input().feedDown(0, {540, 960});
    tw.frames(1);
    // Only the up event has a binding, so the press must stay silent.
    EXPECT_FALSE(tw.traced("\"ev\":\"sound\""));
    world.input().feedUp(0);
    tw.frames(1);
    EXPECT_TRUE(tw.traced("\"ev\":\"sound\",\"clip\":\"tick\""));
}

TEST_F(PointerTest, ScreenAndWorldMapAsTheCameraSays) {
    eng::Camera& cam = world.camera();
    EXPECT_EQ(cam.screenToWorld({540, 960}), (eng::Vec2{0, 0}));
    // 540 / 2.8125 and 960 / 5 both give 192 pixels per world unit. Screen y grows downwards and
    // world y upwards, so the top left corner has a positive y.
    EXPECT_NEAR(cam.screenToWorld({0, 0}).x, -2.8125f, 1e-5);
    EXPECT_NEAR(cam.screenToWorld({0, 0}).y, 5.0f, 1e-5);
    eng::Vec2 back = cam.worldToScreen(cam.screenToWorld({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    eng::Object* b = button("B", {100, 200}, {50, 50});
    // The button's centre is at 540 + 100 and 960 - 200, so (640, 760). Its half height is 25, and
    // 790 lies 30 below.
    EXPECT_TRUE(b->screenPointInRect({640, 760}));
    EXPECT_FALSE(b->screenPointInRect({640, 790}));
}

}  // namespace
