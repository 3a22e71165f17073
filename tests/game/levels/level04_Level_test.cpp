#include "levels/Level.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_scene.h"
#include "level_world.h"
#include "menu/BadAnswerClick.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

// The balloon sits at the origin, 1 x 1 world units (192 px); its replacement is elsewhere.
struct Balloon : LevelWorld {
    Level* level;
    eng::Object* big;
    Balloon() {
        eng::Object* o = solid("Balloon", {0, 0});
        o->add<eng::Sprite>();
        level = o->add<Level>();
        wire(level);
        big = world.create("BigBalloon");
        big->setLocalPosition({2, 2, 0});
        big->setActive(false);
        level->GM = big->ref();
        frames();
    }
};

struct Gesture {
    const char* name;
    eng::Vec2 first;     // world point of the first finger
    eng::Vec2 second;    // world point of the second finger
    float spreadPixels;  // each finger moves this far outward along x (negative: inward)
    bool wins;
};

TEST(Level04_Level, SecondFingerOnTheBalloonMustSpreadMoreThan100Pixels) {
    const float px = 1.0f / 192;  // world units per logical pixel
    const Gesture cases[] = {
        {"second finger on the balloon, 120 px apart", {-2, 0}, {0, 0}, 60, true},
        {"second finger on the balloon, 98 px apart", {-2, 0}, {0, 0}, 49, false},
        {"fingers pinched together", {-2, 0}, {0, 0}, -60, false},
        {"first finger on the balloon, second beside it", {0, 0}, {-2, 0}, 60, false},
        {"both beside the balloon", {-2, 0}, {2, 0}, 60, false},
    };
    for (const Gesture& c : cases) {
        SCOPED_TRACE(c.name);
        Balloon b;
        BadAnswerClick::canShowX = true;
        b.down(0, c.first);
        b.frames(2);
        b.down(1, c.second);
        b.frames(2);
        float dir = c.second.x > c.first.x ? 1.0f : -1.0f;
        b.move(0, {c.first.x - dir * c.spreadPixels * px, c.first.y});
        b.move(1, {c.second.x + dir * c.spreadPixels * px, c.second.y});
        b.frames(2);
        EXPECT_EQ(b.big->activeSelf(), c.wins);
        EXPECT_EQ(b.marker->activeSelf(), c.wins);
        EXPECT_EQ(BadAnswerClick::canShowX, !c.wins);
        EXPECT_EQ(b.level->object().get<eng::Sprite>()->enabled(), !c.wins);
        if (c.wins) {
            EXPECT_NEAR(b.big->position().x, 0, 1e-5);
        }
    }
}

TEST(Level04_Level, LiftingAFingerRestartsTheMeasurement) {
    Balloon b;
    const float px = 1.0f / 192;
    b.down(0, {-2, 0});
    b.frames(2);
    b.down(1, {0, 0});
    b.frames(2);
    b.move(1, {80 * px, 0});
    b.frames(2);
    b.up(0);
    b.frames(2);
    b.down(0, {-2, 0});  // the balloon already holds the second finger's arming
    b.frames(2);
    b.move(1, {140 * px, 0});
    b.frames(2);
    EXPECT_FALSE(b.big->activeSelf());  // only 60 px since the new start
    b.move(1, {190 * px, 0});
    b.frames(2);
    EXPECT_TRUE(b.big->activeSelf());
}

}  // namespace
}  // namespace trickery

namespace trickery {
namespace {

// On the real scene: a first finger anywhere, the second on the balloon, spread: the big balloon
// replaces it. The same spread beside the balloon does nothing.
TEST(Level04_Level, SecondFingerOnTheRealBalloonSpreadInflatesIt) {
    struct Case {
        eng::Vec2 second;  // from the balloon's centre
        bool inflates;
    };
    for (const Case c : {Case{{0, 0}, true}, Case{{0, -500}, false}}) {
        SCOPED_TRACE(c.inflates);
        leveltest::LevelScene s(4, {{"MaxLevel", 3}});
        const eng::Vec2 balloon = s.at("Balloon");
        s.down(0, {300, 700});
        s.frames(2);
        s.down(1, balloon + c.second);
        s.frames(2);
        s.move(0, {260, 640});
        s.move(1, balloon + c.second + eng::Vec2{60, 110});
        s.frames(3);
        s.up(0);
        s.up(1);
        s.frames(2);
        EXPECT_EQ(s.active("BigBalloon"), c.inflates);
        s.wait(2.2);
        EXPECT_EQ(s.won(), c.inflates);
    }
}

}  // namespace
}  // namespace trickery
