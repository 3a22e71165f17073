// Level 44's bottle: a shake of 4 g opens it (3.9 g does not); every shake replays the opening
// and shows the tick again, and starts a win on the next frame; the sound plays only once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "level_world.h"
#include "levels/Level47.h"

namespace trickery {
namespace {

// The clip sits on the bottle and the script on the shaker, joined only through Open, so both
// objects are needed. The sink in the constructor captures this, so a fixture must stay where it
// was built.
struct Bottle : leveltest::LevelWorld {
    eng::Object* bottle = piece("Bottle", {0, 0});
    eng::Animation* anim = bottle->add<eng::Animation>();
    eng::Object* shaker = piece("Shaker", {0, 0});
    Level47* script = nullptr;
    std::vector<std::string> trace;

    // Feeds the resting reading and runs one frame before a test acts, so a jolt is a change from
    // that rest and not the first value the script meets.
    explicit Bottle(eng::Vec3 still = {0, -1, 0}) {
        anim->clips = {Level47::kOpenClip};
        shaker->add<eng::AudioSource>();
        script = wire(shaker->add<Level47>());
        script->Open = bottle->ref();
        script->aus = shaker->get<eng::AudioSource>();
        script->auc = "pop";
        world.trace().addSink([this](const std::string& l) { trace.push_back(l); });
        world.input().feedAcceleration(still);
        frames(1);
    }
    void reading(eng::Vec3 g) {
        world.input().feedAcceleration(g);
        frames(1);
    }
    // Takes two frames, the jolt and the return to rest, so on return Value is back at 0 and the
    // win has been started.
    void shake() {
        reading({4, -1, 0});
        reading({0, -1, 0});
    }
    // Counts over the fixture's whole life, as the trace is never cleared; it matches the clip
    // name given to auc above.
    int pops() const { return gametest::linesWith(trace, "\"clip\":\"pop\""); }
};

TEST(Level44_Level47, AJoltOfFourGOpensTheBottleAndOneOf3Point9DoesNot) {
    struct Case {
        eng::Vec3 jolt;
        bool opens;
    };
    // The results follow the distance from rest, not the reading's own length: {0, 3, 0} is 4 away
    // from {0, -1, 0} and opens, while {3.9, -1, 0} is about 4.03 long but only 3.9 away and does
    // not. {-2, -3.4, 0} is about 3.1 away.
    const Case cases[] = {{{3.9f, -1, 0}, false}, {{4, -1, 0}, true}, {{0, -1, 2.9f}, false},
                          {{0, -1, -4.5f}, true}, {{0, 3, 0}, true},  {{-2, -3.4f, 0}, false}};
    for (const Case& c : cases) {
        Bottle b;
        b.reading(c.jolt);
        EXPECT_EQ(b.marker->activeSelf(), c.opens)
            << c.jolt.x << "," << c.jolt.y << "," << c.jolt.z;
        EXPECT_EQ(b.anim->isPlaying(Level47::kOpenClip), c.opens);
        b.reading({0, -1, 0});
        b.run(2);
        EXPECT_EQ(b.won(), c.opens) << c.jolt.x << "," << c.jolt.y << "," << c.jolt.z;
    }
}

TEST(Level44_Level47, APhoneLyingStillInAnyPositionNeverOpensIt) {
    // Each position is a 1 g reading held from the first frame, so the script sees no change at
    // all.
    for (eng::Vec3 still : {eng::Vec3{0, 0, -1}, eng::Vec3{0, 1, 0}, eng::Vec3{-1, 0, 0}}) {
        Bottle b(still);
        b.run(3);
        EXPECT_FALSE(b.marker->activeSelf());
        EXPECT_FALSE(b.won());
    }
}

TEST(Level44_Level47, TheTickComesWithTheShakeAndTheWinPanel1Point5SecondsAfterTheNextFrame) {
    Bottle b;
    b.reading({4, -1, 0});
    // Value stays at 1 only from the detecting frame to the next one, which sets it back to 0 and
    // starts the win.
    EXPECT_EQ(b.script->Value, 1);
    EXPECT_TRUE(b.marker->activeSelf());
    EXPECT_EQ(b.pops(), 1);
    b.reading({0, -1, 0});  // the win starts here
    EXPECT_EQ(b.script->Value, 0);
    // 1.45 s and then 1.55 s bracket the 1.5 s wait.
    b.run(1.45);
    EXPECT_FALSE(b.won());
    b.run(0.1);
    EXPECT_TRUE(b.won());
}

TEST(Level44_Level47, ASecondShakeReplaysTheOpeningAndTheTickButNotTheSound) {
    Bottle b;
    b.shake();
    b.run(1);  // the opening has played out
    ASSERT_FALSE(b.anim->isPlaying(Level47::kOpenClip));
    // Hidden by hand, so that only the second shake can bring it back. The 1 s run above also ends
    // before the first win's panel is due.
    b.marker->setActive(false);
    b.shake();
    EXPECT_TRUE(b.anim->isPlaying(Level47::kOpenClip));
    EXPECT_TRUE(b.marker->activeSelf());
    EXPECT_TRUE(b.script->b);
    EXPECT_EQ(b.pops(), 1);
}

}  // namespace
}  // namespace trickery
