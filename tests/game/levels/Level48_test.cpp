// Four pieces onto their places: each drop released on an area tagged "Player" counts once and
// settles the piece onto its place; the fourth counted drop wins, whichever pieces made them.
#include "levels/Level48.h"

#include <gtest/gtest.h>

#include "level_world.h"
#include "levels/Level48Helper.h"

namespace trickery {
namespace {

struct Pieces : leveltest::LevelWorld {
    eng::Object* helperObj = piece("Pieces", {0, 0});
    Level48Helper* helper = wire(helperObj->add<Level48Helper>());
    eng::Object* place = solid("Places", {0, -3}, {6, 1.5f}, "Player");
    eng::Object* pieces[3] = {};

    Pieces() {
        for (int i = 0; i < 3; ++i) {
            pieces[i] = solid("Piece", {-2.0f + 2 * i, 3}, {0.6f, 0.6f});
            auto* p = pieces[i]->add<Level48>();
            p->PosX = -2.0f + 2 * i;
            p->PosY = -3.2f;
        }
        frames(1);
    }
    Level48* script(int i) { return pieces[i]->get<Level48>(); }
    eng::Vec2 at(int i) {
        eng::Vec3 p = pieces[i]->position();
        return {p.x, p.y};
    }
    /// Carries piece `i` to `to` with one finger and, unless `keep`, lets it go there.
    void carry(int i, eng::Vec2 to, bool release = true) {
        down(0, at(i));
        frames(1);
        move(0, to);
        frames(30);
        if (release) {
            up(0);
            frames(3);
        }
    }
};

TEST(Level48_Level48Helper, TheSamePieceDroppedTwiceAndTwoOthersOnceMakeFourAndWin) {
    Pieces level;
    level.carry(0, {-2, -3});
    EXPECT_EQ(Level48Helper::Value, 1);
    level.carry(0, {-2, 3});  // picked up and put aside
    level.carry(0, {-1, -3});
    level.carry(1, {0, -3});
    EXPECT_EQ(Level48Helper::Value, 3);
    level.run(3);
    EXPECT_FALSE(level.won());
    level.carry(2, {2, -3});
    EXPECT_EQ(Level48Helper::Value, 4);
    level.run(0.25);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.9);
    EXPECT_FALSE(level.won());
    level.run(0.1);
    EXPECT_TRUE(level.won());
}

TEST(Level48_Level48Helper, AHeldPieceDoesNotCountAndADroppedOneCountsOnceAndSettles) {
    Pieces level;
    level.carry(1, {0.5f, -3}, false);
    EXPECT_EQ(Level48Helper::Value, 0) << "still held over its place";
    EXPECT_FALSE(level.script(1)->isMoving());
    level.up(0);
    level.run(2);  // many continuing contacts
    EXPECT_EQ(Level48Helper::Value, 1);
    EXPECT_NEAR(level.pieces[1]->localPosition().x, 0, 0.01f);
    EXPECT_NEAR(level.pieces[1]->localPosition().y, -3.2f, 0.01f);
}

TEST(Level48_Level48Helper, ADropBesideThePlacesCountsNothingAndAFifthDropChangesNothing) {
    Pieces level;
    level.carry(0, {-2, 0});
    EXPECT_EQ(Level48Helper::Value, 0);
    EXPECT_NEAR(level.at(0).y, 0, 0.05f) << "stays where it was let go";
    for (int i = 0; i < 5; ++i) level.carry(i % 3, {-2.0f + 2 * (i % 3), -3});
    EXPECT_EQ(Level48Helper::Value, 5);
    level.run(2.4);
    EXPECT_TRUE(level.won());
}

TEST(Level48_Level48Helper, TheCountStartsAtZeroWhenTheHelperStarts) {
    Level48Helper::Value = 7;
    Pieces level;
    EXPECT_EQ(Level48Helper::Value, 0);
}

}  // namespace
}  // namespace trickery
