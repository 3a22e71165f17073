/*
 * Checks when tilting the phone pours the glass and what follows from it. A pour needs y above 0.2
 * and x below 0.9, both limits excluded. It hides the full glass picture, shows the empty glass
 * and the water, plays the sponge's clip and starts the win. The fixture wires these pieces in a
 * bare world; a test feeds a reading and then has to run frames for the script to act on it. One
 * tipped frame is enough, and turning back undoes nothing.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/render.h"
#include "level_world.h"
#include "levels/Level32.h"

namespace trickery {
namespace {

// The full glass carrying the script, the two water pictures it shows and the sponge.
struct Sponge : leveltest::LevelWorld {
    eng::Object* glass = piece("Glass", {});
    eng::Image* fullGlass = glass->add<eng::Image>();
    eng::Object* emptyGlass = piece("GlassEmpty", {});
    eng::Object* water = piece("Water", {});
    eng::Object* sponge = piece("Sponge", {0, 3});
    eng::Animation* soak = sponge->add<eng::Animation>();
    Level32* script = wire(glass->add<Level32>());

    // Both pictures start hidden, so poured() can turn true only through the script.
    Sponge() {
        emptyGlass->setActive(false);
        water->setActive(false);
        script->Gm1 = emptyGlass->ref();
        script->Gm2 = water->ref();
        script->Gub = sponge->ref();
        frames(1);
    }
    void tilt(float x, float y, float z = 0) { world.input().feedAcceleration({x, y, z}); }
    bool poured() const { return emptyGlass->activeSelf() && water->activeSelf(); }
};

TEST(Level56_Level32, PoursOnlyWithTheTopEdgeLowerAndNotOnTheRightEdge) {
    struct Case {
        float x, y, z;
        bool pours;
        const char* what;
    };
    // Pairs of rows sit on each side of a limit: y 0.2 and 0.21, x 0.9 and 0.89. There is no lower
    // limit on x in these cases, as -0.95 still pours.
    const Case cases[] = {
        {0, -1, 0, false, "upright"},
        {0, 0, -1, false, "lying flat"},
        {0, 0.2f, -0.98f, false, "y exactly 0.2"},
        {0, 0.21f, -0.98f, true, "y just above 0.2"},
        {0, 1, 0, true, "upside down"},
        {0.9f, 0.43f, 0, false, "x exactly 0.9"},
        {0.89f, 0.45f, 0, true, "x just below 0.9"},
        {-0.95f, 0.3f, 0, true, "onto the left edge"},
        {0.95f, -0.3f, 0, false, "onto the right edge, top up"},
    };
    for (const Case& c : cases) {
        Sponge level;
        level.tilt(c.x, c.y, c.z);
        level.frames(2);
        EXPECT_EQ(level.poured(), c.pours) << c.what;
        EXPECT_EQ(level.soak->isPlaying("Gubka"), c.pours) << c.what;
        EXPECT_EQ(level.fullGlass->enabled(), !c.pours) << c.what;
        level.run(2);
        EXPECT_EQ(level.won(), c.pours) << c.what;
    }
}

TEST(Level56_Level32, AShortTipWinsAtTheStandardTimesEvenWhenTurnedBack) {
    Sponge level;
    level.tilt(0, 0.5f, -0.8f);
    level.frames(1);
    level.tilt(0, -1, 0);
    level.frames(1);
    EXPECT_TRUE(level.poured());
    // After the two frames above, the marker is looked for at 0.25 and 0.35 s and the panel at 1.7
    // and 1.85 s.
    level.run(0.25);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.35);
    EXPECT_FALSE(level.winPanel->activeSelf());
    level.run(0.15);
    EXPECT_TRUE(level.won());
    // The poured state is not undone by turning the phone back.
    EXPECT_TRUE(level.poured());
    EXPECT_FALSE(level.fullGlass->enabled());
}

TEST(Level56_Level32, HoldingItTippedStartsTheWinEveryFrameWithOneVisibleResult) {
    Sponge level;
    level.tilt(0, 0.8f, -0.6f);
    // The reading stays tipped for the whole 3 s, well past the time a single win needs, so
    // repeated starts must neither put the panel off nor take the marker away.
    level.run(3);
    EXPECT_TRUE(level.won());
    EXPECT_TRUE(level.marker->activeSelf());
    EXPECT_FALSE(level.gamePanel->activeSelf());
}

}  // namespace
}  // namespace trickery
