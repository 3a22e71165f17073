// Level 25's lamp: both wire ends held at once light it and win; one end never does.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"
#include "levels/Level35.h"

namespace trickery {
namespace {

// The level script sits on the lamp itself and switches its two child pictures. Tests call the
// wire-end handlers directly and press fingers separately, so the two conditions can be varied
// independently.
struct Lamp : leveltest::LevelWorld {
    eng::Object* lamp = piece("Lamp", {0, 2});
    eng::Object* off = piece("Lampa1", {}, lamp);
    eng::Object* on = piece("Lampa2", {}, lamp);
    Level35* script = wire(lamp->add<Level35>());

    // Both pictures are handed over before the first frame runs, since the script switches them
    // when it starts.
    Lamp() {
        script->Lampa1 = off->ref();
        script->Lampa2 = on->ref();
        frames(1);
    }
    // Demands that exactly the right picture shows; both on or both off counts as not lit.
    bool lit() const { return on->activeSelf() && !off->activeSelf(); }
};

TEST(Level25_Level35, StartsWithTheLampOff) {
    Lamp level;
    level.on->setActive(true);  // whatever the scene says, the lamp starts off
    // The constructor has already run a frame, so start is called again by hand to prove it resets
    // a lamp that was switched on.
    level.script->start();
    EXPECT_FALSE(level.lit());
    EXPECT_TRUE(level.off->activeSelf());
}

TEST(Level25_Level35, BothEndsHeldByTwoFingersWinAtOnceWithoutMoving) {
    Lamp level;
    level.down(0, {-1, -3});
    level.script->downOne();
    level.frames(1);
    level.down(1, {1, -3});
    level.script->downTwo();
    level.frames(1);
    EXPECT_TRUE(level.lit());
    EXPECT_TRUE(level.marker->activeSelf());
    // The light and marker come within a frame of the second end, but the win follows about 2 s
    // later: not yet at 1.9 s, done by 2.05 s.
    level.run(1.9);
    EXPECT_FALSE(level.won());
    level.run(0.15);
    EXPECT_TRUE(level.won());
}

// The third case has two fingers down but only one end held, so the number of fingers alone must
// not light the lamp.
TEST(Level25_Level35, OneEndNeverWinsAndLettingGoKeepsTheLightOn) {
    struct Case {
        const char* name;
        bool one, two;
        int fingers;
    };
    const Case cases[] = {
        {"wire end one alone, one finger", true, false, 1},
        {"wire end two alone, one finger", false, true, 1},
        {"wire end one and a finger elsewhere", true, false, 2},
    };
    for (const Case& c : cases) {
        Lamp level;
        // Finger 0 lands at x -1 and finger 1 at x 1.
        for (int f = 0; f < c.fingers; ++f) level.down(f, {-1.0f + 2.0f * f, -3});
        if (c.one) level.script->downOne();
        if (c.two) level.script->downTwo();
        // Longer than the 2 s a real win needs, so a late one would be caught.
        level.run(3);
        EXPECT_FALSE(level.lit()) << c.name;
        EXPECT_FALSE(level.marker->activeSelf()) << c.name;
        EXPECT_FALSE(level.won()) << c.name;
    }

    // Both held: lit; both released: still lit.
    Lamp level;
    level.down(0, {-1, -3});
    level.down(1, {1, -3});
    level.script->downOne();
    level.script->downTwo();
    level.frames(2);
    // Letting go comes two frames after lighting, well before the win is due, so this also shows
    // that a release does not cancel a pending win.
    level.script->UpOne();
    level.script->upTwo();
    level.up(0);
    level.up(1);
    level.run(3);
    EXPECT_TRUE(level.lit());
    EXPECT_TRUE(level.won());
}

}  // namespace
}  // namespace trickery
