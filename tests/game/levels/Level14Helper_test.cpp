// Level 48's square: joins are counted by the zones, the solve is latched once, and from the
// latch the pieces settle into their corners whatever the count does next.
#include "levels/Level14Helper.h"

#include <gtest/gtest.h>

#include <array>

#include "level_world.h"
#include "levels/Drag.h"
#include "levels/Level14.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

struct Square : LevelWorld {
    std::array<eng::Object*, 4> pieces{};
    eng::Object* quad;
    Level14Helper* helper;

    Square() {
        const eng::Vec2 scattered[] = {{2, -3}, {-2, -3}, {-2, 3}, {2, 3}};
        for (int i = 0; i < 4; ++i) {
            pieces[i] = piece("Piece", scattered[i]);
            pieces[i]->add<Drag>();
        }
        quad = piece("Square", {});
        quad->setActive(false);
        helper = wire(piece("Rules", {})->add<Level14Helper>());
        helper->GM1 = pieces[0]->ref();
        helper->GM2 = pieces[1]->ref();
        helper->GM3 = pieces[2]->ref();
        helper->GM4 = pieces[3]->ref();
        helper->quad = quad->ref();
        Level14Helper::Value = 7;  // left over from an earlier run
        frames();
    }
    bool dragsOn() const {
        for (auto* p : pieces)
            if (p->get<Drag>()->enabled()) return true;
        return false;
    }
    bool inCorners(float tolerance) const {
        for (int i = 0; i < 4; ++i) {
            eng::Vec2 d = pieces[i]->localPosition().xy() - Level14Helper::kCorners[i];
            if (d.length() > tolerance) return false;
        }
        return true;
    }
};

TEST(Level14Helper, StartsCountingFromNothing) {
    Square s;
    EXPECT_EQ(Level14Helper::Value, 0);
    EXPECT_FALSE(s.helper->isSolved);
}

TEST(Level14Helper, TwoJoinsLeftNoSquare) {
    Square s;
    Level14Helper::Value = 2;
    s.run(3);
    EXPECT_FALSE(s.helper->isSolved);
    EXPECT_TRUE(s.dragsOn());
    EXPECT_FALSE(s.quad->activeSelf());
}

// The last piece can join both its neighbours in the same physics step.
TEST(Level14Helper, TwoJoinsInOneStepStillSolve) {
    Square s;
    Level14Helper::Value = 2;
    s.frames();
    Level14Helper::Value = 4;
    s.frames();
    EXPECT_TRUE(s.helper->isSolved);
    EXPECT_EQ(Level14Helper::Value, Level14Helper::kSolved);
    EXPECT_FALSE(s.dragsOn());
    s.run(5);
    EXPECT_TRUE(s.inCorners(0.01f));
    EXPECT_TRUE(s.won());
}

TEST(Level14Helper, AJoinSeparatingDuringTheSettleStopsNothing) {
    Square s;
    Level14Helper::Value = 3;
    s.frames(10);
    ASSERT_FALSE(s.inCorners(1));
    --Level14Helper::Value;  // pieces moving apart at one seam
    s.frames(10);
    Level14Helper::Value = 3;  // and meeting again: no second solve
    s.run(1.1);
    EXPECT_TRUE(s.quad->activeSelf());
    s.run(4);
    EXPECT_TRUE(s.inCorners(0.01f));
    EXPECT_TRUE(s.won());
    EXPECT_TRUE(s.marker->activeSelf());
    EXPECT_FALSE(s.dragsOn());
}

// A zone counts the "Finish" join points lying on it, through real trigger contacts.
TEST(Level14, CountsOnlyJoinPointsWhileTheyLieOnTheZone) {
    LevelWorld w;
    eng::Object* zone = w.piece("Zone", {0, 0});
    w.box(zone, {0.5f, 0.5f});
    zone->add<Level14>();
    eng::Object* knob = w.piece("Knob", {3, 0});
    knob->tag = "Finish";
    w.box(knob, {0.5f, 0.5f});
    eng::Object* body = w.piece("Body", {-3, 0});
    w.box(body, {2, 2});
    Level14Helper::Value = 0;
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0);
    body->setLocalPosition({0, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0) << "an untagged piece is no join";
    knob->setLocalPosition({0.2f, 0.1f, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 1);
    knob->setLocalPosition({3, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0);
}

// A zone with a partner takes only that join point: another piece's join point lying on it is
// no join, so sweeping a piece across placed ones builds nothing.
TEST(Level14, AZoneWithAPartnerCountsOnlyItsPartner) {
    LevelWorld w;
    eng::Object* zone = w.piece("Join12", {0, 0});
    w.box(zone, {0.5f, 0.5f});
    auto* join = zone->add<Level14>();
    eng::Object* own = w.piece("Knob12", {3, 0});
    eng::Object* other = w.piece("Knob23", {-3, 0});
    for (eng::Object* knob : {own, other}) {
        knob->tag = "Finish";
        w.box(knob, {0.5f, 0.5f});
    }
    join->Partner = own->ref();
    Level14Helper::Value = 0;
    w.frames(3);
    other->setLocalPosition({0.1f, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0) << "another piece's join point";
    other->setLocalPosition({-3, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0) << "and its leaving takes nothing away";
    own->setLocalPosition({-0.1f, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 1);
    own->setLocalPosition({3, 0, 0});
    w.frames(3);
    EXPECT_EQ(Level14Helper::Value, 0);
}

}  // namespace
}  // namespace trickery
