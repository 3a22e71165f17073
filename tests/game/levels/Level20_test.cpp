#include "levels/Level20.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics.h"
#include "level_world.h"

namespace trickery {
namespace {

// The stretched object with its helper; presses reach it through PressDown / Pressup as a
// scene's bindings would deliver them.
struct Stretch : leveltest::LevelWorld {
    eng::Object* self = solid("Stretchy", {0, 0}, {2, 2});
    eng::Object* helper = piece("Helper", {0, 2});
    Level20* script = wire(self->add<Level20>());
    eng::Animation* ownClips = self->add<eng::Animation>();
    eng::Animation* helperClips = helper->add<eng::Animation>();

    Stretch() {
        script->GM2 = helper->ref();
        frames(1);
    }
    // One finger pressed at (540, 960) and slid by (dx, dy) pixels.
    void slide(float dx, float dy) {
        pxDown(0, {540, 960});
        script->PressDown();
        frames(2);
        pxMove(0, {540 + dx, 960 + dy});
        frames(2);
    }
    void lift() {
        up(0);
        script->Pressup();
        frames(1);
    }
};

TEST(Level20, ASlideOfMoreThan200PxInAnyDirectionWinsOnce) {
    struct Case {
        float dx, dy;
        bool fires;
    };
    const Case cases[] = {
        {200, 0, false}, {201, 0, true}, {0, -201, true}, {-150, 150, true}, {140, 140, false}};
    for (const Case& c : cases) {
        Stretch s;
        s.slide(c.dx, c.dy);
        EXPECT_EQ(s.script->isFinish, c.fires) << c.dx << "," << c.dy;
        EXPECT_EQ(s.marker->activeSelf(), c.fires) << c.dx << "," << c.dy;
        EXPECT_EQ(s.ownClips->isPlaying(Level20::kClip), c.fires);
        EXPECT_EQ(s.helperClips->isPlaying(Level20::kHelperClip), c.fires);
        EXPECT_EQ(s.self->get<eng::BoxCollider>()->enabled(), !c.fires);
        s.lift();
        s.run(2.1);
        EXPECT_EQ(s.won(), c.fires);
    }
}

TEST(Level20, NeedsExactlyOnePressOnTheObject) {
    Stretch s;
    s.pxDown(0, {540, 960});
    s.frames(2);
    s.pxMove(0, {900, 960});  // pressed nowhere that counts
    s.frames(2);
    EXPECT_FALSE(s.script->isFinish);
    s.script->PressDown();
    s.script->PressDown();  // two presses: not a one-finger stretch
    s.frames(2);
    EXPECT_FALSE(s.script->isFinish);
    s.script->Pressup();
    s.frames(1);
    s.pxMove(0, {200, 960});  // measured from where the finger was when it counted
    s.frames(1);
    EXPECT_TRUE(s.script->isFinish);
}

}  // namespace
}  // namespace trickery
