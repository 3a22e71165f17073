/*
 * Checks the light switch and the glowing car in a hand-built room, without the real scene. The
 * switch script recolours the car, the other four items, its own picture and the camera
 * background. The car's place in the lamp's light is shared through the static
 * Level22Off::isFinish, which matters at the moment the light goes off. The glow is then kept in
 * the car picture's colour alone, and a tap on a glowing car wins.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "level_world.h"
#include "levels/Level22.h"
#include "levels/Level22Off.h"

namespace trickery {
namespace {

// The room: a switch, the car beside the lamp's light ("Finish"), and the other four items.
struct Room : leveltest::LevelWorld {
    eng::Object* zone = solid("LampLight", {1.5f, 0}, {1, 1}, "Finish");
    eng::Object* car = solid("Car", {-1.5f, 0});
    eng::Object* light = solid("LightSwitch", {0, 3});
    Level22* glowing = wire(car->add<Level22>());
    Level22Off* off = wire(light->add<Level22Off>());
    eng::Image* carPicture = car->add<eng::Image>();
    eng::Image* switchPicture = light->add<eng::Image>();
    eng::Image* others[4];

    Room() {
        carPicture->color = Level22Off::kPinkCar;
        switchPicture->color = Level22Off::kOverWhite;
        const char* names[] = {"Elephant", "Ball", "Chandelier", "Door"};
        // Pairs others[i] with the switch's reference of the same index, so the tests can read
        // back the colours it paints. The car is wired separately because it returns to pink, not
        // to white, when the light comes on.
        eng::ObjectRef* fields[] = {&off->clon, &off->ball, &off->lustra, &off->door};
        for (int i = 0; i < 4; ++i) {
            eng::Object* o = solid(names[i], {-2.0f + static_cast<float>(i), -3});
            others[i] = o->add<eng::Image>();
            others[i]->color = Level22Off::kOverWhite;
            *fields[i] = o->ref();
        }
        off->car = car->ref();
        Level22Off::isFinish = true;  // left over from an earlier run
        frames(2);
    }
    // The three frames let a move into or out of the light, or a click, take effect before the
    // next step builds on it.
    void step(char what) {
        if (what == 'i') moveTo(*car, {1.5f, 0});
        if (what == 'o') moveTo(*car, {-1.5f, 0});
        if (what == 's') tap(light);
        frames(3);
    }
    void tap(eng::Object* o) {
        down(0, o->position().xy());
        frames(1);
        up(0);
        frames(1);
    }
    eng::Color background() { return world.camera().background; }
};

TEST(Level10_Level22, StartsWithTheLightOnAndTheCarOutsideTheLight) {
    Room room;
    // isOff is true while the light is on; the first click then darkens the room.
    EXPECT_TRUE(room.off->isOff);
    EXPECT_FALSE(Level22Off::isFinish);
}

// Steps: i = car into the lamp's light, o = out of it, s = a click on the switch.
TEST(Level10_Level22, TheCarGlowsOnlyWhenTheLightGoesOffWhileItLiesInTheLamp) {
    struct Case {
        const char* steps;
        eng::Color car, others, room;
        bool glows;
    };
    const eng::Color white = Level22Off::kOverWhite, dark = Level22Off::kDarkItem,
                     pink = Level22Off::kPinkCar, dim = Level22Off::kDarkRoom;
    // In "siss" the car enters in the dark and stays dark, turns pink when the light comes on, and
    // glows when it goes off again. In "isoss" the glow survives leaving the lamp, but the next on
    // and off happen with the car outside, so it ends dark.
    const Case cases[] = {
        {"", pink, white, {1, 1, 1, 1}, false},
        {"s", dark, dark, dim, false},
        {"is", white, dark, dim, true},
        {"iso", white, dark, dim, true},     // carried out again, it keeps glowing
        {"si", dark, dark, dim, false},      // into the light in the dark: nothing yet
        {"siss", white, dark, dim, true},    // on and off again with the car in the light
        {"iss", pink, white, white, false},  // the light back on
        {"ios", dark, dark, dim, false},
        {"isos", pink, white, white, false},
        {"isoss", dark, dark, dim, false},
    };
    for (const Case& c : cases) {
        Room room;
        // Gives the empty row a known background, since without a click the switch paints nothing.
        // This plain white is not kOverWhite, which the later rows expect.
        room.world.camera().background = {1, 1, 1, 1};
        for (const char* p = c.steps; *p; ++p) room.step(*p);
        const std::string at = std::string("steps \"") + c.steps + "\"";
        EXPECT_EQ(room.carPicture->color, c.car) << at;
        for (eng::Image* o : room.others) EXPECT_EQ(o->color, c.others) << at;
        EXPECT_EQ(room.background(), c.room) << at;
        EXPECT_EQ(room.glowing->glows(), c.glows) << at;
        // The tap comes after the colour checks and must win exactly in the rows where the car
        // glows.
        room.tap(room.car);
        EXPECT_EQ(room.marker->activeSelf(), c.glows) << at;
        room.run(2);
        EXPECT_EQ(room.won(), c.glows) << at;
    }
}

TEST(Level10_Level22, TheSwitchTakesTheRoomsColours) {
    Room room;
    room.step('s');
    EXPECT_EQ(room.switchPicture->color, Level22Off::kDarkSwitch);
    room.step('s');
    EXPECT_EQ(room.switchPicture->color, Level22Off::kOverWhite);
    room.step('i');
    room.step('s');
    EXPECT_EQ(room.switchPicture->color, Level22Off::kDarkItem) << "the glow's own shade";
}

TEST(Level10_Level22, OnlyTheExactGlowingWhiteCounts) {
    Room room;
    // The last entry glows because 255.000001f rounds to exactly 255 as a float, whose neighbours
    // there are about 0.000015 apart. 254.99f stays a different number, and half alpha alone is
    // enough to fail.
    const eng::Color near[] = {
        {1, 1, 1, 1}, {255, 255, 254.99f, 1}, {255, 255, 255, 0.5f}, {255, 255, 255.000001f, 1}};
    const bool glows[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) {
        room.carPicture->color = near[i];
        EXPECT_EQ(room.glowing->glows(), glows[i]) << i;
    }
}

TEST(Level10_Level22, TheWinShowsTheMarkerAtOnceAndThePanelAFrameAfterTheLookup) {
    Room room;
    room.step('i');
    room.step('s');
    room.down(0, room.car->position().xy());
    room.frames(1);
    room.up(0);
    room.frames(1);
    EXPECT_TRUE(room.marker->activeSelf());
    // Stops two frames short of 1.5 s, with the panel still hidden. The three frames that follow
    // pass the delay and leave one over for the panel to appear.
    room.run(1.5 - 2 * leveltest::LevelWorld::kDt);
    EXPECT_FALSE(room.winPanel->activeSelf());
    room.frames(3);
    EXPECT_TRUE(room.won());
}

}  // namespace
}  // namespace trickery
