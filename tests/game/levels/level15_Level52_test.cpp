// Level 15 on its real scene: the loose word follows the language, also after switching it twice,
// and opens the lock at once; the tick and the win panel follow 1.5 s apart.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "level_scene.h"
#include "levels/Level52.h"
#include "levels/Level52Word.h"
#include "menu/MenuButtons.h"

namespace trickery {
namespace {

struct Hallway : leveltest::LevelScene {
    explicit Hallway(int translate = 0) : LevelScene(15, {{"Translate", translate}}) { frames(3); }
    std::string word() { return obj("Word").get<eng::Text>()->text; }
    float grabWidth() { return obj("Word").get<eng::BoxCollider>()->size.x; }
    MenuButtons& menu() { return script<MenuButtons>("MainMenu (1)"); }
};

TEST(Level15_Level52, TheWordIsTheOneTheTaskLineStopsBefore) {
    Hallway en(0);
    EXPECT_EQ(en.word(), "Hint");
    Hallway ru(1);
    EXPECT_EQ(ru.word(), "подсказку");
    EXPECT_GT(ru.grabWidth(), en.grabWidth()) << "the touch area fits the longer word";
}

TEST(Level15_Level52, SwitchingTheLanguageTwiceRewritesTheWordEachTime) {
    Hallway s;
    float english = s.grabWidth();
    s.menu().Russia();
    s.frames(1);
    EXPECT_EQ(s.word(), "подсказку");
    EXPECT_GT(s.grabWidth(), english);
    s.menu().English();
    s.frames(1);
    EXPECT_EQ(s.word(), "Hint");
    EXPECT_FLOAT_EQ(s.grabWidth(), english) << "no stale width of the Russian word";
    s.menu().Russia();
    s.frames(1);
    EXPECT_EQ(s.word(), "подсказку");
    // The rewritten word still opens the lock.
    s.drag("Word", "Lock", 0.5);
    EXPECT_FALSE(s.active("Word"));
    EXPECT_TRUE(s.active("LockOpen"));
}

TEST(Level15_Level52, DropOpensTheLockAtOnceThenTickThenPanel) {
    Hallway s;
    s.drag("Word", "Lock", 0.5);
    EXPECT_FALSE(s.active("LockClosed"));
    EXPECT_TRUE(s.active("LockOpen"));
    EXPECT_FALSE(s.active("Word"));
    EXPECT_FALSE(s.marker());
    s.wait(1.6);
    EXPECT_TRUE(s.marker());
    EXPECT_FALSE(s.won());
    s.wait(1.6);
    EXPECT_TRUE(s.won());
}

TEST(Level15_Level52, OnlyTheWordOpensTheLock) {
    Hallway s;
    s.tap("Lock");
    s.tap("Door");
    s.drag("Word", eng::Vec2{250, 1500}, 0.5);  // down the left of the door
    s.wait(4);
    EXPECT_TRUE(s.active("LockClosed"));
    EXPECT_TRUE(s.active("Word"));
    EXPECT_FALSE(s.marker());
    EXPECT_FALSE(s.won());
}

}  // namespace
}  // namespace trickery
