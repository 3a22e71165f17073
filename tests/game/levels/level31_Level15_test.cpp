// The puddle of level 31: which edge it crosses decides when the level is won, and once past
// an edge it slides on by itself and can no longer be dragged.
#include <gtest/gtest.h>

#include <vector>

#include "level_scene.h"
#include "level_world.h"
#include "levels/Drag.h"
#include "levels/Level15.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

// Notes the puddle's x at every start of its win sequence.
class WatchedPuddle : public Level15 {
  public:
    std::vector<float> startsAt;
    WinForm winForm() override {
        auto form = Level15::winForm();
        form.atFirst([this] { startsAt.push_back(object().localPosition().x); });
        return form;
    }
};

struct Puddle {
    LevelWorld w;
    eng::Object* self;
    Drag* drag;
    WatchedPuddle* script;

    explicit Puddle(float x) {
        self = w.piece("Puddle", {x, -1});
        w.box(self, {1, 0.5f});
        drag = self->add<Drag>();
        script = w.wire(self->add<WatchedPuddle>());
    }
    float x() const { return self->localPosition().x; }
};

struct EdgeCase {
    float start;
    float direction;  // +1 slides right, -1 left, 0 stays
    bool winsAtOnce;
};

TEST(Level31_Level15, EachEdgeHasItsOwnRule) {
    const EdgeCase cases[] = {
        {2.69f, 0, false},
        {2.71f, +1, false},
        {-1.89f, 0, false},
        {-1.91f, -1, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.start);
        Puddle p(c.start);
        p.w.frames();
        EXPECT_EQ(p.script->isFinish, c.direction != 0);
        EXPECT_EQ(p.drag->enabled(), c.direction == 0);
        EXPECT_EQ(!p.script->startsAt.empty(), c.winsAtOnce);
        float before = p.x();
        p.w.frames();
        if (c.direction == 0) {
            EXPECT_FLOAT_EQ(p.x(), c.start);
            p.w.run(3);
            EXPECT_TRUE(p.script->startsAt.empty());
            EXPECT_FALSE(p.w.won());
            continue;
        }
        // A target taken anew each frame: 7 x 4 units/s to the right, 5 x 4 to the left.
        float step = c.direction > 0 ? 7 * 4 * LevelWorld::kDt : 5 * 4 * LevelWorld::kDt;
        EXPECT_NEAR(p.x() - before, c.direction * step, 1e-4);
        p.w.run(2.5);
        ASSERT_FALSE(p.script->startsAt.empty());
        if (c.direction > 0)
            EXPECT_GT(p.script->startsAt.front(), Level15::kGoneRight);
        else
            EXPECT_FLOAT_EQ(p.script->startsAt.front(), c.start);
        EXPECT_TRUE(p.w.won());
    }
}

TEST(Level31_Level15, RightWinWaitsUntilThePuddleIsOutOfSight) {
    Puddle p(2.71f);
    while (p.x() <= Level15::kGoneRight) {
        EXPECT_TRUE(p.script->startsAt.empty()) << "at x " << p.x();
        p.w.frames();
    }
    EXPECT_EQ(p.script->startsAt.size(), 1u);
}

TEST(Level31_Level15, PastTheRightEdgeTheFingerHasNoHoldOnIt) {
    Puddle p(2.2f);
    p.w.down(0, {2.2f, -1});
    p.w.frames();
    p.w.move(0, {2.78f, -1});
    for (int i = 0; i < 30 && !p.script->isFinish; ++i) p.w.frames();
    ASSERT_TRUE(p.script->isFinish);
    p.w.move(0, {0, -1});  // drag it back
    float last = p.x();
    for (int i = 0; i < 10; ++i) {
        p.w.frames();
        EXPECT_GT(p.x(), last);
        last = p.x();
    }
    p.w.up(0);
    p.w.frames();
    EXPECT_FALSE(p.drag->enabled());
}

}  // namespace
}  // namespace trickery

namespace trickery {
namespace {

// On the real scene: dragged past the right edge the puddle slides off and the level is won
// once it is out of sight; past the left edge it is gone at once; near the right edge nothing.
TEST(Level31_Level15, DraggingTheRealPuddleOffAnEdge) {
    struct Case {
        float toX;
        bool finished;  // slid off
        bool waits;     // no marker yet right after the release
        bool wins;
    };
    const Case cases[] = {
        {1040, true, true, true}, {150, true, false, true}, {1010, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        leveltest::LevelScene s(31);
        s.drag("Puddle", eng::Vec2{c.toX, s.at("Puddle").y}, 0.6);
        EXPECT_EQ(s.script<Level15>("Puddle").isFinish, c.finished);
        if (c.waits) {
            EXPECT_FALSE(s.marker());
        }
        s.wait(0.5);
        EXPECT_EQ(s.marker(), c.wins);
        s.wait(1.6);
        EXPECT_EQ(s.won(), c.wins);
    }
}

}  // namespace
}  // namespace trickery
