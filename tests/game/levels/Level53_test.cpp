// Level53 on a small world: the hook wins only after a completed transformation; pressed during
// the 1.5 s transformation it is ignored, and after the win it does nothing more.
#include "levels/Level53.h"

#include <gtest/gtest.h>

#include "level_world.h"

namespace trickery {
namespace {

struct Hook : leveltest::LevelWorld {
    eng::Object* before = piece("Before", {0, 0});
    eng::Object* after = piece("After", {0, 0});
    eng::Object* overlay = piece("Overlay", {0, 0});
    Level53* s = nullptr;
    Hook() {
        // Only the first picture shows at the start, so the swap made by the transformation can be
        // seen on both objects.
        after->setActive(false);
        eng::Object* holder = piece("Level", {0, 0});
        s = wire(holder->add<Level53>());
        s->ob1 = before->ref();
        s->ob2 = after->ref();
        s->bg = overlay->ref();
        frames(1);
    }
};

TEST(Level53, HookBeforeAnyTransformationOnlySwings) {
    Hook h;
    h.s->ClickHook();
    // Four seconds outlast the whole winning sequence, which takes at most 2.6 s in the next test,
    // so a late win would show.
    h.run(4);
    EXPECT_EQ(h.s->val, 0);
    EXPECT_FALSE(h.marker->activeSelf());
    EXPECT_FALSE(h.won());
}

TEST(Level53, HookDuringTheTransformationIsIgnoredAfterItWins) {
    Hook h;
    h.s->PlusValue();
    EXPECT_FALSE(h.s->b);
    // At 1.4 s the change is still going on, so the press does not raise val. At 1.6 s it is over:
    // b is true again and the next press counts.
    h.run(1.4);
    h.s->ClickHook();
    EXPECT_EQ(h.s->val, 0) << "pressed during the transformation";
    h.run(0.2);
    EXPECT_TRUE(h.s->b);
    EXPECT_EQ(h.s->value, 1);
    EXPECT_FALSE(h.before->activeSelf());
    EXPECT_TRUE(h.after->activeSelf());
    h.s->ClickHook();
    EXPECT_EQ(h.s->val, 1);
    // Counted from the accepted press, the marker is absent at 0.9 s and there at 1.1 s, and the
    // level is won by 2.6 s.
    h.run(0.9);
    EXPECT_FALSE(h.marker->activeSelf());
    h.run(0.2);
    EXPECT_TRUE(h.marker->activeSelf());
    EXPECT_TRUE(h.overlay->activeSelf());
    h.run(1.5);
    EXPECT_TRUE(h.won());
    EXPECT_FALSE(h.overlay->activeSelf()) << "the overlay goes with the in-level panel";
}

TEST(Level53, CloseimgSwitchesTheOverlay) {
    Hook h;
    h.s->closeimg(0);
    EXPECT_FALSE(h.overlay->activeSelf());
    h.s->closeimg(1);
    EXPECT_TRUE(h.overlay->activeSelf());
}

}  // namespace
}  // namespace trickery
