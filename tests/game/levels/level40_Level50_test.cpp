// Level 40 on its real scene: the socket, not the plug, is brought over. It counts as arrived
// only once it has left every place it started on ("Finish") and touches the plug ("Player").
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "level_scene.h"
#include "levels/Drag.h"
#include "levels/Level50.h"

namespace trickery {
namespace {

struct Wall : leveltest::LevelScene {
    Wall() : LevelScene(40) { frames(2); }
    Level50& socket() { return script<Level50>("Socket"); }
};

TEST(Level40_Level50, TheSocketBroughtToThePlugWinsOnceAndSlidesOntoIt) {
    Wall w;
    EXPECT_EQ(w.socket().Finished, -1) << "it starts on its own place";
    w.drag("Socket", "PlugSpot", 0.6);
    EXPECT_EQ(w.socket().Finished, Level50::kSolved);
    EXPECT_TRUE(w.marker());
    EXPECT_FALSE(w.obj("Socket").get<Drag>()->enabled());
    w.wait(2.6);
    EXPECT_TRUE(w.won());
    eng::Vec3 p = w.obj("Socket").localPosition();
    EXPECT_NEAR(p.x, -200, 1);
    EXPECT_NEAR(p.y, 151, 1);
}

TEST(Level40_Level50, ThePlugDraggedToTheSocketStaysAndWinsNothing) {
    Wall w;
    eng::Vec3 plug = w.obj("Plug").localPosition();
    w.drag("Plug", "Socket", 0.6);
    w.wait(3);
    EXPECT_EQ(w.obj("Plug").localPosition().x, plug.x);
    EXPECT_EQ(w.socket().Finished, -1);
    EXPECT_FALSE(w.marker());
    EXPECT_FALSE(w.won());
}

TEST(Level40_Level50, ReachingThePlugWhileStillOnItsStartPlaceWaitsUntilItIsLeft) {
    Wall w;
    // The start place made to reach over the plug: the socket still touches it on arrival.
    w.obj("SocketSpot").get<eng::BoxCollider>()->size = {1400, 1400};
    w.frames(2);
    w.drag("Socket", "PlugSpot", 0.6);
    w.frames(2);
    EXPECT_EQ(w.socket().Finished, 0);
    EXPECT_FALSE(w.marker());
    w.obj("SocketSpot").setLocalPosition({0, 3000, 0});
    w.frames(3);
    EXPECT_EQ(w.socket().Finished, Level50::kSolved);
    EXPECT_TRUE(w.marker());
}

}  // namespace
}  // namespace trickery
