// The right thing to tap: the first press wins at once with the marker; the object then takes
// no further presses, although its interface rectangle still catches them.
#include "levels/Level3.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"

namespace trickery {
namespace {

using leveltest::LevelWorld;

class CountedTap : public Level3 {
  public:
    int starts = 0;
    WinForm winForm() override {
        return Level3::winForm().atFirst([this] { ++starts; });
    }
};

TEST(Level3, OnePressWinsAndTheNextAreIgnored) {
    LevelWorld w;
    eng::Object* target = w.piece("H2O", {0, -1});
    target->setRect(eng::RectShape{{2, 1}});
    target->add<eng::Image>();
    eng::BoxCollider* box = w.box(target, {2, 1});
    auto* tap = w.wire(target->add<CountedTap>());
    w.frames();
    for (int i = 0; i < 3; ++i) {
        w.down(0, {0.2f, -1});
        w.frames();
        w.up(0);
        w.frames();
    }
    EXPECT_EQ(tap->starts, 1);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(w.marker->activeSelf()) << "shown by the press itself";
    EXPECT_FALSE(w.winPanel->activeSelf());
    w.run(2);
    EXPECT_TRUE(w.won());
}

}  // namespace
}  // namespace trickery
