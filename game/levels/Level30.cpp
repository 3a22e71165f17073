/*
 * Waits for the tilt to trigger, then starts the win and moves four parts towards fixed local
 * places. isFinish separates the two phases: the trigger sets it and start clears it.
 */
#include "levels/Level30.h"

#include <utility>

#include "engine/render.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level30::start() {
    isFinish = false;
    // The tilt trigger has its own isFinish, so both flags are cleared to keep them in step.
    tilt_.isFinish = false;
}

void Level30::unflip(const eng::ObjectRef& part) {
    if (eng::Object* o = part.get())
        if (auto* sprite = o->get<eng::Sprite>()) sprite->flipY = false;
}

void Level30::update() {
    if (tilt_.update(world())) {
        isFinish = true;
        unflip(gm4);
        unflip(gm2);
        Win();
    }
    // Already true on the frame of the trigger, so the glide begins in that same frame.
    if (!isFinish) return;
    float dt = world().time().deltaTime;
    // Holds pointers to the members, so no object reference is copied; a part that is not set is
    // skipped below.
    const std::pair<const eng::ObjectRef*, eng::Vec2> parts[] = {
        {&gm1, kPlace1}, {&gm2, kPlace2}, {&gm3, kPlace3}, {&gm4, kPlace4}};
    for (auto& [ref, place] : parts)
        if (eng::Object* o = ref->get()) mechanics::glideLocal(*o, place, kRate, dt);
}

ENG_COMPONENT(Level30) {
    levelScriptFields(t);
    t.field("gm1", &Level30::gm1)
        .field("gm2", &Level30::gm2)
        .field("gm3", &Level30::gm3)
        .field("gm4", &Level30::gm4)
        .field("isFinish", &Level30::isFinish);
}

}  // namespace trickery
