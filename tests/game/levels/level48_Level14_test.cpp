// Level 48, "Make up a square" (Level14, Level14Helper): join the four quarters. Each join zone
// counts only its own partner's join point; three joins latch the solve once, and from the latch
// the pieces settle into their corners whatever the count does next.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "level_scene.h"
#include "level_world.h"
#include "levels/Drag.h"
#include "levels/Level14.h"
#include "levels/Level14Helper.h"

namespace trickery {
namespace {

using leveltest::LevelScene;
using leveltest::LevelWorld;

const std::array<std::string, 4> kPieces{"Piece1", "Piece2", "Piece3", "Piece4"};
// Where each quarter joins its neighbours (screen pixels of the corners the pieces settle in).
// Settled: within a pixel of the corner (the corners are in the playfield's pixels).
constexpr float kSettled = 1;
constexpr std::array<eng::Vec2, 4> kPlaced{{{435, 936}, {632, 934}, {640, 1134}, {441, 1135}}};

Level14Helper& rules(LevelScene& s) {
    return s.script<Level14Helper>("SquareRules");
}
bool dragsOn(LevelScene& s) {
    for (const auto& p : kPieces)
        if (s.obj(p).get<Drag>()->enabled()) return true;
    return false;
}
bool inCorners(LevelScene& s, float tolerance) {
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        eng::Vec2 d = s.obj(kPieces[i]).localPosition().xy() - Level14Helper::kCorners[i];
        if (d.length() > tolerance) return false;
    }
    return true;
}
// Finger 0 takes the piece to `to` and stays until it has caught up.
void place(LevelScene& s, const std::string& piece, eng::Vec2 to) {
    s.down(0, s.at(piece));
    s.frames(3);
    s.move(0, to);
    s.frames(30);
    s.up(0);
    s.frames(3);
}

TEST(Level48_Level14, StartsCountingFromNothing) {
    Level14Helper::Value = 7;  // left over from an earlier run
    LevelScene s(48);
    EXPECT_EQ(Level14Helper::Value, 0);
    EXPECT_FALSE(rules(s).isSolved);
}

TEST(Level48_Level14, JoiningTheFourQuartersBuildsTheSquare) {
    LevelScene s(48, {{"MaxLevel", 47}});
    for (int i = 0; i < 3; ++i) {
        place(s, kPieces[i], kPlaced[i]);
        EXPECT_EQ(Level14Helper::Value, i) << kPieces[i];
    }
    EXPECT_FALSE(s.active("Square"));
    place(s, kPieces[3], kPlaced[3]);  // the last one joins both its neighbours
    EXPECT_TRUE(rules(s).isSolved);
    EXPECT_FALSE(dragsOn(s));
    s.wait(1.2);
    EXPECT_TRUE(s.active("Square"));
    EXPECT_FALSE(s.marker());
    s.wait(1.3);
    EXPECT_TRUE(s.marker());
    EXPECT_FALSE(s.won());
    s.wait(1.3);
    EXPECT_TRUE(s.won());
    EXPECT_TRUE(inCorners(s, kSettled));
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 48);
}

// With the two top quarters joined, the bottom right one swept across them lays its join point
// on the top left's zone and its zone on the top left's join point: no join of its own.
TEST(Level48_Level14, SweepingAPieceAcrossTwoPlacedOnesMakesNoJoin) {
    LevelScene s(48);
    place(s, "Piece1", kPlaced[0]);
    place(s, "Piece2", kPlaced[1]);
    ASSERT_EQ(Level14Helper::Value, 1);
    place(s, "Piece3", {150, 991});
    s.down(0, {150, 991});
    for (int x = 150; x <= 900; x += 8) {
        s.move(0, {static_cast<float>(x), 991});
        s.frames();
        EXPECT_EQ(Level14Helper::Value, 1) << "finger at x " << x;
    }
    s.up(0);
    s.wait(4);
    EXPECT_FALSE(rules(s).isSolved);
    EXPECT_FALSE(s.active("Square"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

TEST(Level48_Level14, PiecesPiledOnOneAnotherMakeNoJoin) {
    LevelScene s(48);
    for (const auto& p : kPieces) place(s, p, {540, 1000});
    s.wait(4);
    EXPECT_EQ(Level14Helper::Value, 0);
    EXPECT_FALSE(s.active("Square"));
    EXPECT_FALSE(s.won());
}

TEST(Level48_Level14, TwoJoinsLeftNoSquare) {
    LevelScene s(48);
    Level14Helper::Value = 2;
    s.wait(3);
    EXPECT_FALSE(rules(s).isSolved);
    EXPECT_TRUE(dragsOn(s));
    EXPECT_FALSE(s.active("Square"));
}

// The last piece can join both its neighbours in the same physics step.
TEST(Level48_Level14, TwoJoinsInOneStepStillSolve) {
    LevelScene s(48);
    Level14Helper::Value = 2;
    s.frames();
    Level14Helper::Value = 4;
    s.frames();
    EXPECT_TRUE(rules(s).isSolved);
    EXPECT_EQ(Level14Helper::Value, Level14Helper::kSolved);
    EXPECT_FALSE(dragsOn(s));
    s.wait(3.3);  // settled before the win panel hides the playfield
    EXPECT_TRUE(inCorners(s, kSettled));
    EXPECT_FALSE(s.won());
    s.wait(0.2);
    EXPECT_TRUE(s.won());
}

TEST(Level48_Level14, AJoinSeparatingDuringTheSettleStopsNothing) {
    LevelScene s(48);
    Level14Helper::Value = 3;
    s.frames(10);
    ASSERT_FALSE(inCorners(s, 190));
    --Level14Helper::Value;  // pieces moving apart at one seam
    s.frames(10);
    Level14Helper::Value = 3;  // and meeting again: no second solve
    s.wait(1.1);
    EXPECT_TRUE(s.active("Square"));
    s.wait(1.9);
    EXPECT_TRUE(inCorners(s, kSettled));
    s.wait(0.5);
    EXPECT_TRUE(s.won());
    EXPECT_TRUE(s.marker());
    EXPECT_FALSE(dragsOn(s));
}

// The zone's own rule, on a bare world: it counts the "Finish" join points lying on it, through
// real trigger contacts, and with a partner only that one.
TEST(Level48_Level14, AZoneCountsOnlyJoinPointsWhileTheyLieOnIt) {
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

TEST(Level48_Level14, AZoneWithAPartnerCountsOnlyItsPartner) {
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
