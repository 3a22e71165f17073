// Level 6 on its real scene: two fingers on one key spread more than 100 px apart make it huge,
// drawn in front of the other keys, once; two fingers on two keys or a shorter spread do not.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "level_scene.h"
#include "levels/Level56.h"

namespace trickery {
namespace {

struct Piano : leveltest::LevelScene {
    Piano() : LevelScene(6) { frames(3); }
    Level56& key(const std::string& name) { return script<Level56>(name); }
    // The exact comparison works because 50 has an exact floating-point value and the key jumps to
    // that scale.
    bool huge(const std::string& name) { return obj(name).localScale().x == 50; }
};

TEST(Level06_Level56, ASpreadOfMoreThan100PxOnOneKeyEnlargesIt) {
    struct Case {
        double from, to;
        bool huge;
    };
    // The growth of the gap decides, not its final width: 100 to 190 adds only 90 and fails
    // although 190 is over 100, while 100 to 230 adds 130 and passes. 200 to 120 shrinks the gap.
    const Case cases[] = {{100, 190, false}, {100, 230, true}, {200, 120, false}, {60, 300, true}};
    for (const Case& c : cases) {
        Piano p;
        p.spread("Key3", c.from, c.to, 0.3, 90);
        EXPECT_EQ(p.huge("Key3"), c.huge) << c.from << " -> " << c.to;
        EXPECT_EQ(p.active("Echo/Boom"), c.huge);
        p.wait(3.3);
        EXPECT_EQ(p.won(), c.huge) << c.from << " -> " << c.to;
    }
}

TEST(Level06_Level56, TheHugeKeyIsDrawnAndTouchedInFrontOfTheOthers) {
    Piano p;
    // Taken before Key3 grows, so the later press lands where the small key lay.
    eng::Vec2 key4 = p.at("Key4");
    p.spread("Key3", 100, 300, 0.3, 90);
    ASSERT_TRUE(p.huge("Key3"));
    eng::Object& key3 = p.obj("Key3");
    EXPECT_EQ(key3.localPosition().x, -100);
    EXPECT_EQ(key3.localPosition().y, 168);
    EXPECT_EQ(key3.siblingIndex(), static_cast<int>(key3.parent()->children().size()) - 1)
        << "drawn last among the keys";
    p.down(0, key4);
    p.frames(1);
    EXPECT_EQ(p.key("Key3").value(), 1) << "a press where key 4 lies reaches the huge key";
    EXPECT_EQ(p.key("Key4").value(), 0);
    p.up(0);
    p.frames(1);
}

TEST(Level06_Level56, TwoFingersOnTwoKeysEnlargeNothing) {
    Piano p;
    p.down(0, p.at("Key2"));
    p.down(1, p.at("Key3"));
    // Both fingers must be registered on their keys before they part. They then travel 250 px each
    // in opposite directions, yet neither key has two fingers of its own.
    p.frames(2);
    p.move(0, p.at("Key2") + eng::Vec2{-250, 0});
    p.move(1, p.at("Key3") + eng::Vec2{250, 0});
    p.frames(3);
    p.up(0);
    p.up(1);
    p.wait(4);
    EXPECT_FALSE(p.huge("Key2"));
    EXPECT_FALSE(p.huge("Key3"));
    EXPECT_FALSE(p.won());
}

TEST(Level06_Level56, TheEnlargementHappensOnceWithOneBoom) {
    Piano p;
    p.key("Key1").dcojodc();
    EXPECT_TRUE(p.huge("Key1"));
    EXPECT_TRUE(p.key("Key1").b);
    // The scale is put back by hand so that a second enlargement would show. Neither the direct
    // call nor a 340 px spread may bring it back to 50.
    p.obj("Key1").setLocalScale({1, 1, 1});
    p.key("Key1").dcojodc();
    p.spread("Key1", 60, 400, 0.3, 90);
    EXPECT_EQ(p.obj("Key1").localScale().x, 1) << "the guard holds";
    // The marker and the win still follow from the first enlargement, although the key has been
    // made small again.
    p.wait(1.25);
    EXPECT_TRUE(p.marker());
    p.wait(2);
    EXPECT_TRUE(p.won());
}

}  // namespace
}  // namespace trickery
