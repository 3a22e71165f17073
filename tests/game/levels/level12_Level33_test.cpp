#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level33.h"
#include "levels/Level45.h"

namespace trickery {
namespace {

// Level33 (levels 12 and 38) and Level45 (levels 23 and 45): a click on the right object shows
// the marker at once and the win panel after the script's wait.
template <class Script>
struct Tap : leveltest::LevelWorld {
    eng::Object* answer = solid("Answer", {0, 0}, {1, 1});
    Script* script = wire(answer->add<Script>());
    eng::Object* question = piece("Question", {0, 3});

    Tap() { frames(1); }
    void tap(eng::Vec2 at) {
        down(0, at);
        frames(1);
        up(0);
        frames(1);
    }
};

template <class Script>
void expectWinAfter(double panelWait) {
    Tap<Script> t;
    t.tap({2, -3});  // beside the answer
    t.run(3);
    EXPECT_FALSE(t.marker->activeSelf());
    EXPECT_FALSE(t.won());
    t.tap({0.2f, 0.2f});
    EXPECT_TRUE(t.marker->activeSelf());
    t.run(panelWait - 0.1);
    EXPECT_FALSE(t.won());
    t.run(0.15);
    EXPECT_TRUE(t.won());
    t.tap({0, 0});  // no latch: a later click changes nothing visible
    t.run(3);
    EXPECT_TRUE(t.won());
    EXPECT_TRUE(t.marker->activeSelf());
}

TEST(Level12_Level33, AClickOnTheAnswerWinsWithThePanel1Point5SLater) {
    expectWinAfter<Level33>(1.5);
}

TEST(Level23_Level45, AClickOnTheAnswerWinsWithThePanel2SLater) {
    expectWinAfter<Level45>(2.0);
}

TEST(Level23_Level45, TextWinGoesOnlyWithTheInLevelPanel) {
    Tap<Level45> t;
    t.script->TextWin = t.question->ref();
    t.tap({0, 0});
    t.run(1.9);
    EXPECT_TRUE(t.question->activeSelf());
    t.run(0.15);
    EXPECT_TRUE(t.won());
    EXPECT_FALSE(t.question->activeSelf());
}

}  // namespace
}  // namespace trickery
