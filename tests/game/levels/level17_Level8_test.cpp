#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level8.h"

namespace trickery {
namespace {

struct Piggy : leveltest::LevelWorld {
    eng::Object* piggy = piece("Piggy", {});
    eng::Object* half1 = piece("Half1", {});
    eng::Object* half2 = piece("Half2", {});
    eng::Image* picture = piggy->add<eng::Image>();
    Level8* script = wire(piggy->add<Level8>());

    Piggy() {
        script->GM1 = half1->ref();
        script->GM2 = half2->ref();
        frames(1);
    }
    void clicks(int n) {
        for (int i = 0; i < n; ++i) script->Click();
    }
    bool broken() const { return half1->activeSelf() && half2->activeSelf(); }
};

TEST(Level17_Level8, StartsWholeWithTheHalvesHidden) {
    Piggy level;
    EXPECT_EQ(level.script->Value, 0);
    EXPECT_FALSE(level.half1->activeSelf());
    EXPECT_FALSE(level.half2->activeSelf());
    EXPECT_TRUE(level.picture->enabled());
}

TEST(Level17_Level8, CountsClicksAndBreaksOnlyOnTheFifth) {
    struct Case {
        int clicks;
        int value;
        bool broken;
    };
    const Case cases[] = {
        {1, 1, false}, {4, 4, false}, {5, -20, true}, {6, -19, true}, {9, -16, true},
    };
    for (const Case& c : cases) {
        Piggy level;
        level.clicks(c.clicks);
        EXPECT_EQ(level.script->Value, c.value) << c.clicks << " clicks";
        EXPECT_EQ(level.broken(), c.broken) << c.clicks << " clicks";
        EXPECT_EQ(level.picture->enabled(), !c.broken) << c.clicks << " clicks";
    }
}

TEST(Level17_Level8, WinsOneSecondAfterTheMarkerAndLaterClicksChangeNothingVisible) {
    Piggy level;
    level.clicks(5);
    level.run(0.25);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.marker->activeSelf());
    level.clicks(3);
    level.run(0.9);
    EXPECT_FALSE(level.winPanel->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.won());
    EXPECT_EQ(level.script->Value, -17);
}

TEST(Level17_Level8, ARestartedLevelCountsFromZero) {
    Piggy level;
    level.clicks(3);
    level.script->start();
    level.clicks(4);
    EXPECT_FALSE(level.broken());
}

}  // namespace
}  // namespace trickery

namespace trickery {
namespace {

// On the real scene: the fifth tap on the piggy bank breaks it and wins; the picture is a decoy.
TEST(Level17_Level8, FiveTapsOnTheRealPiggyBankBreakIt) {
    leveltest::LevelScene s(17, {{"MaxLevel", 16}});
    s.tap("ElephantPicture");
    for (int i = 0; i < 4; ++i) s.tap("Piggy");
    s.wait(2);
    EXPECT_FALSE(s.active("HalfBack"));
    EXPECT_FALSE(s.marker());
    s.tap("Piggy");
    EXPECT_TRUE(s.active("HalfBack"));
    EXPECT_TRUE(s.active("HalfFront"));
    EXPECT_TRUE(s.traced("\"clip\":\"glass\""));
    s.wait(0.4);
    EXPECT_TRUE(s.marker());
    s.wait(1);
    EXPECT_TRUE(s.won());
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 17);
}

}  // namespace
}  // namespace trickery
