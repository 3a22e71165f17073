/*
 * Builds a world with one box and moves two simulated fingers over it to pin down when Level19
 * opens. The tests press, let frames pass so that the script registers the fingers, move them,
 * then check its state, the marker and the lid. A wide enough spread opens the box, while a finger
 * pressed outside it adds nothing.
 */
#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level19.h"

namespace trickery {
namespace {

// The closed box at the origin, its lid and body as children; two fingers pressed on it.
struct Box : leveltest::LevelWorld {
    eng::Object* box = solid("Box", {0, 0}, {4, 4});
    eng::Object* lid = piece("Lid", {0, 1}, box);
    eng::Object* body = piece("Body", {0, 0}, box);
    Level19* script = wire(box->add<Level19>());

    Box() {
        script->GM1 = lid->ref();
        script->GM2 = body->ref();
        frames(1);
    }
    // Fingers 100 px apart on the box, then `to` px apart.
    void spread(float to) {
        pxDown(0, {490, 960});
        pxDown(1, {590, 960});
        frames(2);
        // Both fingers stay centred on x = 540: with to = 301 they end at 389.5 and 690.5.
        pxMove(0, {540 - to / 2, 960});
        pxMove(1, {540 + to / 2, 960});
        frames(2);
    }
};

TEST(Level39_Level19, ASpreadOfMoreThan200PxOpensTheBox) {
    struct Case {
        float to;
        bool opens;
    };
    // The gap starts at 100 px, so 300 is a spread of exactly 200 and fails, 301 passes, and 40 is
    // a pinch.
    for (const Case& c : {Case{300, false}, Case{301, true}, Case{40, false}}) {
        Box b;
        b.spread(c.to);
        EXPECT_EQ(b.script->isFinish, c.opens) << c.to;
        EXPECT_EQ(b.marker->activeSelf(), c.opens) << "the marker shows at once";
        b.up(0);
        b.up(1);
        b.run(1.4);
        EXPECT_FALSE(b.winPanel->activeSelf());
        b.run(0.2);
        EXPECT_EQ(b.won(), c.opens) << c.to;
        if (!c.opens) continue;
        b.run(2);
        EXPECT_NEAR(b.lid->localPosition().x, Level19::kLidOpen.x, 1e-3);
        EXPECT_NEAR(b.lid->localPosition().y, Level19::kLidOpen.y, 1e-3);
        EXPECT_NEAR(b.body->localPosition().y, Level19::kBodyOpen.y, 1e-3);
    }
}

TEST(Level39_Level19, OnlyFingersPressedOnTheBoxCount) {
    Box b;
    b.pxDown(0, {490, 960});  // on the box
    b.pxDown(1, {540, 200});  // far above it
    b.frames(2);
    EXPECT_EQ(b.script->value(), 1);
    // The gap grows from about 762 to 1178 px, well over 200, so only the second finger's starting
    // point keeps the box shut.
    b.pxMove(0, {100, 960});
    b.pxMove(1, {1000, 200});
    b.frames(3);
    EXPECT_FALSE(b.script->isFinish);
    b.up(0);
    b.up(1);
    b.frames(2);
    EXPECT_EQ(b.script->value(), 0);
    b.run(3);
    EXPECT_FALSE(b.marker->activeSelf());
    EXPECT_NEAR(b.lid->localPosition().y, 1, 1e-6) << "the lid stays shut";
}

}  // namespace
}  // namespace trickery
