// Level 37 on its real scene: a spread of more than 200 px on the little planet uncovers the
// Earth; the cover gone transparent no longer takes touches, so a tap right where it was reaches
// the Earth and wins.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "level_scene.h"
#include "levels/Level51Sc.h"

namespace trickery {
namespace {

struct Sky : leveltest::LevelScene {
    Sky() : LevelScene(37) { frames(3); }
    Level51Sc& box() { return script<Level51Sc>("Planet"); }
};

TEST(Level37_Level51Sc, OnlyASpreadBeyond200PxUncoversTheEarth) {
    for (auto [d2, opens] : {std::pair{160.0, false}, std::pair{211.0, true}}) {
        Sky s;
        s.spread("Planet", 10, d2, 0.4);
        s.frames(2);
        EXPECT_EQ(s.active("Earth"), opens) << "spread " << d2 - 10;
    }
}

TEST(Level37_Level51Sc, TheTransparentCoverDoesNotSwallowTheWinningTap) {
    Sky s;
    s.spread("Planet", 10, 420, 0.4);
    s.frames(2);
    eng::Object& cover = s.obj("Planet");
    ASSERT_TRUE(s.active("Planet"));
    EXPECT_FLOAT_EQ(cover.get<eng::Image>()->color.a, 0);
    EXPECT_FALSE(cover.get<eng::CircleCollider>()->enabled());
    s.tap("Planet");  // where the cover still lies, now over the Earth
    s.wait(1.6);
    EXPECT_TRUE(s.marker());
    s.wait(1.6);
    EXPECT_TRUE(s.won());
}

TEST(Level37_Level51Sc, TapsBeforeTheSpreadWinNothing) {
    Sky s;
    s.tap("Planet");
    s.tap("House");
    s.tap("Car");
    s.box().Click();  // the click control only sounds
    s.wait(4);
    EXPECT_FALSE(s.active("Earth"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
