/*
 * Switches the room between sets of tints by writing colours straight into the camera and the
 * pictures. Click changes isOff first and only then looks at isFinish, which Level22 sets from its
 * trigger, so glow can repaint over the dark tints. The car's tint is also state: Level22 reads it
 * to decide whether a click wins.
 */
#include "levels/Level22Off.h"

#include "engine/render.h"
#include "engine/world.h"

namespace trickery {

void Level22Off::start() {
    // isFinish is static and outlives the component, so a value left from an earlier run has to be
    // cleared.
    isFinish = false;
    isOff = true;
}

void Level22Off::tint(const eng::ObjectRef& ref, eng::Color c) {
    if (eng::Object* o = ref.get())
        if (auto* g = o->get<eng::Graphic>()) g->color = c;
}

void Level22Off::Click() {
    if (isOff)
        lightOff();
    else
        lightOn();
    // Must follow the toggle: isOff false here means the light has just gone off. The car then
    // goes from kDarkItem to kOverWhite within the same call.
    if (isFinish && !isOff) glow();
}

void Level22Off::lightOff() {
    isOff = false;
    world().camera().background = kDarkRoom;
    tint(object().ref(), kDarkSwitch);
    tintItems(kDarkItem, kDarkItem);
}

void Level22Off::lightOn() {
    isOff = true;
    tint(object().ref(), kOverWhite);
    world().camera().background = kOverWhite;
    tintItems(kPinkCar, kOverWhite);
}

// The toy charged in the lamp's light shines in the dark room.
void Level22Off::glow() {
    world().camera().background = kDarkRoom;
    tint(object().ref(), kDarkItem);
    tintItems(kOverWhite, kDarkItem);
}

void Level22Off::tintItems(eng::Color carColour, eng::Color others) {
    tint(car, carColour);
    for (const eng::ObjectRef* item : {&clon, &ball, &lustra, &door}) tint(*item, others);
}

ENG_COMPONENT(Level22Off) {
    levelScriptFields(t);
    t.field("car", &Level22Off::car)
        .field("clon", &Level22Off::clon)
        .field("ball", &Level22Off::ball)
        .field("lustra", &Level22Off::lustra)
        .field("door", &Level22Off::door)
        .field("isOff", &Level22Off::isOff)
        .op("Click", &Level22Off::Click);
}

}  // namespace trickery
