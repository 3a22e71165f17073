// Level 47's mechanism: the phone turned upside down assembles it, for good.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"
#include "levels/Level30.h"

namespace trickery {

namespace {

// Four loose parts in a row, away from their places, with the script on an object of its own that
// reaches them through gm1 to gm4.
struct Mechanism : leveltest::LevelWorld {
    static constexpr eng::Vec3 kUpright{0, -1, 0};
    eng::Object* parts[4];
    Level30* script;

    Mechanism() {
        const char* names[] = {"gm1", "gm2", "gm3", "gm4"};
        for (int i = 0; i < 4; ++i) {
            parts[i] = piece(names[i], {-300.0f + 150 * i, 400});
            // Only gm2 and gm4 start flipped, so only these two can show that assembling clears
            // flipY.
            parts[i]->add<eng::Sprite>()->flipY = (i == 1 || i == 3);
        }
        script = wire(piece("Mechanism", {})->add<Level30>());
        script->gm1 = parts[0]->ref();
        script->gm2 = parts[1]->ref();
        script->gm3 = parts[2]->ref();
        script->gm4 = parts[3]->ref();
        // One frame upright comes first, so a test's turn is a change the script meets while
        // already running.
        accel(kUpright);
        frames(1);
    }
    void accel(eng::Vec3 g) { world.input().feedAcceleration(g); }
    bool flipped(int i) const { return parts[i]->get<eng::Sprite>()->flipY; }
    // Part i is paired with place i + 1, so both lists must keep the same order. The distance
    // leaves z out, which is why the gliding test checks z separately.
    float distanceToPlace(int i) const {
        const eng::Vec2 places[] = {Level30::kPlace1, Level30::kPlace2, Level30::kPlace3,
                                    Level30::kPlace4};
        return (parts[i]->localPosition().xy() - places[i]).length();
    }
};

TEST(Level47_Level30, OnlyAReadingAbove095Fires) {
    struct Case {
        float y;
        bool fires;
    };
    // The limit itself does not count: 0.95 leaves the parts alone and 0.951 fires.
    for (Case c : {Case{0.5f, false}, Case{0.95f, false}, Case{0.951f, true}, Case{1.0f, true}}) {
        Mechanism level;
        level.accel({0, c.y, 0});
        level.frames(2);
        EXPECT_EQ(level.script->isFinish, c.fires) << c.y;
        EXPECT_EQ(level.flipped(1), !c.fires) << c.y;
        EXPECT_EQ(level.flipped(3), !c.fires) << c.y;
        // The distance matters only when nothing fired; after firing, part 0 may already be on its
        // way, so isFinish short-circuits the check.
        EXPECT_TRUE(level.script->isFinish || level.distanceToPlace(0) > 100) << c.y;
    }
}

// Turned back upright at once, the parts still settle and the win still comes.
TEST(Level47_Level30, ThePartsKeepGlidingAfterThePhoneIsTurnedBack) {
    Mechanism level;
    level.accel({0, 1, 0});
    level.frames(1);
    level.accel(Mechanism::kUpright);
    // Measured after the single upside-down frame, so any later approach happens with the phone
    // upright again.
    float before = level.distanceToPlace(0);
    level.run(1);
    EXPECT_LT(level.distanceToPlace(0), before);
    level.run(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(level.distanceToPlace(i), 1.0f) << i;
        EXPECT_EQ(level.parts[i]->localPosition().z, 0) << i;
        EXPECT_FALSE(level.flipped(i)) << i;
    }
    EXPECT_TRUE(level.won());
}

TEST(Level47_Level30, TheWinPanelComesAfter03And35Seconds) {
    Mechanism level;
    level.accel({0, 1, 0});
    level.frames(1);
    // The checks fall at 0.28 and 0.32 s around the marker's 0.3 s, then at 3.77 and 3.81 s around
    // the panel's 0.3 + 3.5 = 3.8 s.
    level.run(0.28);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.04);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(3.45);
    EXPECT_FALSE(level.won());
    level.run(0.04);
    EXPECT_TRUE(level.won());
}

TEST(Level47_Level30, APhoneThatNeverTurnsLeavesThePartsWhereTheyLie) {
    Mechanism level;
    // This reading is about 1.27 long, but its y of 0.9 stays under the limit: y alone decides,
    // not the strength of the pull. The 5 s run outlasts the 3.8 s a win would take.
    level.accel({0.9f, 0.9f, 0});
    level.run(5);
    EXPECT_FALSE(level.script->isFinish);
    EXPECT_GT(level.distanceToPlace(0), 100);
    EXPECT_TRUE(level.flipped(1));
    EXPECT_FALSE(level.marker->activeSelf());
}

}  // namespace

}  // namespace trickery
