// Level 49's lamp: only a sideways slide of more than 150 px unscrews it.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level23.h"

namespace trickery {

namespace {

struct Lamp : leveltest::LevelWorld {
    eng::Object* lamp = solid("Lamp", {0, 0}, {1.5f, 1.5f});
    eng::Object* asleep = piece("SnailAsleep", {2, -2});
    eng::Object* awake = piece("SnailAwake", {2, -2});
    eng::Animation* animation = lamp->add<eng::Animation>();
    Level23* script = wire(lamp->add<Level23>());
    static constexpr eng::Vec2 kLamp{540, 960};  // the lamp's centre on screen

    Lamp() {
        asleep->setActive(false);
        script->GM1 = asleep->ref();
        script->GM2 = awake->ref();
        frames(1);
    }
    /// Presses the lamp and slides the finger by `by` pixels in ten steps, then lifts it.
    void slide(eng::Vec2 by) {
        pxDown(0, kLamp);
        frames(2);
        for (int i = 1; i <= 10; ++i) {
            pxMove(0, kLamp + by * (i / 10.0f));
            frames(1);
        }
        frames(2);
        up(0);
        frames(2);
    }
    bool unscrewed() const { return animation->isPlaying(Level23::kUnscrewClip); }
};

TEST(Level49_Level23, OnlyASidewaysSlidePastTheThresholdUnscrews) {
    struct Case {
        eng::Vec2 by;
        bool unscrews;
    };
    for (Case c : {Case{{149, 0}, false}, Case{{-149, 0}, false}, Case{{0, 400}, false},
                   Case{{0, -400}, false}, Case{{149, 300}, false}, Case{{151, 0}, true},
                   Case{{-151, 0}, true}, Case{{160, 300}, true}}) {
        Lamp level;
        level.slide(c.by);
        EXPECT_EQ(level.script->isFinish, c.unscrews) << c.by.x << "," << c.by.y;
        EXPECT_EQ(level.unscrewed(), c.unscrews) << c.by.x << "," << c.by.y;
        EXPECT_EQ(level.lamp->get<eng::BoxCollider>()->enabled(), !c.unscrews);
        level.run(3);
        EXPECT_EQ(level.won(), c.unscrews) << c.by.x << "," << c.by.y;
    }
}

// Two short slides do not add up: the start point is taken again at every new press.
TEST(Level49_Level23, ShortSlidesDoNotAddUp) {
    Lamp level;
    level.slide({100, 0});
    level.slide({100, 0});
    EXPECT_FALSE(level.script->isFinish);
}

TEST(Level49_Level23, TheRoomDimsAndTheSnailSleepsAfterTheMarker) {
    Lamp level;
    eng::Color day = level.world.camera().background;
    level.slide({200, 0});
    // The slide's last frames already count toward the first wait.
    level.run(0.1);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.25);
    EXPECT_TRUE(level.marker->activeSelf());
    EXPECT_TRUE(level.world.camera().background == day);
    EXPECT_TRUE(level.awake->activeSelf());
    level.run(0.3);
    EXPECT_TRUE(level.world.camera().background == Level23::kDusk);
    EXPECT_FALSE(level.awake->activeSelf());
    EXPECT_TRUE(level.asleep->activeSelf());
    EXPECT_FALSE(level.won());
    level.run(2);
    EXPECT_TRUE(level.won());
}

// On the real scene, where the finger count comes from presses on the bulb itself.
TEST(Level49_Level23, TheRealBulbUnscrewsOnlyPast150PxSideways) {
    struct Case {
        eng::Vec2 by;
        bool unscrews;
    };
    for (Case c : {Case{{149, 0}, false}, Case{{0, 500}, false}, Case{{151, 0}, true}}) {
        leveltest::LevelScene s(49, {{"MaxLevel", 48}});
        eng::Vec2 lamp = s.at("Lamp");
        s.drag(lamp, lamp + c.by, 0.4);
        s.wait(1);  // the room dims 0.6 s after the slide; the win panel then hides it all
        EXPECT_EQ(s.obj("Glow").activeSelf(), !c.unscrews) << c.by.x << "," << c.by.y;
        EXPECT_EQ(s.obj("GM1").activeSelf(), c.unscrews) << c.by.x << "," << c.by.y;
        EXPECT_EQ(s.obj("GM2").activeSelf(), !c.unscrews) << c.by.x << "," << c.by.y;
        s.wait(2);
        EXPECT_EQ(s.won(), c.unscrews) << c.by.x << "," << c.by.y;
    }
}

}  // namespace

}  // namespace trickery
