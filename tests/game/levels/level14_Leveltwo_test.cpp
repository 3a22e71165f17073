// Level 14, "Connect the pipe" (Leveltwo): hold both pipe ends and pinch them together.
#include <gtest/gtest.h>

#include <cmath>

#include "level_scene.h"
#include "levels/Leveltwo.h"

namespace trickery {
namespace {

using leveltest::LevelScene;

// Two fingers, one on each pipe end, moved `closer` pixels towards each other.
void pinchEnds(LevelScene& s, double closer) {
    const eng::Vec2 left = s.at("PipeLeft"), right = s.at("PipeRight");
    const double apart = std::hypot(right.x - left.x, right.y - left.y);
    const double degrees = std::atan2(-(right.y - left.y), right.x - left.x) * 180 / M_PI;
    s.pinch(eng::Vec2{(left.x + right.x) / 2, (left.y + right.y) / 2}, apart, apart - closer, 0.2,
            degrees);
}

TEST(Level14_Leveltwo, APressOnEitherEndArmsThatEndUntilItsFingerLifts) {
    LevelScene s(14);
    auto& pipes = s.script<Leveltwo>("Pipes");
    s.down(0, s.at("PipeLeft"));
    s.frames(1);
    EXPECT_TRUE(pipes.DownTwo());
    EXPECT_FALSE(pipes.DownOne());
    s.down(1, s.at("PipeRight") + eng::Vec2{0, 30});
    s.frames(1);
    EXPECT_TRUE(pipes.DownOne());
    s.move(0, {540, 1500});  // lifted far from the pipe: the release still belongs to it
    s.frames(1);
    s.up(0);
    s.frames(1);
    EXPECT_FALSE(pipes.DownTwo());
    EXPECT_TRUE(pipes.DownOne());
    s.up(1);
    s.frames(1);
}

TEST(Level14_Leveltwo, PinchingBothPipeEndsTogetherJoinsThePipeAndWins) {
    LevelScene s(14, {{"MaxLevel", 13}});
    EXPECT_FALSE(s.marker());
    pinchEnds(s, 150);
    EXPECT_TRUE(s.script<Leveltwo>("Pipes").isMove);
    EXPECT_TRUE(s.marker());
    s.wait(1);
    EXPECT_FALSE(s.won());  // the joined pipe shows a moment before the win panel
    s.wait(1.1);
    EXPECT_TRUE(s.won());
    EXPECT_NEAR(s.obj("PipeRight").localPosition().x, Leveltwo::kRestOne.x, 1e-3);
    EXPECT_NEAR(s.obj("PipeLeft").localPosition().x, Leveltwo::kRestTwo.x, 1e-3);
    s.nextLevel();
    EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 14);
    EXPECT_EQ(s.world().sceneIndex(), 15);
}

TEST(Level14_Leveltwo, NoWinWithoutBothEndsPinchedTogether) {
    struct Case {
        const char* name;
        void (*play)(LevelScene&);
    };
    const Case cases[] = {
        {"a pinch of less than 50 px", [](LevelScene& s) { pinchEnds(s, 30); }},
        {"the ends pulled apart", [](LevelScene& s) { pinchEnds(s, -150); }},
        {"one end dragged onto the other",
         [](LevelScene& s) { s.drag("PipeLeft", "PipeRight", 0.3); }},
        {"two fingers beside the pipe",
         [](LevelScene& s) {
             const eng::Vec2 left = s.at("PipeLeft"), right = s.at("PipeRight");
             s.pinch(eng::Vec2{(left.x + right.x) / 2, left.y + 300}, right.x - left.x,
                     right.x - left.x - 150, 0.2);
         }},
        {"both ends tapped",
         [](LevelScene& s) {
             s.tap("PipeLeft");
             s.tap("PipeRight");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene s(14, {{"MaxLevel", 13}});
        c.play(s);
        s.wait(3);
        EXPECT_FALSE(s.marker());
        EXPECT_FALSE(s.won());
        EXPECT_EQ(s.world().prefs().getInt("MaxLevel"), 13);
    }
}

}  // namespace
}  // namespace trickery
