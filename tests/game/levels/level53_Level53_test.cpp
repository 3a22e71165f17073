// Level 53 on its real scene: the chest opens on a tap and shows the wand; the wand turns the
// stone into a shell in 1.5 s; the hook then carries the shell onto the homeless snail and wins.
// A hook pressed with nothing to carry only swings, and one pressed during the magic is ignored.
#include "levels/Level53.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "level_scene.h"

namespace trickery {
namespace {

struct Garden : leveltest::LevelScene {
    explicit Garden(int sound = 0) : LevelScene(53, {{"Sound", sound}}) { frames(2); }
    Level53& script() { return LevelScene::script<Level53>("Yard"); }
    bool swinging() { return obj("anim").get<eng::Animation>()->isPlaying(Level53::kHookClip); }
    void openAndWave() {
        tap("b1");
        wait(0.6);  // the wand rises out of the chest
        tap("b2");
    }
};

TEST(Level53_Level53, ChestWandHookCarriesTheShellToTheSnailAndWins) {
    Garden g;
    EXPECT_FALSE(g.active("b2")) << "the wand is in the closed chest";
    g.tap("b1");
    EXPECT_FALSE(g.active("g1"));
    EXPECT_FALSE(g.active("b1"));
    EXPECT_TRUE(g.active("g2"));
    EXPECT_TRUE(g.active("b2"));
    g.wait(0.6);
    g.tap("b2");
    EXPECT_FALSE(g.script().b) << "the magic is working";
    g.wait(1.5);
    EXPECT_FALSE(g.active("ob1"));
    EXPECT_TRUE(g.active("ob2"));
    EXPECT_FALSE(g.active("Sparkles"));
    g.tap("ClickHook");
    EXPECT_TRUE(g.swinging());
    EXPECT_EQ(g.script().val, 1);
    g.wait(0.95);
    EXPECT_FALSE(g.marker());
    g.wait(0.1);
    EXPECT_TRUE(g.marker());
    g.wait(0.4);
    // The shell has been set down on the snail's back.
    eng::Vec3 shell = g.obj("ob2").position(), snail = g.obj("SnailHappy").position();
    EXPECT_TRUE(g.active("SnailHappy"));
    EXPECT_FALSE(g.active("Snail"));
    EXPECT_NEAR(shell.x, snail.x, 0.3);
    EXPECT_NEAR(shell.y, snail.y, 0.3);
    g.wait(1.0);
    EXPECT_FALSE(g.won());
    EXPECT_TRUE(g.active("bg"));
    g.wait(0.1);
    EXPECT_TRUE(g.won());
    EXPECT_FALSE(g.active("bg")) << "the thought bubble goes with the in-level panel";
}

TEST(Level53_Level53, AHookWithNothingMagicDoneOnlySwingsAndOneDuringTheMagicIsIgnored) {
    struct Case {
        const char* what;
        bool open;     // chest opened and wand waved first
        double after;  // seconds after the wave that the hook is pressed
        bool swings;
    };
    const Case cases[] = {{"before anything", false, 0, true},
                          {"with the chest open only", true, -1, true},
                          {"early in the magic", true, 0.1, false},
                          {"late in the magic", true, 1.4, false}};
    for (const Case& c : cases) {
        Garden g;
        if (c.open && c.after < 0) {
            g.tap("b1");
            g.wait(0.6);
        } else if (c.open) {
            g.openAndWave();
            g.wait(c.after);
        }
        eng::Vec3 shell = g.obj("ob2").localPosition();
        g.tap("ClickHook");
        EXPECT_EQ(g.swinging(), c.swings) << c.what;
        EXPECT_EQ(g.script().val, 0) << c.what;
        g.wait(4);
        EXPECT_FALSE(g.marker()) << c.what;
        EXPECT_FALSE(g.won()) << c.what;
        EXPECT_TRUE(g.active("Snail")) << c.what << ": still homeless";
        EXPECT_EQ(g.obj("ob2").localPosition().x, shell.x) << c.what << ": nothing carried";
    }
}

TEST(Level53_Level53, TheTapsAreHeardOnlyWithSoundOn) {
    for (int sound : {0, 1}) {
        Garden g(sound);
        g.openAndWave();
        g.wait(1.6);
        g.tap("ClickHook");
        for (const char* clip : {"unlock", "whoosh", "creak"})
            EXPECT_EQ(g.traced(std::string("\"clip\":\"") + clip + "\""), sound == 0)
                << clip << " with Sound " << sound;
    }
}

TEST(Level53_Level53, TappingTheSnailBringsBackItsDream) {
    Garden g;
    g.script().closeimg(0);
    EXPECT_FALSE(g.active("bg"));
    g.tap("Snail");
    EXPECT_TRUE(g.active("bg"));
    EXPECT_FALSE(g.won());
}

}  // namespace
}  // namespace trickery
