#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "level_world.h"
#include "levels/Level23Main.h"

namespace trickery {
namespace {

// Two curtain halves, 1.3 units wide, overlapping by 0.2 in the middle where they meet.
struct Bedroom : leveltest::LevelWorld {
    eng::Object* curtains = piece("Curtains", {});
    eng::Object* left = half("CurtainLeft", -0.55f);
    eng::Object* right = half("CurtainRight", 0.55f);
    eng::Object* asleep = piece("SnailAsleep", {0, -3});
    eng::Object* awake = piece("SnailAwake", {0, -3});
    eng::Object* openLeft = piece("CurtainOpenLeft", {-2, 0});
    eng::Object* openRight = piece("CurtainOpenRight", {2, 0});
    Level23Main* script = wire(curtains->add<Level23Main>());

    Bedroom() {
        script->GM1 = left->ref();
        script->GM2 = right->ref();
        script->UliSleep = asleep->ref();
        script->UliWakeUp = awake->ref();
        script->OboiClosing = openLeft->ref();
        script->OboiClosing1 = openRight->ref();
        for (eng::Object* o : {awake, openLeft, openRight}) o->setActive(false);
        world.camera().background = {1, 1, 1, 1};
        frames(1);
    }
    eng::Object* half(const char* name, float x) {
        eng::Object* o = piece(name, {x, 0}, curtains);
        o->setRect(eng::RectShape{{1.3f, 3}});
        o->add<eng::Image>();
        return o;
    }
    // Fingers down at x0 and x1 (screen px, on the curtains' middle line), then moved apart
    // to x0 - d/2 and x1 + d/2.
    void spread(float x0, float x1, float d) {
        pxDown(0, {x0, 960});
        frames(1);
        pxDown(1, {x1, 960});
        frames(2);
        pxMove(0, {x0 - d / 2, 960});
        pxMove(1, {x1 + d / 2, 960});
        frames(2);
    }
    bool awoken() const {
        return awake->activeSelf() && !asleep->activeSelf() && !left->activeSelf() &&
               !right->activeSelf() && openLeft->activeSelf() && openRight->activeSelf();
    }
};

TEST(Level16_Level23Main, TheRoomStartsDim) {
    Bedroom room;
    EXPECT_EQ(room.world.camera().background, Level23Main::kDim);
}

TEST(Level16_Level23Main, BothCurtainsHeldAndSpreadMoreThan300PxWakeTheSnail) {
    struct Case {
        const char* name;
        float x0, x1, d;
        bool wakes;
    };
    // The halves span 310-559 and 521-770 px; the middle, 540, lies on both.
    const Case cases[] = {
        {"a finger on each half", 400, 680, 301, true},
        {"just 300 px", 400, 680, 300, false},
        {"both fingers on one half", 360, 460, 400, false},
        {"second finger off the curtains", 400, 900, 400, false},
        {"two fingers pressed where the halves meet", 540, 540, 301, true},
    };
    for (const Case& c : cases) {
        Bedroom room;
        room.spread(c.x0, c.x1, c.d);
        EXPECT_EQ(room.awoken(), c.wakes) << c.name;
        EXPECT_EQ(room.marker->activeSelf(), c.wakes) << c.name;
        EXPECT_EQ(room.world.camera().background,
                  c.wakes ? Level23Main::kDaylight : Level23Main::kDim)
            << c.name;
        room.up(0);
        room.up(1);
        room.run(1.9);
        EXPECT_FALSE(room.winPanel->activeSelf()) << c.name;
        room.run(0.2);
        EXPECT_EQ(room.won(), c.wakes) << c.name;
    }
}

}  // namespace
}  // namespace trickery
