// Level 43 on its real scene: the yellow gear spins only after a sideways slide of more than
// 200 px; spinning, on the empty axle it meshes with the blue gear, which turns the other way.
#include <gtest/gtest.h>

#include <cmath>

#include "level_scene.h"
#include "levels/Drag.h"
#include "levels/Level49.h"
#include "levels/Level49Helper.h"

namespace trickery {
namespace {

struct Bench : leveltest::LevelScene {
    Bench() : LevelScene(43) { frames(2); }
    Level49& one() { return script<Level49>("GearOne"); }
    void slide(float dx) { drag("GearOne", at("GearOne") + eng::Vec2{dx, 0}, 0.4); }
};

// Degrees folded into [0, 30): where a twelve-tooth gear stands within one tooth.
float phase(float deg) {
    float p = std::fmod(deg, Level49::kToothAngle);
    return p < 0 ? p + Level49::kToothAngle : p;
}

TEST(Level43_Level49, OnlyASidewaysSlideOfMoreThan200PxSetsGearOneSpinning) {
    struct Case {
        float dx, dy;
        bool spins;
    } const cases[] = {
        {150, 0, false}, {190, 300, false}, {0, 400, false}, {240, 0, true}, {-240, 0, true}};
    for (const Case& c : cases) {
        Bench b;
        b.drag("GearOne", b.at("GearOne") + eng::Vec2{c.dx, c.dy}, 0.4);
        float before = b.obj("GearOne").localRotation();
        b.wait(0.5);
        EXPECT_EQ(Level49::isRotate, c.spins) << c.dx << "," << c.dy;
        EXPECT_EQ(b.obj("GearOne").localRotation() != before, c.spins) << c.dx << "," << c.dy;
    }
}

TEST(Level43_Level49, TheStillGearOnTheAxleDoesNothingAndCanBeMovedAgain) {
    Bench b;
    // Two short moves, neither sideways by more than 200 px, bring it there still.
    b.drag("GearOne", b.at("GearOne") + eng::Vec2{-170, 230}, 0.4);
    b.frames(2);  // the finger lifted: the next move is measured afresh
    b.drag("GearOne", "MeshSpot", 0.4);
    b.wait(3);
    EXPECT_FALSE(b.one().isMoveTwo);
    EXPECT_FALSE(b.marker());
    b.slide(-260);  // it still takes presses
    b.frames(2);
    EXPECT_TRUE(Level49::isRotate);
    EXPECT_FALSE(b.one().isMoveTwo) << "slid off the axle";
    b.drag("GearOne", "MeshSpot", 0.4);
    EXPECT_TRUE(b.one().isMoveTwo);
}

TEST(Level43_Level49, TheSpinningGearMeshesOnTheAxleAndTurnsGearTwoTheOtherWay) {
    Bench b;
    b.slide(-260);
    b.drag("GearTwo", b.at("GearTwo") + eng::Vec2{150, -200}, 0.4);  // moved off its seat
    b.drag("GearOne", "MeshSpot", 0.4);
    ASSERT_TRUE(b.one().isMoveTwo);
    EXPECT_FALSE(b.obj("GearTwo").get<Drag>()->enabled());
    b.wait(2);
    EXPECT_FALSE(b.obj("GearOne").get<Drag>()->enabled());
    eng::Object& one = b.obj("GearOne");
    eng::Object& two = b.obj("GearTwo");
    EXPECT_NEAR(two.localPosition().x, -34, 1);
    EXPECT_NEAR(two.localPosition().y, -49, 1);
    EXPECT_NEAR(one.position().x, b.obj("MeshSpot").position().x, 0.01);
    EXPECT_NEAR(one.position().y, b.obj("MeshSpot").position().y, 0.01);
    float r1 = one.localRotation(), r2 = two.localRotation();
    b.frames(5);
    EXPECT_GT(one.localRotation(), r1);
    EXPECT_LT(two.localRotation(), r2) << "the other way";
    EXPECT_NEAR(phase(two.localRotation() + one.localRotation()), Level49::kToothAngle / 2, 0.01)
        << "teeth half a tooth apart, meshed";
    b.wait(1);
    EXPECT_TRUE(b.won());
}

}  // namespace
}  // namespace trickery
