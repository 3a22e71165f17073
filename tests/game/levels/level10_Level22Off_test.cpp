// Scene 10 as built: the light switch recolours the five items it is wired to, and the car
// carried in and out of the lamp's pool of light only glows when the light goes off over it.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_scene.h"
#include "levels/Level22.h"
#include "levels/Level22Off.h"

namespace trickery {
namespace {

struct Room : leveltest::LevelScene {
    Room() : LevelScene(10) {}
    eng::Color tint(const char* item) { return obj(item).get<eng::Graphic>()->color; }
    void intoTheLight() {
        drag("car", at("LampLight") + eng::Vec2{25, 240}, 0.5);
        frames(5);
    }
    void outOfTheLight() {
        drag("car", eng::Vec2{220, 1330}, 0.5);
        frames(5);
    }
    bool glows() { return script<Level22>("car").glows(); }
};

TEST(Level10_Level22Off, TheSwitchRecoloursAllFiveItemsAndTheRoom) {
    Room r;
    EXPECT_EQ(r.tint("car"), Level22Off::kPinkCar);
    r.tap("LightSwitch");
    for (const char* item : {"car", "clon", "ball", "lustra", "door"})
        EXPECT_EQ(r.tint(item), Level22Off::kDarkItem) << item;
    EXPECT_EQ(r.world().camera().background, Level22Off::kDarkRoom);
    r.tap("LightSwitch");
    EXPECT_EQ(r.tint("car"), Level22Off::kPinkCar);
    for (const char* item : {"clon", "ball", "lustra", "door"})
        EXPECT_EQ(r.tint(item), Level22Off::kOverWhite) << item;
    EXPECT_FALSE(r.marker());
}

// Releasing a dragged car is a tap on it too, so a glowing car is moved out without a finger.
TEST(Level10_Level22Off, OutOfTheLampTheGlowLastsUntilTheNextClick) {
    Room r;
    r.intoTheLight();
    EXPECT_TRUE(Level22Off::isFinish);
    r.tap("LightSwitch");
    EXPECT_TRUE(r.glows());
    r.obj("car").setPosition({-1.5f, -1.5f, 0});
    r.frames(3);
    EXPECT_FALSE(Level22Off::isFinish);
    EXPECT_TRUE(r.glows());
    r.tap("LightSwitch");  // on: pink again
    EXPECT_EQ(r.tint("car"), Level22Off::kPinkCar);
    r.tap("LightSwitch");  // off, away from the lamp
    EXPECT_FALSE(r.glows());
    EXPECT_FALSE(r.marker());
}

TEST(Level10_Level22Off, CarriedIntoTheLightInTheDarkItGlowsOnlyAfterTheNextOnAndOff) {
    Room r;
    r.tap("LightSwitch");
    r.intoTheLight();
    EXPECT_FALSE(r.glows());
    r.tap("car");
    r.wait(2);
    EXPECT_FALSE(r.marker());
    r.tap("LightSwitch");
    r.tap("LightSwitch");
    EXPECT_TRUE(r.glows());
    r.tap("car");
    EXPECT_TRUE(r.marker());
    r.wait(1.6);
    EXPECT_TRUE(r.won());
}

}  // namespace
}  // namespace trickery
