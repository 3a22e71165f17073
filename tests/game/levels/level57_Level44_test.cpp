#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "level_world.h"
#include "levels/Level44.h"

namespace trickery {
namespace {

// The cage door: a slide sideways opens it; the scene starts the win when its clip ends.
struct CageDoor : leveltest::LevelWorld {
    eng::Object* door = solid("CageDoor", {0, 0}, {1.2f, 1.6f});
    eng::Image* closed = door->add<eng::Image>();
    eng::Animation* anim = door->add<eng::Animation>();
    eng::Object* open = piece("DoorOpen", {});
    Level44* script = wire(door->add<Level44>());

    explicit CageDoor(bool winAtClipEnd = true) {
        open->setActive(false);
        script->Gm2 = open->ref();
        if (winAtClipEnd) {
            eng::Binding b;
            b.target = door->ref();
            b.component = "Level44";
            b.operation = "Win";
            b.clip = "Level44Anim";
            anim->onEnd.push_back(b);
        }
        frames(1);
    }
    // Presses the door at its centre and slides the finger by (dx, dy) screen pixels.
    void slide(float dx, float dy) {
        eng::Vec2 at = screen({0, 0});
        pxDown(0, at);
        frames(2);
        for (int i = 1; i <= 10; ++i) {
            pxMove(0, {at.x + dx * i / 10, at.y + dy * i / 10});
            frames(1);
        }
        up(0);
        frames(2);
    }
    bool opened() const { return open->activeSelf(); }
    float clipLength() const { return 1.8f; }
};

TEST(Level57_Level44, OnlyASidewaysSlideOfMoreThan200PixelsOpensTheDoor) {
    struct Case {
        float dx, dy;
        bool opens;
    };
    const Case cases[] = {{199, 0, false}, {201, 0, true},    {-230, 0, true},
                          {0, 300, false}, {150, 150, false}, {210, 120, true}};
    for (const Case& c : cases) {
        CageDoor level;
        level.slide(c.dx, c.dy);
        EXPECT_EQ(level.opened(), c.opens) << c.dx << ", " << c.dy;
        EXPECT_EQ(level.anim->isPlaying("Level44Anim"), c.opens) << c.dx << ", " << c.dy;
        EXPECT_EQ(level.door->get<eng::BoxCollider>()->enabled(), !c.opens);
    }
}

TEST(Level57_Level44, TheWinFollowsTheEndOfTheClip) {
    CageDoor level;
    level.slide(260, 0);
    ASSERT_TRUE(level.anim->isPlaying("Level44Anim"));
    while (level.anim->isPlaying("Level44Anim")) level.frames(1);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.35);
    EXPECT_TRUE(level.closed->enabled());
    level.run(0.1);
    EXPECT_FALSE(level.closed->enabled());  // the closed door's picture goes at 0.4 s
    level.run(0.2);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.9);
    EXPECT_FALSE(level.winPanel->activeSelf());
    level.run(0.1);
    EXPECT_TRUE(level.won());
}

TEST(Level57_Level44, WithoutTheSceneBindingNothingWins) {
    CageDoor level(false);
    level.slide(260, 0);
    EXPECT_TRUE(level.opened());
    level.run(6);
    EXPECT_FALSE(level.marker->activeSelf());
    EXPECT_FALSE(level.won());
}

TEST(Level57_Level44, TheDoorOpensOnceAndFurtherSlidesChangeNothing) {
    CageDoor level;
    level.slide(260, 0);
    level.run(5);
    ASSERT_TRUE(level.won());
    int before = level.anim->isPlaying() ? 1 : 0;
    level.slide(-260, 0);
    EXPECT_EQ(level.anim->isPlaying() ? 1 : 0, before);
    EXPECT_TRUE(level.script->isFinish);
}

}  // namespace
}  // namespace trickery
