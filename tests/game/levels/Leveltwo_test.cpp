/*
 * Pinches two pipe ends together and checks when that wins. Each end counts as held from a press
 * on it until that finger lifts, and the win needs both held and a large enough pinch. The fixture
 * feeds the fingers in world units, while the limit is in pixels; the tests then read the held
 * states, isMove, the marker and the win panel.
 */
#include "levels/Leveltwo.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"

namespace trickery {
namespace {

// Two pipe ends, one world unit square, left and right of the script's object.
struct Pipes : leveltest::LevelWorld {
    eng::Object* pipes = piece("Pipes", {});
    // Must stay below pipes, since end() uses it as the parent while the members are being
    // initialised in order.
    eng::Object* right = end("Right", {1.5f, 0});
    eng::Object* left = end("Left", {-1.5f, 0});
    Leveltwo* script = wire(pipes->add<Leveltwo>());

    Pipes() {
        // GM1 is the right end and answers to DownOne(), GM2 the left one with DownTwo(), so
        // finger 0 in pinch() holds the second.
        script->GM1 = right->ref();
        script->GM2 = left->ref();
        frames(1);
    }
    eng::Object* end(const char* name, eng::Vec2 at) {
        eng::Object* o = piece(name, at, pipes);
        o->setRect(eng::RectShape{{1, 1}});
        o->add<eng::Image>();
        return o;
    }
    // Finger 0 on the left end, finger 1 on the right one (or beside it), then together.
    void pinch(eng::Vec2 secondAt, float closer) {
        down(0, {-1.5f, 0});
        frames(1);
        down(1, secondAt);
        frames(2);
        // Each finger covers half the distance. A value of 0.6 is 115 px, so 0.25 is about 48 px,
        // just under the limit of 50.
        move(0, {-1.5f + closer / 2, 0});
        move(1, {secondAt.x - closer / 2, secondAt.y});
        frames(2);
    }
};

TEST(Leveltwo, APressOnEitherEndArmsThatEndUntilItsFingerLifts) {
    Pipes level;
    level.down(0, {-1.5f, 0});
    level.frames(1);
    EXPECT_TRUE(level.script->DownTwo());
    EXPECT_FALSE(level.script->DownOne());
    level.down(1, {1.5f, 0.3f});
    level.frames(1);
    EXPECT_TRUE(level.script->DownOne());
    level.move(0, {0, 3});  // lifted far from the pipe: the release still belongs to it
    level.frames(1);
    level.up(0);
    level.frames(1);
    EXPECT_FALSE(level.script->DownTwo());
    EXPECT_TRUE(level.script->DownOne());
}

TEST(Leveltwo, PinchingBothHeldEndsTogetherWinsAndJoinsThem) {
    Pipes level;
    level.pinch({1.5f, 0}, 0.6f);  // 115 px
    EXPECT_TRUE(level.script->isMove);
    EXPECT_TRUE(level.marker->activeSelf());
    // The fingers lift before the ends arrive, so the joining must finish without them.
    level.up(0);
    level.up(1);
    level.run(2.1);
    EXPECT_TRUE(level.won());
    EXPECT_NEAR(level.right->localPosition().x, Leveltwo::kRestOne.x, 1e-3);
    EXPECT_NEAR(level.left->localPosition().x, Leveltwo::kRestTwo.x, 1e-3);
}

TEST(Leveltwo, NoWinWithoutBothEndsHeldOrWithASmallPinch) {
    struct Case {
        const char* name;
        eng::Vec2 second;
        float closer;
    };
    const Case cases[] = {
        {"second finger beside the pipe", {1.5f, 1.5f}, 0.6f},
        {"pinched less than 50 px", {1.5f, 0}, 0.25f},
    };
    for (const Case& c : cases) {
        Pipes level;
        // The first case uses the same 0.6 that wins above, so only the missed press can prevent
        // the win.
        level.pinch(c.second, c.closer);
        level.run(3);
        EXPECT_FALSE(level.script->isMove) << c.name;
        EXPECT_FALSE(level.marker->activeSelf()) << c.name;
        EXPECT_FALSE(level.won()) << c.name;
    }
}

}  // namespace
}  // namespace trickery
