/*
 * Checks a book that turns once when a finger pressed on it slides more than 200 px sideways. Most
 * tests build a bare world with one book and send raw pixel touches, then read the script's state,
 * the clip, the collider and the delayed marker and win. A press must be seen before the move, so
 * frames run between the two. The last test plays the real scene to confirm where the turned book
 * comes to rest.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level25.h"

namespace trickery {
namespace {

struct Book : leveltest::LevelWorld {
    eng::Object* book = solid("Book9", {0, 0}, {1, 2});
    Level25* script = wire(book->add<Level25>());
    eng::Animation* clips = book->add<eng::Animation>();

    Book() { frames(1); }
    // Pressed on the book at (540, 960), slid by (dx, dy) pixels, held there.
    void slide(float dx, float dy) {
        pxDown(0, {540, 960});
        frames(2);
        pxMove(0, {540 + dx, 960 + dy});
        frames(2);
    }
};

// The limit is strict: 200 stays, 201 turns. Only the sideways part counts, so (150, -300) fails
// although the finger travels about 335 px, while -230 passes with 40 px of vertical drift.
TEST(Level26_Level25, OnlyASidewaysSlideOfMoreThan200PxTurnsTheBook) {
    struct Case {
        float dx, dy;
        bool turns;
    };
    const Case cases[] = {{199, 0, false},  {200, 0, false}, {201, 0, true},
                          {-230, 40, true}, {0, 300, false}, {150, -300, false}};
    for (const Case& c : cases) {
        Book b;
        b.slide(c.dx, c.dy);
        EXPECT_EQ(b.clips->isPlaying(Level25::kClip), c.turns) << c.dx << "," << c.dy;
        EXPECT_EQ(b.book->get<eng::BoxCollider>()->enabled(), !c.turns);
        b.up(0);
        // The marker is due within 0.35 s of the release and the win within the 2 s after that.
        b.run(0.35);
        EXPECT_EQ(b.marker->activeSelf(), c.turns) << c.dx << "," << c.dy;
        b.run(2);
        EXPECT_EQ(b.won(), c.turns);
    }
}

TEST(Level26_Level25, TheBookTurnsOnceAndTheNextPressesDoNotReachIt) {
    Book b;
    b.slide(250, 0);
    ASSERT_TRUE(b.script->isFinish);
    EXPECT_EQ(b.script->sensitivity, 0);
    b.pxMove(0, {540 - 300, 960});  // sliding on in the same hold changes nothing
    b.frames(2);
    EXPECT_TRUE(b.script->isFinish);
    b.up(0);
    b.frames(2);
    // A release clears the measured slide, so a nonzero value after the next press could only come
    // from that press.
    EXPECT_EQ(b.script->value(), 0);
    b.pxDown(0, {540, 960});
    b.frames(2);
    EXPECT_EQ(b.script->value(), 0) << "the collider is off";
}

// This finger slides 400 px, twice the limit, so only the place of the press can be the reason it
// is refused.
TEST(Level26_Level25, AFingerPressedElsewhereDoesNotCount) {
    Book b;
    b.pxDown(0, {100, 300});
    b.frames(2);
    b.pxMove(0, {500, 300});
    b.frames(2);
    EXPECT_FALSE(b.script->isFinish);
}

TEST(Level26_Level25, OnTheShelfTheTurnedNineFillsTheGapOfTheSix) {
    leveltest::LevelScene s(26);
    s.drag("Book9", s.at("Book9") + eng::Vec2{-260, 0}, 0.4);
    s.wait(1.2);
    eng::Object& book = s.obj("Book9");
    EXPECT_NEAR(book.localRotation(), 180, 1e-3) << "upside down, the 9 reads 6";
    EXPECT_NEAR(book.localPosition().x, s.obj("GapForSix").localPosition().x, 1e-3);
    EXPECT_NEAR(book.localPosition().y, s.obj("GapForSix").localPosition().y, 1e-3);
    s.wait(1.2);
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
