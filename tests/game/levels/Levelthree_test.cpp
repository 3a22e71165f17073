// Holding two objects: with both held by two fingers they come together and the win text shows;
// one held, or a pinch-in of 50 px, moves nothing.
#include "levels/Levelthree.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct TwoObjects : LevelWorld {
    eng::Object* one;
    eng::Object* two;
    eng::Object* text;
    Levelthree* script;
    TwoObjects() {
        eng::Object* self = piece("Pair", {});
        // The script sits on the parent of both spots.
        script = self->add<Levelthree>();
        one = spot("One", {1.5f, -3}, self);
        two = spot("Two", {-1.5f, 3.5f}, self);
        text = piece("WinTxt", {});
        text->setActive(false);
        // The numbers go together: GM1 is reported by DownOne() and ends at kMeetOne, GM2 by
        // DownTwo() and ends at kMeetTwo.
        script->GM1 = one->ref();
        script->GM2 = two->ref();
        script->WinTxt = text->ref();
        frames();
    }
    // One unit square, so a press on its centre has half a unit of room on each side.
    eng::Object* spot(const char* name, eng::Vec2 at, eng::Object* parent) {
        eng::Object* o = piece(name, at, parent);
        o->setRect(eng::RectShape{{1, 1}});
        o->add<eng::Image>();
        return o;
    }
    eng::Vec2 at(eng::Object* o) const { return o->position().xy(); }
};

TEST(Levelthree, BothHeldTheyMeetAndTheTextShows) {
    TwoObjects t;
    t.down(0, t.at(t.one));
    t.down(1, t.at(t.two));
    t.frames(2);
    EXPECT_TRUE(t.script->DownOne());
    EXPECT_TRUE(t.script->DownTwo());
    t.run(1.5);
    EXPECT_NEAR((t.at(t.one) - Levelthree::kMeetOne).length(), 0, 1e-3);
    EXPECT_NEAR((t.at(t.two) - Levelthree::kMeetTwo).length(), 0, 1e-3);
    EXPECT_TRUE(t.text->activeSelf());
    EXPECT_FALSE(t.winPanel->activeSelf()) << "no win sequence of its own";
    t.up(0);
    t.up(1);
    t.frames(2);
    EXPECT_FALSE(t.script->DownOne());
    EXPECT_FALSE(t.script->DownTwo());
}

TEST(Levelthree, OneHeldSpotMovesNothing) {
    TwoObjects t;
    eng::Vec2 start = t.at(t.one);
    t.down(0, start);
    // Two fingers are down, but only one spot is held, so the finger count alone must not start
    // the move.
    t.down(1, {2.5f, 0});  // the second finger off both spots
    t.run(1);
    // Compared exactly, since even a tiny step towards the other spot would be a failure.
    EXPECT_EQ(t.at(t.one), start);
    EXPECT_FALSE(t.text->activeSelf());
}

TEST(Levelthree, APinchInOfFiftyPixelsStopsTheMove) {
    TwoObjects t;
    t.down(0, t.at(t.one));
    t.down(1, t.at(t.two));
    t.frames(2);
    // Read after the two frames, because the held spots may already have moved from where they
    // were pressed.
    eng::Vec2 p0 = t.screen(t.at(t.one)), p1 = t.screen(t.at(t.two));
    eng::Vec2 toward = (p1 - p0) * (1.0f / (p1 - p0).length());
    // Moves the first finger 51 px straight towards the second, just past the 50 px that end the
    // move.
    t.world.input().feedMove(0, p0 + toward * 51);
    t.frames(2);
    // Taken after the pinch was processed, so movement before it does not matter; ten more frames
    // must then add none.
    eng::Vec2 stopped = t.at(t.one);
    t.frames(10);
    EXPECT_EQ(t.at(t.one), stopped);
}

}  // namespace
}  // namespace trickery
