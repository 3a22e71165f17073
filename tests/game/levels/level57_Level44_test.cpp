#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "level_scene.h"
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

// On the real scene: a tap on the shut door rattles the door alone (the cage front and the
// birds are its children, yet keep their place on screen) with the level's clack, and wins
// nothing. Once the door has slid open, a tap on it does nothing more.
TEST(Level57_Level44, ATapRattlesTheShutDoorAlone) {
    struct Case {
        const char* name;
        bool openFirst;
        bool rattles;
    };
    const Case cases[] = {{"shut door", false, true}, {"open door", true, false}};
    for (const Case& c : cases) {
        leveltest::LevelScene s(57);
        s.frames(3);
        eng::Vec2 door = s.at("CageDoor");
        if (c.openFirst) {
            s.drag("CageDoor", door + eng::Vec2{260, 0}, 0.3);
            ASSERT_TRUE(s.active("DoorOpen")) << c.name;
        }
        eng::Vec2 front = s.at("CageFront"), bird = s.at("Bird1");
        s.tap("CageDoor");
        float shake = 0;
        for (int i = 0; i < 30; ++i) {
            shake = std::max(shake, std::abs(s.at("CageDoor").y - door.y));
            EXPECT_NEAR(s.at("CageFront").y, front.y, 0.01f) << c.name;
            if (!c.openFirst) {
                EXPECT_NEAR(s.at("Bird1").y, bird.y, 0.01f) << c.name;
            }
            s.frames(1);
        }
        EXPECT_EQ(shake > 4, c.rattles) << c.name << ": moved " << shake << " px";
        EXPECT_NEAR(s.at("CageDoor").y, door.y, 0.01f) << c.name << ": back in place";
        EXPECT_EQ(s.traced("\"clip\":\"switch\""), c.rattles) << c.name;
        if (!c.openFirst) {
            s.wait(3);
            EXPECT_FALSE(s.active("DoorOpen"));
            EXPECT_FALSE(s.won());
        }
    }
}

// The door slid open while it still rattles: both clips run, the cage front ends where it
// was and the level is won as usual.
TEST(Level57_Level44, ASlideDuringTheRattleStillOpensTheDoor) {
    leveltest::LevelScene s(57);
    s.frames(3);
    eng::Vec2 door = s.at("CageDoor"), front = s.at("CageFront");
    s.tap("CageDoor");
    s.drag("CageDoor", door + eng::Vec2{260, 0}, 0.1);
    EXPECT_TRUE(s.active("DoorOpen"));
    s.wait(1);  // the rattle is over, the birds still fly out
    EXPECT_NEAR(s.at("CageFront").x, front.x, 0.01f);
    EXPECT_NEAR(s.at("CageFront").y, front.y, 0.01f);
    s.wait(4);
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
